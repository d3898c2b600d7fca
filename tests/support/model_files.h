#pragma once
// Model files for the model-side tests, built with the schema's own table creators. (Header
// only: the shared test support links the platform alone, these need the model core.)
#include <filesystem>

#include "document/schema/model_tables.h"
#include "platform/dao/dao.h"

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

// Creates a closed model file at path: the tables of a new model and the ModelInfo row.
inline void CreateModelFile(const std::filesystem::path& path) {
  CDaoDatabase db;
  db.Create(path);
  BuildNewModel(db);
  db.Close();
}

}  // namespace galv::test
