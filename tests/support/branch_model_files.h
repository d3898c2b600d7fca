#pragma once
// Models for the branch table's tests: every table and column of the current schema, and the
// model's indexes. (Header only: the shared test support links the platform alone, these need
// the model core.)
#include <filesystem>

#include "document/schema/model_indexes.h"
#include "platform/dao/dao.h"
#include "tests/support/model_files.h"

namespace galv::test {

// Gives an empty database a current model with its indexes and the ModelInfo row.
inline bool BuildBranchModel(CDaoDatabase& db) {
  return BuildCurrentModel(db) && CreateModelIndexes(db);
}

// Creates a closed model file at path: a current model with its indexes.
inline void CreateBranchModelFile(const std::filesystem::path& path) {
  CDaoDatabase db;
  db.Create(path);
  BuildBranchModel(db);
  db.Close();
}

}  // namespace galv::test
