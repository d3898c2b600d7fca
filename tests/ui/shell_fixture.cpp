#include "tests/ui/shell_fixture.h"

#include <cstdlib>
#include <map>

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/main_frame.h"
#include "app/wx_host.h"
#include "document/galvwin_doc.h"
#include "document/settings_names.h"
#include "windowkit/wx_ids.h"
#include "platform/resources/command_ids.h"
#include "tests/support/linked_resources.h"
#include "tests/support/model_files.h"
#include "tests/ui/test_display.h"

namespace galv::test {

bool ScriptedFileDialogs::AskOpenPath(std::filesystem::path& path) {
  ++openAsked;
  if (openAnswers.empty()) {
    if (!cancelUnscripted) ADD_FAILURE() << "an open dialog without a scripted answer";
    return false;
  }
  const std::filesystem::path answer = openAnswers.front();
  openAnswers.pop_front();
  if (answer.empty()) return false;
  path = answer;
  return true;
}

bool ScriptedFileDialogs::AskSavePath(std::filesystem::path& path, const std::string& filter,
                                      const std::string& extension) {
  saveFilters.push_back(filter + " " + extension);
  ++saveAsked;
  if (saveAnswers.empty()) {
    if (!cancelUnscripted) ADD_FAILURE() << "a save dialog without a scripted answer";
    return false;
  }
  const std::filesystem::path answer = saveAnswers.front();
  saveAnswers.pop_front();
  if (answer.empty()) return false;
  path = WithDefaultExtension(answer, extension);
  return true;
}

bool ScriptedFileDialogs::AskFilePath(const FilePrompt& prompt, std::filesystem::path& path) {
  picks.push_back(prompt);
  ++pickAsked;
  if (pickAnswers.empty()) {
    if (!cancelUnscripted)
      ADD_FAILURE() << "a file picker (" << prompt.title << ") without a scripted answer";
    return false;
  }
  const std::filesystem::path answer = pickAnswers.front();
  pickAnswers.pop_front();
  if (answer.empty()) return false;
  path = answer;
  return true;
}

namespace {

// The scripted answers of the modal dialogs, shared with the watching timer.
struct DialogScript {
  std::function<void(wxDialog&)> handler;
  std::string pictureName;
};
std::deque<DialogScript> g_dialogScript;
std::vector<ShownDialog>* g_shownDialogs = nullptr;
bool g_closeUnscripted = false;
// How a dialog without a scripted answer is answered instead, when set.
std::function<void(wxDialog&)> g_unscriptedAnswer;

// Closes a dialog as a user who does not want it does: Cancel, No, or else its only button.
void CloseAsUnwanted(wxDialog& dialog) {
  for (int id : {wxID_CANCEL, wxID_NO, wxID_CLOSE, wxID_OK})
    if (dialog.FindWindow(id) != nullptr) {
      PressButton(dialog, id);
      return;
    }
  dialog.EndModal(wxID_CANCEL);
}

// Looks for a modal dialog every 50 ms and answers it from the script.
class DialogWatch : public wxTimer {
 public:
  void Notify() override {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      // A dialog answered is marked by its name: a later one may reuse its address.
      if (!dialog || !dialog->IsModal() || !dialog->IsShown() || dialog->GetName() == kAnswered)
        continue;
      // Answered on the third look, once the window system has drawn it.
      if (++looks_[dialog] < 3) return;
      looks_.erase(dialog);
      dialog->SetName(kAnswered);
      Answer(*dialog);
      return;
    }
  }

 private:
  void Answer(wxDialog& dialog) {
    ShownDialog shown{dialog.GetTitle().utf8_string(), ""};
    // A message box's text as the program gave it (the box breaks it into lines).
    if (auto* box = dynamic_cast<ui::CMessageBoxDialog*>(&dialog))
      shown.message = box->GetText().utf8_string();
    else if (auto* message = dynamic_cast<wxMessageDialogBase*>(&dialog))
      shown.message = message->GetMessage().utf8_string();
    if (g_shownDialogs) g_shownDialogs->push_back(shown);
    if (g_dialogScript.empty()) {
      if (g_unscriptedAnswer) {
        g_unscriptedAnswer(dialog);
        return;
      }
      if (g_closeUnscripted) {
        CloseAsUnwanted(dialog);
        return;
      }
      ADD_FAILURE() << "an unexpected modal dialog: " << shown.title << ": " << shown.message;
      dialog.EndModal(wxID_CANCEL);
      return;
    }
    DialogScript script = g_dialogScript.front();
    g_dialogScript.pop_front();
    if (!script.pictureName.empty()) SaveSnapshot(&dialog, script.pictureName);
    script.handler(dialog);
  }
  static constexpr const char* kAnswered = "answered by the test";
  std::map<wxDialog*, int> looks_;
};
DialogWatch* g_watch = nullptr;

void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& cond,
                  const wxString& message) {
  ADD_FAILURE() << "wx assertion at " << file << ":" << line << " in " << function << ": " << cond
                << " " << message;
}

}  // namespace

