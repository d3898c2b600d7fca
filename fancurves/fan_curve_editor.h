#pragma once
// The rules of the curve editor dialog (dialog IDD_FAN_CURVE over FanCurveDialogData), kept
// apart from its window: what opening it, a changed density or frequency, OK and the remove
// button do to its data, and where the keys move in its point grid. The window reads its edits
// into the data, calls these, and shows the data again.
//
// In fan-file mode the curve stays at its measured density and frequency: the actual and
// saved values follow the original ones. In model mode the grid holds the points at the saved
// density and frequency, and a changed actual value moves them there by the fan laws.
// Tests: tests/fancurves/fan_curve_editor_test.cpp.
#include <array>
#include <cstddef>
#include <string>

#include "fancurves/fan_curve_dialog_data.h"

namespace galv {

// Opening the editor: the grid gets its 20 rows; in fan-file mode the actual and saved values
// become the original ones; in model mode the saved values become the actual ones.
void PrepareFanCurveEditor(FanCurveDialogData& dialog);

enum class FanLawEdit {
  kUnchanged,  // nothing to rescale
  kRescaled,   // the points moved by the fan laws
  kRefused,    // a density or frequency not above 0: shown, and the edit taken back
};

// After a density or frequency edit lost the focus (the window has read the edits into the
// data). The value the points follow (the original one in fan-file mode, the actual one in
// model mode) must be above 0 (a density also a finite number): otherwise it is refused with a
// message and goes back to the saved value. Fan-file mode: the actual and saved values show
// the original ones. Model mode: actual values other than the saved ones move the points from
// the saved to the actual density and frequency, and become the saved ones.
FanLawEdit OnFanLawValueEdited(FanCurveDialogData& dialog);

// OK (after the window committed the current cell and read its edits): refused (a message,
// false) for a density or frequency not above 0; otherwise the change state becomes
// FAN_CURVE_EDITED and, in fan-file mode, the actual and saved values the original ones.
bool AcceptFanCurveEditor(FanCurveDialogData& dialog);

// The remove button (model mode): asks IDS_REMOVE_CURVE_QUESTION; Yes sets the change state
// FAN_CURVE_DELETED (the dialog then closes) and answers true.
bool ConfirmRemoveFanCurve(FanCurveDialogData& dialog);

// ---- cells of the point grid ---------------------------------------------------------------
// The grid's column names (column 0 the row numbers, then FanCurvePointGrid's columns), the
// names the column catalogue knows them by.
inline constexpr std::array<const char*, 6> kFanCurveGridColumns = {
    "Point Number", "Quantity", "Fan Pressure", "Efficiency", "Input Power", "Description"};
// The header texts of the grid's columns for the unit system (three lines at most).
std::array<std::string, 6> FanCurveGridHeaders(int units);
// The check of a text typed into cell (row, column) of the grid (row 0-based, column a
// FanCurvePointGrid::Column): an empty cell is taken as it is (a row without a quantity is no
// point, so a point is removed by emptying it); otherwise the column catalogue's check for the
// units, which may rewrite the text into its normal form; a quantity whose text another row
// already holds is refused with IDS_DUPLICATE_QUANTITY. False with the message to show.
bool CheckFanCurveCell(const FanCurvePointGrid& grid, std::size_t row, int column,
                       std::string& text, int units, std::string& message);

// ---- keys in the point grid ----------------------------------------------------------------
// Grid coordinates: rows 1 to the row count, columns 1 Quantity to 5 Description; column 4
// (Input Power) never holds the current cell.
enum class FanCurveGridKey { kTab, kRight, kEnter, kShiftTab, kLeft };

struct FanCurveGridMove {
  enum Kind {
    kMoveTo,         // the current cell moves to (row, column)
    kStay,           // the edit is stored and the current cell stays
    kLeaveForward,   // the edit is stored and the focus goes to the next control
    kLeaveBackward,  // the edit is stored; when that succeeds the focus goes to the previous one
  };
  Kind kind = kMoveTo;
  int row = 1;
  int column = 1;
};

// Where a key moves from cell (row, column) of a grid of rowCount rows.
FanCurveGridMove MoveInFanCurveGrid(int row, int column, FanCurveGridKey key, int rowCount);

}  // namespace galv
