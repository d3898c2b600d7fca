#pragma once
// How the engine's field types are stored in SQLite. Each column is declared with a type name of
// its own ("LONG", "SHORT", "BYTE", "DOUBLE", "YESNO", "TEXT(255)", "LONGTEXT"), so that the
// field information reports the type the column was created with; the names give SQLite the
// matching storage: numbers for the numeric kinds, text affinity for Text and Memo. The
// AutoNumber key is declared "INTEGER PRIMARY KEY AUTOINCREMENT": SQLite's row id, never reused.
#include <string>
#include <string_view>

#include "platform/dao/sql_value.h"

namespace galv {

struct ColumnType {
  short daoType = 0;  // dbLong, dbText ...
  long size = 0;      // characters for Text, bytes for the others, 0 for Memo
};

// The declared SQL type of a column of that engine type (raises 3259 for a type not supported,
// 3001 for a Text size above 255).
std::string DeclaredSqlType(short daoType, long textSize);

// The engine type a declared type stands for; types of columns not made by this layer are taken
// by SQLite's affinity rules.
ColumnType ColumnTypeFromDeclared(std::string_view declared);

// The size the engine reports for a type (Long 4, Double 8, Text its length ...).
long FieldSizeOfType(short daoType, long textSize);

// The SQL literal of a column's DEFAULT clause for an engine default-value text: numbers for the
// numeric types, 1/0 for "Yes"/"No", a quoted text for Text and Memo; empty for no default.
// Raises 3001 with a readable text when the default does not suit the type.
std::string DefaultSqlLiteral(short daoType, std::string_view defaultText,
                              std::string_view columnName);

// The value of a stored default (the DEFAULT clause as SQLite reports it); NULL when there is
// none or when it is not a plain literal.
SqlValue ParseStoredDefault(std::string_view sqlText);

// The engine's default-value text for a stored default, as field information reports it.
std::string DefaultTextOfStored(short daoType, std::string_view sqlText);

}  // namespace galv
