#include "dialogs/ui/form_controls.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "windowkit/focus_text.h"
#include "windowkit/layout_dialog.h"
#include "windowkit/wx_ids.h"
#include "dialogs/dialog_form.h"
#include "windowkit/wx_text.h"

namespace galv {

namespace {

// The control id of a window named c<id> by its layout; 0 for any other window.
unsigned ControlIdOf(const wxWindow& window) {
  const wxString name = window.GetName();
  unsigned long id = 0;
  if (name.size() < 2 || name[0] != 'c' || !name.Mid(1).ToULong(&id)) return 0;
  return static_cast<unsigned>(id);
}

// A list box takes the width of its widest entry, up to most of the screen: its layout gives it
// a width for a few short entries, and what runs past that width is not shown.
void WidenToEntries(wxListBox& list) {
  list.InvalidateBestSize();
  const int widest =
      std::min(list.GetBestSize().x, wxSystemSettings::GetMetric(wxSYS_SCREEN_X) * 3 / 4);
  const wxSize least = list.GetMinSize();
  if (widest > least.x) list.SetMinSize(wxSize(widest, least.y));
}

}  // namespace

CFormControls::CFormControls(wxWindow& root, CDialogForm& form, std::function<void()> afterReport)
    : root_(root), form_(form), afterReport_(std::move(afterReport)) {}

void CFormControls::AddRadioGroup(unsigned firstId, int count) {
  radioGroups_.push_back({firstId, count});
}

unsigned CFormControls::FormId(unsigned id, int* index) const {
  for (const RadioGroup& group : radioGroups_) {
    if (id >= group.first && id < group.first + static_cast<unsigned>(group.count)) {
      if (index) *index = static_cast<int>(id - group.first);
      return group.first;
    }
  }
  if (index) *index = -1;
  return id;
}

wxWindow* CFormControls::Window(unsigned id) const {
  // The forms name OK and Cancel by their dialog ids 1 and 2.
  const int window = id == 1 ? wxID_OK : id == 2 ? wxID_CANCEL : WxId(id);
  return root_.FindWindow(window);
}

// ---- what the user does ------------------------------------------------------------------------

void CFormControls::ReportFocus(unsigned id, bool entered) {
  auto report = [this, id, entered] {
    if (entered)
      form_.UserEnter(id);
    else
      form_.UserLeave(id);
    afterReport_();
  };
  if (deferFocus_)
    root_.CallAfter(report);
  else
    report();
}

void CFormControls::BindControls(wxWindow* parent) {
  for (wxWindow* child : parent->GetChildren()) {
    BindControls(child);
    const unsigned id = ControlIdOf(*child);
    if (id == 0) continue;
    if (auto* text = dynamic_cast<wxTextCtrl*>(child)) {
      text->Bind(wxEVT_TEXT, [this, id, text](wxCommandEvent&) {
        form_.UserText(id, FromWx(text->GetValue()));
        afterReport_();
      });
      text->Bind(wxEVT_SET_FOCUS, [this, id](wxFocusEvent& event) {
        event.Skip();
        ReportFocus(id, true);
      });
      text->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& event) {
        event.Skip();
        ReportFocus(id, false);
      });
    } else if (auto* check = dynamic_cast<wxCheckBox*>(child)) {
      check->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent& event) {
        form_.UserCheck(id, event.IsChecked());
        afterReport_();
      });
    } else if (auto* list = dynamic_cast<wxListBox*>(child)) {
      list->Bind(wxEVT_LISTBOX, [this, id](wxCommandEvent& event) {
        form_.UserSelect(id, event.GetSelection());
        afterReport_();
      });
      list->Bind(wxEVT_LISTBOX_DCLICK, [this, id](wxCommandEvent& event) {
        form_.UserSelect(id, event.GetSelection());
        form_.UserDoubleClick(id);
        afterReport_();
      });
    } else if (auto* choice = dynamic_cast<wxChoice*>(child)) {
      choice->Bind(wxEVT_CHOICE, [this, id](wxCommandEvent& event) {
        form_.UserSelect(id, event.GetSelection());
        afterReport_();
      });
    } else if (auto* combo = dynamic_cast<wxComboBox*>(child)) {
      combo->Bind(wxEVT_COMBOBOX, [this, id](wxCommandEvent& event) {
        form_.UserSelect(id, event.GetSelection());
        afterReport_();
      });
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(child)) {
      radio->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) {
        int index = -1;
        const unsigned group = FormId(id, &index);
        form_.UserSelect(group, index);
        afterReport_();
      });
    } else if (auto* button = dynamic_cast<wxButton*>(child)) {
      button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
        form_.UserClick(id);
        afterReport_();
      });
    }
  }
}

