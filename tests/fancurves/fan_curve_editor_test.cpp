// The curve editor's rules without its window: the grid's rescaling and conversion, the input
// power column, duplicate quantities, density and frequency edits, OK and removal, and where
// the keys move in the grid.
#include "fantables/fan_curve_editor.h"

#include <gtest/gtest.h>

#include <clocale>

#include "fancurves/fan_curve_grid_cells.h"
#include "fantables/fan_curve_grid.h"
#include "fantables/fan_curve_strings.h"
#include "platform/text/format_string.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/grid_strings.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;
using Row = FanCurvePointGrid::Row;

FanCurvePointGrid Grid(std::initializer_list<Row> rows) {
  FanCurvePointGrid grid;
  grid.rows.assign(rows.begin(), rows.end());
  return grid;
}

// "quantity@pressure" of every row (empty rows included).
Strings Cells(const FanCurvePointGrid& grid) {
  Strings out;
  for (const Row& row : grid.rows)
    out.push_back(row[FanCurvePointGrid::kQuantity] + "@" + row[FanCurvePointGrid::kPressure]);
  return out;
}

TEST(FanCurveGrid, TheFanLawsMoveOnlyPointsAndKeepEmptyCellsEmpty) {
  FanCurvePointGrid grid = Grid({{"12", "3.6", "70", "", "a"},
                                 {"6", "", "70", "", "no pressure"},
                                 {"", "5", "70", "", "no quantity"},
                                 {"", "", "", "", ""}});
  ASSERT_TRUE(ApplyFanLawsToGrid(grid, 1.2, 1.2, 60, 50, 1));
  EXPECT_EQ(Cells(grid), (Strings{"10@2.5", "5@", "@5", "@"}));
  EXPECT_EQ(grid.rows[0][FanCurvePointGrid::kEfficiency], "70");
  EXPECT_EQ(grid.rows[0][FanCurvePointGrid::kDescription], "a");
  // The input power of each moved point follows: 10 x 2.5 / 0.7.
  EXPECT_EQ(grid.rows[0][FanCurvePointGrid::kInputPower], "  35.7");
  EXPECT_EQ(grid.rows[2][FanCurvePointGrid::kInputPower], "");

  // Values the fan laws cannot take change nothing.
  const FanCurvePointGrid before = grid;
  for (double density : {0.0, -1.0})
    EXPECT_FALSE(ApplyFanLawsToGrid(grid, density, 1.2, 60, 60, 1));
  EXPECT_FALSE(ApplyFanLawsToGrid(grid, 1.2, 1.2, 0, 60, 1));
  EXPECT_FALSE(ApplyFanLawsToGrid(grid, 1.2, 1.2, 60, 0, 1));
  EXPECT_EQ(Cells(grid), Cells(before));
}

TEST(FanCurveGrid, CellsKeepTheirPointUnderADecimalCommaLocale) {
  FanCurvePointGrid grid = Grid({{"12", "3.6", "70", "", ""}});
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    GTEST_FAIL() << "the test locale de_DE.UTF-8 is not available";
  const bool moved = ApplyFanLawsToGrid(grid, 1.2, 1.1, 60, 50, 1);
  int clamps = 0;
  const bool converted = ConvertGridUnits(grid, 1, clamps);
  std::setlocale(LC_ALL, saved.c_str());
  ASSERT_TRUE(moved);
  ASSERT_TRUE(converted);
  // 12 x 5/6 = 10 m³/s = 21.19 kcfm; 3.6 x 11/12 x 25/36 = 2.2916... kPa = 9.2 in. w.g.
  EXPECT_EQ(Cells(grid), Strings{"21.19@9.2"});
}

