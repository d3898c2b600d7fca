/*
 * Connects the controls of a wx dialog to a CDialogForm, which keeps their state and makes the
 * decisions. A user event goes to the form through one of its User calls, and Sync then copies
 * back what the form changed, by way of Apply. Sync also carries out the form's requests for
 * focus, repaint and closing. Radio groups have to be registered before the dialog is initialised,
 * since Apply and FormId look them up.
 */
#include "dialogs/form_dialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/model/airway_form.h"
#include "dialogs/model/dialog_form.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

// The form's strings are UTF-8. FromUTF8 yields an empty string for bytes that are not valid
// UTF-8.
wxString ToWx(const std::string& text) { return wxString::FromUTF8(text); }
std::string FromWx(const wxString& text) { return text.utf8_string(); }

// The control id of a window named c<id> by its layout; 0 for any other window.
unsigned ControlIdOf(const wxWindow& window) {
  // A name such as c1363 gives 1363. The whole rest must be a number, so a name like cancel gives
  // 0.
  const wxString name = window.GetName();
  unsigned long id = 0;
  if (name.size() < 2 || name[0] != 'c' || !name.Mid(1).ToULong(&id)) return 0;
  return static_cast<unsigned>(id);
}

}  // namespace

CFormDialog::CFormDialog(wxWindow* parent, unsigned layoutId, CDialogForm& form)
    : CLayoutDialog(parent, layoutId), form_(form) {
  // With no layout loaded there are no controls to bind.
  if (!IsLoaded()) return;
  BindControls(this);
  Bind(wxEVT_BUTTON, &CFormDialog::OnOK, this, wxID_OK);
  CentreOnParent();
}

wxWindow* CFormDialog::Window(unsigned id) const {
  // The forms name OK and Cancel by their dialog ids 1 and 2.
  const int window = id == 1 ? wxID_OK : id == 2 ? wxID_CANCEL : WxId(id);
  // The result is null when the layout lacks the control, and the callers allow for that.
  return FindWindow(window);
}

void CFormDialog::AddRadioGroup(unsigned firstId, int count) {
  radioGroups_.push_back({firstId, count});
}

// Turns a radio button's id into its group's first id and its place there. With a group of 3 from
// 1370, id 1371 gives 1370 and index 1, while 1373 lies outside and comes back unchanged with
// index -1.
unsigned CFormDialog::FormId(unsigned id, int* index) const {
  for (const RadioGroup& group : radioGroups_) {
    if (id >= group.first && id < group.first + static_cast<unsigned>(group.count)) {
      if (index) *index = static_cast<int>(id - group.first);
      return group.first;
    }
  }
  if (index) *index = -1;
  return id;
}

void CFormDialog::AddTips(const std::vector<ControlTip>& tips) {
  if (tip_ == nullptr) {
    tip_ = new CXInfoTip;
    tip_->Create(this);
  }
  // Once a tip is registered, later calls add nothing, so a dialog passes all its tips in one
  // call.
  if (tip_->GetToolCount() > 0) return;
  for (const ControlTip& tip : tips) {
    if (wxWindow* control = Window(tip.controlId))
      tip_->AddTool(control, ToWx(LoadResString(tip.textId)));
  }
}

// ---- what the user does ------------------------------------------------------------------------

void CFormDialog::BindControls(wxWindow* parent) {
  for (wxWindow* child : parent->GetChildren()) {
    // The recursion comes before the id test, so controls inside unnamed panels are bound too.
    BindControls(child);
    const unsigned id = ControlIdOf(*child);
    if (id == 0) continue;
    if (auto* text = dynamic_cast<wxTextCtrl*>(child)) {
      text->Bind(wxEVT_TEXT, [this, id, text](wxCommandEvent&) {
        form_.UserText(id, FromWx(text->GetValue()));
        Sync();
      });
      text->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& event) {
        // The event must go on to the control, which does its own work on losing the focus.
        event.Skip();
        form_.UserLeave(id);
        Sync();
      });
    } else if (auto* check = dynamic_cast<wxCheckBox*>(child)) {
      check->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent& event) {
        form_.UserCheck(id, event.IsChecked());
        Sync();
      });
    } else if (auto* list = dynamic_cast<wxListBox*>(child)) {
      list->Bind(wxEVT_LISTBOX, [this, id](wxCommandEvent& event) {
        form_.UserSelect(id, event.GetSelection());
        Sync();
      });
      list->Bind(wxEVT_LISTBOX_DCLICK, [this, id](wxCommandEvent& event) {
        // The line is selected first, so that the form handles the double click with the right
        // selection.
        form_.UserSelect(id, event.GetSelection());
        form_.UserDoubleClick(id);
        Sync();
      });
    } else if (auto* choice = dynamic_cast<wxChoice*>(child)) {
      choice->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent& event) {
        form_.UserSelect(id, event.GetSelection());
        Sync();
      });
    } else if (auto* combo = dynamic_cast<wxComboBox*>(child)) {
      combo->Bind(wxEVT_COMBOBOX, [this, id](wxCommandEvent& event) {
        form_.UserSelect(id, event.GetSelection());
        Sync();
      });
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(child)) {
      radio->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) {
        int index = -1;
        // The form knows a group only by its first id, so the button's own id is translated.
        const unsigned group = FormId(id, &index);
        form_.UserSelect(group, index);
        Sync();
      });
    } else if (auto* button = dynamic_cast<wxButton*>(child)) {
      button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
        form_.UserClick(id);
        Sync();
      });
    }
  }
}

