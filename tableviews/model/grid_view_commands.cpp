// The grid view base: selection questions and the commands every table view has (columns,
// zoom, frozen columns, undo and redo, page setup, copy).
#include <algorithm>
#include <set>

#include "document/undo_action.h"
#include "platform/host/dialogs.h"
#include "tableviews/model/cell_range_text.h"
#include "tableviews/model/column_chooser.h"
#include "tableviews/model/grid_command_ids.h"
#include "tableviews/model/grid_view.h"
#include "tableviews/model/tableviews_strings.h"

namespace galv {

namespace cmd = grid_commands;

// ---- selection ---------------------------------------------------------------------------------

std::vector<int> CKTRGridView::SelectedRowList(bool wholeRowsOnly) const {
  // A set keeps the rows ascending and drops duplicates from overlapping ranges; GetSelectedRows
  // needs both for its gap test.
  std::set<int> rows;
  const int colCount = GetColCount();
  for (const GridRange& range : Kit().GetSelection()) {
    // Whole rows reach from column 1, or the row-header column 0, to the last column: with 8
    // columns, 1 to 8 qualifies and 2 to 8 does not.
    const bool wholeRows = range.left <= 1 && range.right >= colCount;
    if (wholeRowsOnly && !wholeRows) continue;
    // Clips the range to the data rows, so a selection of the header row alone yields an empty
    // list although the kit's selection is not empty.
    for (int row = std::max(range.top, 1); row <= range.bottom && row <= GetRowCount(); ++row)
      rows.insert(row);
  }
  return std::vector<int>(rows.begin(), rows.end());
}

bool CKTRGridView::GetSelectedRows(int& first, int& count, bool wholeRowsOnly) {
  // The current cell is stored before rows are counted or read; when storing fails, first and
  // count stay as the caller set them.
  if (!StoreCurrentCell()) return false;
  if (GetRowCount() == 0) return false;
  std::vector<int> rows = SelectedRowList(wholeRowsOnly);
  // The current cell stands in for a selection only when nothing at all is selected. A selection
  // that yields no rows does not fall back to it, nor does a question about whole rows.
  if (rows.empty() && Kit().GetSelection().empty() && !wholeRowsOnly) {
    int row = 0, col = 0;
    if (Kit().GetCurrentCell(row, col) && row >= 1 && row <= GetRowCount()) rows.push_back(row);
  }
  if (rows.empty()) return false;
  // Distinct ascending rows have no gap exactly when their span equals their number: 3, 4, 5 gives
  // 5 - 3 + 1 = 3 and passes; 3, 5 gives 3 against 2 and is refused.
  if (rows.back() - rows.front() + 1 != static_cast<int>(rows.size())) return false;
  first = rows.front();
  count = static_cast<int>(rows.size());
  return first >= 1;
}

bool CKTRGridView::GetSelectedRow(int& row, bool wholeRowsOnly) {
  int first = 0, count = 0;
  if (!GetSelectedRows(first, count, wholeRowsOnly) || count != 1) return false;
  row = first;
  return true;
}

// Answers like GetSelectedRow for a single row but does not store the current cell, so asking
// leaves a pending edit alone. A missing kit answers false, and row may be null when just the
// answer matters.
bool CKTRGridView::HasOneSelectedRow(int* row) const {
  if (kit_ == nullptr || GetRowCount() == 0) return false;
  std::vector<int> rows = SelectedRowList(false);
  if (rows.empty() && Kit().GetSelection().empty()) {
    int current = 0, col = 0;
    if (Kit().GetCurrentCell(current, col) && current >= 1 && current <= GetRowCount())
      rows.push_back(current);
  }
  if (rows.size() != 1) return false;
  if (row != nullptr) *row = rows.front();
  return true;
}

// The old selection has to go, because the selection questions above prefer it to the current cell
// and would go on answering with the old rows. A row outside the table changes nothing.
void CKTRGridView::MakeRowCurrent(int row) {
  if (row < 1 || row > GetRowCount()) return;
  Kit().ClearSelection();
  Kit().SetCurrentCell(row, 1);
  Kit().ScrollCellIntoView(row, 1);
}

void CKTRGridView::SelectRowAsCurrent(int row) {
  if (row < 1 || row > GetRowCount()) return;
  // Must come before SelectRows, since MakeRowCurrent clears the selection.
  MakeRowCurrent(row);
  Kit().SelectRows(row, row);
}

// The leftmost column of the first selected range, else the current cell's column. 0 means neither
// exists; both callers refuse it because they need an anchor above 1.
int CKTRGridView::FreezeAnchorColumn() const {
  const std::vector<GridRange> selection = Kit().GetSelection();
  if (!selection.empty()) return selection.front().left;
  int row = 0, col = 0;
  return Kit().GetCurrentCell(row, col) ? col : 0;
}

// ---- command routing ---------------------------------------------------------------------------

bool CKTRGridView::OnCommand(unsigned id) {
  // True means the command was recognised, not that it changed something; an unknown id returns
  // false.
  switch (id) {
    case cmd::kColumns: OnColumns(); return true;
    case cmd::kZoomIn: OnZoomIn(); return true;
    case cmd::kZoomOut: OnZoomOut(); return true;
    case cmd::kZoom100: OnZoom100(); return true;
    case cmd::kFreezeColumns: OnFreezeColumns(); return true;
    case cmd::kUnfreezeColumns: OnUnfreezeColumns(); return true;
    case cmd::kEditUndo: OnEditUndo(); return true;
    case cmd::kEditRedo: OnEditRedo(); return true;
    case cmd::kPageSetup: OnPageSetup(); return true;
    case cmd::kEditCopy:
      // When the cell cannot be stored, the clipboard keeps its content and the command still
      // counts as handled.
      if (!StoreCurrentCell()) return true;
      Kit().SetClipboardText(SelectionText());
      return true;
    default: return false;
  }
}

bool CKTRGridView::OnUpdateCommand(unsigned id, CommandState& state) {
  // May be null; undo and redo are then disabled with an empty menu text.
  CKTRUndoRedo* stacks = doc_->GetUndoRedo();
  switch (id) {
    case cmd::kColumns:
    case cmd::kPageSetup:
      state.enabled = true;
      return true;
    case cmd::kZoomIn: state.enabled = zoom_ < kMaxZoom; return true;
    case cmd::kZoomOut: state.enabled = zoom_ > kMinZoom; return true;
    case cmd::kZoom100: state.enabled = zoom_ != 100; return true;
    case cmd::kFreezeColumns: {
      const int anchor = FreezeAnchorColumn();
      // At least one column must lie left of the anchor and the anchor may not be the last column:
      // with 8 columns, anchors 2 to 7 qualify. OnFreezeColumns repeats the test, so keep the two
      // in step.
      state.enabled = frozenCols_ == 0 && anchor > 1 && anchor < GetColCount();
      return true;
    }
    case cmd::kUnfreezeColumns: state.enabled = frozenCols_ > 0; return true;
    case cmd::kEditUndo:
      state.enabled = stacks != nullptr && stacks->CanUndo();
      state.text = stacks != nullptr ? stacks->GetUndoMenuText() : std::string();
      return true;
    case cmd::kEditRedo:
      state.enabled = stacks != nullptr && stacks->CanRedo();
      state.text = stacks != nullptr ? stacks->GetRedoMenuText() : std::string();
      return true;
    case cmd::kIndicatorModified: state.enabled = doc_->IsModifiedSinceSimulation(); return true;
    case cmd::kEditCopy:
    case cmd::kEditFind: state.enabled = GetRowCount() > 0 && GetColCount() > 0; return true;
    // Only the editable tables replace.
    case cmd::kEditReplace: state.enabled = false; return true;
    default: return false;
  }
}

// ---- columns -----------------------------------------------------------------------------------

void CKTRGridView::OnColumns() {
  // 1. The shown and the hidden columns in column order, by name and list caption.
  ColumnsDialogData data;
  for (int col = 1; col <= GetColCount(); ++col) {
    const std::string& name = m_columnNames[col];
    if (IsColumnHidden(col)) {
      data.hiddenNames.push_back(name);
      data.hiddenCaptions.push_back(GetListCaption(name));
    } else {
      data.shownNames.push_back(name);
      data.shownCaptions.push_back(GetListCaption(name));
    }
  }
  // 2. Shift and Ctrl held: every column, no dialog.
  if (Kit().AreShiftAndCtrlDown()) {
    ShowAllColumns();
    return;
  }
  if (!StoreCurrentCell()) return;
  if (DoModalDialog(IDD_COLUMNS, data) != IDOK) return;
  // 3. The shown columns in the dialog's order (a hidden one gets the default width), then the
  //    hidden ones. A column the answer leaves out stays, hidden, at the end.
  std::vector<std::string> names{m_columnNames[0]};
  std::vector<int> widths{GetColumnWidth(0)};
  // Indexed by the old column number. It keeps a name that occurs twice in the answer from being
  // placed twice, and shows afterwards which columns the answer left out.
  std::vector<bool> placed(m_columnNames.size(), false);
  placed[0] = true;
  auto place = [&](const std::string& name, bool shown) {
    const int col = FindColumnByName(name);
    if (col < 1 || placed[col]) return;
    placed[col] = true;
    names.push_back(name);
    const int width = GetColumnWidth(col);
    // Width 0 is what marks a column hidden. A shown column 80 wide keeps 80, one that was at 0
    // gets the default, and a column moved to the hidden list gets 0 and loses its 80.
    widths.push_back(shown ? (width > 0 ? width : Kit().DefaultColumnWidth()) : 0);
  };
  for (const std::string& name : data.shownNames) place(name, true);
  for (const std::string& name : data.hiddenNames) place(name, false);
  for (int col = 1; col <= GetColCount(); ++col)
    if (!placed[col]) place(m_columnNames[col], false);

  // Headers and styles follow their columns.
  std::vector<std::string> headers;
  std::vector<GridCellStyle> styles;
  // The lookups go by the old column numbers, so m_columnNames and columnStyles_ must stay
  // untouched until this loop is done.
  for (const std::string& name : names) {
    const int col = FindColumnByName(name);
    headers.push_back(GetColumnHeader(col));
    styles.push_back(columnStyles_[col]);
  }
  // The four lists run parallel by column number; they are replaced together, before
  // StoreAndShowColumns works with the new layout.
  m_columnNames = std::move(names);
  widths_ = std::move(widths);
  headers_ = std::move(headers);
  columnStyles_ = std::move(styles);
  StoreAndShowColumns();
}

// A negative width becomes 0, which hides the column; a column number outside the list is ignored.
void CKTRGridView::SetColumnWidth(int col, int width) {
  if (col >= 0 && col < static_cast<int>(widths_.size())) widths_[col] = std::max(0, width);
}

// ---- zoom and frozen columns -------------------------------------------------------------------

void CKTRGridView::OnZoomIn() {
  if (zoom_ >= kMaxZoom) return;
  SetZoom(zoom_ + kZoomStep);
  // Saves zoom_ as SetZoom left it, not the value that was asked for.
  SaveZoom(zoom_);
}

void CKTRGridView::OnZoomOut() {
  if (zoom_ <= kMinZoom) return;
  SetZoom(zoom_ - kZoomStep);
  SaveZoom(zoom_);
}

void CKTRGridView::OnZoom100() {
  SetZoom(100);
  SaveZoom(zoom_);
}

void CKTRGridView::OnFreezeColumns() {
  const int anchor = FreezeAnchorColumn();
  if (frozenCols_ != 0 || anchor <= 1 || anchor >= GetColCount()) return;
  // When the kit refuses, frozenCols_ and the saved count keep their old values.
  if (!Kit().FreezeColumns(anchor - 1)) return;
  // The anchor itself stays scrollable: anchor 4 gives 3 frozen columns.
  frozenCols_ = anchor - 1;
  SaveFrozenCols(frozenCols_);
}

void CKTRGridView::OnUnfreezeColumns() {
  int row = 0, col = 0;
  // Read before unfreezing, so that the same cell can be scrolled back into view afterwards.
  const bool current = Kit().GetCurrentCell(row, col);
  {
    // Covers both the unfreezing and the scrolling; the inner block ends the lock before Redraw is
    // called.
    GridDrawLock lock(Kit());
    if (Kit().FreezeColumns(0)) frozenCols_ = 0;
    SaveFrozenCols(0);
    if (current) Kit().ScrollCellIntoView(row, col);
  }
  Kit().Redraw();
}

// ---- undo, redo, page setup --------------------------------------------------------------------

void CKTRGridView::OnEditUndo() {
  // A pending edit would otherwise land after the action is undone.
  if (Kit().IsEditing()) Kit().CancelEdit();
  doc_->UndoLast();
}

void CKTRGridView::OnEditRedo() {
  // As with undo, the pending edit is dropped rather than stored.
  if (Kit().IsEditing()) Kit().CancelEdit();
  doc_->RedoLast();
}

void CKTRGridView::OnPageSetup() {
  const std::string view = GetViewName();
  // A view with an empty name has no page setup to run, so the command does nothing.
  if (!view.empty()) doc_->DoPageSetup(view);
}

std::string CKTRGridView::SelectionText() {
  std::vector<GridRange> ranges = Kit().GetSelection();
  // Without a selection the current cell is copied as a range of one cell.
  if (ranges.empty()) {
    int row = 0, col = 0;
    if (!Kit().GetCurrentCell(row, col)) return std::string();
    ranges.push_back({row, col, row, col});
  }
  return CellRangeText(*this, ranges);
}

}  // namespace galv
