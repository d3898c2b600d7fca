#include "dialogs/ui/form_dialog.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/textentry.h>

#include "dialogs/airway_form.h"
#include "dialogs/dialog_form.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "windowkit/wx_text.h"

namespace galv {

CFormDialog::CFormDialog(wxWindow* parent, unsigned layoutId, CDialogForm& form)
    : CLayoutDialog(parent, layoutId), form_(form), controls_(*this, form, [this] { Sync(); }) {
  if (!IsLoaded()) return;
  controls_.BindControls();
  Bind(wxEVT_BUTTON, &CFormDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_SHOW, &CFormDialog::OnShow, this);
  Bind(wxEVT_CHILD_FOCUS, &CFormDialog::OnChildFocus, this);
  CentreOnParent();
}

// The field that has the focus when the dialog opens shows its text selected, so that what the
// user types replaces it: once the dialog shows (the field the focus goes to, which the window
// system may give only later), and again when the first focus arrives (the window system has
// placed the cursor by then). A form that put the focus somewhere itself as it opened selects
// what it asked for there, and nothing else.
void CFormDialog::OnShow(wxShowEvent& event) {
  event.Skip();
  if (event.IsShown()) CallAfter([this] { SelectOpeningText(FindFocus()); });
}

void CFormDialog::OnChildFocus(wxChildFocusEvent& event) {
  event.Skip();
  if (firstFocusTaken_) return;
  firstFocusTaken_ = true;
  CallAfter([this] { SelectOpeningText(FindFocus()); });
}

void CFormDialog::SelectOpeningText(wxWindow* focus) {
  if (openingFocus_ && focus != nullptr && focus == Window(openingFocus_->id)) {
    controls_.SelectAsRequested(*openingFocus_);
    return;
  }
  // Without a focus yet, the field the form chose takes it later: no other field is selected.
  if (focus == nullptr || !IsDescendant(focus)) {
    if (openingFocus_) return;
    focus = FirstTextField(this);
  }
  if (auto* entry = dynamic_cast<wxTextEntry*>(focus); entry && entry->IsEditable())
    entry->SelectAll();
}

wxWindow* CFormDialog::FirstTextField(wxWindow* parent) {
  for (wxWindow* child : parent->GetChildren()) {
    if (!child->IsShown() || !child->IsEnabled()) continue;
    if (dynamic_cast<wxTextEntry*>(child) != nullptr) return child;
    if (wxWindow* inner = FirstTextField(child)) return inner;
  }
  return nullptr;
}

wxWindow* CFormDialog::Window(unsigned id) const { return controls_.Window(id); }

void CFormDialog::AddRadioGroup(unsigned firstId, int count) {
  controls_.AddRadioGroup(firstId, count);
}

void CFormDialog::AddTips(const std::vector<ControlTip>& tips) {
  if (tip_ == nullptr) {
    tip_ = new CXInfoTip;
    tip_->Create(this);
  }
  if (tip_->GetToolCount() > 0) return;
  for (const ControlTip& tip : tips) {
    if (wxWindow* control = Window(tip.controlId))
      tip_->AddTool(control, ToWx(LoadResString(tip.textId)));
  }
}

void CFormDialog::OnOK(wxCommandEvent&) {
  const bool accepted = form_.OnOK();
  Sync();
  if (accepted && IsModal()) EndModal(wxID_OK);
}

bool CFormDialog::TransferDataToWindow() {
  form_.Initialise();
  initialising_ = true;
  Sync();
  initialising_ = false;
  // The dialog fits what the form shows when it opens.
  if (GetSizer() != nullptr) GetSizer()->SetSizeHints(this);
  return true;
}

// ---- what the form says ------------------------------------------------------------------------

void CFormDialog::Sync() {
  const bool changed = controls_.ShowChanges();
  if (!form_.Caption().empty()) SetTitle(ToWx(form_.Caption()));
  if (changed && GetSizer() != nullptr) {
    // Controls shown again may need more room than the dialog has: it grows, never shrinks.
    const wxSize need = GetSizer()->CalcMin();
    const wxSize have = GetClientSize();
    if (need.x > have.x || need.y > have.y)
      SetClientSize(std::max(need.x, have.x), std::max(need.y, have.y));
    Layout();
  }
  const auto focus = controls_.ApplyFocusRequest();
  // Where the form put the focus as it was initialised is where the dialog opens.
  if (focus && initialising_) openingFocus_ = focus;
  if (form_.TakeRepaint()) OnRepaint();
  if (const auto result = form_.TakeEndResult(); result && IsModal()) EndModal(*result);
}

int SeamAnswer(int modalResult) {
  if (modalResult == wxID_OK) return IDOK;
  if (modalResult == wxID_CANCEL) return IDCANCEL;
  return modalResult;
}

}  // namespace galv