TEST(FanCurveGrid, ConversionTurnsEveryGivenCellAndCountsLimits) {
  FanCurvePointGrid grid =
      Grid({{"4.72", "30", "80", "", ""}, {"9.44", "", "", "", ""}, {"", "0.249089", "", "", ""}});
  int clamps = 0;
  ASSERT_TRUE(ConvertGridUnits(grid, 1, clamps));
  EXPECT_EQ(Cells(grid), (Strings{"10@100", "20@", "@1"}));
  EXPECT_EQ(clamps, 1);
  // Back into metric: no limits there.
  ASSERT_TRUE(ConvertGridUnits(grid, 0, clamps));
  EXPECT_EQ(Cells(grid), (Strings{"4.72@24.909", "9.44@", "@0.249"}));
  EXPECT_EQ(clamps, 1);
  EXPECT_FALSE(ConvertGridUnits(grid, 2, clamps));
}

TEST(FanCurveGrid, InputPowerCellsAndDuplicateQuantities) {
  struct Case {
    Row row;
    int units;
    const char* power;
  };
  const Case cases[] = {
      {{"4", "2", "80", "", ""}, 1, "  10.0"},
      {{"10", "4", "80", "", ""}, 0, "   7.9"},
      // Efficiency 0 or an empty quantity: 0, three leading blanks.
      {{"4", "2", "0", "", ""}, 1, "   0.0"},
      {{"", "2", "80", "", ""}, 1, "   0.0"},
      {{"1000", "10", "50", "", ""}, 1, "20000.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(InputPowerText(c.row, c.units), c.power);

  FanCurvePointGrid grid = Grid({{"10.00", "1", "", "", ""}, {"20", "1", "", "", ""}, {}});
  EXPECT_TRUE(IsDuplicateQuantity(grid, 2, "20"));
  EXPECT_FALSE(IsDuplicateQuantity(grid, 1, "20"));  // its own row
  // The texts are compared, not the numbers.
  EXPECT_FALSE(IsDuplicateQuantity(grid, 2, "10"));
  // Clearing a cell is never a duplicate of the empty rows.
  EXPECT_FALSE(IsDuplicateQuantity(grid, 0, ""));
  RecalcInputPower(grid, 0, 1);
  EXPECT_EQ(grid.rows[0][FanCurvePointGrid::kInputPower], "   0.0");
}

class FanCurveEditorTest : public ::testing::Test {
 protected:
  static FanCurveDialogData ModelEditor() {
    FanCurveDialogData editor;
    editor.units = 1;
    editor.originalDensity = 1.2;
    editor.actualDensity = 1.2;
    editor.originalFrequency = editor.actualFrequency = 60;
    editor.points = Grid({{"12", "3.6", "70", "", ""}});
    PrepareFanCurveEditor(editor);
    return editor;
  }
  ScriptedHost host_;
};

TEST_F(FanCurveEditorTest, OpeningSetsTheSavedValuesAndTwentyRows) {
  FanCurveDialogData model = ModelEditor();
  EXPECT_EQ(model.points.rows.size(), 20u);
  EXPECT_EQ(model.savedDensity, 1.2);

  FanCurveDialogData file;
  file.fanFileMode = true;
  file.originalDensity = 1.1;
  file.originalFrequency = 50;
  file.actualDensity = 0.9;
  file.savedDensity = 0.8;
  PrepareFanCurveEditor(file);
  EXPECT_EQ(file.actualDensity, 1.1);
  EXPECT_EQ(file.savedDensity, 1.1);
  EXPECT_EQ(file.actualFrequency, 50);
  EXPECT_EQ(file.savedFrequency, 50);
}

TEST_F(FanCurveEditorTest, ModelModeEditsMoveThePointsOnceAndFollowTheSavedValues) {
  FanCurveDialogData editor = ModelEditor();
  // Leaving the edit without a change rescales nothing.
  EXPECT_EQ(OnFanLawValueEdited(editor, FanLawField::kDensity), FanLawEdit::kUnchanged);
  EXPECT_EQ(OnFanLawValueEdited(editor, FanLawField::kFrequency), FanLawEdit::kUnchanged);
  editor.actualFrequency = 50;
  EXPECT_EQ(OnFanLawValueEdited(editor, FanLawField::kFrequency), FanLawEdit::kRescaled);
  EXPECT_EQ(Cells(editor.points)[0], "10@2.5");
  EXPECT_EQ(editor.savedFrequency, 50);
  editor.actualDensity = 1.1;
  EXPECT_EQ(OnFanLawValueEdited(editor, FanLawField::kDensity), FanLawEdit::kRescaled);
  EXPECT_EQ(Cells(editor.points)[0], "10@2.291666666667");
  EXPECT_EQ(editor.savedDensity, 1.1);
  // The same edit again does nothing more.
  EXPECT_EQ(OnFanLawValueEdited(editor, FanLawField::kDensity), FanLawEdit::kUnchanged);
  EXPECT_EQ(Cells(editor.points)[0], "10@2.291666666667");
  EXPECT_TRUE(host_.messages.empty());
}

// Leaving a density edit looks at the densities, leaving a frequency edit at the frequencies.
// Once the points move they are at both actual values: a frequency that had not moved them yet
// (its edit was left while another control was refused) is not applied a second time when its
// own edit is left.
TEST_F(FanCurveEditorTest, EachEditLeftLooksAtItsOwnValueAndThePointsMoveOnce) {
  FanCurveDialogData editor = ModelEditor();
  editor.actualDensity = 1.1;
  EXPECT_EQ(OnFanLawValueEdited(editor, FanLawField::kFrequency), FanLawEdit::kUnchanged);
  EXPECT_EQ(Cells(editor.points)[0], "12@3.6");
  EXPECT_EQ(editor.savedDensity, 1.2);
  editor.actualFrequency = 50;
  EXPECT_EQ(OnFanLawValueEdited(editor, FanLawField::kDensity), FanLawEdit::kRescaled);
  EXPECT_EQ(Cells(editor.points)[0], "10@2.291666666667");
  EXPECT_EQ(editor.savedDensity, 1.1);
  EXPECT_EQ(editor.savedFrequency, 50);
  EXPECT_EQ(OnFanLawValueEdited(editor, FanLawField::kFrequency), FanLawEdit::kUnchanged);
  EXPECT_EQ(Cells(editor.points)[0], "10@2.291666666667");
}

TEST_F(FanCurveEditorTest, ADensityOrFrequencyNotAboveZeroIsRefusedAndTakenBack) {
  struct Case {
    double density;
    int frequency;
    unsigned message;
  };
  for (const Case& c :
       {Case{0.0, 60, IDS_DENSITY_NOT_POSITIVE}, Case{-1.0, 60, IDS_DENSITY_NOT_POSITIVE},
        Case{1.2, 0, IDS_FREQUENCY_NOT_POSITIVE}}) {
    SCOPED_TRACE(c.message);
    host_.messages.clear();
    FanCurveDialogData editor = ModelEditor();
    editor.actualDensity = c.density;
    editor.actualFrequency = c.frequency;
    EXPECT_EQ(OnFanLawValueEdited(
                  editor, c.frequency > 0 ? FanLawField::kDensity : FanLawField::kFrequency),
              FanLawEdit::kRefused);
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{c.message});
    EXPECT_EQ(editor.actualDensity, 1.2);
    EXPECT_EQ(editor.actualFrequency, 60);
    EXPECT_EQ(Cells(editor.points)[0], "12@3.6");
    // OK is refused as well while a value is wrong.
    editor.originalDensity = c.density;
    editor.originalFrequency = c.frequency;
    EXPECT_FALSE(AcceptFanCurveEditor(editor));
    EXPECT_EQ(editor.changed, FAN_CURVE_UNCHANGED);
  }
  // In fan-file mode the original values are the ones the curve follows.
  host_.messages.clear();
  FanCurveDialogData file;
  file.fanFileMode = true;
  PrepareFanCurveEditor(file);
  file.originalDensity = 0.0;
  EXPECT_EQ(OnFanLawValueEdited(file, FanLawField::kDensity), FanLawEdit::kRefused);
  EXPECT_EQ(file.originalDensity, 0.075);
  EXPECT_EQ(file.actualDensity, 0.075);
}

TEST_F(FanCurveEditorTest, OkAcceptsAndKeepsAFanFileCurveAtItsOriginalValues) {
  FanCurveDialogData file;
  file.fanFileMode = true;
  PrepareFanCurveEditor(file);
  file.originalDensity = 1.15;
  file.originalFrequency = 50;
  EXPECT_EQ(OnFanLawValueEdited(file, FanLawField::kDensity), FanLawEdit::kUnchanged);
  EXPECT_EQ(file.actualDensity, 1.15);  // the read-only edit shows the original value
  file.actualDensity = 0.5;             // whatever the read-only edits held
  ASSERT_TRUE(AcceptFanCurveEditor(file));
  EXPECT_EQ(file.changed, FAN_CURVE_EDITED);
  EXPECT_EQ(file.actualDensity, 1.15);
  EXPECT_EQ(file.savedDensity, 1.15);
  EXPECT_EQ(file.actualFrequency, 50);
  EXPECT_EQ(file.savedFrequency, 50);

  // In model mode OK leaves the points at the actual values, also after an edit whose focus
  // never left.
  FanCurveDialogData model = ModelEditor();
  model.actualFrequency = 50;
  ASSERT_TRUE(AcceptFanCurveEditor(model));
  EXPECT_EQ(Cells(model.points)[0], "10@2.5");
  EXPECT_EQ(model.savedFrequency, 50);
}

TEST_F(FanCurveEditorTest, RemovingAsksFirst) {
  FanCurveDialogData editor = ModelEditor();
  host_.Answer(IDNO);
  EXPECT_FALSE(ConfirmRemoveFanCurve(editor));
  EXPECT_EQ(editor.changed, FAN_CURVE_UNCHANGED);
  host_.Answer(IDYES);
  EXPECT_TRUE(ConfirmRemoveFanCurve(editor));
  EXPECT_EQ(editor.changed, FAN_CURVE_DELETED);
  EXPECT_EQ(host_.MessageIds(),
            (std::vector<unsigned>{IDS_REMOVE_CURVE_QUESTION, IDS_REMOVE_CURVE_QUESTION}));
}

TEST(FanCurveGridKeys, WhereEachKeyMoves) {
  using Move = FanCurveGridMove;
  using Key = FanCurveGridKey;
  struct Case {
    int row, column;
    Key key;
    Move::Kind kind;
    int toRow, toColumn;
  };
  const Case cases[] = {
      {1, 1, Key::kTab, Move::kMoveTo, 1, 2},
      {1, 3, Key::kTab, Move::kMoveTo, 1, 5},  // over Input Power
      {1, 3, Key::kRight, Move::kMoveTo, 1, 5},
      {1, 2, Key::kEnter, Move::kMoveTo, 1, 3},
      // Enter moves one cell right, to the input power, which is never current: it stays.
      {1, 3, Key::kEnter, Move::kStay, 1, 3},
      {1, 5, Key::kTab, Move::kMoveTo, 2, 1},  // the next row
      {1, 5, Key::kEnter, Move::kMoveTo, 2, 1},
      {20, 5, Key::kTab, Move::kLeaveForward, 20, 5},  // out of the grid
      {20, 5, Key::kRight, Move::kLeaveForward, 20, 5},
      {20, 5, Key::kEnter, Move::kStay, 20, 5},
      {1, 5, Key::kShiftTab, Move::kMoveTo, 1, 3},  // over Input Power
      {1, 2, Key::kLeft, Move::kMoveTo, 1, 1},
      {2, 1, Key::kShiftTab, Move::kMoveTo, 1, 5},  // the previous row
      {1, 1, Key::kShiftTab, Move::kLeaveBackward, 1, 1},
      {1, 1, Key::kLeft, Move::kLeaveBackward, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.row << "," << c.column << " key " << static_cast<int>(c.key));
    const Move move = MoveInFanCurveGrid(c.row, c.column, c.key, 20);
    EXPECT_EQ(move.kind, c.kind);
    EXPECT_EQ(move.row, c.toRow);
    EXPECT_EQ(move.column, c.toColumn);
  }
}

}  // namespace
}  // namespace galv::test

