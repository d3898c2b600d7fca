/*
 * Builds the sample lists and the branch table fixture. Tests add and find branches through the
 * recordset, while Stored, Write and CountBranches go to the database with SQL, so the stored
 * values can be checked apart from what the recordset holds.
 */
#include "tests/modeldb/branch_test_support.h"

#include "platform/text/number_text.h"
#include "tests/support/branch_model_files.h"
#include "tests/support/sql_query.h"

namespace galv::test {

GroupJunctionLists SampleGroups() {
  GroupJunctionLists lists;
  lists.groupIDs = {3, 5, 9};
  lists.groupNumbers = {10, 20, 30};
  lists.groupNames = {"Main", "East", "West"};
  lists.groupDefaultZTexts = {"-100.000000", "-200.500000", "0.000000"};
  // Group 9 is left out of the active groups although junction 3 lies in it, and junction 2's
  // group 0 is not in groupIDs.
  lists.activeGroupIDs = {3, 5};
  lists.defaultGroupID = 3;
  lists.defaultGroupZ = -100.0;
  lists.junctionNumbers = {1, 2, 3};
  lists.junctionGroupIDs = {5, 0, 9};
  return lists;
}

BranchCodeListsData SampleCodes() {
  BranchCodeListsData codes;
  for (int i = 1; i <= 8; ++i) {
    codes.names.push_back("Code " + std::to_string(i));
    codes.codeIDs.push_back(static_cast<std::uint8_t>(10 + i));
  }
  codes.defaultCode = 12;
  return codes;
}

void BranchTableTest::SetUp() {
  db_.Create(dir_ / "model.gmd");
  ASSERT_TRUE(BuildBranchModel(db_));
  set_.Open();
}

std::int32_t BranchTableTest::Add(std::int32_t from, std::int32_t to, std::int32_t row) {
  return set_.AddBranch(0, from, to, row);
}

std::string BranchTableTest::Stored(std::int32_t branch, const std::string& column) {
  return QueryText(
      db_, "SELECT [" + column + "] FROM BranchData WHERE BranchID = " + std::to_string(branch));
}

void BranchTableTest::Write(std::int32_t branch, const std::string& assignments) {
  db_.Execute("UPDATE BranchData SET " + assignments +
              " WHERE BranchID = " + std::to_string(branch));
  // The SQL update bypasses the recordset, which has to read its rows again to see it.
  set_.Requery();
}

BranchRow BranchTableTest::RowOf(std::int32_t branch) {
  BranchRow row;
  // An unknown branch gives an empty map.
  if (!set_.FindBranch(branch)) return row;
  for (const ModelColumn& column : set_.Columns())
    if (!column.Has(kColumnKey)) row[column.Name()] = column.LogText();
  return row;
}

long BranchTableTest::CountBranches() {
  return Atol(QueryText(db_, "SELECT COUNT(*) FROM BranchData"));
}

}  // namespace galv::test
