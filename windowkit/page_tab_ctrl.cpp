/*
 * Shows one list of controls at a time, chosen by the selected tab. The user's change arrives
 * through OnPageChanged and the program's through SetCurSel; both end in SwitchPages, which hides
 * the controls of currentPage_ and shows those of the new selection. Insert the tabs first, then
 * register the controls, then call SetCurSel.
 */
#include "windowkit/page_tab_ctrl.h"

#include <algorithm>

#include <wx/panel.h>

namespace galv {

CSTabCtrl::CSTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
    : wxNotebook(parent, id, position, size) {
  Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CSTabCtrl::OnPageChanged, this);
}

int CSTabCtrl::InsertItem(int index, const wxString& text) {
  // The pages stay empty: the dialog's own controls are what the tabs switch.
  auto* page = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(0, 0));
  const int at = std::clamp(index, 0, GetItemCount());
  InsertPage(static_cast<size_t>(at), page, text, false);
  return at;
}

bool CSTabCtrl::AddControlToTab(wxWindow* control, int page) {
  if (!control || page >= GetItemCount()) return false;
  // Keyed by tab number, which a later InsertItem in front of it does not shift.
  pages_[page].push_back(control);
  control->Hide();
  return true;
}

int CSTabCtrl::SetCurSel(int tab) {
  const int previous = GetSelection();
  // ChangeSelection sends no page event, so the switch is made directly below; an index out of
  // range keeps the selection and shows its page again.
  if (tab >= 0 && tab < GetItemCount()) ChangeSelection(static_cast<size_t>(tab));
  SwitchPages();
  return previous;
}

void CSTabCtrl::SwitchPages() {
  const int selected = GetSelection();
  // Hiding comes first, so a control registered with both pages ends up shown.
  if (auto old = pages_.find(currentPage_); old != pages_.end())
    for (wxWindow* control : old->second) control->Hide();
  if (auto now = pages_.find(selected); now != pages_.end())
    for (wxWindow* control : now->second) control->Show();
  currentPage_ = selected;
  if (GetParent()) GetParent()->Layout();
}

void CSTabCtrl::OnPageChanged(wxBookCtrlEvent& event) {
  SwitchPages();
  // The owner hears of the change as well.
  event.Skip();
}

bool CSTabCtrl::Enable(bool enable) {
  const bool changed = wxNotebook::Enable(enable);
  // Includes the pages now hidden, so that their controls already match the tabs when they are
  // shown.
  for (int page = 0; page < GetItemCount(); ++page)
    if (auto controls = pages_.find(page); controls != pages_.end())
      for (wxWindow* control : controls->second) control->Enable(enable);
  return changed;
}

}  // namespace galv
