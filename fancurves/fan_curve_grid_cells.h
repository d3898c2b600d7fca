#pragma once
// The cells and keys of the curve editor's point grid (the dialog's rules:
// fantables/fan_curve_editor.h): the columns' headers, the check of a typed cell, and
// where the keys move the current cell.
// Tests: tests/fancurves/fan_curve_editor_test.cpp.
#include <array>
#include <cstddef>
#include <string>

#include "fantables/fan_curve_dialog_data.h"

namespace galv {

// ---- cells of the point grid ---------------------------------------------------------------
// The grid's column names (column 0 the row numbers, then FanCurvePointGrid's columns), the
// names the column catalogue knows them by.
inline constexpr std::array<const char*, 6> kFanCurveGridColumns = {
    "Point Number", "Quantity", "Fan Pressure", "Efficiency", "Input Power", "Description"};
// The header texts of the grid's columns for the unit system (three lines at most).
std::array<std::string, 6> FanCurveGridHeaders(int units);
// The check of a text typed into cell (row, column) of the grid (row 0-based, column a
// FanCurvePointGrid::Column): the column catalogue's check for the units, which may rewrite the
// text into its normal form (an empty number is no number); a quantity whose text another row
// already holds is refused with IDS_DUPLICATE_QUANTITY. False with the message to show. (The
// grid's Delete key empties cells without a check: a row without a quantity is no point.)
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

// Where a key moves from cell (row, column) of a grid of rowCount rows. Tab and Right pass over
// the input power; Enter in the efficiency stays there.
FanCurveGridMove MoveInFanCurveGrid(int row, int column, FanCurveGridKey key, int rowCount);

}  // namespace galv
