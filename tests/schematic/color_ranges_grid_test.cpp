// The grid of the colour-range dialog without a window: its rows filled from the ranges and read
// back in row order, the sample of each row on its colour, a threshold checked under the column
// of the catalogue the dialog's title names (any text under another title), and the keys that
// move through it and leave it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gridkit/grid_strings.h"
#include "gridkit/headless_grid_kit.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "schematic/color_ranges_grid.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace {

const std::vector<std::string> kNames = {"Black", "Blue", "Lime", "Yellow", "Red", "Magenta"};

std::uint32_t ColourOf(const std::string& name) {
  if (name == "Blue") return 0x0000FF;
  if (name == "Yellow") return 0xFFFF00;
  if (name == "Red") return 0xFF0000;
  return 0x000000;
}

ColorRangesDialogData Quantities() {
  ColorRangesDialogData data;
  data.title = "Quantity";  // a column of the catalogue
  data.decimals = 2;
  data.units = 1;
  data.thresholds = {0, 10, 20, 50, 100, 200};
  data.colours = {0, 1, 2, 3, 4, 5};
  return data;
}

class ColorRangesGridTest : public ::testing::Test {
 protected:
  ColorRangesGridTest() : grid_(Quantities(), kNames, &ColourOf), kit_(grid_) { grid_.Setup(); }
  std::pair<int, int> At() {
    int row = 0, col = 0;
    kit_.GetCurrentCell(row, col);
    return {row, col};
  }
  // Types into a cell and stores it as leaving it does; whether the grid took it.
  bool Enter(int row, int col, const std::string& text) {
    kit_.SetCurrentCell(row, col);
    EXPECT_TRUE(kit_.Type(text));
    return grid_.CommitCurrentCell();
  }

  ScriptedHost host_;
  CColorRangesGrid grid_;
  HeadlessGridKit kit_;
};

TEST_F(ColorRangesGridTest, TheRangesComeBackUnchangedAfterOk) {
  EXPECT_EQ(grid_.GetRowCount(), 6);
  EXPECT_EQ(grid_.GetColCount(), 3);
  EXPECT_EQ(At(), std::make_pair(1, 1));
  EXPECT_EQ(grid_.GetCellText(4, CColorRangesGrid::kThresholdColumn), "50.00");
  EXPECT_EQ(grid_.GetCellText(6, CColorRangesGrid::kColorColumn), "Magenta");
  EXPECT_EQ(grid_.GetCellText(2, CColorRangesGrid::kSampleColumn), "Sample");
  ColorRangesDialogData back;
  ASSERT_TRUE(grid_.Read(back));
  EXPECT_EQ(back.thresholds, Quantities().thresholds);
  EXPECT_EQ(back.colours, Quantities().colours);
}

TEST_F(ColorRangesGridTest, TheRowsKeepTheirOrderWhateverTheirThresholds) {
  ASSERT_TRUE(Enter(1, 1, "300"));
  ASSERT_TRUE(Enter(6, 1, "5"));
  ColorRangesDialogData back;
  ASSERT_TRUE(grid_.Read(back));
  EXPECT_EQ(back.thresholds[0], 300.0);
  EXPECT_EQ(back.thresholds[5], 5.0);
  EXPECT_EQ(grid_.GetCellText(1, 1), "300.00");
}

TEST_F(ColorRangesGridTest, ASampleIsDrawnBoldOnItsRowsColourAndFollowsANewColour) {
  GridCellStyle style = grid_.GetStyleRowCol(2, CColorRangesGrid::kSampleColumn);
  EXPECT_EQ(style.backgroundColour, 0x0000FFu);
  EXPECT_TRUE(style.IsBold());
  EXPECT_TRUE(style.IsStatic());
  EXPECT_EQ(style.textColour, 0xFFFFFFu);  // readable on the dark blue
  // Row 3 takes yellow: its sample is yellow at the next drawing, with dark text.
  ASSERT_TRUE(Enter(3, CColorRangesGrid::kColorColumn, "Yellow"));
  style = grid_.GetStyleRowCol(3, CColorRangesGrid::kSampleColumn);
  EXPECT_EQ(style.backgroundColour, 0xFFFF00u);
  EXPECT_EQ(style.textColour, 0x000000u);
  // Only the list's names go into the colour column.
  kit_.SetCurrentCell(3, CColorRangesGrid::kColorColumn);
  kit_.Type("Puce");
  EXPECT_NE(grid_.GetCellText(3, CColorRangesGrid::kColorColumn), "Puce");
  ColorRangesDialogData back;
  kit_.CancelEdit();
  ASSERT_TRUE(grid_.Read(back));
  EXPECT_EQ(back.colours[2], 3);
}

