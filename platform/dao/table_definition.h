#pragma once
// A table of the model file described once, as data: its name and its columns in creation order.
// Tables are created from these descriptions, and the same descriptions give the definition of
// a column that a later version adds to older files.
#include <span>
#include <string_view>

#include "platform/dao/dao_field_info.h"

namespace galv {

class CDaoDatabase;

inline constexpr bool kRequiredColumn = true;
inline constexpr bool kOptionalColumn = false;

struct ColumnDefinition {
  const char* name;
  short type;  // dbLong, dbInteger, dbByte, dbDouble, dbBoolean, dbText, dbMemo
  bool required;
  // The engine's default-value text ("0.0", "-1", "No" ...); null for none.
  const char* defaultValue = nullptr;
  // Attributes beyond those every column of its type gets: dbAutoIncrField for the key.
  long attributes = 0;
  // When nonzero, the default is the text of this resource string.
  unsigned defaultStringId = 0;
};

// The AutoNumber key of a table: Long, numbered by the engine, required, no default.
constexpr ColumnDefinition AutoNumberKey(const char* name) {
  return ColumnDefinition{name, dbLong, kRequiredColumn, nullptr, dbAutoIncrField};
}

struct TableDefinition {
  std::string_view name;
  std::span<const ColumnDefinition> columns;
};

// The size a column of that type is created with: Long 4, Integer 2, Byte and Yes/No 1,
// Double 8, and 0 for Text and Memo (the engine's own text size).
long CreationSizeOfType(short type);

// The field description of a column: name, type, size, attributes (updatable; Text and Memo
// also variable-length), required, zero-length texts allowed for Text and Memo, default text.
CDaoFieldInfo FieldInfoOf(const ColumnDefinition& column);

// The column of that name (case-insensitive), or null.
const ColumnDefinition* FindColumnDefinition(std::span<const ColumnDefinition> columns,
                                             std::string_view name);

// Creates the table with all its columns. A failure at any step is shown once, and the table
// is then not created at all: no table is left without one of its columns. True when the
// table was created.
bool CreateTableFromDefinition(CDaoDatabase& db, const TableDefinition& table);

// The same for a table that may exist already: an existing table is left as it is, whatever
// its columns, and answers false without a message.
bool CreateTableIfMissing(CDaoDatabase& db, const TableDefinition& table);

}  // namespace galv
