// The test models of the current schema: every later column is present.
#include <gtest/gtest.h>

#include "tests/document/document_test_support.h"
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

namespace galv::test {
namespace {

// Every table and column with its type, Required flag and default, one row each.
std::vector<std::string> SchemaRows(CDaoDatabase& db) {
  return QueryColumn(db,
                     "SELECT m.name || '.' || p.name || ' ' || p.type || ' ' || p.\"notnull\" ||"
                     " ' ' || ifnull(p.dflt_value, '-') FROM sqlite_master m JOIN"
                     " pragma_table_info(m.name) p WHERE m.type = 'table' AND m.name NOT LIKE"
                     " 'sqlite%' ORDER BY m.name, p.cid");
}

// The models the lower-level tests build for themselves have the schema File New gives a model.
TEST_F(DocumentTest, TheTestModelsHaveTheSchemaOfANewModel) {
  CGalvwinDoc doc;
  ASSERT_TRUE(NewModel(doc));
  CDaoDatabase built;
  built.Create(dir_ / "built.gmd");
  ASSERT_TRUE(BuildCurrentModel(built));
  const std::vector<std::string> expected = SchemaRows(*doc.GetDatabase());
  EXPECT_EQ(SchemaRows(built), expected);
  EXPECT_GT(expected.size(), 400u);  // every column of the 41 tables
}

}  // namespace
}  // namespace galv::test
