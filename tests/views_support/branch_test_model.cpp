/*
 * Fills a test's open document with branches, fans and groups, partly through the document's own
 * operations and partly straight through its data sets or SQL. The helpers build on each other: a
 * resistance is a branch with one cell set, and a fan needs the id of an existing branch. Helpers
 * that write past the document's operations do the follow-up themselves, such as setting a flag,
 * updating choice lists or rescanning.
 */
#include "tests/views_support/branch_test_model.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/choice_list_area.h"
#include "document/fan_area.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/group_data_set.h"
#include "platform/text/number_text.h"
#include "tests/support/sql_query.h"

namespace galv::test {

std::int32_t BranchTestModel::AddBranch(int from, int to) {
  const std::int32_t id = doc().Branches().AddBranch(from, to);
  EXPECT_GT(id, 0);
  // The grid gives a new branch its row at the end.
  CBranchInputDataSet& branches = *doc().Tables().GetBranchInputDataSet();
  // Moves only the new id to the end, leaving the others in order: rows 4, 2, 3 with 4 new become
  // 2, 3, 4.
  std::vector<std::int32_t> ids;
  branches.GetBranchIDsByRow(ids);
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  ids.push_back(id);
  branches.ReorderRows(ids);
  return id;
}

std::int32_t BranchTestModel::AddResistance(int from, int to, double resistance) {
  const std::int32_t id = AddBranch(from, to);
  EXPECT_GT(SetCell(id, "Resistance", FormatRoundTrip(resistance)), 0);
  return id;
}

int BranchTestModel::SetCell(std::int32_t branch, const std::string& column,
                             const std::string& text) {
  return doc().Branches().SetBranchCellText(column, branch, text);
}

std::string BranchTestModel::Field(std::int32_t branch, const std::string& field) {
  return QueryText(*doc().GetDatabase(), "SELECT [" + field + "] FROM [BranchData] WHERE " +
                                             "[BranchID] = " + FormatInt(branch));
}

// The branch must exist first, as its end junctions are copied into the fan record. Status 0 means
// running here, whereas a group's 0 means off.
std::int32_t BranchTestModel::AddFan(std::int32_t branch, double pressureKPa) {
  CFanInputDataSet& fans = *doc().Tables().GetFanInputDataSet();
  std::int32_t from = 0, to = 0;
  doc().Tables().GetBranchInputDataSet()->GetFromTo(branch, from, to);
  const std::int32_t id = fans.AddRecord([&] {
    fans.m_nBranchID = branch;
    fans.m_nFrom = from;
    fans.m_nTo = to;
    fans.m_dFanPressure = pressureKPa;
    fans.m_nFanStatus = 0;
    fans.m_nRow = static_cast<std::int32_t>(fans.GetRecordCount()) + 1;
  });
  doc().Fans().SetBranchFlagBits(branch, BRANCH_FLAG_FAN, true);
  return id;
}

std::int32_t BranchTestModel::AddGroup(int number, const std::string& name) {
  const std::int32_t id = doc().Tables().GetGroupDataSet()->AddGroup(name, number);
  doc().ChoiceLists().UpdateChoiceLists();
  return id;
}

void BranchTestModel::SetGroupStatus(std::int32_t group, bool on) {
  doc().GetDatabase()->Execute("UPDATE [GroupData] SET [Status] = " + FormatInt(on ? 1 : 0) +
                               " WHERE [GroupID] = " + FormatInt(group));
  // The SQL above bypasses the data set, which has to read the rows again to see the new status.
  doc().Tables().GetGroupDataSet()->Rescan();
}

// The resistances lie in series, 0.5 + 1.0 + 1.0 = 2.5, so one flow passes through all three
// branches.
BranchTestModel::Loop BranchTestModel::AddFanLoop() {
  AddJunctions(1, 3);
  Loop loop;
  loop.fanBranch = AddResistance(1, 2, 0.5);
  loop.middle = AddResistance(2, 3, 1.0);
  loop.reversed = AddResistance(1, 3, 1.0);
  AddFan(loop.fanBranch, 1.0);
  return loop;
}

}  // namespace galv::test
