#pragma once
// The controls of a window made from a layout (a dialog, or the form of a view) shown from a
// form (dialogs/dialog_form.h): every control c<id> under the window reports to the form
// what the user did (text typed, box ticked, entry or radio button chosen, list entry double
// clicked, button clicked, focus come or gone), and the window then shows again every control whose state the form
// changed: texts, list entries, selections, check marks, shown, enabled and read-only. A list
// box given new entries widens to its widest entry.
//
// Cases: tests/ui/record_dialogs_test.cpp, tests/ui/airway_dialogs_test.cpp,
// tests/ui/model_view_window_test.cpp.
#include <functional>
#include <optional>
#include <vector>

#include <wx/window.h>

#include "dialogs/dialog_form.h"

namespace galv {

class CFormControls {
 public:
  // afterReport runs after each report of the user's doing (the window shows the form's
  // changes there).
  CFormControls(wxWindow& root, CDialogForm& form, std::function<void()> afterReport);

  // Binds every control under the root; once, after the layout is loaded.
  void BindControls() { BindControls(&root_); }
  // The radio buttons firstId .. firstId + count - 1 are one control to the form: its selection
  // is the index of the button chosen.
  void AddRadioGroup(unsigned firstId, int count);
  // Focus reports reach the form once the window system is done moving the focus (a form that
  // answers the focus with a message box must not show it inside the focus change).
  void DeferFocusReports() { deferFocus_ = true; }

  // Shows every control the form changed since the last look; true when any changed.
  bool ShowChanges();
  // Gives the focus to the control the form asked for (its text selected when asked); answers
  // the request given, if any.
  std::optional<CDialogForm::FocusRequest> ApplyFocusRequest();
  // Selects the text of the request's control as the request says (all of it, or none with the
  // caret at its start; else leaves the toolkit's selection).
  void SelectAsRequested(const CDialogForm::FocusRequest& focus);
  // The window of a control id (1 OK, 2 Cancel), or null.
  wxWindow* Window(unsigned id) const;

 private:
  void BindControls(wxWindow* parent);
  void Apply(unsigned id);
  // The form id of a window's control id (a radio button's group), and the index in the group.
  unsigned FormId(unsigned id, int* index) const;
  void ReportFocus(unsigned id, bool entered);

  wxWindow& root_;
  CDialogForm& form_;
  std::function<void()> afterReport_;
  unsigned seen_ = 0;
  bool deferFocus_ = false;
  struct RadioGroup {
    unsigned first;
    int count;
  };
  std::vector<RadioGroup> radioGroups_;
};

}  // namespace galv
