#pragma once
// A grid without a window, for tests and benchmarks: it keeps the current cell, the selection,
// the editor's text and the drawing lock in memory and counts what the view asks of it. The
// user's side is a handful of calls (Type, Select, SelectRows) that do what typing and clicking
// do in the real grid.
#include <string>
#include <vector>

#include "gridkit/grid_kit.h"

namespace galv {

class CGridModel;

class HeadlessGridKit : public IGridKit {
 public:
  // Attaches itself to the view.
  explicit HeadlessGridKit(CGridModel& view);
  ~HeadlessGridKit() override;

  // ---- the user's side ----------------------------------------------------------------------
  // Types a text into the current cell, opening its editor as the grid does (not for a cell
  // that cannot be changed: answers false, nothing opens).
  bool Type(const std::string& text);
  void Select(const GridRange& range) { selection_.push_back(range); }
  void SetShiftAndCtrlDown(bool down) { shiftAndCtrl_ = down; }

  // ---- what the view asked ------------------------------------------------------------------
  int redraws = 0;
  int rowRedraws = 0;
  int beeps = 0;
  int rowSyncs = 0;
  int columnSyncs = 0;
  int zoom = 100;
  int frozen = 0;
  std::string clipboard;
  // The focus moves out of the grid asked: 1 forward, -1 backward.
  std::vector<int> focusMoves;
  std::string caption;
  // Whether the grid hides row (from 1).
  bool IsRowHidden(int row) const {
    return row >= 1 && row <= static_cast<int>(hidden_.size()) && hidden_[row - 1];
  }
  int hiddenRowPasses = 0;
  // How often the editor's text was read (GetEditText).
  mutable int editTextReads = 0;
  int BatchDepth() const { return batchDepth_; }
  // Whether a redraw was asked while drawing was locked and is still owed.
  bool RedrawOwed() const { return redrawOwed_; }

  // ---- IGridKit ------------------------------------------------------------------------------
  void BeginBatch() override { ++batchDepth_; }
  void EndBatch() override;
  void Redraw() override;
  void RedrawRow(int row) override;
  void SyncRows() override;
  void SyncColumns() override { ++columnSyncs; }
  void ApplyZoom(int percent) override { zoom = percent; }
  bool FreezeColumns(int count) override;
  void SetHiddenRows(const std::vector<bool>& hidden) override;
  int CharWidth() const override { return 8; }
  int LineHeight() const override { return 17; }
  int DefaultColumnWidth() const override { return 80; }
  bool GetCurrentCell(int& row, int& col) const override;
  void SetCurrentCell(int row, int col) override;
  void ScrollCellIntoView(int row, int col) override { scrolledTo_ = {row, col, row, col}; }
  std::vector<GridRange> GetSelection() const override { return selection_; }
  void ClearSelection() override { selection_.clear(); }
  // Whole rows first..last, as a click on their row headers selects them.
  void SelectRows(int first, int last) override;
  bool IsEditing() const override { return editing_; }
  std::string GetEditText() const override {
    ++editTextReads;
    return editText_;
  }
  void SetEditText(const std::string& text) override { editText_ = text; }
  void CancelEdit() override;
  void ReopenEditor(int row, int col, const std::string& text) override;
  void Beep() override { ++beeps; }
  void MoveFocusOut(bool forward) override { focusMoves.push_back(forward ? 1 : -1); }
  bool AreShiftAndCtrlDown() const override { return shiftAndCtrl_; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  std::string GetClipboardText() const override { return clipboard; }
  void SetCaption(const std::string& text) override { caption = text; }

  GridRange ScrolledTo() const { return scrolledTo_; }

 private:
  CGridModel& view_;
  int batchDepth_ = 0;
  bool redrawOwed_ = false;
  int row_ = 0;
  int col_ = 0;
  std::vector<GridRange> selection_;
  std::vector<bool> hidden_;
  bool editing_ = false;
  std::string editText_;
  bool shiftAndCtrl_ = false;
  GridRange scrolledTo_;
};

}  // namespace galv
