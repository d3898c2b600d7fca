#pragma once
// What a table view asks of the grid control that shows it: drawing, the current cell, the
// selection, the cell editor, the shape and the metrics. The view keeps its rules and its own
// state (columns, rows, widths, zoom, frozen columns); the grid keeps only what a user moves on
// screen. The wx grid window implements this; HeadlessGridKit (headless_grid_kit.h) is the grid
// of the tests and benchmarks.
//
// Coordinates are the view's: rows and columns from 1, row 0 the column headers, column 0 the
// row headers.
#include <string>
#include <vector>

namespace galv {

// The keys the view handles itself; the rest go to the grid.
enum class GridKey {
  kTab,
  kEnter,
  kPageUp,
  kPageDown,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kDelete,
  kF3,
  // The keys 1 to 4 of the numeric keypad.
  kNumpad1,
  kNumpad2,
  kNumpad3,
  kNumpad4,
  kOther,
};

enum GridKeyModifier : unsigned {
  kKeyShift = 1u << 0,
  kKeyCtrl = 1u << 1,
  kKeyAlt = 1u << 2,
};

// A rectangle of data cells, bounds included.
struct GridRange {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

class IGridKit {
 public:
  virtual ~IGridKit() = default;

  // ---- drawing ------------------------------------------------------------------------------
  // Nested locks: nothing is redrawn from the first Begin to the matching last End, and a
  // redraw asked meanwhile happens then.
  virtual void BeginBatch() = 0;
  virtual void EndBatch() = 0;
  virtual void Redraw() = 0;
  virtual void RedrawRow(int row) = 0;

  // ---- shape (the view's row count, columns, headers, widths and styles changed) ------------
  virtual void SyncRows() = 0;
  virtual void SyncColumns() = 0;
  // Applies the view's zoom percentage to fonts, row heights and column widths.
  virtual void ApplyZoom(int percent) = 0;
  // Freezes the first count data columns (0: none); false when the grid cannot.
  virtual bool FreezeColumns(int count) = 0;
  // Hides the rows whose flag is set and shows every other row, in one pass (flag 0 is row 1;
  // rows past the end of the flags are shown).
  virtual void SetHiddenRows(const std::vector<bool>& hidden) = 0;

  // ---- metrics at 100 percent ---------------------------------------------------------------
  virtual int CharWidth() const = 0;
  virtual int LineHeight() const = 0;
  virtual int DefaultColumnWidth() const = 0;

  // ---- current cell and selection -----------------------------------------------------------
  // False when no cell is current.
  virtual bool GetCurrentCell(int& row, int& col) const = 0;
  // Makes the cell current and scrolls it into view (the view has stored any edit before).
  virtual void SetCurrentCell(int row, int col) = 0;
  virtual void ScrollCellIntoView(int row, int col) = 0;
  virtual std::vector<GridRange> GetSelection() const = 0;
  virtual void ClearSelection() = 0;
  // Adds rows first..last, as a whole, to the selection.
  virtual void SelectRows(int first, int last) = 0;

  // ---- the cell editor of the current cell --------------------------------------------------
  virtual bool IsEditing() const = 0;
  virtual std::string GetEditText() const = 0;
  virtual void SetEditText(const std::string& text) = 0;
  // Closes the editor without storing anything (the view stores what it accepted itself).
  virtual void CancelEdit() = 0;
  // Makes the cell current if it is not and opens its editor with the text selected (a refused
  // value goes back where the user typed it, to be typed over).
  virtual void ReopenEditor(int row, int col, const std::string& text) = 0;
  virtual void Beep() = 0;

  // Moves the keyboard focus out of the grid to the next (forward) or previous control of the
  // window that holds it (a grid inside a dialog hands the Tab key on this way).
  virtual void MoveFocusOut(bool forward) = 0;

  // Whether Shift and Ctrl are both held down now.
  virtual bool AreShiftAndCtrlDown() const = 0;
  // Puts the text on the clipboard; the clipboard's text (empty when it holds none).
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string GetClipboardText() const = 0;
  // The caption of the window the grid is shown in (the document's title and the view's name);
  // a grid shown on its own has none to set.
  virtual void SetCaption(const std::string& caption) {}
};

}  // namespace galv