namespace galv::test {
namespace {

TEST(FanCurveGridCells, TheHeadersNameEachColumnWithItsUnits) {
  using Headers = std::array<std::string, 6>;
  EXPECT_EQ(FanCurveGridHeaders(1),
            (Headers{"Point\nNumber", "Quantity\n(m\xC2\xB3/s)", "Pressure\n(kPa)",
                     "Efficiency\n(%)", "Motor Input\nPower\n(kW)", "Description"}));
  EXPECT_EQ(FanCurveGridHeaders(0),
            (Headers{"Point\nNumber", "Quantity\n(kcfm)", "Pressure\n(in. w.g.)", "Efficiency\n(%)",
                     "Motor Input\nPower\n(hp)", "Description"}));
}

TEST(FanCurveGridCells, TypedTextIsCheckedByItsColumnAndQuantitiesAreUnique) {
  const FanCurvePointGrid grid = Grid(
      {{"5.00", "1.000", "70", "", ""}, {"8.00", "0.800", "70", "", ""}, {"", "", "", "", ""}});
  const std::string fifty(50, 'd');
  struct Case {
    std::size_t row;
    int column;
    std::string typed;
    bool taken;
    std::string stored;  // the normal form, when taken
    unsigned messageId;  // when refused: the message's text id (0: the catalogue's range)
  };
  const Case cases[] = {
      {2, FanCurvePointGrid::kQuantity, "10", true, "10.00", 0},
      // An empty number is no number; an empty description is taken.
      {2, FanCurvePointGrid::kQuantity, "", false, "", IDS_VALUE_NOT_A_NUMBER},
      {0, FanCurvePointGrid::kPressure, "", false, "", IDS_VALUE_NOT_A_NUMBER},
      {0, FanCurvePointGrid::kEfficiency, "", false, "", IDS_VALUE_NOT_A_NUMBER},
      {0, FanCurvePointGrid::kDescription, "", true, "", 0},
      {2, FanCurvePointGrid::kQuantity, "5", false, "", IDS_DUPLICATE_QUANTITY},  // as 5.00
      {0, FanCurvePointGrid::kQuantity, "5.0", true, "5.00", 0},  // its own row: no clash
      {2, FanCurvePointGrid::kQuantity, "abc", false, "", IDS_VALUE_NOT_A_NUMBER},
      {2, FanCurvePointGrid::kQuantity, "20000", false, "", 0},
      {2, FanCurvePointGrid::kPressure, "2.5", true, "2.500", 0},
      {2, FanCurvePointGrid::kPressure, "150", false, "", 0},
      {2, FanCurvePointGrid::kPressure, "1.000", true, "1.000", 0},  // pressures may repeat
      {2, FanCurvePointGrid::kEfficiency, "101", false, "", 0},
      {2, FanCurvePointGrid::kDescription, fifty, true, fifty, 0},
      {2, FanCurvePointGrid::kDescription, fifty + "e", false, "", IDS_TEXT_TOO_LONG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + " in column " + std::to_string(c.column));
    std::string text = c.typed;
    std::string message;
    EXPECT_EQ(CheckFanCurveCell(grid, c.row, c.column, text, 1, message), c.taken);
    if (c.taken) {
      EXPECT_EQ(text, c.stored);
      EXPECT_TRUE(message.empty());
      continue;
    }
    EXPECT_EQ(text, c.typed) << "a refused text stays as typed";
    EXPECT_FALSE(message.empty());
    if (c.messageId == IDS_TEXT_TOO_LONG) {
      EXPECT_EQ(message, FormatString1(LoadResString(IDS_TEXT_TOO_LONG), "50"));
    } else if (c.messageId != 0) {
      EXPECT_EQ(message, LoadResString(c.messageId));
    }
  }
}

}  // namespace
}  // namespace galv::test