// The parameters as the C runtime hands them over; kept alive while the application runs.
struct ShellTest::Arguments {
  explicit Arguments(const std::vector<std::string>& parameters) {
    texts.push_back("galvwin");
    texts.insert(texts.end(), parameters.begin(), parameters.end());
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    argc = static_cast<int>(texts.size());
  }
  std::vector<std::string> texts;
  std::vector<char*> pointers;
  int argc;
};

ShellTest::ShellTest() = default;
ShellTest::~ShellTest() = default;

void ShellTest::SetUp() {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  OldConfigHome_ = old ? old : "";
  setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  g_shownDialogs = &shownDialogs;
}

void ShellTest::TearDown() {
  if (started_) Stop();
  g_dialogScript.clear();
  g_shownDialogs = nullptr;
  g_closeUnscripted = false;
  g_unscriptedAnswer = nullptr;
  if (OldConfigHome_.empty())
    unsetenv("XDG_CONFIG_HOME");
  else
    setenv("XDG_CONFIG_HOME", OldConfigHome_.c_str(), 1);
}

namespace {
// An application whose start-up failures are recorded, and shown only when asked.
class RecordingApp : public CGalvwinApp {
 public:
  std::string failure;
  bool show = false;

 protected:
  void ReportStartupFailure(const std::string& text) override {
    failure = text;
    if (show) CGalvwinApp::ReportStartupFailure(text);
  }
};

}  // namespace

bool ShellTest::StartApp(CGalvwinApp* app, Arguments& arguments) {
  UseTestDisplay();
  wxApp::SetInstance(app);
  if (!wxEntryStart(arguments.argc, arguments.pointers.data())) return false;
  // A log window is modal and would hang the test; an assertion fails it.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxSetAssertHandler(&FailOnAssert);
  app->SetFileDialogs(&files_);
  // Dialogs may open during the start-up already.
  delete g_watch;
  g_watch = new DialogWatch;
  g_watch->Start(50);
  return app->CallOnInit();
}

namespace {
// Tests of single windows share a plain application object; the program needs its own. (The
// application object registers itself when it is made: end the plain one before.)
void EndPlainApp() {
  if (!wxTheApp) return;
  wxTheApp->OnExit();
  wxEntryCleanup();
}
}  // namespace

CGalvwinApp& ShellTest::Start(const std::vector<std::string>& parameters) {
  EndPlainApp();
  arguments_ = std::make_unique<Arguments>(parameters);
  started_ = true;
  EXPECT_TRUE(StartApp(new CGalvwinApp, *arguments_));
  Pump();
  return TheApp();
}

std::string ShellTest::StartFailing(const std::vector<std::string>& parameters,
                                    const std::filesystem::path& modulePath, bool showFailure) {
  EndPlainApp();
  arguments_ = std::make_unique<Arguments>(parameters);
  Arguments& arguments = *arguments_;
  auto* app = new RecordingApp;
  app->show = showFailure;
  app->SetResourceModulePath(modulePath);
  EXPECT_FALSE(StartApp(app, arguments));
  const std::string failure = app->failure;
  app->OnExit();
  StopDialogWatch();
  wxEntryCleanup();
  InstallLinkedResourceModule();
  return failure;
}

void ShellTest::StopDialogWatch() {
  if (g_watch) g_watch->Stop();
  delete g_watch;
  g_watch = nullptr;
}

void ShellTest::Stop() {
  if (!started_) return;
  started_ = false;
  if (CMainFrame* frame = TheApp().GetMainFrame(); frame && !frame->IsBeingDeleted())
    frame->Close(true);
  for (int i = 0; i < 5 && !wxTopLevelWindows.empty(); ++i) Pump();
  EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u) << "a window stayed open";
  StopDialogWatch();
  TheApp().OnExit();
  wxEntryCleanup();
  // The application freed the module it loaded; the tests go on with the linked one.
  InstallLinkedResourceModule();
  EXPECT_TRUE(g_dialogScript.empty()) << g_dialogScript.size() << " scripted dialogs not shown";
}

