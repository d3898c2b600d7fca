/*
 * Turns table descriptions held as data into tables of the database. FieldInfoOf translates one
 * column, CreateTableFromDefinition adds the translated columns in their listed order to a
 * definition not yet appended, and the final append creates the table.
 */
#include "platform/dao/table_definition.h"

#include <memory>

#include "platform/dao/table_helpers.h"
#include "platform/dao/sql_names.h"
#include "platform/resources/resource_strings.h"

namespace galv {

long CreationSizeOfType(short type) {
  switch (type) {
    case dbLong: return 4;
    case dbInteger: return 2;
    case dbByte:
    case dbBoolean: return 1;
    case dbDouble: return 8;
    default: return 0;
  }
}

CDaoFieldInfo FieldInfoOf(const ColumnDefinition& column) {
  std::string defaultValue;
  // The resource string wins over defaultValue when both are given; with neither, the default text
  // stays empty.
  if (column.defaultStringId != 0)
    defaultValue = LoadResString(column.defaultStringId);
  else if (column.defaultValue != nullptr)
    defaultValue = column.defaultValue;
  CDaoFieldInfo info =
      MakeFieldInfo(column.name, column.type, column.required, defaultValue, column.attributes);
  // The size is not among MakeFieldInfo's arguments, so it is set afterwards.
  info.m_lSize = CreationSizeOfType(column.type);
  return info;
}

const ColumnDefinition* FindColumnDefinition(std::span<const ColumnDefinition> columns,
                                             std::string_view name) {
  for (const ColumnDefinition& column : columns)
    if (SameName(column.name, name)) return &column;
  return nullptr;
}

bool CreateTableFromDefinition(CDaoDatabase& db, const TableDefinition& table) {
  std::unique_ptr<CDaoTableDef> def = CreateTableDefChecked(db, table.name);
  if (!def) return false;
  for (const ColumnDefinition& column : table.columns)
    if (!CreateDaoField(*def, FieldInfoOf(column))) return false;
  return AppendTableDef(*def);
}

bool CreateTableIfMissing(CDaoDatabase& db, const TableDefinition& table) {
  // TableExists also answers true after an engine failure, so false from here does not prove that
  // the table is there.
  if (TableExists(db, table.name)) return false;
  return CreateTableFromDefinition(db, table);
}

}  // namespace galv
