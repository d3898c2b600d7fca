// The tables of branch values: the keys and the double click.
#include <algorithm>

#include "modeldb/branch_strings.h"
#include "platform/resources/resource_strings.h"
#include "tableviews/branch_values_view.h"

namespace galv {

// Turns key presses and double clicks on the branch grid into stores, moves, inserts, deletes and
// type changes. ProcessKeys and OnCellDoubleClick are the entry points. Most paths first call
// StoreCurrentCell and go no further with their own action when it refuses, so a rejected value
// keeps its cell. Rows and columns count from 1, and a column number indexes m_columnNames
// directly, while m_rowRecordIDs counts from 0.
bool CBranchValuesView::IsEntryColumn(const std::string& name) const {
  return std::find(entryColumns_.begin(), entryColumns_.end(), name) != entryColumns_.end();
}

// Steps through the editable cells until one lies in an entry column. row and col change only on
// success, and the loop ends only because FindNextEditableCell moves r and c on or returns false.
bool CBranchValuesView::FindNextEntryCell(int& row, int& col) {
  int r = row, c = col;
  while (FindNextEditableCell(r, c)) {
    if (IsEntryColumn(m_columnNames[c])) {
      row = r;
      col = c;
      return true;
    }
  }
  return false;
}

bool CBranchValuesView::CurrentCell(int& row, std::string& name) const {
  int col = 0;
  if (GetKit() == nullptr || !GetKit()->GetCurrentCell(row, col)) return false;
  if (row < 1 || row > GetRowCount() || col < 1 || col > GetColCount()) return false;
  name = m_columnNames[col];
  return true;
}

// A case that returns true has taken the key. One that breaks passes it to the base class with its
// earlier steps already done: F3 may have stored the cell by then.
bool CBranchValuesView::ProcessKeys(GridKey key, unsigned modifiers) {
  // An empty table: the base's handling (every key taken, nothing done).
  if (GetRowCount() == 0) return CEditTableView::ProcessKeys(key, modifiers);
  const bool shift = (modifiers & kKeyShift) != 0;
  switch (key) {
    case GridKey::kEnter: {
      if (shift) {
        InsertRecordAfterCurrent();
        return true;
      }
      // Store, then the next cell of a data-entry column; past the last of the last row, a new
      // record.
      int row = 0, col = 0;
      CurrentOrLastCell(row, col);
      // A refused store leaves the current cell where it is. With no entry cell left, a record is
      // appended only from the last row: row 5 of 5 appends, row 3 of 5 does not.
      if (StoreCurrentCell()) {
        int nextRow = row, nextCol = col;
        if (FindNextEntryCell(nextRow, nextCol))
          Kit().SetCurrentCell(nextRow, nextCol);
        else if (row == GetRowCount())
          OnAppendRow();
      }
      Kit().ClearSelection();
      return true;
    }
    case GridKey::kDelete: {
      // Selected whole rows go; anything else is the base's.
      bool wholeRows = false;
      // One range must span every column by itself; two partial ranges that together cover a row
      // do not count.
      for (const GridRange& range : Kit().GetSelection())
        if (range.left <= 1 && range.right >= GetColCount()) wholeRows = true;
      if (!wholeRows) break;
      OnDeleteRows();
      Kit().ClearSelection();
      return true;
    }
    case GridKey::kF3: {
      if (!StoreCurrentCell()) break;
      if (SelectKFactorForCell(0, 0) > 0 || SelectRPerLForCell(0, 0) > 0) return true;
      break;
    }
    case GridKey::kNumpad1:
    case GridKey::kNumpad2:
    case GridKey::kNumpad3:
    case GridKey::kNumpad4: {
      // Relies on the four key codes and the four type string ids being consecutive, in the same
      // order: kNumpad3 gives IDS_TYPE_RESISTANCE + 2.
      const unsigned type = IDS_TYPE_RESISTANCE + static_cast<unsigned>(key) -
                            static_cast<unsigned>(GridKey::kNumpad1);
      if (!SetTypeOfCurrentCell(type)) break;
      Kit().ClearSelection();
      return true;
    }
    default: break;
  }
  return CEditTableView::ProcessKeys(key, modifiers);
}

void CBranchValuesView::InsertRecordAfterCurrent() {
  int row = 0, col = 0;
  if (!Kit().GetCurrentCell(row, col) || row < 1 || row > GetRowCount()) return;
  if (!StoreCurrentCell()) return;
  bool inserted = false;
  {
    // The lock ends with this block, so the redraw and the scroll below run after it is released.
    GridDrawLock lock(Kit());
    std::vector<std::int32_t> newIDs;
    if (ShowingDatabaseErrors([&] { return InsertRecords(row + 1, 1, newIDs); }, false) &&
        !newIDs.empty()) {
      // With row 3 current the new record is row 4, which is index 3 here, hence begin() + row
      // without an adjustment.
      m_rowRecordIDs.insert(m_rowRecordIDs.begin() + row, newIDs.begin(), newIDs.end());
      ReloadRecordIDs();
      SyncRows();
      Kit().ClearSelection();
      Kit().SetCurrentCell(std::min(row + 1, GetRowCount()), 1);
      inserted = true;
    }
  }
  if (inserted) {
    Kit().Redraw();
    Kit().ScrollCellIntoView(std::min(row + 1, GetRowCount()), 1);
  }
}

bool CBranchValuesView::SetTypeOfCurrentCell(unsigned typeStringId) {
  int row = 0;
  std::string name;
  if (!CurrentCell(row, name) || name != "Type") return false;
  // The open edit is dropped, not stored, because the chosen type replaces the cell's text.
  if (Kit().IsEditing()) Kit().CancelEdit();
  StoreStyleRowCol(row, FindColumnByName(name), LoadResString(typeStringId));
  Kit().RedrawRow(row);
  return true;
}

bool CBranchValuesView::OnCellDoubleClick(int row, int col) {
  if (row < 1 || row > GetRowCount() || col < 1 || col > GetColCount()) return false;
  const std::string& name = m_columnNames[col];
  if (name == "FQi") {
    // A refused store still counts as handled here, unlike for the two factor columns below.
    if (!StoreCurrentCell()) return true;
    // OnFanOrFixedQ takes no cell, so the clicked one is made current first.
    Kit().SetCurrentCell(row, col);
    OnFanOrFixedQ();
    return true;
  }
  if (name != "KFactor" && name != "RPerL") return false;
  // The selection when the cell can be left; otherwise the grid's own double click.
  if (!StoreCurrentCell()) return false;
  return (name == "KFactor" ? SelectKFactorForCell(row, col) : SelectRPerLForCell(row, col)) > 0;
}

}  // namespace galv
