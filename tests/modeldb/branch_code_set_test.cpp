// The branch codes table: a new model's codes, the lists by position and the dialog grid.
#include "modeldb/branch_code_set.h"

#include <gtest/gtest.h>

#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

// A colour table of three names for the dialog grid.
const Strings kColors = {"black", "red", "blue"};
// An index outside the table gives an empty name.
std::string ColorName(int index) {
  return index >= 0 && index < 3 ? kColors[static_cast<size_t>(index)] : std::string();
}
// The reverse lookup. A name outside the table gives -1, which is no valid position.
int ColorIndex(const std::string& name) {
  for (size_t i = 0; i < kColors.size(); ++i)
    if (kColors[i] == name) return static_cast<int>(i);
  return -1;
}

// Starts each test with the eight default codes in the table.
class BranchCodeTableTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    // The set must be open before it can add the default codes.
    codes_.Open();
    ASSERT_EQ(codes_.CreateDefaultCodes(), 1);
  }
  // Loads into a new object on each call, so nothing from an earlier load can hide a position that
  // was not filled.
  BranchCodeListsData Lists() {
    BranchCodeListsData lists;
    codes_.LoadNamesAndCodes(lists);
    return lists;
  }
  // The grid as the dialog holds it after FillDialog.
  TextGrid Grid() {
    TextGrid grid;
    // 99 is none of the eight codes; FillDialog has the default code to report here, and these
    // tests do not use it from the grid.
    std::uint8_t defaultCode = 99;
    codes_.FillDialog(grid, ColorName, defaultCode);
    return grid;
  }

  CBranchCodeSet codes_{&db_};
};

TEST_F(BranchCodeTableTest, ANewModelHasEightCodesWithCodeZeroTheDefault) {
  EXPECT_EQ(QueryColumn(db_,
                        "SELECT CodeID || '|' || [Order] || '|' || [Code Name] || '|' || "
                        "Color || '|' || IsDefault FROM BranchCodes ORDER BY CodeID"),
            (Strings{"0|0|Default|0|1", "1|1|From end open|0|0", "2|2|Intake|0|0", "3|3|Return|0|0",
                     "4|4|Belt|0|0", "5|5|Escapeway|0|0", "6|6|Other|0|0", "7|7|Other|0|0"}));
  const BranchCodeListsData lists = Lists();
  EXPECT_EQ(lists.codeIDs, (Bytes{0, 1, 2, 3, 4, 5, 6, 7}));
  // Codes 6 and 7 share the name "Other", so a name does not identify a code; the number does.
  EXPECT_EQ(lists.names[6], lists.names[7]);
  EXPECT_EQ(lists.defaultCode, 0);
  EXPECT_EQ(codes_.GetCodeName(4), "Belt");
  // An unknown number answers an empty name.
  EXPECT_EQ(codes_.GetCodeName(42), "");
}

TEST_F(BranchCodeTableTest, MovingCodeThreeToTheTopReordersTheListsNotTheNumbers) {
  TextGrid grid = Grid();
  ASSERT_EQ(grid.GetRowCount(), 8);
  // Data rows count from 1, so code 3, at position 3, stands in row 4.
  EXPECT_EQ(grid.GetValue(4, CODE_GRID_NAME), "Return");
  EXPECT_EQ(grid.GetValue(4, CODE_GRID_CODE), "3");
  EXPECT_EQ(grid.GetValue(1, CODE_GRID_COLOR), "black");
  EXPECT_EQ(grid.GetValue(8, CODE_GRID_COLOR_CHOICE), "Choose...");
  // The user drags row 4 to the top.
  TextGrid moved;
  // Entry row - 1 holds the old row that moves to the new row. The copy below relies on the grid's
  // column constants running without a gap from the name to the code.
  const int order[] = {4, 1, 2, 3, 5, 6, 7, 8};
  for (int row = 1; row <= 8; ++row)
    for (int column = CODE_GRID_NAME; column <= CODE_GRID_CODE; ++column)
      moved.SetValue(row, column, grid.GetValue(order[row - 1], column));
  // The grid row gives the new position: row 1 is stored as order 0. The codes above the old place
  // move down by one, and 4 to 7 stay where they were.
  EXPECT_TRUE(codes_.UpdateFromDialog(moved, 0, ColorIndex));
  const BranchCodeListsData lists = Lists();
  EXPECT_EQ(lists.codeIDs, (Bytes{3, 0, 1, 2, 4, 5, 6, 7}));
  EXPECT_EQ(lists.names[0], "Return");
  EXPECT_EQ(Scalar("SELECT [Order] FROM BranchCodes WHERE CodeID = 3"), "0");
  // The same grid again stores nothing.
  EXPECT_FALSE(codes_.UpdateFromDialog(moved, 0, ColorIndex));
}

TEST_F(BranchCodeTableTest, ANewDefaultCodeAndColoursAreStored) {
  TextGrid grid = Grid();
  // Row 6 holds code 5. The name "blue" becomes 2 through ColorIndex, which is the number read
  // back below.
  grid.SetValue(6, CODE_GRID_COLOR, "blue");
  grid.SetValue(9, CODE_GRID_CODE, "77");  // a row of no known code is skipped
  EXPECT_TRUE(codes_.UpdateFromDialog(grid, 2, ColorIndex));
  // Exactly one row comes back, so storing the new default also took the mark from code 0.
  EXPECT_EQ(QueryColumn(db_, "SELECT CodeID FROM BranchCodes WHERE IsDefault"), (Strings{"2"}));
  EXPECT_EQ(Lists().defaultCode, 2);
  std::array<std::uint8_t, kBranchCodeCount> numbers{}, colors{};
  ASSERT_EQ(codes_.LoadColors(numbers, colors), 1);
  EXPECT_EQ(colors[5], 2);
  EXPECT_EQ(Scalar("SELECT count(*) FROM BranchCodes"), "8");
  EXPECT_EQ(codes_.SetCodeColor(7, 1), 1);
  // Answers 1 as for a stored colour, so the result cannot be used to check that a code exists.
  EXPECT_EQ(codes_.SetCodeColor(42, 1), 1);  // no such code: nothing written
  codes_.LoadColors(numbers, colors);
  EXPECT_EQ(colors[7], 1);
}

TEST_F(BranchCodeTableTest, ARowWithAPositionOutsideTheListsIsLeftOut) {
  db_.Execute("UPDATE BranchCodes SET [Order] = 12 WHERE CodeID = 5");
  // The update went to the table directly, past the open set, which has to read its rows again to
  // see it.
  codes_.Requery();
  const BranchCodeListsData lists = Lists();
  // The lists keep their full length, so a position stays a valid index even when no row fills it.
  ASSERT_EQ(lists.names.size(), kBranchCodeCount);
  EXPECT_EQ(lists.names[5], "");
  // The gap has number 0, which is also a real code, so only the empty name tells the two apart.
  // In the grid the same gap is a blank code in row 6.
  EXPECT_EQ(lists.codeIDs[5], 0);
  EXPECT_EQ(Grid().GetValue(6, CODE_GRID_CODE), "");
}

}  // namespace
}  // namespace galv::test
