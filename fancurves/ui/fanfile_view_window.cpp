/*
 * Ties the fan-curve file's view to its grid window, routes the menu commands and chooses the rows
 * to print. The window owns the view, and the view keeps a raw pointer back, set in the window's
 * constructor body and cleared in its destructor. The view's own methods therefore test that
 * pointer before using the window.
 */
#include "fancurves/ui/fanfile_view_window.h"

#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"
#include "fancurves/fanfile_doc.h"
#include "fancurves/ui/fanfile_printout.h"
#include "fantables/fan_curve_strings.h"
#include "platform/resources/command_ids.h"
#include "gridkit/ui/grid_printout.h"
#include "gridkit/grid_command_ids.h"

namespace galv::ui {

namespace {

namespace cmd = grid_commands;

// The commands the window answers: the view's, and printing.
constexpr unsigned kCommands[] = {ID_FAN_CURVE_ADD, ID_FAN_CURVE_EDIT, ID_FAN_CURVE_DELETE,
                                  cmd::kPageSetup,  cmd::kPrint,       cmd::kPrintPreview,
                                  cmd::kZoomIn,     cmd::kZoomOut,     cmd::kZoom100,
                                  cmd::kEditCopy,   cmd::kEditUndo,    cmd::kEditRedo};

}  // namespace

CFanFileShellView::CFanFileShellView(CFanfileDoc& doc)
    : CFanFileView(doc), CShellView(IDR_FANFILETYPE) {}

wxWindow* CFanFileShellView::GetViewWindow() { return window_; }

// Without a window no cell can be open for typing, so the command may go ahead.
bool CFanFileShellView::StoreBeforeCommand() {
  return window_ == nullptr || window_->StoreTypedCell();
}

void CFanFileShellView::ShowFrameCaption(const std::string& caption) {
  if (window_) SetFrameCaption(wxString::FromUTF8(caption));
}

FanFileViewHolder::FanFileViewHolder(CFanfileDoc& doc)
    : fanView(std::make_unique<CFanFileShellView>(doc)) {}

// The holder is the first base, so it is also destroyed last: the view outlives the grid window
// built on it.
CFanFileViewWindow::CFanFileViewWindow(wxWindow* parent, CFanfileDoc& doc)
    : FanFileViewHolder(doc), CKTRGridWindow(parent, *fanView) {
  fanView->window_ = this;
  for (unsigned command : kCommands) {
    Bind(
        wxEVT_MENU, [this, command](wxCommandEvent&) { RunCommand(command); }, WxId(command));
    Bind(
        wxEVT_UPDATE_UI,
        [this, command](wxUpdateUIEvent& event) {
          // Skip lets handlers further up decide the item's state when this window does not.
          if (!UpdateCommand(command, event)) event.Skip();
        },
        WxId(command));
  }
}

// The view is destroyed only after this body and the grid base, so the pointer is cleared to keep
// late calls from a window half gone.
CFanFileViewWindow::~CFanFileViewWindow() { fanView->window_ = nullptr; }

void CFanFileViewWindow::PrintRows(bool selection, int& first, int& last) const {
  first = 0;
  // Both ends are inclusive; a view without rows gives 0 to -1, an empty range.
  last = fanView->GetRowCount() - 1;
  int selectedFirst = 0, count = 0;
  if (selection && HasSelectedRows() && fanView->GetSelectedRows(selectedFirst, count, false)) {
    // The selection counts rows from 1: first row 3 with count 2 becomes 2 to 3.
    first = selectedFirst - 1;
    last = first + count - 1;
  }
}

unsigned CFanFileViewWindow::NothingToPrint() {
  return fanView->m_rowRecordIDs.empty() ? IDS_FAN_FILE_NO_CURVES : 0;
}

DocumentPrintout* CFanFileViewWindow::MakePrintout(CKTRGridView&, bool selectionOnly) {
  int first = 0, last = -1;
  PrintRows(selectionOnly, first, last);
  return new FanFilePrintout(*fanView, first, last);
}

CShellView* MakeFanFileView(CChildFrame& frame) {
  // The frame, as parent, destroys the window and with it the view, so callers must not delete the
  // result. The cast is unchecked: the frame's document has to be a CFanfileDoc.
  auto* window = new CFanFileViewWindow(&frame, static_cast<CFanfileDoc&>(*frame.GetDocument()));
  return &window->FanView();
}

}  // namespace galv::ui
