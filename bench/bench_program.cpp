#ifdef GALV_BENCH_UI

#include "bench/bench_program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "windowkit/child_frame.h"
#include "bench/bench_messages.h"
#include "bench/scratch_folder.h"
#include "bench/x_screen.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "windowkit/wx_ids.h"

namespace galv {

namespace {

// The program's host with one exception: a message box is answered at once, as before the
// program started, its text written to the standard error and kept as the benchmark's error
// (bench/bench_messages.h). A modal box waits for a click that never comes in a benchmark (a
// simulation run after the window benchmarks started the program used to wait there for ever,
// its processor idle).
class BenchHost final : public IHost {
 public:
  BenchHost(IHost& program, IHost& silent) : program_(program), silent_(silent) {}
  int MessageBox(const std::string& text, unsigned type, unsigned stringId) override {
    // An expected notice (bench/bench_messages.h) is no error to write.
    if (KeepBenchMessage(text, stringId))
      std::fprintf(stderr, "galv_bench: a message answered unseen: %s\n", text.c_str());
    return silent_.MessageBox(text, type, stringId);
  }
  void SetStatusText(const std::string& text) override { program_.SetStatusText(text); }
  std::string GetStatusText() override { return program_.GetStatusText(); }
  void BeginWaitCursor() override { program_.BeginWaitCursor(); }
  void EndWaitCursor() override { program_.EndWaitCursor(); }
  ModifierKeys GetModifierKeys() override { return program_.GetModifierKeys(); }
  void Pause(unsigned milliseconds) override { program_.Pause(milliseconds); }
  void WaitForWorkOutside(const std::function<bool()>& finished,
                          unsigned pollMilliseconds) override {
    program_.WaitForWorkOutside(finished, pollMilliseconds);
  }
  void ShowText(const std::string& title, const std::string& text) override {
    program_.ShowText(title, text);
  }

 private:
  IHost& program_;
  IHost& silent_;
};

}  // namespace

CGalvwinApp* BenchProgram() {
  static CGalvwinApp* app = []() -> CGalvwinApp* {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return nullptr;
    // The program's configuration in a folder of its own: the user's settings stay untouched.
    // So does the desktop's list of recent files, which the toolkit adds each file opened to:
    // the user's list is shared with every program on the machine, and the toolkit reads it
    // again whenever another one changes it (a benchmark timed those reads).
    static ScratchFolder config;
    setenv("XDG_CONFIG_HOME", config.File("config").c_str(), 1);
    std::error_code ec;
    std::filesystem::create_directories(config.File("data"), ec);
    setenv("XDG_DATA_HOME", config.File("data").c_str(), 1);
    auto* made = new CGalvwinApp;
    wxApp::SetInstance(made);
    static int argc = 1;
    static char name[] = "galv_bench";
    static char* argv[] = {name, nullptr};
    if (!wxEntryStart(argc, argv)) return nullptr;
    // An error the X server answers fails the benchmark that met it, not the whole program.
    TrapTheProgramsServerErrors();
    // A log window is modal: the messages go to the standard error instead.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    if (!made->CallOnInit()) return nullptr;
    // No dialog is answered in a benchmark: each is cancelled, as before the program started
    // (the model files are made through File New, whose dialog of units would wait otherwise).
    SetDialogHost(nullptr);
    // Nor is a message box: each is answered unseen.
    if (IHost* program = SetHost(nullptr)) {
      static BenchHost host(*program, Host());
      SetHost(&host);
    }
    return made;
  }();
  return app;
}

void SettleProgram() {
  wxYield();
  wxTheApp->ProcessIdle();
}

bool ChooseFromMenuBar(unsigned commandId, bool settle) {
  CMainFrame* main = TheApp().GetMainFrame();
  if (main == nullptr) return false;
  wxFrame* frame = main;
  if (wxMDIChildFrame* child = main->GetActiveChild(); child != nullptr && child->GetMenuBar())
    frame = child;
  frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  wxMenuBar* bar = frame->GetMenuBar();
  wxMenu* menu = nullptr;
  wxMenuItem* item = bar != nullptr ? bar->FindItem(WxId(commandId), &menu) : nullptr;
  if (item == nullptr || menu == nullptr || !item->IsEnabled()) return false;
  const bool chosen = menu->SendEvent(WxId(commandId));
  if (settle) SettleProgram();
  return chosen;
}

CShellView* ActiveShellView() {
  CMainFrame* main = TheApp().GetMainFrame();
  auto* frame = main ? dynamic_cast<CChildFrame*>(main->GetActiveChild()) : nullptr;
  return frame ? frame->GetView() : nullptr;
}

bool ActivateFrameOf(wxWindow& view) {
  auto* frame = dynamic_cast<wxMDIChildFrame*>(view.GetParent());
  CMainFrame* main = TheApp().GetMainFrame();
  if (frame == nullptr || main == nullptr) return false;
  if (main->GetActiveChild() != frame) frame->Activate();
  return true;
}

bool IsFrontView(wxWindow& view) {
  CMainFrame* main = TheApp().GetMainFrame();
  return main != nullptr && main->GetActiveChild() == view.GetParent() && view.IsShownOnScreen();
}

}  // namespace galv

#endif  // GALV_BENCH_UI
