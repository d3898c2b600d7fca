#pragma once
// The columns the schema upgrade adds to a new model's tables, for the model-side tests that
// need a model as it stands after the upgrade. (Header only: the shared test support links the
// platform alone, this needs the model core.)
#include <string>

#include "document/schema/later_columns.h"
#include "document/schema/model_tables.h"
#include "document/schema/table_definition.h"
#include "platform/dao/dao.h"

namespace galv::test {

// Adds every later column that an existing model table lacks, with its default.
inline void AddLaterModelColumns(CDaoDatabase& db) {
  for (const TableDefinition& table : ModelTableDefinitions()) {
    const std::string name(table.name);
    if (!db.TableExists(name)) continue;
    CDaoTableDef def(&db);
    def.Open(name);
    for (const ColumnDefinition& column : LaterColumnsOf(name)) {
      try {
        CDaoFieldInfo info;
        def.GetFieldInfo(column.name, info);
      } catch (const CDaoException&) {
        def.CreateField(FieldInfoOf(column));
      }
    }
  }
}

}  // namespace galv::test
