#pragma once
// A new model file as it stands after the schema upgrade (every later column, the indexes), for
// the tests of the model tables' recordsets.
#include <gtest/gtest.h>

#include <string>

#include "document/schema/model_indexes.h"
#include "platform/dao/dao.h"
#include "tests/support/model_files.h"
#include "tests/support/sql_query.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

class ModelTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Create(dir_ / "model.gmd");
    ASSERT_TRUE(BuildCurrentModel(db_));
    ASSERT_TRUE(CreateModelIndexes(db_));
  }

  std::string Scalar(const std::string& sql) { return QueryText(db_, sql); }

  TempDir dir_;
  CDaoDatabase db_;
};

}  // namespace galv::test
