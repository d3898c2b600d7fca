#pragma once
// The curve editor's point grid: the points of FanCurvePointGrid (quantity, fan pressure,
// efficiency, the computed input power and a description per row) in a wxGrid, under the
// editor's rules (fan_curve_grid_cells.h). A typed cell is checked before the cursor may leave it
// (CheckFanCurveCell): a refused text keeps the cell current with its editor open on the text,
// after the message and a beep. Tab, Enter and the arrow keys move as MoveInFanCurveGrid says;
// the input power is never the current cell; Delete outside the editor empties cells; Tab from
// the last cell and Shift+Tab from the first leave the grid for the dialog's next or previous
// control. Leaving a cell of the quantity, pressure or efficiency computes the row's input power
// again.
//
// The grid edits the FanCurvePointGrid it is given, which must outlive it.
//
// Cases: tests/ui/fan_curve_editor_test.cpp.
#include <optional>
#include <string>

#include <wx/grid.h>

#include "fantables/fan_curve_dialog_data.h"

namespace galv::ui {

class CFanCurveGrid : public wxGrid {
 public:
  CFanCurveGrid(wxWindow* parent, FanCurvePointGrid& points, int units);

  // Headers and widths, then (1, 1) current.
  void Initialize();
  // Stores the pending edit of the current cell; false when it was refused (the message was
  // shown and the editor is open again on the typed text).
  bool CommitCurrentCell();
  // The points changed under the grid (fan laws, a curve loaded): shown again.
  void RefreshPoints();

  // The number of refusals the grid beeped for (a virtual display has no sound).
  int BeepCount() const { return beeps_; }
  // What the user typed into a cell, shown there in place of the point's value while the message
  // that refuses it is up; null for any other cell and at any other time.
  const std::string* RefusedTextShown(int row, int col) const;

 private:
  void OnKeyDown(wxKeyEvent& event);
  void OnSelectCell(wxGridEvent& event);
  void OnCellChanging(wxGridEvent& event);
  // The refused text goes back into the cell's editor after the message; its cell shows it
  // meanwhile.
  void Refuse(int row, int col, const std::string& typed, const std::string& message);
  void RecalcInputPower(int row);
  // The focus goes to the dialog's control after (before) the grid in tab order.
  void MoveFocusOut(bool forward);
  // The Delete key outside the editor: the selected cells, or the current one, are emptied (the
  // input power is computed, never typed); a row left without a quantity is no point.
  void ClearCells();
  std::string EditorText() const;
  // Closes the cell's editor without storing its text.
  void CloseEditorUnchanged();

  FanCurvePointGrid& points_;
  int units_;
  // The refused text the editor opened on again, until it is stored or closes on it once more.
  struct Reopened {
    int row;
    int col;
    std::string text;
  };
  std::optional<Reopened> reopened_;
  // The refused text whose message is up, shown in its cell.
  std::optional<Reopened> refusalShown_;
  bool storing_ = false;  // the grid stores a value the editor already checked
  int beeps_ = 0;
};

}  // namespace galv::ui
