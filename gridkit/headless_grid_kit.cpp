/*
 * Stands in for a drawn grid by keeping the cursor, editor, selection and drawing lock in memory
 * and counting the redraws. It attaches itself to the view and reads row counts and cell styles
 * back from it, so the view must outlive it. Redraws asked for inside a batch are owed and counted
 * once, when the outermost batch ends.
 */
#include "gridkit/headless_grid_kit.h"

#include "gridkit/grid_model.h"

namespace galv {

HeadlessGridKit::HeadlessGridKit(CGridModel& view) : view_(view) { view_.AttachKit(this); }

HeadlessGridKit::~HeadlessGridKit() {
  // Another kit may have been attached since; that one must stay.
  if (view_.GetKit() == this) view_.AttachKit(nullptr);
}

bool HeadlessGridKit::Type(const std::string& text) {
  if (!editing_) {
    if (row_ < 1 || col_ < 1) return false;
    const GridCellStyle style = view_.GetStyleRowCol(row_, col_);
    if (!style.IsEditable() || style.IsReadOnly()) return false;
    editing_ = true;
  }
  editText_ = text;
  return true;
}

void HeadlessGridKit::SelectRows(int first, int last) {
  selection_.push_back({first, 1, last, view_.GetColCount()});
}

void HeadlessGridKit::SetHiddenRows(const std::vector<bool>& hidden) {
  ++hiddenRowPasses;
  hidden_ = hidden;
}

void HeadlessGridKit::EndBatch() {
  if (batchDepth_ > 0) --batchDepth_;
  if (batchDepth_ == 0 && redrawOwed_) {
    redrawOwed_ = false;
    ++redraws;
  }
}

void HeadlessGridKit::Redraw() {
  view_.CellsToBeReadAgain(0);
  if (batchDepth_ > 0)
    redrawOwed_ = true;
  else
    ++redraws;
}

void HeadlessGridKit::RedrawRow(int row) {
  view_.CellsToBeReadAgain(row);
  // Inside a batch a row's redraw is owed like a full one, so EndBatch counts it in redraws, not
  // in rowRedraws.
  if (batchDepth_ > 0)
    redrawOwed_ = true;
  else
    ++rowRedraws;
}

void HeadlessGridKit::SyncRows() {
  ++rowSyncs;
  // Rows gone from the end take the cursor with them, as in the real grid.
  const int rows = view_.GetRowCount();
  if (row_ > rows) {
    // With the cursor on row 5 and 3 rows left it moves to row 3; with none left, row and column 0
    // mean no current cell.
    row_ = rows;
    if (rows == 0) col_ = 0;
    editing_ = false;
  }
}

bool HeadlessGridKit::FreezeColumns(int count) {
  frozen = count;
  return true;
}

bool HeadlessGridKit::GetCurrentCell(int& row, int& col) const {
  if (row_ < 1 || col_ < 1) return false;
  row = row_;
  col = col_;
  return true;
}

void HeadlessGridKit::SetCurrentCell(int row, int col) {
  editing_ = false;
  editText_.clear();
  row_ = row;
  col_ = col;
  scrolledTo_ = {row, col, row, col};
}

void HeadlessGridKit::ReopenEditor(int row, int col, const std::string& text) {
  row_ = row;
  col_ = col;
  editing_ = true;
  editText_ = text;
}

void HeadlessGridKit::CancelEdit() {
  editing_ = false;
  editText_.clear();
}

}  // namespace galv
