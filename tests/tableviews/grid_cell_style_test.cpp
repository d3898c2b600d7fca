// Cell styles: composition, the text a cell shows, what a choice cell takes, and a recordset's
// cell in grid terms.
#include "gridkit/grid_cell_style.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/decimal_comma_locale.h"

namespace galv {
namespace {

// The cell's style is laid over the column-like base: value, alignment and control come from the
// cell, while the decimals and colour it leaves unset survive. The new value "3" is therefore
// shown with the surviving 2 decimals, as "3.00".
TEST(GridCellStyle, ALaterStyleReplacesOnlyWhatItSets) {
  GridCellStyle style;
  style.alignment = GridAlignment::kRight;
  style.decimals = 2;
  style.textColour = kGreyText;
  GridCellStyle cell;
  cell.value = "3";
  cell.alignment = GridAlignment::kLeft;
  cell.control = GridControl::kStatic;
  style.ChangeStyle(cell);
  EXPECT_EQ(style.alignment, GridAlignment::kLeft);
  EXPECT_EQ(style.decimals, 2);
  EXPECT_EQ(style.textColour, kGreyText);
  EXPECT_TRUE(style.IsStatic());
  EXPECT_FALSE(style.IsEditable());
  EXPECT_EQ(style.DisplayText(), "3.00");
}

struct DisplayCase {
  const char* value;
  int decimals;  // -2: none set
  const char* shown;
};

// Only text that reads as a number from end to end is reformatted: "12 m" and "+5" stay as typed,
// while "1e-07" with 9 decimals is written out as "0.000000100". Rounding to zero keeps the sign,
// so "-0.5" with 0 decimals gives "-0".
TEST(GridCellStyle, NumbersAreShownWithTheDecimalsAndOtherTextAsItIs) {
  const DisplayCase cases[] = {
      {"12.345", 2, "12.35"},
      {"12", 1, "12.0"},
      {"1e-07", 9, "0.000000100"},
      {"-0.5", 0, "-0"},
      {"Unknown", 1, "Unknown"},
      {"N/A", 2, "N/A"},
      {"", 2, ""},
      {"12.345", -1, "12.345"},
      {"12.345", -2, "12.345"},
      {"12 m", 1, "12 m"},
      {"+5", 1, "+5"},
  };
  for (const DisplayCase& c : cases) {
    GridCellStyle style;
    style.value = c.value;
    // Leaving decimals unset for -2 keeps that case apart from -1, which is really assigned; both
    // show the value unchanged.
    if (c.decimals != -2) style.decimals = c.decimals;
    EXPECT_EQ(style.DisplayText(), c.shown) << c.value << " " << c.decimals;
  }
  EXPECT_EQ(GridCellStyle().DisplayText(), "");
}

class GridCellStyleUnderDecimalComma : public test::DecimalCommaLocale {};

// Both reading "2.5" and writing "2.500" must ignore the locale's decimal comma.
TEST_F(GridCellStyleUnderDecimalComma, ShowsNumbersWithAPoint) {
  GridCellStyle style;
  style.value = "2.5";
  style.decimals = 3;
  EXPECT_EQ(style.DisplayText(), "2.500");
}

TEST(GridCellStyle, AChoiceCellTakesOnlyItsChoices) {
  GridCellStyle style;
  style.control = GridControl::kChoiceList;
  style.choices =
      std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"No", "Yes"});
  EXPECT_TRUE(style.AcceptsText("Yes"));
  EXPECT_FALSE(style.AcceptsText("yes"));
  EXPECT_FALSE(style.AcceptsText(""));
  // The choices are still attached here, so it is the control, not the presence of a list, that
  // restricts the text.
  style.control = GridControl::kEdit;
  EXPECT_TRUE(style.AcceptsText("anything"));
}

TEST(GridCellStyle, ARecordsetCellBecomesItsGridStyle) {
  struct Case {
    CellKind kind;
    bool dimmed;
    bool withChoices;
    GridControl control;
    bool readOnly;
  };
  // Static wins over a choice list, and a read-only empty cell remains an edit control with the
  // read-only flag set.
  const Case cases[] = {
      {CellKind::kEdit, false, false, GridControl::kEdit, false},
      {CellKind::kStatic, true, false, GridControl::kStatic, false},
      {CellKind::kReadOnlyEmpty, false, false, GridControl::kEdit, true},
      {CellKind::kEdit, false, true, GridControl::kChoiceList, false},
      {CellKind::kStatic, false, true, GridControl::kStatic, false},
  };
  for (const Case& c : cases) {
    CellValue cell;
    cell.text = "v";
    cell.kind = c.kind;
    cell.dimmed = c.dimmed;
    if (c.withChoices)
      cell.choices =
          std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"v"});
    GridCellStyle style;
    ApplyCellValue(cell, style);
    EXPECT_EQ(style.value, "v");
    EXPECT_EQ(style.Control(), c.control);
    EXPECT_EQ(style.IsReadOnly(), c.readOnly);
    // The colour follows dimmed alone: the last case is static but gets none.
    EXPECT_EQ(style.textColour.has_value(), c.dimmed);
    // The choices are carried over even where the static control does not use them.
    EXPECT_EQ(style.choices != nullptr, c.withChoices);
  }
}

}  // namespace
}  // namespace galv
