#include "dialogs/transit_time_grid.h"

#include "gridkit/column_catalog.h"

namespace galv {

namespace {

// Widths in average character widths.
constexpr int kRowWidth = 5;
constexpr int kNumberWidth = 7;
constexpr int kQuantityWidth = 9;

}  // namespace

COKARTransTimeResultsGrid::COKARTransTimeResultsGrid(int units)
    : CDialogGrid(TransitTimeGridData::cells, units) {
  // Results are read, not typed: the cursor may visit every cell, none can be changed.
  StandardStyle().readOnly = true;
  StandardStyle().alignment = GridAlignment::kRight;
}

void COKARTransTimeResultsGrid::SetupResultsGrid() {
  const int units = GetUnits();
  GridCellStyle plain;
  auto withDecimals = [units](const char* name) {
    GridCellStyle style;
    const int decimals = galv::GetColumnPrecision(name, units);
    if (decimals >= 0) style.decimals = decimals;
    return style;
  };
  // The header row has two lines: the captions carry their unit on the second.
  SetColumns(
      {{"Row", "Row", kRowWidth, plain},
       {"From", "From", kNumberWidth, plain},
       {"To", "To", kNumberWidth, plain},
       {"Quantity", galv::GetColumnCaption("Quantity", units), kQuantityWidth,
        withDecimals("Quantity")},
       {"Length", galv::GetColumnCaption("Length", units), kNumberWidth, withDecimals("Length")},
       {"Area", galv::GetColumnCaption("Area", units), kNumberWidth, withDecimals("Area")},
       {"Time", "Time\n(s)", kNumberWidth, plain}},
      2);
}

void COKARTransTimeResultsGrid::SetResults(const std::vector<CTTCalc>& rows) {
  TextGrid& cells = TransitTimeGridData::cells;
  cells.SetRowCount(0);
  cells.SetRowCount(static_cast<int>(rows.size()));
  statuses.assign(rows.size(), TT_COMPUTED);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    for (int col = kFrom; col <= kColumnCount; ++col)
      cells.SetValue(row, col, rows[i].GetStatusText(col));
    statuses[i] = rows[i].m_byStatus;
  }
  if (GetKit() == nullptr) return;
  // A new calculation starts at its first cell, without a selection.
  Kit().ClearSelection();
  Refresh();
  if (!rows.empty()) Kit().SetCurrentCell(1, 1);
}

bool COKARTransTimeResultsGrid::IsErrorRow(int row) const {
  return row >= 1 && row <= static_cast<int>(statuses.size()) && statuses[row - 1] != TT_COMPUTED;
}

bool COKARTransTimeResultsGrid::GetCellStyle(int row, const std::string& name,
                                             GridCellStyle& style) {
  if (!CDialogGrid::GetCellStyle(row, name, style)) return false;
  if (!IsErrorRow(row)) return true;
  // The error text spans the quantity, length, area and time.
  const int col = ColumnIndex(name);
  if (col == kQuantity) {
    style.columnSpan = kTime - kQuantity + 1;
    style.alignment = GridAlignment::kLeft;
  } else if (col > kQuantity) {
    style.columnSpan = kQuantity - col;
  }
  return true;
}

bool COKARTransTimeResultsGrid::ProcessOwnKey(GridKey key, bool shift, int row, int col) {
  // The grid control keeps its cursor on the joined cell of an error row wherever in it the
  // cursor was put: the moves start from the joined cell as a whole.
  if ((key != GridKey::kTab && key != GridKey::kEnter) || !IsErrorRow(row) || col < kQuantity)
    return false;
  Kit().ClearSelection();
  if (key == GridKey::kTab && shift) return MoveTo(row, kQuantity - 1);
  if (row < GetRowCount()) return MoveTo(row + 1, kFrom);
  // The last cell of the grid.
  if (StoreCurrentCell() && key == GridKey::kTab) Kit().MoveFocusOut(true);
  return true;
}

bool COKARTransTimeResultsGrid::ProcessKeys(GridKey key, unsigned modifiers) {
  // Delete changes nothing here; like the moves it only clears the selection.
  if (key == GridKey::kDelete && GetRowCount() > 0) {
    Kit().ClearSelection();
    return false;
  }
  return CDialogGrid::ProcessKeys(key, modifiers);
}

}  // namespace galv