void ShellTest::Pump() { Settle(); }

void ShellTest::WatchDialogs(bool on) {
  if (g_watch == nullptr) return;
  if (on)
    g_watch->Start(50);
  else
    g_watch->Stop();
}

CMainFrame& ShellTest::Frame() { return *TheApp().GetMainFrame(); }

namespace {

// The bars whose buttons a user can press while they are shown.
constexpr unsigned kButtonBars[] = {IDR_MAINFRAME,
                                    IDR_SCHEMATIC_LEVELBAR,
                                    IDR_SCHEMATIC_TOOLBAR,
                                    IDR_FILTERBAR,
                                    CMainFrame::kBranchResultsFilterBar,
                                    IDR_VISUAL_LEVELBAR,
                                    IDR_SCHEMATIC_TOOLBAR2,
                                    IDR_VISUAL_TOOLBAR};

// Whether the top-level menu that holds the menu is enabled.
bool TopMenuEnabled(wxMenuBar& bar, wxMenu* menu) {
  while (menu != nullptr && menu->GetParent() != nullptr) menu = menu->GetParent();
  for (size_t i = 0; i < bar.GetMenuCount(); ++i)
    if (bar.GetMenu(i) == menu) return bar.IsEnabledTop(i);
  return false;
}

}  // namespace

bool ShellTest::ChooseAsUser(unsigned commandId, std::string& refusal) {
  CMainFrame* main = TheApp().GetMainFrame();
  if (main == nullptr) {
    refusal = "there is no main frame";
    return false;
  }
  const int id = WxId(commandId);
  // 1. An item of the menu bar, in the state the idle pass gives it when the menu opens.
  wxFrame& frame = MenuFrame();
  frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
  wxMenu* menu = nullptr;
  wxMenuItem* item = frame.GetMenuBar() ? frame.GetMenuBar()->FindItem(id, &menu) : nullptr;
  if (item != nullptr) {
    const std::string label = item->GetItemLabelText().utf8_string();
    if (!item->IsEnabled() || !TopMenuEnabled(*frame.GetMenuBar(), menu)) {
      refusal = "its menu item \"" + label + "\" is disabled";
      return false;
    }
    // A check item changes its mark as it is chosen, and tells its handler the new state.
    int checked = -1;
    if (item->IsCheckable()) {
      item->Check(!item->IsChecked());
      checked = item->IsChecked() ? 1 : 0;
    }
    if (!menu->SendEvent(id, checked)) {
      refusal = "its menu item \"" + label + "\" reaches no handler";
      return false;
    }
    return true;
  }
  // 2. A button of a tool bar shown.
  for (unsigned barId : kButtonBars) {
    auto* bar = dynamic_cast<wxAuiToolBar*>(main->GetBar(barId));
    if (bar == nullptr || !main->IsBarShown(barId) || bar->FindTool(id) == nullptr) continue;
    wxIdleEvent idle;  // the bar sets its buttons' states in the idle pass
    bar->ProcessWindowEvent(idle);
    if (!bar->GetToolEnabled(id)) {
      refusal = "its button is disabled";
      return false;
    }
    wxCommandEvent click(wxEVT_TOOL, id);
    click.SetEventObject(bar);
    if (bar->FindTool(id)->GetKind() == wxITEM_CHECK) {
      bar->ToggleTool(id, !bar->GetToolToggled(id));
      click.SetInt(bar->GetToolToggled(id) ? 1 : 0);
    }
    if (!bar->ProcessWindowEvent(click)) {
      refusal = "its button reaches no handler";
      return false;
    }
    return true;
  }
  refusal = "no menu item or button shown has it";
  return false;
}

void ShellTest::ClickBarButton(unsigned commandId) {
  CMainFrame& main = Frame();
  const int id = WxId(commandId);
  for (unsigned barId : kButtonBars) {
    auto* bar = dynamic_cast<wxAuiToolBar*>(main.GetBar(barId));
    if (bar == nullptr || !main.IsBarShown(barId) || bar->FindTool(id) == nullptr) continue;
    wxIdleEvent idle;  // the bar sets its buttons' states in the idle pass
    bar->ProcessWindowEvent(idle);
    ASSERT_TRUE(bar->GetToolEnabled(id)) << "the button of command " << commandId << " is off";
    const wxRect button = bar->GetToolRect(id);
    wxUIActionSimulator pointer;
    pointer.MouseMove(bar->ClientToScreen(button.GetPosition() + button.GetSize() / 2));
    Settle();
    pointer.MouseClick();
    Settle();
    return;
  }
  ADD_FAILURE() << "no tool bar shown has a button of command " << commandId;
}

