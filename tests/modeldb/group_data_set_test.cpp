// The group table: the active group, lists, numbering, the dialog grid and conversion.
#include "modeldb/group_data_set.h"

#include <gtest/gtest.h>

#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;
using Ids = std::vector<std::int32_t>;

// Tests run against an opened, initially empty group table. Add returns the generated id, while
// ActiveMarks reads the rows with plain SQL so that a check does not rely on the class being
// tested.
class GroupTableTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    // The base setup goes first, since groups_ works on the db_ that the base class supplies.
    ModelTablesTest::SetUp();
    groups_.Open();
  }

  // A group with its number, name, height, status and active mark; answers its id.
  std::int32_t Add(std::int32_t number, const std::string& name = "", double z = 0.0,
                   std::uint8_t status = 1, bool active = false) {
    // The callback sets five fields and leaves GroupID out; the id is known only from what
    // AddRecord returns, so tests keep that value instead of assuming one.
    return groups_.AddRecord([&] {
      groups_.m_nGroupNumber = number;
      groups_.m_strGroupName = name;
      groups_.m_dDefaultZCoord = z;
      groups_.m_byStatus = status;
      groups_.m_bIsDefault = active;
    });
  }
  // The [IsDefault] marks in number order, as "0"/"1".
  Strings ActiveMarks() {
    return QueryColumn(db_, "SELECT IsDefault FROM GroupData ORDER BY [Group Number]");
  }

  CGroupDataSet groups_{&db_};
};

// The answer depends on the numbers and not on the order of adding: {3, 1, 2} gives 4 just as {1,
// 2, 3} does. A gap below the lowest number counts too, so {2, 3} gives 1, and an empty table
// starts at 1.
TEST_F(GroupTableTest, NextFreeGroupNumberIsTheFirstGapFromOne) {
  const struct {
    Ids numbers;
    std::int32_t next;
  } cases[] = {
      {{1, 2, 4}, 3}, {{2, 3}, 1}, {{}, 1}, {{1, 2, 3}, 4}, {{1, 1, 2}, 2}, {{3, 1, 2}, 4},
  };
  for (const auto& c : cases) {
    groups_.DeleteAll();
    // No Requery follows the additions, so NextFreeGroupNumber has to take newly added records
    // into account by itself.
    for (std::int32_t number : c.numbers) Add(number);
    EXPECT_EQ(groups_.NextFreeGroupNumber(), c.next) << ::testing::PrintToString(c.numbers);
  }
}

// The index is zero-based in number order. The result is 1 when marks were changed, 0 when the
// group was already the only active one, and -1 when the index fits no group.
TEST_F(GroupTableTest, SetDefaultByIndexLeavesExactlyOneActiveGroup) {
  const struct {
    std::vector<bool> before;  // marks of groups 1, 2, 3
    int index;
    int result;
    Strings after;
  } cases[] = {
      {{false, true, false}, 2, 1, {"0", "0", "1"}},
      {{false, true, false}, 1, 0, {"0", "1", "0"}},   // already active: nothing stored
      {{true, false, true}, 1, 1, {"0", "1", "0"}},    // every other mark cleared
      {{false, true, false}, 5, -1, {"1", "0", "0"}},  // past the end: the first group
      {{false, false, false}, -1, -1, {"1", "0", "0"}},
  };
  for (const auto& c : cases) {
    groups_.DeleteAll();
    // Group numbers are i + 1, so index 2 means group 3: the first case moves the mark from group
    // 2 to group 3 and gives {"0", "0", "1"}.
    for (int i = 0; i < 3; ++i) Add(i + 1, "", 0.0, 1, c.before[static_cast<size_t>(i)]);
    EXPECT_EQ(groups_.SetDefaultByIndex(c.index), c.result) << c.index;
    EXPECT_EQ(ActiveMarks(), c.after) << c.index;
  }
  // With no groups there is nothing to fall back to, yet the result is the same -1 as for a bad
  // index. A caller cannot tell from -1 alone whether a group was made active.
  groups_.DeleteAll();
  EXPECT_EQ(groups_.SetDefaultByIndex(0), -1);
}

