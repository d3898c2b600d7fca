#pragma once
// The rules of a dialog without its window: what each control shows (text, items, selection,
// check mark, shown, enabled, read-only), how the dialog's members are exchanged with the
// controls and checked (whole numbers, decimal numbers, ranges, text lengths, each refusal with
// the message the user sees), and what each control's notification does. A dialog window
// (dialogs/ui/form_dialog.h) reports what the user did (UserText, UserCheck, UserSelect,
// UserClick, OK) and shows every control whose state changed since it last looked; the form
// never sees a window, so its rules are tested without one.
//
// The form's own updates of the controls raise no notifications: a handler that writes a value
// into an edit is never called back by that edit. While the user types into an edit, the form
// leaves that edit's text as the user typed it.
//
// Cases: tests/dialogs/small_forms_test.cpp (the exchange of numbers among them),
// tests/dialogs/branch_data_form_test.cpp, tests/dialogs/template_data_form_test.cpp.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace galv {

// What one control shows. `given` marks the properties the form set (the others stay as the
// layout has them).
struct ControlState {
  enum Property : unsigned {
    kText = 1u << 0,
    kItems = 1u << 1,
    kSelection = 1u << 2,
    kChecked = 1u << 3,
    kShown = 1u << 4,
    kEnabled = 1u << 5,
    kReadOnly = 1u << 6,
    kMaxLength = 1u << 7,
  };
  std::string text;
  std::vector<std::string> items;  // a list's or combo box's entries
  int selection = -1;              // the selected entry; the index of a radio group
  bool checked = false;
  bool shown = true;
  bool enabled = true;
  bool readOnly = false;
  int maxLength = 0;  // of an edit's text; 0: no limit
  unsigned given = 0;
  bool Has(Property property) const { return (given & property) != 0; }
};

class CDialogForm {
 public:
  virtual ~CDialogForm() = default;

  // ---- what the window shows ----------------------------------------------------------------
  // The state of a control (a control the form never touched: the default state).
  const ControlState& State(unsigned id) const;
  // The controls changed after revision `since`, and the current revision.
  std::vector<unsigned> ChangedSince(unsigned since) const;
  unsigned Revision() const { return revision_; }
  // The window's caption; empty: the layout's own.
  const std::string& Caption() const { return caption_; }
  // The control the focus should go to (and whether its whole text is selected, or none of it
  // with the caret at its start; else as the toolkit selects it on taking the focus); asked once.
  struct FocusRequest {
    unsigned id = 0;
    bool selectAll = false;
    bool nothingSelected = false;
  };
  std::optional<FocusRequest> TakeFocusRequest();
  // Whether the dialog should be redrawn (its picture changed); asked once.
  bool TakeRepaint();
  // A result other than OK and Cancel the dialog ends with (a button that closes it); asked
  // once.
  std::optional<int> TakeEndResult();

  // ---- what the user did --------------------------------------------------------------------
  // The user's text, check mark or selection is taken as the control's state, then the form's
  // notification handler runs.
  void UserText(unsigned id, const std::string& text);
  void UserCheck(unsigned id, bool checked);
  void UserSelect(unsigned id, int selection);
  void UserClick(unsigned id);
  // A double click on an entry of a list (the entry was selected first, by UserSelect).
  void UserDoubleClick(unsigned id) { OnDoubleClicked(id); }
  // The focus came to a control, or left it.
  void UserEnter(unsigned id) { OnSetFocus(id); }
  void UserLeave(unsigned id) { OnKillFocus(id); }
  // Sets the controls from the members (the dialog's initialisation).
  virtual void Initialise() { Exchange(false); }
  // OK: true when the dialog ends with OK (the members hold the entries).
  virtual bool OnOK() { return Exchange(true); }

  // ---- data exchange ------------------------------------------------------------------------
  // Moves the members into the controls (save false), or the controls into the members with
  // their checks (save true). A refused entry shows its message, asks the focus for its
  // control and answers false; the members read before it keep their new values.
  bool Exchange(bool save);
  // The control whose entry the last exchange refused; 0 when it took every entry.
  unsigned RefusedControl() const { return refused_; }