// The event is not skipped, so wx's own OK handling does not close the dialog when the form
// refuses. Sync runs in either case, to show what the form changed or where it wants the focus.
void CFormDialog::OnOK(wxCommandEvent&) {
  const bool accepted = form_.OnOK();
  Sync();
  if (accepted && IsModal()) EndModal(wxID_OK);
}

// wx calls this when the dialog is initialised for showing, so the form starts then and not in the
// constructor.
bool CFormDialog::TransferDataToWindow() {
  form_.Initialise();
  Sync();
  // The dialog fits what the form shows when it opens.
  if (GetSizer() != nullptr) GetSizer()->SetSizeHints(this);
  return true;
}

// ---- what the form says ------------------------------------------------------------------------

void CFormDialog::Apply(unsigned id) {
  // Has tells which properties the form has set; the others keep what the layout gave them.
  const ControlState& state = form_.State(id);
  // A radio group shows its selection on its buttons.
  for (const RadioGroup& group : radioGroups_) {
    if (group.first != id || !state.Has(ControlState::kSelection)) continue;
    for (int i = 0; i < group.count; ++i)
      if (auto* radio = dynamic_cast<wxRadioButton*>(Window(group.first + i)))
        radio->SetValue(i == state.selection);
  }
  // For a radio group this is the first button, so the shown and enabled states below reach that
  // button alone.
  wxWindow* window = Window(id);
  if (window == nullptr) return;
  if (auto* text = dynamic_cast<wxTextCtrl*>(window)) {
    // An equal text is not written again, which would move the caret while the user types.
    // ChangeValue sends no text event, so the write does not return to the form as typing.
    if (state.Has(ControlState::kText) && FromWx(text->GetValue()) != state.text)
      text->ChangeValue(ToWx(state.text));
    if (state.Has(ControlState::kReadOnly)) text->SetEditable(!state.readOnly);
    if (state.Has(ControlState::kMaxLength)) text->SetMaxLength(state.maxLength);
  } else if (auto* label = dynamic_cast<wxStaticText*>(window)) {
    if (state.Has(ControlState::kText) && FromWx(label->GetLabel()) != state.text)
      label->SetLabel(ToWx(state.text));
  } else if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
    if (state.Has(ControlState::kChecked)) check->SetValue(state.checked);
  } else if (auto* button = dynamic_cast<wxButton*>(window)) {
    if (state.Has(ControlState::kText) && FromWx(button->GetLabel()) != state.text)
      button->SetLabel(ToWx(state.text));
  }
  // The items come before the selection, because Set drops the current one. An index outside the
  // list, such as 3 among 3 items, clears the selection.
  if (auto* list = dynamic_cast<wxItemContainer*>(window)) {
    if (state.Has(ControlState::kItems)) {
      wxArrayString items;
      for (const std::string& item : state.items) items.Add(ToWx(item));
      if (list->GetStrings() != items) list->Set(items);
    }
    if (state.Has(ControlState::kSelection))
      list->SetSelection(state.selection >= 0 && state.selection < static_cast<int>(list->GetCount())
                             ? state.selection
                             : wxNOT_FOUND);
  }
  if (state.Has(ControlState::kShown)) window->Show(state.shown);
  if (state.Has(ControlState::kEnabled)) window->Enable(state.enabled);
}

void CFormDialog::Sync() {
  const std::vector<unsigned> changed = form_.ChangedSince(seen_);
  // The revision is noted before the controls are written, so a Sync nested in a write does not
  // apply the same changes again.
  seen_ = form_.Revision();
  for (unsigned id : changed) Apply(id);
  // An empty caption leaves the present title alone.
  if (!form_.Caption().empty()) SetTitle(ToWx(form_.Caption()));
  if (!changed.empty() && GetSizer() != nullptr) {
    // Controls shown again may need more room than the dialog has: it grows, never shrinks.
    const wxSize need = GetSizer()->CalcMin();
    const wxSize have = GetClientSize();
    // Each direction is taken by itself: a client area of 400 x 300 that needs 350 x 320 becomes
    // 400 x 320.
    if (need.x > have.x || need.y > have.y)
      SetClientSize(std::max(need.x, have.x), std::max(need.y, have.y));
    Layout();
  }
  // The focus follows the changes, since a control just enabled or shown could not have taken it
  // earlier.
  if (const auto focus = form_.TakeFocusRequest()) {
    if (wxWindow* window = Window(focus->id)) {
      window->SetFocus();
      if (auto* text = dynamic_cast<wxTextCtrl*>(window); text && focus->selectAll) {
        text->SelectAll();
        text->ShowPosition(0);
        // Once the window system has given the focus back (a message box had it), the text is
        // selected again: taking the focus may have moved the selection.
        CallAfter([text] { text->SelectAll(); });
      }
    }
  }
  if (form_.TakeRepaint()) OnRepaint();
  // Closing comes last, after the controls are up to date. EndModal is valid only for a modal
  // dialog; otherwise the result is taken and dropped.
  if (const auto result = form_.TakeEndResult(); result && IsModal()) EndModal(*result);
}

// Translates the wx ids of OK and Cancel into IDOK and IDCANCEL; a result the form chose itself
// passes through unchanged.
int SeamAnswer(int modalResult) {
  if (modalResult == wxID_OK) return IDOK;
  if (modalResult == wxID_CANCEL) return IDCANCEL;
  return modalResult;
}

}  // namespace galv
