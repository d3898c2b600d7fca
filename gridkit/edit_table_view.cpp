// The editable table base: the keys and the row commands; and the read-only base of the result
// tables.
#include "gridkit/edit_table_view.h"

#include <algorithm>
#include <optional>

#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "platform/dao/dao_exception.h"
#include "platform/host/host.h"
#include "gridkit/column_catalog.h"
#include "gridkit/grid_command_ids.h"

namespace galv {

namespace cmd = grid_commands;

void CEditTableView::ShowDatabaseError(const CDaoException& e) { ReportDatabaseFault(e); }

void CEditTableView::CommitRecordChange(const std::function<void()>& change, unsigned actionId,
                                        bool recordUndo) {
  CUpdateBatch batch(GetDoc(), this, actionId != 0 ? this : nullptr, actionId);
  {
    // The optional lets the recording live only inside the inner block: its destructor ends it
    // before batch.Commit() runs. When change() throws, the recording ends the same way and
    // Commit() is never reached.
    std::optional<CUndoRecording> undo;
    if (recordUndo) undo.emplace(GetDoc(), actionId);
    change();
  }
  batch.Commit();
}

// ---- the check and store of a value ------------------------------------------------------------

bool CEditTableView::ValidateByCatalogue(const std::string& name, std::string& text,
                                         std::string& message) {
  // The catalogue puts its message in place of the text it refuses.
  if (ValidateColumnValue(name, text, Units())) return true;
  // After a refusal both strings hold the message, so a caller that still needs what the user
  // typed must keep its own copy.
  message = text;
  return false;
}

bool CEditTableView::StoreStyleRowCol(int row, int col, const std::string& text) {
  // The qualified call runs the base version; a plain one would dispatch back here without end. A
  // database failure answers false just as a refused value does, so callers treat both as not
  // stored.
  return ShowingDatabaseErrors([&] { return CKTRGridView::StoreStyleRowCol(row, col, text); },
                               false);
}

// ---- rows --------------------------------------------------------------------------------------

int CEditTableView::FindRowIndexByRecordID(std::int32_t id) const {
  // Searching from the end makes the last duplicate win: with ids 7, 9, 7 the answer for 7 is
  // index 2, which is row 3. An empty list starts at -1 and skips the loop.
  for (int i = static_cast<int>(m_rowRecordIDs.size()) - 1; i >= 0; --i)
    if (m_rowRecordIDs[i] == id) return i;
  return -1;
}

bool CEditTableView::RemoveRowOfRecord(std::int32_t id) {
  const int index = FindRowIndexByRecordID(id);
  if (index < 0) return false;
  m_rowRecordIDs.erase(m_rowRecordIDs.begin() + index);
  // Runs after the erase, because the order to store is that of the ids left.
  StoreOrderAfterDelete();
  return true;
}

bool CEditTableView::AppendRowOfRecord(std::int32_t id) {
  // The duplicate test keeps one row per record when several sources report the same addition.
  if (FindRowIndexByRecordID(id) >= 0) return false;
  m_rowRecordIDs.push_back(id);
  ReloadRecordIDs();
  return true;
}

// ---- keys --------------------------------------------------------------------------------------

bool CEditTableView::ProcessKeys(GridKey key, unsigned modifiers) {
  // 1. An empty table takes no keys.
  if (GetRowCount() == 0) return true;
  const bool shift = (modifiers & kKeyShift) != 0;
  const bool ctrl = (modifiers & kKeyCtrl) != 0;
  // 2. Where the cursor is.
  int row = 0, col = 0;
  CurrentOrLastCell(row, col);
  // The lambda captures row and col by reference, and the Find call in its argument runs before
  // its body, so SetCurrentCell gets the cell just found. With nothing found the cursor stays, but
  // the selection is still cleared and the key counts as handled.
  auto moveTo = [&](bool found) {
    if (found) Kit().SetCurrentCell(row, col);
    Kit().ClearSelection();
    return true;
  };
  switch (key) {
    // 3. Tab and Shift+Tab: store, then the next (previous) editable cell, without wrapping.
    case GridKey::kTab:
      // Answering true after a refusal keeps the key from the grid, which could otherwise move the
      // cursor off the refused cell.
      if (!StoreCurrentCell()) return moveTo(false);
      return moveTo(shift ? FindPrevEditableCell(row, col) : FindNextEditableCell(row, col));
    // 4. Enter: store, then the next editable cell; Shift+Enter is the grid's.
    case GridKey::kEnter:
      if (shift) return false;
      if (!StoreCurrentCell()) return moveTo(false);
      return moveTo(FindNextEditableCell(row, col));
    // 5. Paging and arrows move the cursor; only Shift extends the selection.
    case GridKey::kPageUp:
    case GridKey::kPageDown:
    case GridKey::kLeft:
    case GridKey::kRight:
    case GridKey::kUp:
    case GridKey::kDown:
      if (!shift) Kit().ClearSelection();
      return false;
    // 6. Home and End keep the selection only with Shift and Ctrl.
    case GridKey::kHome:
    case GridKey::kEnd:
      if (!(shift && ctrl)) Kit().ClearSelection();
      return false;
    case GridKey::kDelete: break;
    default: return false;
  }
  // 7. Delete: one whole row selected deletes its record; one changeable cell is cleared;
  //    anything else does nothing. Several rows are deleted only by the command.
  const std::vector<GridRange> selection = Kit().GetSelection();
  std::vector<int> wholeRows;
  for (const GridRange& range : selection)
    if (range.left <= 1 && range.right >= GetColCount())
      for (int r = range.top; r <= range.bottom; ++r) wholeRows.push_back(r);
  // Both counts matter: row 3 selected together with a separate cell gives one whole row but two
  // ranges, and nothing is deleted. Column 0 is the row header, so a range starting at 0 or 1
  // counts as whole if it reaches the last column.
  if (wholeRows.size() == 1 && selection.size() == 1) {
    OnDeleteRows();
    Kit().ClearSelection();
    return true;
  }
  int currentRow = 0, currentCol = 0;
  if (!Kit().GetCurrentCell(currentRow, currentCol) || currentRow < 1 || currentCol < 1)
    return false;
  // No selection counts as a single cell, the current one. A larger range, or several ranges,
  // swallows the key without clearing anything.
  bool single = selection.empty();
  if (selection.size() == 1) {
    const GridRange& range = selection.front();
    single = range.top == range.bottom && range.left == range.right;
  }
  if (!single) return true;
  const GridCellStyle style = GetStyleRowCol(currentRow, currentCol);
  // IsEditable() ignores the read-only mark, so both tests are needed.
  if (style.IsEditable() && !style.IsReadOnly()) ClearCell(currentRow, currentCol);
  return true;
}

// ---- row commands ------------------------------------------------------------------------------

void CEditTableView::OnAppendRow() {
  bool created = false;
  {
    // The record, its row at the end, the order stored, its first cell current.
    GridDrawLock lock(Kit());
    Kit().ClearSelection();
    // The fallback of -1 is also CreateRecord's answer for no record made, so one test below
    // covers both cases and leaves the rows alone.
    const std::int32_t id = ShowingDatabaseErrors([&] { return CreateRecord(); }, std::int32_t{-1});
    if (id >= 0) {
      m_rowRecordIDs.push_back(id);
      ReloadRecordIDs();
      SyncRows();
      // Must follow SyncRows, since the grid has to know the new last row before it can be made
      // current.
      Kit().SetCurrentCell(GetRowCount(), 1);
      created = true;
    }
  }
  // 4. Shown once drawing is back.
  if (created) {
    Kit().Redraw();
    Kit().ScrollCellIntoView(GetRowCount(), 1);
  }
}

void CEditTableView::OnInsertRows() {
  int first = 0, count = 0;
  if (!GetSelectedRows(first, count, false)) return;
  bool inserted = false;
  {
    GridDrawLock lock(Kit());
    std::vector<std::int32_t> newIDs;
    if (ShowingDatabaseErrors([&] { return InsertRecords(first, count, newIDs); }, false)) {
      // Rows count from 1 and the vector from 0. With first 3 and two new ids, they go in at index
      // 2, become rows 3 and 4, and the old row 3 becomes row 5.
      m_rowRecordIDs.insert(m_rowRecordIDs.begin() + (first - 1), newIDs.begin(), newIDs.end());
      ReloadRecordIDs();
      SyncRows();
      Kit().ClearSelection();
      Kit().SetCurrentCell(std::min(first, GetRowCount()), 1);
      inserted = true;
    }
  }
  if (inserted) Kit().Redraw();
}

void CEditTableView::OnDeleteRows() {
  int first = 0, count = 0;
  if (!GetSelectedRows(first, count, false)) return;
  bool deleted = false;
  {
    GridDrawLock lock(Kit());
    if (ShowingDatabaseErrors([&] { return DeleteRecords(first, first + count - 1); }, false)) {
      const auto begin = m_rowRecordIDs.begin() + (first - 1);
      // The count is cut to the ids that remain: with 5 ids, first 4 and count 3, only two are
      // erased. The cut protects the end only; first must itself be an existing row.
      m_rowRecordIDs.erase(begin,
                           begin + std::min<std::ptrdiff_t>(count, m_rowRecordIDs.end() - begin));
      StoreOrderAfterDelete();
      SyncRows();
      Kit().ClearSelection();
      // Deleting the last of 5 rows leaves 4, so the cursor goes to row 4 instead of 5. An emptied
      // table gets no current cell.
      if (GetRowCount() > 0) Kit().SetCurrentCell(std::min(first, GetRowCount()), 1);
      deleted = true;
    }
  }
  if (deleted) Kit().Redraw();
}

bool CEditTableView::CanChangeSelectedRows() {
  if (GetRowCount() == 0) return false;
  // The first range alone decides, as the loop returns on its first pass. The current cell is
  // consulted only when nothing is selected; a range starting in header row 0 answers false.
  for (const GridRange& range : Kit().GetSelection())
    return range.top >= 1 && range.top <= GetRowCount();
  int row = 0, col = 0;
  return Kit().GetCurrentCell(row, col) && row >= 1 && row <= GetRowCount();
}

bool CEditTableView::OnCommand(unsigned id) {
  switch (id) {
    case cmd::kAppendRow: OnAppendRow(); return true;
    case cmd::kInsertRows: OnInsertRows(); return true;
    case cmd::kDeleteRows: OnDeleteRows(); return true;
    case cmd::kEditPaste:
      // Without a model document the command is reported as not handled, and the base class is not
      // asked either.
      if (!HasModelDocument()) return false;
      OnPaste();
      return true;
    default: return CKTRGridView::OnCommand(id);
  }
}

bool CEditTableView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    // Appending needs no existing row, so it stays available in an empty table, where insert and
    // delete are off.
    case cmd::kAppendRow: state.enabled = true; return true;
    case cmd::kInsertRows:
    case cmd::kDeleteRows: state.enabled = CanChangeSelectedRows(); return true;
    case cmd::kEditReplace: state.enabled = GetRowCount() > 0 && GetColCount() > 0; return true;
    case cmd::kEditPaste:
      if (!HasModelDocument()) return false;
      state.enabled = CanPaste();
      return true;
    default: return CKTRGridView::OnUpdateCommand(id, state);
  }
}

// ---- the read-only base ------------------------------------------------------------------------

void CDisplayTableView::OnInitialUpdate() {
  // The static style is in place before the base class does its initial update.
  StandardStyle().control = GridControl::kStatic;
  SetAllCellsStatic();
  CKTRGridView::OnInitialUpdate();
}

bool CDisplayTableView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case cmd::kEditUndo:
    case cmd::kEditRedo:
    // Answering true here settles the state, so the base class cannot enable these commands again.
    case cmd::kEditPaste: state.enabled = false; return true;
    default: return CKTRGridView::OnUpdateCommand(id, state);
  }
}

}  // namespace galv
