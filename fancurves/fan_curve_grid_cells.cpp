/*
 * Supplies the point grid's header texts, checks a typed cell and works out where a key takes the
 * current cell. The three functions keep no state between calls. Two column countings meet here:
 * the cell check counts from 0 at Quantity, while headers and key moves have the row numbers at 0
 * and Quantity at 1.
 */
#include "fancurves/fan_curve_grid_cells.h"

#include "fantables/fan_curve_grid.h"
#include "fantables/fan_curve_strings.h"
#include "gridkit/column_catalog.h"
#include "gridkit/grid_strings.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

constexpr int kLastColumn = 5;
constexpr int kEfficiencyColumn = 3;

}  // namespace

std::array<std::string, 6> FanCurveGridHeaders(int units) {
  std::array<std::string, 6> headers;
  headers[0] = LoadResString(IDS_POINT_NUMBER_HEADER);
  headers[1] = GetColumnCaption("Quantity", units);
  // The pressure's caption without its first word ("Fan"): the grid is the fan's.
  const std::string pressure = GetColumnCaption("Fan Pressure", units);
  // A caption starting "Fan Pressure" comes out starting "Pressure"; one of 4 characters or fewer
  // stays whole.
  headers[2] = pressure.size() > 4 ? pressure.substr(4) : pressure;
  headers[3] = "Efficiency\n(%)";
  headers[4] = "Motor " + GetColumnCaption("Input Power", units);
  headers[5] = LoadResString(IDS_COL_DESCRIPTION);
  return headers;
}

bool CheckFanCurveCell(const FanCurvePointGrid& grid, std::size_t row, int column,
                       std::string& text, int units, std::string& message) {
  message.clear();
  if (column < 0 || column >= FanCurvePointGrid::kColumns) return false;
  // The validator rewrites its argument into the normal form or into the message, so it gets a
  // copy and text stays unchanged on a refusal.
  std::string checked = text;
  // The + 1 skips the row-number name: column 0 looks up "Quantity".
  if (!ValidateColumnValue(kFanCurveGridColumns[column + 1], checked, units)) {
    message = checked;
    return false;
  }
  if (column == FanCurvePointGrid::kQuantity && IsDuplicateQuantity(grid, row, checked)) {
    message = LoadResString(IDS_DUPLICATE_QUANTITY);
    return false;
  }
  text = checked;
  return true;
}

FanCurveGridMove MoveInFanCurveGrid(int row, int column, FanCurveGridKey key, int rowCount) {
  FanCurveGridMove move;
  move.row = row;
  move.column = column;
  switch (key) {
    case FanCurveGridKey::kTab:
    case FanCurveGridKey::kRight:
    case FanCurveGridKey::kEnter: {
      const bool tab = key != FanCurveGridKey::kEnter;
      // In the last cell Tab and Right leave the grid, while Enter stays.
      if (column >= kLastColumn && row >= rowCount) {
        move.kind = tab ? FanCurveGridMove::kLeaveForward : FanCurveGridMove::kStay;
      } else if (column >= kLastColumn) {
        move.row = row + 1;
        move.column = 1;
      } else {
        // Input Power is never the current cell: Tab and Right pass over it; Enter moves one
        // cell right, which it cannot become, and the current cell stays.
        if (column != kEfficiencyColumn)
          move.column = column + 1;
        else if (tab)
          move.column = kLastColumn;
        else
          move.kind = FanCurveGridMove::kStay;
      }
      break;
    }
    case FanCurveGridKey::kShiftTab:
    case FanCurveGridKey::kLeft:
      if (column <= 1 && row <= 1) {
        move.kind = FanCurveGridMove::kLeaveBackward;
      } else if (column <= 1) {
        move.row = row - 1;
        move.column = kLastColumn;
      } else {
        // Going back from column 5 lands on 3, passing over Input Power at 4.
        move.column = column == kLastColumn ? kEfficiencyColumn : column - 1;
      }
      break;
  }
  return move;
}

}  // namespace galv
