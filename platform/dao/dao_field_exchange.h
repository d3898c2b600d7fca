#pragma once
// Field exchange: a recordset's DoFieldExchange names each bound member and its column with the
// DFX_ routine of the member's kind. The recordset runs it once when it opens and from then on
// moves values between the members and the table by itself. Columns are bound by name (with or
// without brackets, blanks allowed: "[Calculated Resistance]").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace galv {

// Bind option of the exchange routines; values are always cached here, so it has no effect.
inline constexpr unsigned long AFX_DAO_ENABLE_FIELD_CACHE = 0x1;
inline constexpr unsigned long AFX_DAO_DISABLE_FIELD_CACHE = 0x0;

// The kind of C++ member a column is bound to.
enum class FieldMember { kInt32, kLong, kShort, kByte, kDouble, kText, kMemo, kBool, kBoolInt };

struct FieldBinding {
  std::string column;  // without brackets
  FieldMember member = FieldMember::kInt32;
  void* address = nullptr;
  int columnIndex = -1;  // position in the table, set when the recordset opens
};

class CDaoFieldExchange {
 public:
  enum FieldType { none = 0, outputColumn = 1, param = 2 };

  explicit CDaoFieldExchange(std::vector<FieldBinding>& bindings) : bindings_(bindings) {}
  // Kept so that exchange functions read as usual; every bound member is an output column.
  void SetFieldType(int) {}

  void Bind(std::string_view column, FieldMember member, void* address);

 private:
  std::vector<FieldBinding>& bindings_;
};

// Long columns (32-bit). A `long` member is checked to fit at Update (3349 otherwise).
void DFX_Long(CDaoFieldExchange* pFX, std::string_view column, int32_t& value,
              unsigned long dwBindOptions = AFX_DAO_ENABLE_FIELD_CACHE);
void DFX_Long(CDaoFieldExchange* pFX, std::string_view column, long& value,
              unsigned long dwBindOptions = AFX_DAO_ENABLE_FIELD_CACHE);
// Integer columns (16-bit).
void DFX_Short(CDaoFieldExchange* pFX, std::string_view column, short& value,
               unsigned long dwBindOptions = AFX_DAO_ENABLE_FIELD_CACHE);
// Byte columns: 0 to 255 (-1 assigned to the member is 255).
void DFX_Byte(CDaoFieldExchange* pFX, std::string_view column, unsigned char& value,
              unsigned long dwBindOptions = AFX_DAO_ENABLE_FIELD_CACHE);
void DFX_Double(CDaoFieldExchange* pFX, std::string_view column, double& value,
                unsigned long dwBindOptions = AFX_DAO_ENABLE_FIELD_CACHE);
// Text columns: a text longer than the column holds (255 characters at most) is refused at
// Update with 3163 and nothing is written. Bound to a Memo column it has no limit.
// nPreAllocSize is an allocation hint only.
void DFX_Text(CDaoFieldExchange* pFX, std::string_view column, std::string& value,
              int nPreAllocSize = 255, unsigned long dwBindOptions = AFX_DAO_ENABLE_FIELD_CACHE);
// Memo columns: text of any length.
void DFX_Memo(CDaoFieldExchange* pFX, std::string_view column, std::string& value,
              unsigned long dwBindOptions = AFX_DAO_ENABLE_FIELD_CACHE);
// Yes/No columns, or Long columns holding 0/1: any nonzero stored value reads as true; true is
// stored as 1.
void DFX_Bool(CDaoFieldExchange* pFX, std::string_view column, bool& value,
              unsigned long dwBindOptions = AFX_DAO_ENABLE_FIELD_CACHE);
void DFX_Bool(CDaoFieldExchange* pFX, std::string_view column, int& value,
              unsigned long dwBindOptions = AFX_DAO_ENABLE_FIELD_CACHE);

}  // namespace galv
