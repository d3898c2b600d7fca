/*
 * Opens a model in the running program and drives its dialogs by control id. OpenModel writes a
 * model file, has File Open load it and keeps the result in doc_, so Doc() works only after it.
 * Type, Tick and Choose record a test failure for a missing control and then do nothing.
 */
#include "tests/ui/editing_dialog_fixture.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "platform/resources/command_ids.h"

namespace galv::test {

CGalvwinDoc& EditingDialogTest::OpenModel(int units) {
  const std::filesystem::path path = dir_ / "dialogs.gmd";
  {
    // Scoped so that this document is destroyed before the program opens its file.
    CGalvwinDoc maker;
    EXPECT_TRUE(maker.NewModelForImport(units));
    EXPECT_TRUE(maker.OnSaveDocument(path));
  }
  Start();
  files_.openAnswers.push_back(path);
  Command(ID_FILE_OPEN);
  doc_ = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  EXPECT_NE(doc_, nullptr);
  return *doc_;
}

void EditingDialogTest::Type(wxDialog& dialog, unsigned id, const std::string& text) {
  // SetValue sends the text event itself; ChangeValue would not.
  if (auto* edit = Control<wxTextCtrl>(dialog, id)) edit->SetValue(wxString::FromUTF8(text));
}

std::string EditingDialogTest::TextOf(wxDialog& dialog, unsigned id) {
  // Looked up untyped, as the id may belong to a static text, whose label is then the answer.
  wxWindow* window = dialog.FindWindow(WxId(id));
  if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) return edit->GetValue().utf8_string();
  if (window != nullptr) return window->GetLabel().utf8_string();
  ADD_FAILURE() << "control " << id;
  return std::string();
}

void EditingDialogTest::Tick(wxDialog& dialog, unsigned id, bool checked) {
  auto* box = Control<wxCheckBox>(dialog, id);
  if (box == nullptr) return;
  box->SetValue(checked);
  // wxCheckBox::SetValue sends no event, so the dialog's handler runs only through this one.
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(checked ? 1 : 0);
  box->ProcessWindowEvent(event);
}

void EditingDialogTest::Choose(wxDialog& dialog, unsigned id, int selection) {
  auto* choice = Control<wxChoice>(dialog, id);
  if (choice == nullptr) return;
  ChooseInList(*choice, selection);
}

void EditingDialogTest::Click(wxDialog& dialog, unsigned id) {
  PressButton(dialog, id == 1 ? wxID_OK : id == 2 ? wxID_CANCEL : WxId(id));
}

void EditingDialogTest::Picture(wxDialog& dialog, const std::string& name) {
  // The toolkit animates a check box that changed for a moment: the picture waits it out.
  galv::test::Pump(300);
  dialog.Update();
  SaveSnapshot(&dialog, name);
}

}  // namespace galv::test
