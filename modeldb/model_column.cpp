/*
 * Converts one bound member of a recordset to and from the forms the rest of the program uses:
 * SqlValue, field text, log text and grid cell text. Reads go through Value() and writes through
 * SetValue(), which reach the member by the address kept in binding_. The setters that return
 * *this only fill in options_ or the grid name and touch no data. Each text form is chosen by the
 * column's kind, and a choice list takes precedence only for cell text.
 */
#include "modeldb/model_column.h"

#include <limits>

#include "modeldb/checked_numbers.h"
#include "modeldb/field_text.h"
#include "platform/dao/field_values.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The whole number of a text, refused when the column's kind cannot hold it: a value typed or
// read must never wrap or saturate silently.
template <typename T>
std::int64_t WholeWithin(std::string_view text) {
  // For a Byte column "300" lies outside 0 to 255 and is refused here; a plain cast would have
  // stored 44.
  return ReadWholeNumber(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

}  // namespace

// gridName_ copies name_, not the parameter, which has been moved from by then; this relies on
// name_ being declared first. The address is kept but not owned, so the member must outlive the
// column and stay where it is.
ModelColumn::ModelColumn(std::string name, ColumnKind kind, FieldMember member, void* address)
    : name_(std::move(name)), gridName_(name_), kind_(kind) {
  binding_.column = name_;
  binding_.member = member;
  binding_.address = address;
}

// Flags add up over repeated calls, while the other setters replace what was declared before.
ModelColumn& ModelColumn::Flags(unsigned flags) {
  options_.flags |= flags;
  return *this;
}

ModelColumn& ModelColumn::Choices(const ChoiceList& choices) {
  options_.choices = &choices;
  return *this;
}

ModelColumn& ModelColumn::Grid(std::string gridName) {
  gridName_ = std::move(gridName);
  return *this;
}

ModelColumn& ModelColumn::Units(const UnitRule& rule) {
  options_.units = rule;
  return *this;
}

ModelColumn& ModelColumn::Limit(const UnitLimit& limit) {
  options_.limit = limit;
  return *this;
}

ModelColumn& ModelColumn::Upgrade(unsigned bits, SqlValue value) {
  options_.upgradeBits = bits;
  options_.upgradeValue = std::move(value);
  return *this;
}

void ModelColumn::Exchange(CDaoFieldExchange* pFX) const {
  pFX->Bind(name_, binding_.member, binding_.address);
}

SqlValue ModelColumn::Value() const { return ReadMember(binding_); }

// A Double is cut toward zero (2.9 gives 2) and a text column gives 0.
std::int64_t ModelColumn::WholeValue() const {
  const SqlValue value = Value();
  if (const std::int64_t* whole = std::get_if<std::int64_t>(&value)) return *whole;
  if (const double* d = std::get_if<double>(&value)) return static_cast<std::int64_t>(*d);
  return 0;
}

// Whole members are at most 32 bits wide, so the double holds their value exactly.
double ModelColumn::DoubleValue() const {
  const SqlValue value = Value();
  if (const double* d = std::get_if<double>(&value)) return *d;
  if (const std::int64_t* whole = std::get_if<std::int64_t>(&value))
    return static_cast<double>(*whole);
  return 0.0;
}

std::string ModelColumn::TextValue() const {
  const SqlValue value = Value();
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return std::string();
}

// Compares the member before and after the write, not with the given value, because the write may
// narrow it: 256 put into a Byte that holds 0 leaves 0 and answers false.
bool ModelColumn::SetValue(const SqlValue& value) {
  const SqlValue before = Value();
  WriteMember(binding_, value);
  return !SameValue(before, Value());
}

// The galv:: prefix is needed because the member function hides the free function of the same
// name. A choice column gives its stored number here, not its list text.
std::string ModelColumn::FieldText() const {
  if (IsText()) return TextValue();
  if (IsDouble()) return galv::FieldText(DoubleValue());
  return galv::FieldText(WholeValue());
}

std::string ModelColumn::LogText() const {
  if (IsText()) return TextValue();
  if (IsDouble()) return galv::LogText(DoubleValue());
  return galv::LogText(WholeValue());
}

// The list is tested first because a choice column is also a whole-number column and would
// otherwise show its position.
std::string ModelColumn::CellText() const {
  if (options_.choices != nullptr) return options_.choices->TextOf(WholeValue());
  if (IsText()) return TextValue();
  if (IsDouble()) return galv::CellText(DoubleValue());
  return galv::CellText(WholeValue());
}

bool ModelColumn::SetFromFieldText(std::string_view text) {
  switch (kind_) {
    case ColumnKind::kLong: return SetValue(WholeWithin<std::int32_t>(text));
    case ColumnKind::kShort: return SetValue(WholeWithin<short>(text));
    case ColumnKind::kByte: return SetValue(WholeWithin<unsigned char>(text));
    // Any nonzero number becomes 1, so "-1" and "2" both store Yes.
    case ColumnKind::kBool: return SetValue(std::int64_t{Atoi(text) != 0 ? 1 : 0});
    case ColumnKind::kDouble: return SetValue(ReadFiniteNumber(text));
    case ColumnKind::kText:
    case ColumnKind::kMemo: return SetValue(std::string(text));
  }
  return false;
}

// Must stay in step with the ranges in SetFromFieldText. Yes/No has no limit because each number
// it reads becomes 0 or 1.
std::optional<CellNumberLimit> ModelColumn::NumberLimit() const {
  const auto whole = [](auto type) {
    using T = decltype(type);
    return CellNumberLimit{true, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
  };
  switch (kind_) {
    case ColumnKind::kLong: return whole(std::int32_t{});
    case ColumnKind::kShort: return whole(short{});
    case ColumnKind::kByte: return whole(static_cast<unsigned char>(0));
    case ColumnKind::kDouble: return CellNumberLimit{};
    case ColumnKind::kBool:
    case ColumnKind::kText:
    case ColumnKind::kMemo: return std::nullopt;
  }
  return std::nullopt;
}

bool ModelColumn::SetFromCellText(std::string_view text) {
  if (options_.choices != nullptr) return SetValue(std::int64_t{options_.choices->ByteOf(text)});
  return SetFromFieldText(text);
}

}  // namespace galv
