#pragma once
// The branch table's tests: a model file whose branch table has every column, its recordset,
// and group, junction and branch-code lists as the document pushes them.
#include <cstdint>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "modeldb/branch_input_data_set.h"
#include "platform/dao/dao.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

// Groups 3, 5 and 9 (numbers 10, 20, 30; "Main", "East", "West"; default heights -100, -200.5
// and 0); junctions 1, 2 and 3 in groups 5, 0 and 9.
GroupJunctionLists SampleGroups();
// Eight codes "Code 1" .. "Code 8" with CodeIDs 11 .. 18; the default is 12.
BranchCodeListsData SampleCodes();

// Every column of a branch (the key excepted) in the form that reads back exactly.
using BranchRow = std::map<std::string, std::string>;

class BranchTableTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // A branch from `from` to `to` at row `row` (not set when not above 0).
  std::int32_t Add(std::int32_t from, std::int32_t to, std::int32_t row = -1);
  // One stored column of a branch, read with plain SQL.
  std::string Stored(std::int32_t branch, const std::string& column);
  // Sets stored columns of a branch with plain SQL ("[Type] = 2, [Length] = 10"), then requeries.
  void Write(std::int32_t branch, const std::string& assignments);
  // The branch as the recordset reads it.
  BranchRow RowOf(std::int32_t branch);
  long CountBranches();

  TempDir dir_;
  CDaoDatabase db_;
  CBranchInputDataSet set_{&db_};
};

}  // namespace galv::test
