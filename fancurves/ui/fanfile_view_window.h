#pragma once
// The window of a fan-curve file's view: the grid window of the table views over the file's
// view (CFanFileView), in a frame of the shell. It binds the view's commands (append, edit and
// delete curves, page setup, zoom, copy) and prints the file as a catalogue of curves
// (FanFilePrintout) in place of the table printout; the frame's caption follows the document's
// title.
//
// Cases: tests/ui/fanfile_view_window_test.cpp.
#include <memory>

#include "app/shell_view.h"
#include "fancurves/fanfile_view.h"
#include "tableviews/grid_window.h"

namespace galv {
class CChildFrame;
class CFanfileDoc;
}

namespace galv::ui {

// The view lives as long as its window and is made before the grid window that attaches to it.
struct FanFileViewHolder {
  explicit FanFileViewHolder(CFanfileDoc& doc);
  std::unique_ptr<CFanFileView> fanView;
};

class CFanFileViewWindow : private FanFileViewHolder, public CKTRGridWindow, public CShellView {
 public:
  CFanFileViewWindow(CChildFrame& frame, CFanfileDoc& doc);
  ~CFanFileViewWindow() override;

  CFanFileView& FanView() const { return *fanView; }

  wxWindow* GetViewWindow() override { return this; }
  CViewBase& GetDocumentView() override { return *fanView; }
  void OnInitialUpdate() override { fanView->OnInitialUpdate(); }

  // The rows a print takes (0-based): the selected block when rows are selected and selection
  // is true, else every row.
  void PrintRows(bool selection, int& first, int& last) const;
  // Whether rows are selected (the print dialog then offers to print only them).
  bool HasSelectedRows() const;

  void ShowCaption(const std::string& caption);

 private:
  void Print();
  void PrintPreview();
};

// The view factory of template 114.
CShellView* MakeFanFileView(CChildFrame& frame);

}  // namespace galv::ui