 protected:
  // The dialog's exchange: a run of Exchange* calls (their checks do nothing once one failed).
  virtual void DoDataExchange() {}
  // The notification handlers.
  virtual void OnTextChanged(unsigned id) {}
  virtual void OnClicked(unsigned id) {}
  virtual void OnSelectionChanged(unsigned id) {}
  virtual void OnSetFocus(unsigned id) {}
  virtual void OnKillFocus(unsigned id) {}
  virtual void OnDoubleClicked(unsigned id) {}

  // Exchange helpers: in saving, each reads its control into the member (a text that is no
  // number refuses); otherwise each writes the member into its control.
  bool Saving() const { return saving_; }
  bool Failed() const { return failed_; }
  void ExchangeInt(unsigned id, int& member);
  void ExchangeDouble(unsigned id, double& member);
  // The same shown with the decimals of its field (a printf format, blanks around the text
  // trimmed); a text read back as it was shown keeps the member's full value, so that opening
  // a dialog and pressing OK changes no stored value.
  void ExchangeDouble(unsigned id, double& member, const char* format);
  void ExchangeText(unsigned id, std::string& member, int maxLength = 0);
  void ExchangeCheck(unsigned id, int& member);
  void ExchangeSelection(unsigned id, int& member);
  // Range checks of a value just read (nothing while loading): refused with the message of
  // whole numbers (61714) or of decimal numbers (61715) and the two bounds.
  void CheckIntRange(unsigned id, int value, int minimum, int maximum);
  void CheckRange(unsigned id, double value, double minimum, double maximum);
  // A text read of at most maxLength characters (61716).
  void CheckTextLength(unsigned id, const std::string& text, int maxLength);
  // Refuses the exchange with a message of the dialog's own for a control.
  void Refuse(unsigned id, const std::string& message);
  // The same in a plain message box (OK alone, no icon).
  void RefusePlain(unsigned id, const std::string& message);

  // ---- the form's side of the controls ------------------------------------------------------
  void SetText(unsigned id, const std::string& text);
  void SetItems(unsigned id, const std::vector<std::string>& items);
  void SetSelection(unsigned id, int selection);
  void SetCheck(unsigned id, bool checked);
  void Show(unsigned id, bool shown);
  void Enable(unsigned id, bool enabled);
  void SetReadOnly(unsigned id, bool readOnly);
  void SetMaxLength(unsigned id, int maxLength);
  void SetCaption(const std::string& caption) { caption_ = caption; }
  const std::string& Text(unsigned id) const { return State(id).text; }
  int Selection(unsigned id) const { return State(id).selection; }
  bool Checked(unsigned id) const { return State(id).checked; }
  void RequestFocus(unsigned id, bool selectAll = false) { focus_ = FocusRequest{id, selectAll}; }
  // The focus goes to the control as a program gives it, selecting none of its text: the caret
  // stands at the text's start (the toolkit would select the whole text).
  void RequestFocusSelectingNothing(unsigned id) { focus_ = FocusRequest{id, false, true}; }
  void Repaint() { repaint_ = true; }
  void EndWith(int result) { endResult_ = result; }

 private:
  ControlState& Touch(unsigned id, ControlState::Property property);
  void RefuseWith(unsigned id, const std::string& message, unsigned boxType);

  struct Entry {
    ControlState state;
    unsigned revision = 0;
  };
  std::map<unsigned, Entry> controls_;
  unsigned revision_ = 0;
  std::string caption_;
  std::optional<FocusRequest> focus_;
  bool repaint_ = false;
  std::optional<int> endResult_;
  bool saving_ = false;
  bool failed_ = false;
  unsigned refused_ = 0;
  // The control whose text the user is changing: the form leaves its text as typed.
  unsigned userControl_ = 0;
  // The texts of the formatted decimal members as they were shown, by control.
  std::map<unsigned, std::string> shownNumbers_;
};

// A form over a copy of its dialog's data, which the caller takes back after OK (after Cancel
// the caller's data stays as it was).
template <class Data>
class CDataForm : public CDialogForm {
 public:
  explicit CDataForm(const Data& data) : m_(data) {}
  const Data& GetData() const { return m_; }

 protected:
  Data m_;
};

// A typed text as the exchange reads numbers: blanks around it allowed, the rest one whole
// number (or one finite decimal number, exponent allowed); empty when it is none.
std::optional<int> ParseWholeNumber(const std::string& text);
std::optional<double> ParseDecimalNumber(const std::string& text);
// A decimal member as the exchange writes it: the shortest of up to 15 significant digits.
std::string ExchangeNumberText(double value);

}  // namespace galv
