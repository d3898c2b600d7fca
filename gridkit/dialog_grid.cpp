#include "gridkit/dialog_grid.h"

#include <algorithm>

#include "gridkit/column_catalog.h"

namespace galv {

CDialogGrid::CDialogGrid(TextGrid& data, int units) : data_(data), units_(units) {
  // A dialog's cells hold texts, left as they were typed.
  StandardStyle().alignment = GridAlignment::kLeft;
}

void CDialogGrid::SetColumns(std::vector<DialogGridColumn> columns, int headerLines) {
  columns_ = std::move(columns);
  headerLines_ = headerLines;
}

void CDialogGrid::Setup() {
  {
    GridDrawLock lock(Kit());
    LayoutColumns();
    Kit().SyncRows();
    if (GetRowCount() > 0) Kit().SetCurrentCell(1, 1);
  }
  Kit().Redraw();
}

void CDialogGrid::Refresh() {
  {
    GridDrawLock lock(Kit());
    Kit().SyncRows();
  }
  Kit().Redraw();
}

int CDialogGrid::ColumnIndex(const std::string& name) const {
  for (std::size_t j = 0; j < columns_.size(); ++j)
    if (columns_[j].name == name) return static_cast<int>(j);
  return -1;
}

// ---- columns -----------------------------------------------------------------------------------

bool CDialogGrid::BuildColumnList() {
  m_columnNames.clear();
  for (const DialogGridColumn& column : columns_) m_columnNames.push_back(column.name);
  return true;
}

std::string CDialogGrid::GetColumnCaption(const std::string& name, bool) {
  const int index = ColumnIndex(name);
  return index < 0 ? std::string() : columns_[index].header;
}

bool CDialogGrid::GetColumnStyle(const std::string& name, GridCellStyle& style) {
  const int index = ColumnIndex(name);
  if (index < 0) return false;
  style = columns_[index].style;
  return true;
}

bool CDialogGrid::SetDefaultColumnWidths() {
  for (std::size_t j = 0; j < columns_.size(); ++j)
    SetColumnWidth(static_cast<int>(j), columns_[j].widthChars * Kit().CharWidth());
  return true;
}

// ---- cells -------------------------------------------------------------------------------------

bool CDialogGrid::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  const int index = ColumnIndex(name);
  if (index < 1) return false;
  style.value = data_.GetValue(row, index);
  return true;
}

bool CDialogGrid::StoreCellValue(int row, const std::string& name, const std::string& text) {
  const int index = ColumnIndex(name);
  if (index < 1 || row < 1 || row > GetRowCount()) return false;
  data_.SetValue(row, index, text);
  return true;
}

bool CDialogGrid::ValidateCellValue(const std::string& name, std::string& text,
                                    std::string& message, int) {
  std::string checked = text;
  if (ValidateColumnValue(name, checked, units_)) {
    text = std::move(checked);
    return true;
  }
  message = std::move(checked);
  return false;
}

// ---- keys --------------------------------------------------------------------------------------

int CDialogGrid::LastMovableColumn() const {
  for (int col = GetColCount(); col >= 1; --col)
    if (!IsColumnHidden(col)) return col;
  return 1;
}

bool CDialogGrid::MoveTo(int row, int col) {
  // A cell outside the grid is never current: the cursor then stays where it was.
  if (StoreCurrentCell() && row >= 1 && row <= GetRowCount() && col >= 1 && col <= GetColCount())
    Kit().SetCurrentCell(row, col);
  return true;
}

bool CDialogGrid::ProcessKeys(GridKey key, unsigned modifiers) {
  // 1. An empty grid takes no keys.
  if (GetRowCount() == 0) return true;
  const bool shift = (modifiers & kKeyShift) != 0;
  int row = 0, col = 0;
  CurrentOrLastCell(row, col);
  if (ProcessOwnKey(key, shift, row, col)) return true;
  const int last = LastMovableColumn();
  const int rows = GetRowCount();
  switch (key) {
    // 2. Tab and Enter: one cell right, from the last movable column to the first of the next
    //    row; at the very end Tab leaves the grid forwards and Enter only stores.
    case GridKey::kTab:
    case GridKey::kEnter:
      Kit().ClearSelection();
      if (key == GridKey::kTab && shift) {
        // 3. Shift+Tab: one cell left, from the first column to the last of the row above; at
        //    the very start the grid is left backwards once the cell is stored.
        if (col <= 1 && row <= 1) {
          if (StoreCurrentCell()) Kit().MoveFocusOut(false);
          return true;
        }
        return col <= 1 ? MoveTo(row - 1, last) : MoveTo(row, col - 1);
      }
      if (col >= last && row >= rows) {
        if (StoreCurrentCell() && key == GridKey::kTab) Kit().MoveFocusOut(true);
        return true;
      }
      return col >= last ? MoveTo(row + 1, 1) : MoveTo(row, col + 1);
    // 4. The navigation keys are the grid control's.
    case GridKey::kPageUp:
    case GridKey::kPageDown:
    case GridKey::kLeft:
    case GridKey::kRight:
    case GridKey::kUp:
    case GridKey::kDown:
    case GridKey::kHome:
    case GridKey::kEnd:
      if (ClearSelectionOnNavigation()) Kit().ClearSelection();
      return false;
    default: return false;
  }
}

}  // namespace galv
