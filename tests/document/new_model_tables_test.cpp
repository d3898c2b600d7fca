// A new model's tables made each at once with its current columns, against the same model made
// as an older file is brought up to date: the tables in their first form, then the upgrade
// adding every later column one at a time. The two must be the same model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/document/document_test_support.h"
#include "tests/support/sql_query.h"

namespace galv::test {
namespace {

// Everything a model file keeps, one line each: every schema object's statement, every table's
// columns (position, name, type, Required, default, key), its indexes with their columns, and
// every row of every table with each value quoted as SQL writes it.
std::vector<std::string> WholeModel(CDaoDatabase& db) {
  std::vector<std::string> lines = QueryColumn(
      db,
      "SELECT type || ' ' || name || ' ON ' || tbl_name || ': ' || ifnull(sql, '-') FROM"
      " sqlite_master ORDER BY type, name");
  const std::vector<std::string> tables =
      QueryColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  for (const std::string& table : tables) {
    const std::string quoted = "'" + table + "'";
    for (const std::string& line :
         QueryColumn(db,
                     "SELECT cid || ' ' || name || ' ' || type || ' ' || \"notnull\" || ' ' ||"
                     " ifnull(dflt_value, '-') || ' ' || pk FROM pragma_table_info(" +
                         quoted + ") ORDER BY cid"))
      lines.push_back(table + " column " + line);
    for (const std::string& line : QueryColumn(
             db,
             "SELECT l.name || ' ' || l.\"unique\" || ' ' || l.origin || ' ' || l.partial ||"
             " ' ' || (SELECT group_concat(i.name, ',') FROM pragma_index_info(l.name) i)"
             " FROM pragma_index_list(" +
                 quoted + ") l ORDER BY l.name"))
      lines.push_back(table + " index " + line);
    const std::vector<std::string> columns =
        QueryColumn(db, "SELECT name FROM pragma_table_info(" + quoted + ") ORDER BY cid");
    std::string values;
    for (const std::string& column : columns)
      values += (values.empty() ? "" : " || '|' || ") + std::string("quote(\"") + column + "\")";
    for (const std::string& row :
         QueryColumn(db, "SELECT " + values + " FROM \"" + table + "\" ORDER BY rowid"))
      lines.push_back(table + " row " + row);
  }
  return lines;
}

class NewModelTablesTest : public DocumentTest, public ::testing::WithParamInterface<int> {};

TEST_P(NewModelTablesTest, CurrentTablesMakeTheModelThatTheUpgradeMakes) {
  const int units = GetParam();
  CGalvwinDoc upgraded;
  ASSERT_TRUE(upgraded.NewModelForImport(units, CGalvwinDoc::NewTables::kFirstThenUpgraded));
  CGalvwinDoc current;
  ASSERT_TRUE(current.NewModelForImport(units, CGalvwinDoc::NewTables::kCurrent));

  const std::vector<std::string> expected = WholeModel(*upgraded.GetDatabase());
  const std::vector<std::string> made = WholeModel(*current.GetDatabase());
  EXPECT_EQ(made, expected);
  // The comparison saw the whole model: the template table with its later columns, the fan
  // curves' unit-dependent defaults, the indexes and the rows the new model is given.
  EXPECT_GT(expected.size(), 500u);
  EXPECT_EQ(QueryText(*current.GetDatabase(),
                      "SELECT count(*) FROM pragma_table_info('BranchTemplateData') WHERE name ="
                      " 'Avg Rock Temperature'"),
            "1");
  EXPECT_EQ(
      QueryText(*current.GetDatabase(), "SELECT count(*) FROM sqlite_master WHERE type = 'index'"),
      QueryText(*upgraded.GetDatabase(),
                "SELECT count(*) FROM sqlite_master WHERE type = 'index'"));
  EXPECT_NE(QueryText(*current.GetDatabase(), "SELECT count(*) FROM ColorRanges"), "0");
  EXPECT_EQ(current.IsModified(), upgraded.IsModified());
  EXPECT_TRUE(host_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Units, NewModelTablesTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace galv::test
