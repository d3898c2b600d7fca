#pragma once
// What the layer knows of one table: its real name and its columns in order, read from SQLite's
// catalogue when a table definition or recordset opens it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/sql_value.h"

struct sqlite3;

namespace galv {

struct CDaoFieldInfo;

struct TableColumn {
  std::string name;
  std::string declaredType;
  short daoType = 0;
  long size = 0;
  bool required = false;   // NOT NULL
  bool isRowKey = false;   // the AutoNumber key: SQLite's row id under the column's name
  std::string defaultSql;  // the DEFAULT clause as stored, empty for none
  SqlValue defaultValue;   // its value when it is a plain literal, else NULL
};

struct TableSchema {
  std::string name;  // as stored in the catalogue
  std::vector<TableColumn> columns;
  int rowKeyColumn = -1;  // index of the AutoNumber key column, -1 when the table has none

  // Index of the column of that name (case-insensitive), -1 when there is none.
  int FindColumn(std::string_view columnName) const;
};

// The table's name as stored, when a table of that name (case-insensitive) exists.
std::optional<std::string> FindTableName(sqlite3* db, std::string_view name);

// The schema of an existing table; raises 3265 when there is no such table.
TableSchema LoadTableSchema(sqlite3* db, std::string_view name);
// The same, or nothing when there is no such table.
std::optional<TableSchema> FindTableSchema(sqlite3* db, std::string_view name);

// The database's schema version: it changes with every change of any table's definition (and
// goes back with a rolled-back one), so that a schema read before stays valid while it answers
// the same.
int SchemaVersion(sqlite3* db);

// The field information of one column, as CDaoTableDef::GetFieldInfo reports it.
void FillFieldInfo(const TableColumn& column, int ordinal, CDaoFieldInfo& info);

}  // namespace galv
