#pragma once
// The window of a grid: a wxGrid over the virtual table of a grid model (a table view, or the
// grid of a dialog), which only draws and forwards. Everything the grid kit lacks is here once
// for every grid: zoom (fonts, row heights and widths scaled together), frozen columns, columns
// and rows dragged into a new order of the model, a refused value that keeps its editor, keys
// and commands handed to the model, copying and pasting cells, finding, and for table views replacing,
// printing and print preview. A click on a row's header selects the row; a drag moves it. The
// texts of the cells and headers are drawn through a painter of the window's own (grid_text.h).
//
// The model must outlive the window; the window attaches itself to the model as its grid.
//
// Cases: tests/ui/grid_window_test.cpp.
#include <memory>
#include <optional>
#include <string>

#include <wx/fdrepdlg.h>
#include <wx/grid.h>

#include "gridkit/grid_kit.h"
#include "windowkit/window_print.h"

class wxFindDialogEvent;
class wxUpdateUIEvent;

namespace galv {
class CGridModel;
class CKTRGridView;
}  // namespace galv

namespace galv::ui {

class GridTable;
class GridTextPainter;

class CKTRGridWindow : public wxGrid, public IGridKit, protected WindowPrint {
 public:
  CKTRGridWindow(wxWindow* parent, CGridModel& view);
  ~CKTRGridWindow() override;

  CGridModel& View() const { return view_; }

  // The value being typed into a cell, checked and stored, and the values the model could not
  // store before stored again (before a command of the window's frame: CGridModel::
  // StoreBeforeCommand); a value refused keeps its cell with the editor open, and the frame comes
  // forward. True when nothing was refused.
  bool StoreTypedCell();
  // Runs a command of the model, or printing (of a table view); false when neither knows the id.
  bool RunCommand(unsigned id);
  // Sets a menu item's state for a command; false when neither knows the id.
  bool UpdateCommand(unsigned id, wxUpdateUIEvent& event);

  // ---- IGridKit ------------------------------------------------------------------------------
  void BeginBatch() override { wxGrid::BeginBatch(); }
  void EndBatch() override;
  void Redraw() override;
  void RedrawRow(int row) override;
  void SyncRows() override;
  void SyncColumns() override;
  void ApplyZoom(int percent) override;
  bool FreezeColumns(int count) override;
  void SetHiddenRows(const std::vector<bool>& hidden) override;
  int CharWidth() const override { return charWidth_; }
  int LineHeight() const override { return lineHeight_; }
  int DefaultColumnWidth() const override { return baseColumnWidth_; }
  bool GetCurrentCell(int& row, int& col) const override;
  void SetCurrentCell(int row, int col) override;
  void ScrollCellIntoView(int row, int col) override;
  std::vector<GridRange> GetSelection() const override;
  void ClearSelection() override { wxGrid::ClearSelection(); }
  void SelectRows(int first, int last) override;
  bool IsEditing() const override;
  std::string GetEditText() const override;
  void SetEditText(const std::string& text) override;
  void CancelEdit() override;
  void ReopenEditor(int row, int col, const std::string& text) override;
  void Beep() override;
  void MoveFocusOut(bool forward) override;
  bool AreShiftAndCtrlDown() const override;
  void SetClipboardText(const std::string& text) override;
  std::string GetClipboardText() const override;

  // The number of times the grid was told to beep (tests read it; a virtual display has no
  // sound).
  int BeepCount() const { return beeps_; }
  // The painter of the cells' and headers' texts.
  const GridTextPainter& TextPainter() const { return *textPainter_; }

 protected:
  // The printout of one print or preview of the table view: the grid's pages unless the view
  // prints a report of its own; selectionOnly when the print dialog's Selection range was
  // chosen (a preview takes it whenever it is offered).
  virtual DocumentPrintout* MakePrintout(CKTRGridView& view, bool selectionOnly);
  // Whether the print dialog offers (and has chosen) the Selection range.
  virtual bool OffersPrintSelection(CKTRGridView& view) { return false; }

 private:
  void OnKeyDown(wxKeyEvent& event);
  // A key pressed in the grid or its editor, before either: the keys to the next or the previous
  // window take that road, whatever is being typed (windowkit/view_tab_switch.h).
  void OnCharHook(wxKeyEvent& event);
  void OnCellChanging(wxGridEvent& event);
  void OnCellDoubleClick(wxGridEvent& event);
  void OnGridLeftDown(wxMouseEvent& event);
  void OnRowLabelLeftUp(wxMouseEvent& event);
  // Selects the whole text of the open cell editor.
  void SelectEditText();
  // The row (0-based) whose header lies at y of the row header window; -1 when none.
  int RowUnderLabelPoint(int y) const;
  void OnColumnSize(wxGridSizeEvent& event);
  void OnColumnMove(wxGridEvent& event);
  void OnRowMove(wxGridEvent& event);
  void OnSize(wxSizeEvent& event);
  // The view's idle pass (CGridModel::OnIdle).
  void OnIdle(wxIdleEvent& event);
  // Widths, label sizes and the header height at the view's zoom.
  void ApplySizes();
  // Hides the rows whose flag is set and shows the others with one pass over the rows' heights.
  void ShowRowsInOnePass(const std::vector<bool>& hidden);
  // The table view's print and preview (windowkit/window_print.h): the cell typed stored first,
  // the job set up from the view's page setup, the selection offered where the view offers it.
  bool ReadyToPrint() override;
  wxString PrintTitle() const override;
  wxPrintDialogData ReadPrintJob() override;
  void OfferPages(wxPrintDialogData& job) override;
  std::optional<bool> PageTurn() const override;
  std::unique_ptr<DocumentPrintout> PrintoutFor(wxPrintDialogData& job) override;
  // Find and Replace: one dialog beside the grid at a time, which the view answers.
  void ShowFindDialog(bool replace);
  void OnFind(wxFindDialogEvent& event);

  // The table view shown, for printing; null for the grid of a dialog.
  CKTRGridView* TableView() const;

  CGridModel& view_;
  GridTable* table_ = nullptr;  // owned by the grid
  std::shared_ptr<GridTextPainter> textPainter_;
  wxFont baseCellFont_;
  wxFont baseLabelFont_;
  int baseRowHeight_ = 0;
  int baseColumnWidth_ = 0;
  int charWidth_ = 0;
  int lineHeight_ = 0;
  int pendingFreeze_ = -1;  // a count asked before the grid had its size
  int beeps_ = 0;
  int rowPressed_ = -1;    // the row whose header the mouse was pressed on
  bool rowMoved_ = false;  // the press dragged its row elsewhere
  wxFindReplaceData findData_{wxFR_DOWN};
  wxFindReplaceDialog* findDialog_ = nullptr;  // owned by the window system
  bool findDialogReplaces_ = false;
};

}  // namespace galv::ui
