#pragma once
// Model files for the model-side tests, built with the schema's own table creators. (Header
// only: the shared test support links the platform alone, these need the model core.)
#include <filesystem>

#include "document/schema/fire_tables.h"
#include "document/schema/later_columns.h"
#include "document/schema/sequence_list_table.h"
#include "document/schema/model_tables.h"
#include "platform/dao/table_helpers.h"
#include "platform/dao/dao.h"
#include "tests/support/sql_query.h"

namespace galv::test {

// Inserts the one [ModelInfo] row, every column at its default.
inline void AddModelInfoRow(CDaoDatabase& db) {
  db.Execute("INSERT INTO [ModelInfo] DEFAULT VALUES");
}

// Gives an empty database the tables of a new model and the ModelInfo row.
inline bool BuildNewModel(CDaoDatabase& db) {
  if (!CreateModelTables(db)) return false;
  AddModelInfoRow(db);
  return true;
}

// Gives every table of the file the columns that later versions added (what the schema upgrade
// does to a new model), so that a test model has the tables as the program works with them.
inline bool AddLaterColumns(CDaoDatabase& db) {
  for (const std::string& table : FileTableNames(db)) {
    const auto later = LaterColumnsOf(table);
    if (later.empty()) continue;
    CDaoTableDef def(&db);
    def.Open(table);
    for (const ColumnDefinition& column : later) {
      CDaoFieldInfo probe;
      try {
        def.GetFieldInfo(column.name, probe);
      } catch (const CDaoException&) {
        if (!CreateDaoField(def, FieldInfoOf(column))) return false;
      }
    }
  }
  return true;
}

// A new model with every table and every column of the current schema and the ModelInfo row.
inline bool BuildCurrentModel(CDaoDatabase& db) {
  return BuildNewModel(db) && CreateSorvaTables(db) >= 0 && CreateBranchTemplateDataTable(db) &&
         CreateOKARSequenceListsTable(db) && AddLaterColumns(db);
}

// Creates a closed model file at path with every column of the current schema.
inline void CreateCurrentModelFile(const std::filesystem::path& path) {
  CDaoDatabase db;
  db.Create(path);
  BuildCurrentModel(db);
  db.Close();
}

// Creates a closed model file at path: the tables of a new model and the ModelInfo row.
inline void CreateModelFile(const std::filesystem::path& path) {
  CDaoDatabase db;
  db.Create(path);
  BuildNewModel(db);
  db.Close();
}

}  // namespace galv::test
