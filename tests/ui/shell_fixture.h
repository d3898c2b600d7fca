#pragma once
// The tests of the application shell: the application started as the program starts (with a
// private configuration folder), scripted file dialogs, and answers to the message boxes and
// dialogs the program shows modally, with a picture of each (wx_test_support.h).
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "windowkit/file_dialogs.h"
#include "app/galvwin_app.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/wx_test_support.h"

class wxDialog;
class wxFrame;
class wxWindow;

namespace galv::test {

// File dialogs that answer from a script; a dialog with no scripted answer is cancelled and
// fails the test.
class ScriptedFileDialogs : public IFileDialogs {
 public:
  bool AskOpenPath(std::filesystem::path& path) override;
  bool AskSavePath(std::filesystem::path& path, const std::string& filter,
                   const std::string& extension) override;
  bool AskFilePath(const FilePrompt& prompt, std::filesystem::path& path) override;

  // Empty paths answer Cancel. With cancelUnscripted a dialog without an answer is cancelled
  // instead of failing the test.
  bool cancelUnscripted = false;
  // How many dialogs of each kind were asked (answered or not).
  int openAsked = 0;
  int saveAsked = 0;
  int pickAsked = 0;
  std::deque<std::filesystem::path> openAnswers;
  std::deque<std::filesystem::path> saveAnswers;
  std::vector<std::string> saveFilters;
  // The pickers of commands and dialogs, and the questions they asked.
  std::deque<std::filesystem::path> pickAnswers;
  std::vector<FilePrompt> picks;
};

// A modal dialog the program showed: its title and text, and the picture saved of it.
struct ShownDialog {
  std::string title;
  std::string message;
};

// Presses the dialog's button with that id as a user does.
void PressButton(wxDialog& dialog, int buttonId);
// How a user puts a question away without pressing one of its buttons.
enum class TurnAway { kEscape, kCloseBox };
const char* NameOf(TurnAway how);
// Puts the dialog away so, as a user does: Escape pressed once the dialog has the keyboard, or
// its close box (the close the window manager sends). The test fails when it is still up after
// that; it is then ended with Cancel.
void TurnAwayDialog(wxDialog& dialog, TurnAway how);
// Presses a button of the dialog by its control id (as the layouts number it) as a user does.
void Click(wxDialog* dialog, unsigned controlId);

class ShellTest : public ::testing::Test {
 protected:
  ShellTest();
  ~ShellTest() override;
  void SetUp() override;
  void TearDown() override;

  // Starts the application with these command-line parameters; fails the test when it does not
  // start.
  CGalvwinApp& Start(const std::vector<std::string>& parameters = {});
  // Starts it expecting the start-up to fail; answers what it reported (shown as the program
  // shows it when `showFailure`, else only recorded).
  std::string StartFailing(const std::vector<std::string>& parameters,
                           const std::filesystem::path& modulePath, bool showFailure = false);
  // Closes the main frame (the scripted answers answer its questions) and ends the application.
  void Stop();
  // Lets the windows settle (Settle in wx_test_support.h): the window system draws what waits and
  // the idle handlers run.
  void Pump();
  // Stops or starts again the test's look for modal dialogs, which wakes the program every
  // 50 ms: off while a test counts what the program does on its own.
  void WatchDialogs(bool on);

  // The next modal dialogs get these answers, in order: the button with that id is pressed
  // (wxID_YES, wxID_NO, wxID_OK, wxID_CANCEL ...). A modal dialog without an answer is cancelled
  // and fails the test.
  void AnswerNextDialog(int buttonId, const std::string& pictureName = "");
  // Or run code on it (and end it there).
  void HandleNextDialog(std::function<void(wxDialog&)> handler, const std::string& pictureName);
  // Or put it away as a user does without pressing one of its buttons (TurnAwayDialog).
  void TurnAwayNextDialog(TurnAway how, const std::string& pictureName = "");
  // From now on a modal dialog without a scripted answer is closed as a user who does not want
  // it closes it (Cancel, No, or else its only button) instead of failing the test.
  void CloseUnscriptedDialogs();
  // Or answered by `answer` (none: as before).
  void AnswerUnscriptedDialogs(std::function<void(wxDialog&)> answer);
  std::vector<ShownDialog> shownDialogs;

  CGalvwinApp& App() { return TheApp(); }
  // Chooses a command as the user does: the item of the menu bar on the screen (the active
  // window's, or the main frame's without one), or else a button of a tool bar shown. The test
  // fails when neither has the command, when it is disabled (as the idle pass left it), or when
  // no handler takes it.
  void Command(unsigned commandId);
  // The same without failing: false, and why, when the user could not choose it.
  bool ChooseAsUser(unsigned commandId, std::string& refusal);
  // Clicks the command's button on a tool bar shown with the pointer, as a user does, and waits
  // until the windows have settled; the test fails when no bar shown has it or it is off.
  void ClickBarButton(unsigned commandId);
  // Whether the menu bar on the screen has the command as an enabled item.
  bool CanChoose(unsigned commandId);
  // The frame whose menu bar is on the screen: the active document window, else the main frame.
  wxFrame& MenuFrame();
  // A closed model file in the test's folder, made new (imperial) and saved as File New and
  // Save make one; an existing file of that name is replaced.
  std::filesystem::path ModelFile(const std::string& name);
  // The only open document; fails the test unless exactly one is open.
  CDocumentBase* OnlyDocument();
  CMainFrame& Frame();

  TempDir dir_;
  ScriptedFileDialogs files_;
  bool started_ = false;

 private:
  struct Arguments;
  bool StartApp(CGalvwinApp* app, Arguments& arguments);
  static void StopDialogWatch();
  std::unique_ptr<Arguments> arguments_;
  std::string OldConfigHome_;
};

}  // namespace galv::test