// Group 1 comes first but has no mark, so the search must go on to group 2. Being hidden does not
// stop a marked group from being the active one.
TEST_F(GroupTableTest, TheActiveGroupIsTheFirstMarkedInNumberOrder) {
  EXPECT_EQ(groups_.GetDefaultGroupID(), -1);
  EXPECT_FALSE(groups_.IsDefaultGroupActive());
  const std::int32_t hidden = Add(2, "Hidden", 0.0, 0, true);
  Add(1, "Shown");
  groups_.Requery();
  EXPECT_EQ(groups_.GetDefaultGroupID(), hidden);
  // True when the active group's status is 0.
  EXPECT_TRUE(groups_.IsDefaultGroupActive());
}

// Unlike SetDefaultByIndex, this setter returns the id of the group that is active afterwards,
// also when nothing had to change. Only an empty table gives -1; the unknown number 9 moves the
// mark to the first group and returns its id.
TEST_F(GroupTableTest, SetDefaultGroupNumberFallsBackToTheFirstGroup) {
  EXPECT_EQ(groups_.SetDefaultGroupNumber(1), -1);
  const std::int32_t first = Add(1);
  const std::int32_t second = Add(2, "", 0.0, 1, true);
  groups_.Requery();
  EXPECT_EQ(groups_.SetDefaultGroupNumber(2), second);
  EXPECT_EQ(ActiveMarks(), (Strings{"0", "1"}));
  EXPECT_EQ(groups_.SetDefaultGroupNumber(9), first);
  EXPECT_EQ(ActiveMarks(), (Strings{"1", "0"}));
}

TEST_F(GroupTableTest, GroupArraysListEveryGroupInNumberOrderWithTheActiveOne) {
  GroupJunctionLists lists;
  // A junction number put in beforehand shows at the end whether the group call touches the part
  // of the structure it does not own.
  lists.junctionNumbers = {7};
  // An empty table still counts as success here, with empty lists and a default id of 0, not the
  // -1 that GetDefaultGroupID uses.
  ASSERT_EQ(groups_.GetGroupArrays(lists), 1);
  EXPECT_TRUE(lists.groupIDs.empty());
  EXPECT_EQ(lists.defaultGroupID, 0);  // none active
  // Number 5 is added before number 2, so the expected order can come only from sorting by number,
  // not from the order of the ids.
  const std::int32_t lower = Add(5, "Lower", -120.25, 1, true);
  const std::int32_t upper = Add(2, "Upper", 30.5, 0);
  ASSERT_EQ(groups_.GetGroupArrays(lists), 1);
  EXPECT_EQ(lists.groupIDs, (Ids{upper, lower}));
  EXPECT_EQ(lists.groupNumbers, (Ids{2, 5}));
  EXPECT_EQ(lists.groupNames, (Strings{"Upper", "Lower"}));
  // These texts carry six decimals, whereas GetDefaultZTexts gives one; the two are not
  // interchangeable.
  EXPECT_EQ(lists.groupDefaultZTexts, (Strings{"30.500000", "-120.250000"}));
  EXPECT_EQ(lists.activeGroupIDs, (Ids{lower}));  // the shown groups
  EXPECT_EQ(lists.defaultGroupID, lower);
  EXPECT_EQ(lists.defaultGroupZ, -120.25);
  EXPECT_EQ(lists.junctionNumbers, (Ids{7}));  // the junction part is not the groups'
}

