#pragma once
// Model files whose branch table has every column (those of the first schema and those the
// schema upgrade adds) and the model's indexes. (Header only: the shared test support links the
// platform alone, these need the model core.)
#include <filesystem>
#include <string_view>

#include "document/schema/later_columns.h"
#include "document/schema/model_indexes.h"
#include "document/schema/table_definition.h"
#include "document/schema/table_helpers.h"
#include "platform/dao/dao.h"
#include "tests/support/model_files.h"

namespace galv::test {

// Adds the columns the schema upgrade adds to a table, as it adds them.
inline void AddLaterColumns(CDaoDatabase& db, std::string_view table) {
  CDaoTableDef def(&db);
  def.Open(std::string(table));
  for (const ColumnDefinition& column : LaterColumnsOf(table)) CreateDaoField(def, FieldInfoOf(column));
}

// Gives an empty database a new model's tables, the later branch columns, the indexes and the
// ModelInfo row.
inline bool BuildBranchModel(CDaoDatabase& db) {
  if (!BuildNewModel(db)) return false;
  AddLaterColumns(db, "BranchData");
  return CreateModelIndexes(db);
}

// The same for a model file on disk, left closed.
inline void AddBranchColumnsToModelFile(const std::filesystem::path& path) {
  CDaoDatabase db;
  db.Open(path, true);
  AddLaterColumns(db, "BranchData");
  CreateModelIndexes(db);
  db.Close();
}

}  // namespace galv::test
