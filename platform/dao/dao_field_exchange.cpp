/*
 * Turns a recordset's DoFieldExchange into a list of bindings. Each DFX_ routine pairs its
 * member's address with the FieldMember tag for its C++ type, and Bind appends the pair to the
 * vector the recordset owns. No value moves here, and columnIndex stays -1 until BindColumns looks
 * the name up, which is also where unknown or repeated columns are refused.
 */
#include "platform/dao/dao_field_exchange.h"

#include "platform/dao/sql_names.h"

namespace galv {

void CDaoFieldExchange::Bind(std::string_view column, FieldMember member, void* address) {
  FieldBinding binding;
  binding.column = StripBrackets(column);
  binding.member = member;
  binding.address = address;
  // The address is kept untyped, so the tag must match the member's real type and the member must
  // outlive the binding.
  bindings_.push_back(std::move(binding));
}

void DFX_Long(CDaoFieldExchange* pFX, std::string_view column, int32_t& value, unsigned long) {
  pFX->Bind(column, FieldMember::kInt32, &value);
}

void DFX_Long(CDaoFieldExchange* pFX, std::string_view column, long& value, unsigned long) {
  pFX->Bind(column, FieldMember::kLong, &value);
}

void DFX_Short(CDaoFieldExchange* pFX, std::string_view column, short& value, unsigned long) {
  pFX->Bind(column, FieldMember::kShort, &value);
}

void DFX_Byte(CDaoFieldExchange* pFX, std::string_view column, unsigned char& value,
              unsigned long) {
  pFX->Bind(column, FieldMember::kByte, &value);
}

void DFX_Double(CDaoFieldExchange* pFX, std::string_view column, double& value, unsigned long) {
  pFX->Bind(column, FieldMember::kDouble, &value);
}

void DFX_Text(CDaoFieldExchange* pFX, std::string_view column, std::string& value, int,
              unsigned long) {
  pFX->Bind(column, FieldMember::kText, &value);
}

void DFX_Memo(CDaoFieldExchange* pFX, std::string_view column, std::string& value, unsigned long) {
  pFX->Bind(column, FieldMember::kMemo, &value);
}

void DFX_Bool(CDaoFieldExchange* pFX, std::string_view column, bool& value, unsigned long) {
  pFX->Bind(column, FieldMember::kBool, &value);
}

// An int member needs its own tag, since its size differs from a bool's.
void DFX_Bool(CDaoFieldExchange* pFX, std::string_view column, int& value, unsigned long) {
  pFX->Bind(column, FieldMember::kBoolInt, &value);
}

}  // namespace galv
