#pragma once
// A dialog window over a form (dialogs/dialog_form.h): the layout from the resource
// module, every control c<id> of it reporting to the form what the user did (text typed, box
// ticked, entry or radio button chosen, button clicked, focus left), and after each report the
// controls whose state the form changed shown again: texts, list entries, selections, check
// marks, shown, enabled and read-only. OK asks the form; a refused entry keeps the dialog open
// with the focus where the form asked for it. The field that has the focus when the dialog opens
// shows its text selected, unless the form gave the focus itself as it was initialised: its
// field then shows what the form asked for (all of its text selected, or none). Balloon tips come from the form's table.
//
// Cases: tests/ui/record_dialogs_test.cpp, tests/ui/airway_dialogs_test.cpp,
// tests/ui/transit_time_dialogs_test.cpp.
#include <map>
#include <optional>
#include <vector>

#include "windowkit/info_tip.h"
#include "windowkit/layout_dialog.h"
#include "windowkit/wx_dialog_host.h"
#include "dialogs/ui/form_controls.h"

namespace galv {

class CDialogForm;
struct ControlTip;

class CFormDialog : public CLayoutDialog {
 public:
  CFormDialog(wxWindow* parent, unsigned layoutId, CDialogForm& form);

  // The radio buttons firstId .. firstId + count - 1 are one control to the form: its selection
  // is the index of the button chosen. Declared before the dialog is shown.
  void AddRadioGroup(unsigned firstId, int count);
  // Registers the tips of the controls the dialog has (text: the resource string).
  void AddTips(const std::vector<ControlTip>& tips);
  // Focus reports reach the form once the focus has moved (a form that answers a field left
  // with a message).
  void DeferFocusReports() { controls_.DeferFocusReports(); }

  // Initialises the form and shows what it says.
  bool TransferDataToWindow() override;
  // The form's members are its own: nothing to take from the window here.
  bool TransferDataFromWindow() override { return true; }

  CDialogForm& Form() { return form_; }
  CXInfoTip* Tip() { return tip_; }

 protected:
  // Shows every control the form changed since the last look, then its requests (focus,
  // redraw, an end of the dialog).
  void Sync();
  // The form asked for a redraw; the base refreshes the dialog.
  virtual void OnRepaint() { Refresh(); }
  // The window of a control id (1 OK, 2 Cancel), or null.
  wxWindow* Window(unsigned id) const;

 private:
  void OnOK(wxCommandEvent& event);
  void OnShow(wxShowEvent& event);
  void OnChildFocus(wxChildFocusEvent& event);
  // Selects the text of the field with the focus, or without one of the first text field; a
  // form that gave the focus itself as it opened selects as it asked.
  void SelectOpeningText(wxWindow* focus);
  static wxWindow* FirstTextField(wxWindow* parent);

  CDialogForm& form_;
  CFormControls controls_;
  CXInfoTip* tip_ = nullptr;
  bool firstFocusTaken_ = false;
  // Where the form put the focus as it was initialised, if it did.
  std::optional<CDialogForm::FocusRequest> openingFocus_;
  bool initialising_ = false;
};

// A form dialog that holds its form: the form is built from the caller's data (a copy) and
// hands it back through GetData() after OK.
template <class FormType>
struct FormHolder {
  template <class Data>
  explicit FormHolder(const Data& data) : form(data) {}
  FormType form;
};

template <class FormType>
class CFormDialogOf : private FormHolder<FormType>, public CFormDialog {
 public:
  template <class Data>
  CFormDialogOf(wxWindow* parent, unsigned layoutId, const Data& data)
      : FormHolder<FormType>(data), CFormDialog(parent, layoutId, this->form) {}
  FormType& TheForm() { return this->form; }
};

// The dialog seam's answer for a modal result: IDOK, IDCANCEL, or a result of the dialog's own
// (a record deleted).
int SeamAnswer(int modalResult);

// Shows a form dialog modally; after OK data takes the form's data.
template <class Dialog, class Data>
int RunFormDialogWindow(Dialog& dialog, Data& data) {
  if (!dialog.IsLoaded()) return SeamAnswer(wxID_CANCEL);
  const int result = dialog.ShowModal();
  if (result == wxID_OK) data = dialog.TheForm().GetData();
  return SeamAnswer(result);
}

// The same for a dialog of the form's own layout (setup: radio groups and the like).
template <class FormType, class Data>
int RunFormDialog(wxWindow* parent, unsigned layoutId, Data& data,
                  void (*setup)(CFormDialog&) = nullptr) {
  CFormDialogOf<FormType> dialog(parent, layoutId, data);
  if (setup && dialog.IsLoaded()) setup(dialog);
  return RunFormDialogWindow(dialog, data);
}

// Registers a form dialog (layout id = dialog id) whose form takes the seam's data as it is.
template <class FormType, class Data>
void RegisterForm(CWxDialogHost& host, unsigned dialogId, void (*setup)(CFormDialog&) = nullptr) {
  host.Register<Data>(dialogId, [dialogId, setup](wxWindow* parent, Data& data) {
    return RunFormDialog<FormType>(parent, dialogId, data, setup);
  });
}

}  // namespace galv
