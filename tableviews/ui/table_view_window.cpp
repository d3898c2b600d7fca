#include "tableviews/ui/table_view_window.h"

#include "windowkit/child_frame.h"
#include "windowkit/view_command.h"
#include "windowkit/wx_ids.h"
#include "platform/resources/command_ids.h"
#include "gridkit/grid_command_ids.h"

namespace galv::ui {

CTableViewWindow::CTableViewWindow(CChildFrame& frame, unsigned viewKind,
                                   std::unique_ptr<CKTRGridView> view)
    : TableViewHolder(std::move(view)), CKTRGridWindow(&frame, *tableView), CShellView(viewKind) {
  RegisterDocumentView(*tableView);
  Bind(wxEVT_MENU, &CTableViewWindow::OnMenu, this);
  Bind(wxEVT_UPDATE_UI, &CTableViewWindow::OnUpdateUI, this);
  Bind(wxEVT_CHOICE, &CTableViewWindow::OnChoice, this, WxId(IDC_FILTER_GROUP_COMBO));
}

void CTableViewWindow::OnActivateView(bool active) {
  CShellView::OnActivateView(active);
  if (active) tableView->OnActivated();
}

bool CTableViewWindow::StoreBeforeCommand() { return StoreTypedCell(); }

void CTableViewWindow::SetCaption(const std::string& caption) {
  SetFrameCaption(wxString::FromUTF8(caption));
}

unsigned CTableViewWindow::CommandOf(int windowId) {
  // Ids from 32768 on reach the window without their top bit; lower ids as they are.
  const unsigned candidates[] = {static_cast<unsigned>(windowId) | 0x8000u,
                                 static_cast<unsigned>(windowId)};
  for (unsigned id : candidates) {
    if (WxId(id) != windowId) continue;
    if (id == grid_commands::kPrint || id == grid_commands::kPrintPreview) return id;
    CommandState state;
    if (tableView->OnUpdateCommand(id, state)) return id;
  }
  return 0;
}

void CTableViewWindow::OnMenu(wxCommandEvent& event) {
  const unsigned id = CommandOf(event.GetId());
  bool ran = false;
  if (id == grid_commands::kPrint || id == grid_commands::kPrintPreview)
    // A print tells for itself what it could not read.
    ran = RunCommand(id);
  else if (id != 0 && !RunViewCommand(*this, event, [&] { ran = RunCommand(id); }))
    ran = true;  // it ended at a fault, told
  // The document's commands run outside the table's (the frame hands them on).
  if (!ran) event.Skip();
}

void CTableViewWindow::OnUpdateUI(wxUpdateUIEvent& event) {
  const unsigned id = CommandOf(event.GetId());
  if (id == 0 || !UpdateCommand(id, event)) event.Skip();
}

void CTableViewWindow::OnChoice(wxCommandEvent& event) {
  tableView->OnGroupListChoice(event.GetSelection());
}

}  // namespace galv::ui
