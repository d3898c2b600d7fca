#pragma once
// A current model file with every fire table, for the tests of the fire recordsets.
#include <gtest/gtest.h>

#include <string>

#include "platform/dao/dao.h"
#include "tests/support/model_files.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

class FireTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Create(dir_ / "model.gmd");
    ASSERT_TRUE(BuildCurrentModel(db_));
  }

  std::string Scalar(const std::string& sql) { return QueryText(db_, sql); }

  TempDir dir_;
  ScriptedHost host_;
  CDaoDatabase db_;
};

}  // namespace galv::test
