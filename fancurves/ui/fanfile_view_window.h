#pragma once
// The fan-curve file's view in the shell: the file's view (CFanFileView) as a view of the shell
// (CFanFileShellView), shown in the grid window of the table views (CFanFileViewWindow), which
// owns it. The window binds the view's commands (append, edit and delete curves, page setup,
// zoom, copy) and prints the file as a catalogue of curves (FanFilePrintout) in place of the
// table printout; the frame's caption follows the document's title. A command of its frame
// (Save, Close, Exit, Print ...) finds the value being typed into a cell stored; Undo takes it
// back.
//
// Cases: tests/ui/fanfile_view_window_test.cpp.
#include <memory>
#include <string>

#include "windowkit/shell_view.h"
#include "fancurves/fanfile_view.h"
#include "gridkit/ui/grid_window.h"

namespace galv {
class CChildFrame;
class CFanfileDoc;
}  // namespace galv

namespace galv::ui {

class CFanFileViewWindow;

class CFanFileShellView final : public CFanFileView, public CShellView {
 public:
  explicit CFanFileShellView(CFanfileDoc& doc);

  wxWindow* GetViewWindow() override;
  CViewBase& GetDocumentView() override { return *this; }
  void OnInitialUpdate() override { CFanFileView::OnInitialUpdate(); }
  // The value being typed into a cell is checked and stored; a value refused keeps its cell
  // with the editor open, and the file's frame comes forward.
  bool StoreBeforeCommand() override;
  // The file keeps no undo steps: Undo takes back the value being typed.
  bool UndoTakesTypingBack() const override { return true; }
  CFanFileViewWindow* Window() const { return window_; }

 protected:
  void ShowFrameCaption(const std::string& caption) override;

 private:
  friend class CFanFileViewWindow;
  CFanFileViewWindow* window_ = nullptr;
};

// The view lives as long as its window and is made before the grid window that attaches to it.
struct FanFileViewHolder {
  explicit FanFileViewHolder(CFanfileDoc& doc);
  std::unique_ptr<CFanFileShellView> fanView;
};

class CFanFileViewWindow : private FanFileViewHolder, public CKTRGridWindow {
 public:
  CFanFileViewWindow(wxWindow* parent, CFanfileDoc& doc);
  ~CFanFileViewWindow() override;

  CFanFileShellView& FanView() const { return *fanView; }

  // The rows a print takes (0-based): the selected block when rows are selected and selection
  // is true, else every row.
  void PrintRows(bool selection, int& first, int& last) const;
  // Whether rows are selected (the print dialog then offers to print only them).
  bool HasSelectedRows() const { return !GetSelection().empty(); }

 protected:
  // The catalogue of curves in place of the grid's pages.
  DocumentPrintout* MakePrintout(CKTRGridView& view, bool selectionOnly) override;
  bool OffersPrintSelection(CKTRGridView&) override { return HasSelectedRows(); }
  // The catalogue prints the curves: without one it has no page.
  unsigned NothingToPrint() override;
};

// The view factory of template 114.
CShellView* MakeFanFileView(CChildFrame& frame);

}  // namespace galv::ui
