#pragma once
// Column descriptions as table definitions take and report them, with the engine's numbers for
// field types and attributes.
#include <string>
#include <string_view>

namespace galv {

// Field types.
inline constexpr short dbBoolean = 1;  // Yes/No
inline constexpr short dbByte = 2;
inline constexpr short dbInteger = 3;  // 16-bit
inline constexpr short dbLong = 4;     // 32-bit
inline constexpr short dbDouble = 7;
inline constexpr short dbText = 10;  // at most 255 characters
inline constexpr short dbMemo = 12;  // long text

// Field attributes.
inline constexpr long dbFixedField = 0x1;
inline constexpr long dbVariableField = 0x2;
inline constexpr long dbAutoIncrField = 0x10;  // AutoNumber: the table's key, never reused
inline constexpr long dbUpdatableField = 0x20;

// Table attribute the schema passes at creation; it has no effect here.
inline constexpr long dbAttachExclusive = 0x10000;

// How much GetFieldInfo fills in; every level fills the same members here.
inline constexpr unsigned long AFX_DAO_PRIMARY_INFO = 0x1;
inline constexpr unsigned long AFX_DAO_SECONDARY_INFO = 0x2;
inline constexpr unsigned long AFX_DAO_ALL_INFO = 0x3;

// The largest size of a Text column; a Text column created with size 0 gets it.
inline constexpr long kMaxTextSize = 255;

struct CDaoFieldInfo {
  std::string m_strName;
  short m_nType = 0;
  long m_lSize = 0;  // Text: characters (0 = 255); others: bytes (informative)
  long m_lAttributes = 0;
  short m_nOrdinalPosition = 0;
  bool m_bRequired = false;
  bool m_bAllowZeroLength = false;
  long m_lCollatingOrder = 0;
  std::string m_strForeignName;
  std::string m_strSourceField;
  std::string m_strSourceTable;
  std::string m_strValidationRule;
  std::string m_strValidationText;
  // The engine's default-value text: a number ("0.0", ".04", "-1"), "Yes"/"No" for Yes/No
  // columns, or the text itself for Text columns; empty for no default.
  std::string m_strDefaultValue;
};

// A column description filled as the schema fills it: the updatable attribute, Text and Memo
// also variable-length and allowing a zero-length text; `attributes` adds dbAutoIncrField and
// the like. The size is left 0 (a Text column then holds 255 characters).
CDaoFieldInfo MakeFieldInfo(std::string_view name, short type, bool required,
                            std::string_view defaultValue = {}, long attributes = 0);

}  // namespace galv