// ---- what the form says ------------------------------------------------------------------------

void CFormControls::Apply(unsigned id) {
  const ControlState& state = form_.State(id);
  // A radio group shows its selection on its buttons.
  for (const RadioGroup& group : radioGroups_) {
    if (group.first != id || !state.Has(ControlState::kSelection)) continue;
    for (int i = 0; i < group.count; ++i)
      if (auto* radio = dynamic_cast<wxRadioButton*>(Window(group.first + i)))
        radio->SetValue(i == state.selection);
  }
  wxWindow* window = Window(id);
  if (window == nullptr) return;
  if (auto* text = dynamic_cast<wxTextCtrl*>(window)) {
    if (state.Has(ControlState::kText) && FromWx(text->GetValue()) != state.text)
      text->ChangeValue(ToWx(state.text));
    if (state.Has(ControlState::kReadOnly)) text->SetEditable(!state.readOnly);
    if (state.Has(ControlState::kMaxLength)) text->SetMaxLength(state.maxLength);
  } else if (auto* label = dynamic_cast<wxStaticText*>(window)) {
    if (state.Has(ControlState::kText) && FromWx(label->GetLabel()) != state.text)
      SetLabelText(*label, ToWx(state.text));
  } else if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
    if (state.Has(ControlState::kChecked)) check->SetValue(state.checked);
  } else if (auto* button = dynamic_cast<wxButton*>(window)) {
    if (state.Has(ControlState::kText) && FromWx(button->GetLabel()) != state.text)
      button->SetLabel(ToWx(state.text));
  }
  if (auto* list = dynamic_cast<wxItemContainer*>(window)) {
    if (state.Has(ControlState::kItems)) {
      wxArrayString items;
      for (const std::string& item : state.items) items.Add(ToWx(item));
      if (list->GetStrings() != items) {
        list->Set(items);
        if (auto* box = dynamic_cast<wxListBox*>(window)) WidenToEntries(*box);
      }
    }
    if (state.Has(ControlState::kSelection))
      list->SetSelection(state.selection >= 0 &&
                                 state.selection < static_cast<int>(list->GetCount())
                             ? state.selection
                             : wxNOT_FOUND);
  }
  if (state.Has(ControlState::kShown)) window->Show(state.shown);
  if (state.Has(ControlState::kEnabled)) window->Enable(state.enabled);
}

bool CFormControls::ShowChanges() {
  const std::vector<unsigned> changed = form_.ChangedSince(seen_);
  seen_ = form_.Revision();
  for (unsigned id : changed) Apply(id);
  return !changed.empty();
}

std::optional<CDialogForm::FocusRequest> CFormControls::ApplyFocusRequest() {
  const auto focus = form_.TakeFocusRequest();
  if (!focus) return std::nullopt;
  wxWindow* window = Window(focus->id);
  if (window == nullptr) return std::nullopt;
  auto* text = dynamic_cast<wxTextCtrl*>(window);
  if (text != nullptr && focus->nothingSelected)
    FocusSelectingNothing(*text);
  else
    window->SetFocus();
  if (text != nullptr && focus->selectAll) {
    text->SelectAll();
    text->ShowPosition(0);
    // Once the window system has given the focus back (a message box had it), the text is
    // selected again: taking the focus (and showing the text's start) may have moved the
    // selection.
    text->CallAfter([this, request = *focus] { SelectAsRequested(request); });
  }
  return focus;
}

void CFormControls::SelectAsRequested(const CDialogForm::FocusRequest& focus) {
  auto* text = dynamic_cast<wxTextCtrl*>(Window(focus.id));
  if (text == nullptr) return;
  if (focus.selectAll) {
    text->SelectAll();
  } else if (focus.nothingSelected) {
    SelectNothing(*text);
  }
}

}  // namespace galv
