// The schematic window's part of the fire-result bar: the bar's lists read and set through the
// main frame, and their choices handed to the view.
#include "platform/dao/fault_reports.h"
#include "platform/resources/command_ids.h"
#include "schematic/ui/schematic_window.h"
#include "windowkit/view_bars.h"
#include "windowkit/window_shell.h"
#include "windowkit/wx_ids.h"

namespace galv::ui {

// Falls back to 0 when the shell has no view bars, so the caller gets an index either way.
int CSchematicWindow::GetResultModeSelection() {
  IViewBars* frame = ShellViewBars();
  return frame != nullptr ? frame->GetSchematicResultModeSel() : 0;
}

void CSchematicWindow::SetResultModeSelection(int mode) {
  if (IViewBars* frame = ShellViewBars()) frame->SetSchematicResultModeSel(mode);
}

int CSchematicWindow::GetResultKindSelection() {
  IViewBars* frame = ShellViewBars();
  return frame != nullptr ? frame->GetSchematicResultKindSel() : 0;
}

// Without bars the answer is -1, not the 0 of the mode and kind lists, since 0 could be taken for
// an index.
int CSchematicWindow::GetResultTimeSelection() {
  IViewBars* frame = ShellViewBars();
  return frame != nullptr ? frame->GetSchematicResultTime() : -1;
}

// Does nothing when there are no bars; the index is not kept for later.
void CSchematicWindow::SetResultTimeSelection(int index) {
  if (IViewBars* frame = ShellViewBars()) frame->SetSchematicResultTime(index);
}

void CSchematicWindow::SetResultKindSelection(int position) {
  if (IViewBars* frame = ShellViewBars()) frame->SetSchematicResultKindSel(position);
}

void CSchematicWindow::SetResultParamSelection(int kind) {
  if (IViewBars* frame = ShellViewBars()) frame->SetSchematicResultParamSel(kind);
}

// The four lists share one handler. Its loop repeats these ids, so a list added here must be added
// there too, or its choices are dropped.
void CSchematicWindow::BindFireResultBar() {
  for (unsigned id : {IDC_RESULT_MODE, IDC_RESULT_KIND, IDC_RESULT_TIME, IDC_RESULT_PARAM})
    Bind(wxEVT_CHOICE, &CSchematicWindow::OnFireResultChoice, this, WxId(id));
}

// The event carries the toolkit's id, so the loop finds the command id that maps to it and passes
// that on to the view, which can then tell which list changed.
void CSchematicWindow::OnFireResultChoice(wxCommandEvent& event) {
  for (unsigned id : {IDC_RESULT_MODE, IDC_RESULT_KIND, IDC_RESULT_TIME, IDC_RESULT_PARAM})
    if (event.GetId() == WxId(id))
      RunUserAction([&] { schematicView->FireBrowsing().OnFireResultChosen(id); });
}

}  // namespace galv::ui
