#pragma once
// The tests of the editing dialogs in a window: the program started, a model file opened by
// File Open, and helpers that drive a dialog's controls by their ids as a user does (typing
// fires the control's change notification, a click its button event).
#include <string>

#include <wx/dialog.h>

#include "windowkit/wx_ids.h"
#include "document/galvwin_doc.h"
#include "tests/ui/shell_fixture.h"

class wxTextCtrl;

namespace galv::test {

class EditingDialogTest : public ShellTest {
 protected:
  // Starts the program and opens a new model of the units (1 metric, 0 imperial).
  CGalvwinDoc& OpenModel(int units);
  CGalvwinDoc& Doc() { return *doc_; }

  // The control with that id in the dialog, of type T; fails the test when there is none.
  template <class T>
  static T* Control(wxDialog& dialog, unsigned id) {
    T* control = dynamic_cast<T*>(dialog.FindWindow(WxId(id)));
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
  }
  // Types a text into an edit (its change notification runs).
  static void Type(wxDialog& dialog, unsigned id, const std::string& text);
  static std::string TextOf(wxDialog& dialog, unsigned id);
  static void Tick(wxDialog& dialog, unsigned id, bool checked);
  static void Choose(wxDialog& dialog, unsigned id, int selection);
  static void Click(wxDialog& dialog, unsigned id);
  // Saves a picture of the dialog as it now shows.
  static void Picture(wxDialog& dialog, const std::string& name);

 private:
  CGalvwinDoc* doc_ = nullptr;
};

}  // namespace galv::test
