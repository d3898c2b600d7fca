// Operations over the whole branch table, and the lists the document pushes in.
#include <gtest/gtest.h>

#include "modeldb/new_field_flags.h"
#include "tests/modeldb/branch_test_support.h"

namespace galv::test {
namespace {

using BranchTableOpsTest = BranchTableTest;
using Ids = std::vector<std::int32_t>;

// Four branches cover the possible cases: both ends at the junction, only From, only To, and
// neither. The loop must have both ends changed in one call. The second call answers 0 because
// nothing is left at junction 3. The ends are joined as text, so "88" means From 8 and To 8.
TEST_F(BranchTableOpsTest, RenumberJunctionMovesEveryEndAtTheJunction) {
  const std::int32_t loop = Add(3, 3, 1);
  const std::int32_t from = Add(3, 4, 2);
  const std::int32_t to = Add(5, 3, 3);
  const std::int32_t other = Add(5, 6, 4);
  EXPECT_EQ(set_.RenumberJunction(3, 8), 1);
  EXPECT_EQ(Stored(loop, "From") + Stored(loop, "To"), "88");
  EXPECT_EQ(Stored(from, "From"), "8");
  EXPECT_EQ(Stored(to, "To"), "8");
  EXPECT_EQ(Stored(other, "From") + Stored(other, "To"), "56");
  EXPECT_EQ(set_.RenumberJunction(3, 9), 0);
}

TEST_F(BranchTableOpsTest, RenumberJunctionOnAnEmptyTable) {
  EXPECT_EQ(set_.RenumberJunction(1, 2), 0);
}

// The result counts the rows that really changed, not the rows in the table. One of the two
// branches already has the switch on, so the first call answers 1 and its repetition 0. An empty
// table also gives 0.
TEST_F(BranchTableOpsTest, SwitchesForEveryBranchCountTheBranchesChanged) {
  EXPECT_EQ(set_.SetAutoLengthAll(1), 0);
  const std::int32_t a = Add(1, 2, 1);
  Add(2, 3, 2);
  Write(a, "[Auto Length] = 1");
  EXPECT_EQ(set_.SetAutoLengthAll(1), 1);
  EXPECT_EQ(set_.SetAutoLengthAll(1), 0);
  EXPECT_EQ(set_.SetAreaEntryAll(1), 2);  // new rows have the database default 0
}

// The branch is named by its junctions, so parallel branches are ambiguous and the lowest row
// decides. Only that one is turned, "21" against the untouched "12", though it was added second.
// Where no branch joins the junctions the answer is 0.
TEST_F(BranchTableOpsTest, ReverseSwapsTheFirstBranchInRowOrder) {
  const std::int32_t second = Add(1, 2, 2);
  const std::int32_t first = Add(1, 2, 1);
  set_.Requery();
  EXPECT_EQ(set_.ReverseBranch(1, 2), 1);
  EXPECT_EQ(Stored(first, "From") + Stored(first, "To"), "21");
  EXPECT_EQ(Stored(second, "From") + Stored(second, "To"), "12");
  EXPECT_EQ(set_.ReverseBranch(7, 8), 0);
}

TEST_F(BranchTableOpsTest, GroupIdsInRowOrderAndFirstSeen) {
  // The leftover 99 shows that the list is emptied before it is filled, also when there are no
  // branches. An empty table still counts as success.
  Ids ids = {99};
  EXPECT_EQ(set_.GetAllGroupIDs(ids), 1);
  EXPECT_TRUE(ids.empty());
  // A braced list is evaluated from left to right, so the branches are added in the order of their
  // rows and rows[i] belongs to groups[i].
  const std::int32_t rows[] = {Add(1, 2, 1), Add(2, 3, 2), Add(3, 4, 3), Add(4, 5, 4)};
  const char* groups[] = {"3", "1", "3", "2"};
  for (int i = 0; i < 4; ++i) Write(rows[i], std::string("[GroupID] = ") + groups[i]);
  EXPECT_EQ(set_.GetAllGroupIDs(ids), 1);
  EXPECT_EQ(ids, (Ids{3, 1, 3, 2}));
  EXPECT_EQ(set_.GetUsedGroupIDs(ids), 1);
  // GetAllGroupIDs gives one entry for each branch, repeats included. This list drops the second 3
  // but keeps the order of first appearance; it is not sorted.
  EXPECT_EQ(ids, (Ids{3, 1, 2}));
}

// Added as rows 3, 1 and 2, so neither the order of adding nor its reverse gives the expected
// list. As with the group lists, old contents are removed first.
TEST_F(BranchTableOpsTest, BranchIdsInRowOrder) {
  Ids ids = {5};
  EXPECT_EQ(set_.GetBranchIDsByRow(ids), 1);
  EXPECT_TRUE(ids.empty());
  const std::int32_t c = Add(1, 2, 3);
  const std::int32_t a = Add(1, 2, 1);
  const std::int32_t b = Add(1, 2, 2);
  EXPECT_EQ(set_.GetBranchIDsByRow(ids), 1);
  EXPECT_EQ(ids, (Ids{a, b, c}));
}

// The order of the rows is kept and only the gaps go: row 3 becomes 1 and row 7 becomes 2. The
// joined text "12" is the new row of a followed by that of b.
TEST_F(BranchTableOpsTest, RenumberRowsClosesGapsInRowOrder) {
  const std::int32_t b = Add(1, 2, 7);
  const std::int32_t a = Add(1, 2, 3);
  Ids ids;
  ASSERT_EQ(set_.RenumberRows(ids), 1);
  EXPECT_EQ(ids, (Ids{a, b}));
  EXPECT_EQ(Stored(a, "Row") + Stored(b, "Row"), "12");
}

// Pushing the lists also writes to the table: each branch that has no group yet is given one,
// found through its From junction. The first group, 3, stands in when the junction has none or
// isn't listed. A stored 0 differs from having no group and stays.
TEST_F(BranchTableOpsTest, ChoiceListsGiveBranchesWithoutAGroupTheirJunctionsGroup) {
  const std::int32_t atGrouped = Add(1, 7, 1);    // junction 1 is in group 5
  const std::int32_t atUngrouped = Add(2, 7, 2);  // junction 2 has group 0: the first group
  const std::int32_t unlisted = Add(42, 7, 3);    // junction 42 is not listed: the first group
  const std::int32_t grouped = Add(1, 7, 4);
  const std::int32_t zero = Add(1, 7, 5);
  Write(grouped, "[GroupID] = 9");
  Write(zero, "[GroupID] = 0");  // kept, although it names no group
  set_.SetChoiceLists(SampleGroups());
  EXPECT_EQ(Stored(atGrouped, "GroupID"), "5");
  EXPECT_EQ(Stored(atUngrouped, "GroupID"), "3");
  EXPECT_EQ(Stored(unlisted, "GroupID"), "3");
  EXPECT_EQ(Stored(grouped, "GroupID"), "9");
  EXPECT_EQ(Stored(zero, "GroupID"), "0");
}

// The assignment needs both something to assign and something to assign it to. With either one
// lacking the answer is 0, and nothing is written.
TEST_F(BranchTableOpsTest, AssignMissingGroupsNeedsGroupsAndBranches) {
  EXPECT_EQ(set_.AssignMissingGroups(), 0);
  set_.SetChoiceLists(SampleGroups());
  EXPECT_EQ(set_.AssignMissingGroups(), 0);  // no branch
  Add(1, 2, 1);
  EXPECT_EQ(set_.AssignMissingGroups(), 1);
}

// What an unsuccessful look-up answers differs: an empty text for names, 0 for group keys, codes
// and heights, -1 for a junction's group and for a position. A height of 0 can't be told from a
// group that doesn't exist.
TEST_F(BranchTableOpsTest, GroupAndCodeLookUps) {
  set_.SetChoiceLists(SampleGroups());
  set_.SetBranchCodeLists(SampleCodes());
  EXPECT_EQ(set_.GetGroupName(5), "East");
  EXPECT_EQ(set_.GetGroupName(4), "");
  EXPECT_EQ(set_.GetGroupNumberText(9), "30");
  EXPECT_EQ(set_.GetGroupIDByName("West"), 9);
  EXPECT_EQ(set_.GetGroupIDByName("west"), 0);  // exact comparison
  EXPECT_EQ(set_.GetGroupIDByNumberText("10"), 3);
  EXPECT_EQ(set_.GetGroupIDByNumberText("11"), 0);
  EXPECT_EQ(set_.GetGroupDefaultZ(5), -200.5);
  EXPECT_EQ(set_.GetGroupDefaultZ(4), 0.0);
  EXPECT_EQ(set_.GetJunctionGroupID(3), 9);
  EXPECT_EQ(set_.GetJunctionGroupID(4), -1);
  // In the sample a code's value differs from its position: "Code 3" has the value 13, and the
  // value 11 stands at position 0. Mixing up value and position would therefore show here.
  EXPECT_EQ(set_.GetBranchCodeByName("Code 3"), 13);
  EXPECT_EQ(set_.GetBranchCodeByName("Code 9"), 0);
  EXPECT_EQ(set_.GetBranchCodeName(18), "Code 8");
  EXPECT_EQ(set_.GetBranchCodeName(3), "");
  EXPECT_EQ(set_.GetBranchCodeIndex(11), 0);
  EXPECT_EQ(set_.GetBranchCodeIndex(99), -1);
}

// Seven line breaks separate eight empty entries. Looking up code 0 finds the first of them, so
// the entries count as code 0 until real codes arrive.
TEST_F(BranchTableOpsTest, BeforeTheCodesArePushedTheListHasEightEmptyEntries) {
  EXPECT_EQ(set_.GetChoiceList("Branch Code"), std::string(7, '\n'));
  EXPECT_EQ(set_.GetBranchCodeIndex(0), 0);
}

// One row has entered values and the other has none, to separate the defaults that respect
// existing data from those that overwrite it.
TEST_F(BranchTableOpsTest, UpgradeDefaultsByStep) {
  const std::int32_t entered = Add(1, 2, 1);
  const std::int32_t blank = Add(2, 3, 2);
  Write(entered,
        "[Area] = 12, [Perimeter] = 14, [Conductivity] = 9, [Arch Factor] = 50,"
        " [Shock Resistance Entry] = 0");
  Write(blank, "[Area] = 0, [Perimeter] = 0, [Auto Area] = 0");
  // With no step given the call succeeds and leaves the row alone, as the conductivity of 9 shows.
  EXPECT_EQ(set_.SetDefaultsForNewFields(0), 1);
  EXPECT_EQ(Stored(entered, "Conductivity"), "9.0");
  // Steps are flags and can be combined in one call. Auto Area is switched on only where no area
  // was entered, but the conductivity of 9 and the arch factor of 50 are replaced by the defaults
  // 3 and 93. A step must therefore run only on a model that lacks its columns.
  EXPECT_EQ(set_.SetDefaultsForNewFields(NEWFIELDS_PROFILE | NEWFIELDS_HEAT_GAS), 1);
  EXPECT_EQ(Stored(entered, "Auto Area"), "0");  // an entered area is kept
  EXPECT_EQ(Stored(blank, "Auto Area"), "1");
  EXPECT_EQ(Stored(entered, "Arch Factor"), "93.0");
  EXPECT_EQ(Stored(entered, "Conductivity"), "3.0");
  EXPECT_EQ(Stored(entered, "Avg Rock Temperature"), "60.0");
  EXPECT_EQ(Stored(entered, "Shock Resistance Entry"), "0");  // not this step
  EXPECT_EQ(set_.SetDefaultsForNewFields(NEWFIELDS_SHOCK), 1);
  EXPECT_EQ(Stored(entered, "Shock Resistance Entry"), "1");
}

}  // namespace
}  // namespace galv::test