void ShellTest::Command(unsigned commandId) {
  std::string refusal;
  if (!ChooseAsUser(commandId, refusal))
    ADD_FAILURE() << "command " << commandId << " cannot be chosen: " << refusal;
  Pump();
}

wxFrame& ShellTest::MenuFrame() {
  CMainFrame& main = Frame();
  if (wxMDIChildFrame* child = main.GetActiveChild()) return *child;
  return main;
}

bool ShellTest::CanChoose(unsigned commandId) {
  if (TheApp().GetMainFrame() == nullptr) return false;
  wxFrame& frame = MenuFrame();
  frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
  wxMenu* menu = nullptr;
  wxMenuItem* item =
      frame.GetMenuBar() ? frame.GetMenuBar()->FindItem(WxId(commandId), &menu) : nullptr;
  return item != nullptr && item->IsEnabled() && TopMenuEnabled(*frame.GetMenuBar(), menu);
}

std::filesystem::path ShellTest::ModelFile(const std::string& name) {
  const std::filesystem::path path = dir_ / name;
  // Made as File New makes an imperial model, without its question, given the two settings a
  // model's first opening adds, and saved: opening it derives nothing and leaves it unmodified.
  std::filesystem::remove(path);
  CGalvwinDoc maker;
  EXPECT_TRUE(maker.NewModelForImport(0));
  maker.SetMiscInt(settings::kSetInAtmosphere, 1, true);
  maker.SetMiscInt(settings::kRecalcResistances, 1, true);
  EXPECT_TRUE(maker.OnSaveDocument(path));
  return path;
}

CDocumentBase* ShellTest::OnlyDocument() {
  const auto documents = App().GetDocuments();
  EXPECT_EQ(documents.size(), 1u);
  return documents.size() == 1 ? documents[0] : nullptr;
}

void PressButton(wxDialog& dialog, int buttonId) {
  // A dialog without the button just ends with that id.
  wxWindow* button = dialog.FindWindow(buttonId);
  if (!button) {
    ADD_FAILURE() << "the dialog has no button " << buttonId;
    dialog.EndModal(buttonId);
    return;
  }
  wxCommandEvent click(wxEVT_BUTTON, buttonId);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

void Click(wxDialog* dialog, unsigned controlId) { PressButton(*dialog, WxId(controlId)); }

const char* NameOf(TurnAway how) { return how == TurnAway::kEscape ? "Escape" : "CloseBox"; }

void TurnAwayDialog(wxDialog& dialog, TurnAway how) {
  if (how == TurnAway::kEscape) {
    // A key reaches the dialog only once the window system has made it the active window (the
    // virtual display has no window manager to do so as it is shown).
    if (!dialog.IsActive()) dialog.Raise();
    if (!PumpUntil([&] { return dialog.IsActive(); }, 10000))
      ADD_FAILURE() << "the dialog never got the keyboard";
    wxUIActionSimulator().Char(WXK_ESCAPE);
  } else {
    // What the toolkit does when the window manager asks the window to close.
    dialog.Close();
  }
  if (!PumpUntil([&] { return !dialog.IsModal(); }, 10000)) {
    ADD_FAILURE() << "the dialog is still up after " << NameOf(how);
    dialog.EndModal(wxID_CANCEL);
  }
}

void ShellTest::CloseUnscriptedDialogs() {
  g_closeUnscripted = true;
  files_.cancelUnscripted = true;
}

void ShellTest::AnswerUnscriptedDialogs(std::function<void(wxDialog&)> answer) {
  g_unscriptedAnswer = std::move(answer);
}

void ShellTest::AnswerNextDialog(int buttonId, const std::string& pictureName) {
  HandleNextDialog([buttonId](wxDialog& dialog) { PressButton(dialog, buttonId); }, pictureName);
}

void ShellTest::TurnAwayNextDialog(TurnAway how, const std::string& pictureName) {
  HandleNextDialog([how](wxDialog& dialog) { TurnAwayDialog(dialog, how); }, pictureName);
}

void ShellTest::HandleNextDialog(std::function<void(wxDialog&)> handler,
                                 const std::string& pictureName) {
  g_dialogScript.push_back({std::move(handler), pictureName});
}

}  // namespace galv::test