TEST_F(ColorRangesGridTest, AThresholdIsCheckedAsAValueOfTheColumnTheTitleNames) {
  struct Case {
    const char* typed;
    bool accepted;
    const char* shown;  // what the cell holds afterwards
    unsigned message;   // the message of a refusal
  };
  const Case cases[] = {{"10000", true, "10000.00", 0},
                        {"12.345", true, "12.35", 0},
                        {" 7 ", false, "10.00", IDS_VALUE_NOT_A_NUMBER},
                        {"10000.5", false, "10.00", IDS_VALUE_OUT_OF_RANGE},
                        {"-1", false, "10.00", IDS_VALUE_OUT_OF_RANGE},
                        {"lots", false, "10.00", IDS_VALUE_NOT_A_NUMBER},
                        {"", false, "10.00", IDS_VALUE_NOT_A_NUMBER}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    host_.messages.clear();
    kit_.beeps = 0;
    Enter(2, 1, "10");
    EXPECT_EQ(Enter(2, 1, c.typed), c.accepted);
    EXPECT_EQ(grid_.GetCellText(2, 1), c.shown);
    if (!c.accepted) {
      ASSERT_EQ(host_.messages.size(), 1u);
      const std::string expected = c.message == IDS_VALUE_OUT_OF_RANGE
                                       ? FormatString2(LoadResString(c.message), "0", "10000")
                                       : LoadResString(c.message);
      EXPECT_EQ(host_.messages[0].text, expected);
      EXPECT_EQ(kit_.beeps, 1);
      // The cell keeps the typed text in its editor, and OK reads nothing.
      EXPECT_TRUE(kit_.IsEditing());
      ColorRangesDialogData back = Quantities();
      back.thresholds.fill(-5);
      EXPECT_FALSE(grid_.Read(back));
      EXPECT_EQ(back.thresholds[1], -5.0);
      kit_.CancelEdit();
    }
  }
}

TEST(ColorRangesGridTitles, EachTitleChecksThresholdsAsItsColumnAndAnyOtherTakesAnyText) {
  ScriptedHost host;
  struct Case {
    const char* title;
    int units;
    const char* typed;
    bool accepted;
    const char* shown;  // the cell's text once taken (a number in the dialog's one decimal)
    double read;        // what OK reads from it
  };
  const Case cases[] = {
      {"Quantity", 1, "10001", false, "", 0},
      {"Quantity", 0, "9999", true, "9999.0", 9999},
      {"Operating Cost", 1, "100000000", true, "100000000.0", 100000000},
      {"Operating Cost", 1, "100000001", false, "", 0},
      {"Airflow", 1, "-40", true, "-40.0", -40},
      {"Airflow", 1, "x", false, "", 0},
      // Junction methane and the head loss are text columns of the catalogue: any text.
      {"Methane", 1, "a lot", true, "a lot", 0},
      {"Headloss", 1, "250", true, "250.0", 250},
      // A title that names no column takes any text as typed; OK reads its leading number.
      {"Air quantity", 1, "lots", true, "lots", 0},
      {"Air quantity", 1, "12.5 m3/s", true, "12.5 m3/s", 12.5},
      {"Head Loss", 0, "-123456789", true, "-123456789.0", -123456789},
      {"", 1, "", true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " " + c.typed);
    host.messages.clear();
    ColorRangesDialogData data;
    data.title = c.title;
    data.units = c.units;
    data.decimals = 1;
    data.thresholds.fill(5);
    CColorRangesGrid grid(data, kNames, &ColourOf);
    HeadlessGridKit kit(grid);
    grid.Setup();
    ASSERT_TRUE(kit.Type(c.typed));
    ASSERT_EQ(grid.CommitCurrentCell(), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(grid.GetCellText(1, 1), "5.0");
      continue;
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(grid.GetCellText(1, 1), c.shown);
    ColorRangesDialogData back;
    ASSERT_TRUE(grid.Read(back));
    EXPECT_EQ(back.thresholds[0], c.read);
    EXPECT_EQ(back.thresholds[1], 5.0);
  }
}

TEST_F(ColorRangesGridTest, TabAndEnterRunThroughTheRowsAndLeaveAtTheEnds) {
  grid_.ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(At(), std::make_pair(1, 2));
  grid_.ProcessKeys(GridKey::kEnter, 0);
  EXPECT_EQ(At(), std::make_pair(1, 3));  // the sample is a stop too
  grid_.ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(At(), std::make_pair(2, 1));
  grid_.ProcessKeys(GridKey::kTab, kKeyShift);
  EXPECT_EQ(At(), std::make_pair(1, 3));
  grid_.ProcessKeys(GridKey::kTab, kKeyShift);
  EXPECT_EQ(At(), std::make_pair(1, 2));
  // Enter at the very end stores and stays; Tab there leaves for the next control.
  kit_.SetCurrentCell(6, 3);
  grid_.ProcessKeys(GridKey::kEnter, 0);
  EXPECT_EQ(At(), std::make_pair(6, 3));
  EXPECT_TRUE(kit_.focusMoves.empty());
  grid_.ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(kit_.focusMoves, (std::vector<int>{1}));
  // Shift+Tab at the very start leaves backwards, unless the cell's value is refused.
  kit_.SetCurrentCell(1, 1);
  kit_.Type("nothing");
  grid_.ProcessKeys(GridKey::kTab, kKeyShift);
  EXPECT_EQ(kit_.focusMoves, (std::vector<int>{1}));
  EXPECT_EQ(At(), std::make_pair(1, 1));
  kit_.SetEditText("3");
  grid_.ProcessKeys(GridKey::kTab, kKeyShift);
  EXPECT_EQ(kit_.focusMoves, (std::vector<int>{1, -1}));
  EXPECT_EQ(grid_.GetCellText(1, 1), "3.00");
  // A refused threshold keeps the cursor on it when Tab would move on.
  kit_.SetCurrentCell(4, 1);
  kit_.Type("-8");
  grid_.ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(At(), std::make_pair(4, 1));
}

}  // namespace
}  // namespace galv::test