TEST_F(GroupTableTest, ListsForCombosAndDialogs) {
  const std::int32_t a = Add(1, "Main", 10.26, 1, true);
  const std::int32_t b = Add(3, "Level 1/North", -5.0);
  Ids ids;
  Strings numbers, names;
  // The -7 is a value no call would produce, so it shows whether the output was written at all.
  int index = -7;
  ASSERT_EQ(groups_.GetGroupLists(ids, numbers, names, b, index), 1);
  EXPECT_EQ(ids, (Ids{a, b}));
  EXPECT_EQ(numbers, (Strings{"1", "3"}));
  // The index is the position of the wanted id in the lists, not its group number: b has number 3
  // but stands at position 1.
  EXPECT_EQ(index, 1);
  index = -7;
  groups_.GetGroupLists(ids, numbers, names, 999, index);
  EXPECT_EQ(index, -7);  // not listed: left alone

  Strings texts;
  ASSERT_EQ(groups_.GetDefaultZTexts(texts), 1);
  // Heights are rounded to one decimal, not cut: 10.26 becomes "10.3".
  EXPECT_EQ(texts, (Strings{"10.3", "-5.0"}));

  Strings entries;
  int active = -7;
  ASSERT_EQ(groups_.FillGroupList(entries, active), 1);
  EXPECT_EQ(entries, (Strings{"1: Main", "3: Level 1/North"}));
  EXPECT_EQ(active, 0);

  // Layer names keep letters, digits and "$-_" only, indexed by GroupID.
  Strings layers;
  ASSERT_EQ(groups_.FillGroupNames(layers), 1);
  // The vector is indexed by id, so it must reach past the highest one; the check also keeps the
  // accesses below within bounds.
  ASSERT_GT(layers.size(), static_cast<size_t>(b));
  EXPECT_EQ(layers[static_cast<size_t>(a)], "Main");
  EXPECT_EQ(layers[static_cast<size_t>(b)], "Level1North");

  std::unordered_map<std::int32_t, std::uint8_t> status;
  groups_.GetStatusMap(status);
  EXPECT_EQ(status.size(), 2u);
  EXPECT_EQ(status[a], 1);
}

TEST_F(GroupTableTest, AddingGroups) {
  ASSERT_EQ(groups_.AddDefaultGroup(), 1);
  EXPECT_EQ(Scalar("SELECT [Group Number] || '|' || [Group Name] || '|' || [Default ZCoord] || "
                   "'|' || Status || '|' || IsDefault FROM GroupData"),
            "1|Default|0.0|1|1");
  // Names and values are paired by position. "Unknown" is skipped, the given GroupID 99 is not
  // taken over, and any nonzero status such as 7 is stored as 1, as the checks below show.
  const std::int32_t id = groups_.AddFromFieldList(
      {"Group Number", "Group Name", "Default ZCoord", "Status", "Unknown", "GroupID"},
      {"4", "Shaft", "-12.5", "7", "x", "99"});
  EXPECT_NE(id, 99);
  double z = 0.0;
  ASSERT_EQ(groups_.GetDefaultZ(id, z), 1);
  EXPECT_EQ(z, -12.5);
  EXPECT_EQ(Scalar("SELECT Status FROM GroupData WHERE GroupID = " + std::to_string(id)), "1");
  const std::int32_t hidden = groups_.AddFromFieldList({"Status"}, {"0"});
  EXPECT_EQ(Scalar("SELECT Status FROM GroupData WHERE GroupID = " + std::to_string(hidden)), "0");
  // Zero means that nothing was stored, either because the height is already -12.5 or, as with id
  // 999, because there is no such group.
  EXPECT_EQ(groups_.SetDefaultZ(id, -12.5), 0);
  EXPECT_EQ(groups_.SetDefaultZ(id, 3.0), 1);
  EXPECT_EQ(groups_.SetDefaultZ(999, 3.0), 0);
  EXPECT_EQ(groups_.GetDefaultZ(999, z), 0);
}

