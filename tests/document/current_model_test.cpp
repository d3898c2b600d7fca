// The test models of the current schema: every later column is present.
#include <gtest/gtest.h>

#include "tests/support/model_files.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

TEST(CurrentModel, HasEveryLaterColumn) {
  TempDir dir;
  ScriptedHost host;
  CDaoDatabase db;
  db.Create(dir / "current.gmd");
  ASSERT_TRUE(BuildCurrentModel(db));
  EXPECT_EQ(db.GetTableFieldCount("BranchData"), 48);
  for (const TableDefinition& table : ModelTableDefinitions())
    for (const ColumnDefinition& column : LaterColumnsOf(table.name)) {
      CDaoFieldInfo info;
      EXPECT_NO_THROW(db.GetFieldInfo(table.name, column.name, info)) << column.name;
    }
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace galv::test