TEST_F(GroupTableTest, TheDialogGridWritesBackOnlyWhatChanged) {
  const std::int32_t main = Add(1, "Main", 0.0, 1, true);
  const std::int32_t gone = Add(2, "Old");
  const std::int32_t kept = Add(3, "Kept", 12.5, 0);
  TextGrid grid;
  std::int32_t active = -1;
  ASSERT_EQ(groups_.FillDialog(grid, active), 1);
  EXPECT_EQ(active, main);
  ASSERT_EQ(grid.GetRowCount(), 3);
  EXPECT_EQ(grid.GetValue(3, GROUP_GRID_DEFAULT_Z), "12.5");
  EXPECT_EQ(grid.GetValue(3, GROUP_GRID_STATUS), "Hidden");
  EXPECT_EQ(grid.GetValue(1, GROUP_GRID_STATUS), "Shown");
  EXPECT_EQ(grid.GetValue(2, GROUP_GRID_ID), std::to_string(gone));

  // Nothing changed: nothing stored.
  EXPECT_FALSE(groups_.UpdateFromDialog(grid, {}, active));

  // The user deletes group 2, adds one, shows "Kept" with a text of its own and makes it
  // active.
  TextGrid edited;
  // Column 0 of each row is an empty filler, so that the array index equals the grid column, which
  // the loop below counts from 1.
  const Strings rows[] = {{"", "1", "Main", "0.0", "Shown", std::to_string(main)},
                          {"", "3", "Kept", "12.5", "anything", std::to_string(kept)},
                          {"", "4", "New", "-7.5", "Hidden", "-1"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 1; c <= 5; ++c) edited.SetValue(r + 1, c, rows[r][static_cast<size_t>(c)]);
  // The unknown id 12345 in the delete list is ignored. The status "anything" is stored as 1
  // because only "Hidden" gives 0, and making "Kept" active clears the mark of "Main".
  EXPECT_TRUE(groups_.UpdateFromDialog(edited, {gone, 12345}, kept));
  EXPECT_EQ(QueryColumn(db_,
                        "SELECT [Group Number] || '|' || [Group Name] || '|' || "
                        "[Default ZCoord] || '|' || Status || '|' || IsDefault "
                        "FROM GroupData ORDER BY [Group Number]"),
            (Strings{"1|Main|0.0|1|0", "3|Kept|12.5|1|1", "4|New|-7.5|0|0"}));
}

TEST_F(GroupTableTest, ConversionRoundsToOneDecimalAndCountsClamps) {
  EXPECT_EQ(groups_.ConvertUnits(1, nullptr), 0);  // empty
  Add(1, "", 100.0);
  Add(2, "", 4e9);
  // Converting to metres leaves about 1.22e9 in size, still beyond the limit of 1e9, so groups 2
  // and 3 are each clamped and counted once.
  Add(3, "", -4e9);
  groups_.Requery();
  int clamped = 0;
  // An unknown unit system is refused before any height changes; otherwise the next call would not
  // give 30.5 from 100 * 0.3048 = 30.48.
  EXPECT_EQ(groups_.ConvertUnits(2, &clamped), -1);
  EXPECT_EQ(groups_.ConvertUnits(1, &clamped), 1);
  EXPECT_EQ(QueryColumn(db_, "SELECT [Default ZCoord] FROM GroupData ORDER BY [Group Number]"),
            (Strings{"30.5", "1000000000.0", "-1000000000.0"}));
  EXPECT_EQ(clamped, 2);
  EXPECT_EQ(groups_.ConvertUnits(0, &clamped), 1);
  // Rounding makes the round trip inexact: 30.5 / 0.3048 = 100.07, stored as 100.1. The two limits
  // grow past 1e9 again, and the counter adds up from 2 to 4 because it is not reset.
  EXPECT_EQ(Scalar("SELECT [Default ZCoord] FROM GroupData WHERE [Group Number] = 1"), "100.1");
  EXPECT_EQ(clamped, 4);
}

}  // namespace
}  // namespace galv::test
