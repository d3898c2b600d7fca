#ifdef GALV_BENCH_UI

#include "bench/bench_program.h"

#include <cstdlib>
#include <memory>

#include <wx/init.h>
#include <wx/log.h>

#include "app/galvwin_app.h"
#include "bench/scratch_folder.h"
#include "platform/host/dialogs.h"

namespace galv {

CGalvwinApp* BenchProgram() {
  static CGalvwinApp* app = []() -> CGalvwinApp* {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return nullptr;
    // The program's configuration in a folder of its own: the user's settings stay untouched.
    static ScratchFolder config;
    setenv("XDG_CONFIG_HOME", config.File("config").c_str(), 1);
    auto* made = new CGalvwinApp;
    wxApp::SetInstance(made);
    static int argc = 1;
    static char name[] = "galv_bench";
    static char* argv[] = {name, nullptr};
    if (!wxEntryStart(argc, argv)) return nullptr;
    // A log window is modal: the messages go to the standard error instead.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    if (!made->CallOnInit()) return nullptr;
    // No dialog is answered in a benchmark: each is cancelled, as before the program started
    // (the model files are made through File New, whose dialog of units would wait otherwise).
    SetDialogHost(nullptr);
    return made;
  }();
  return app;
}

}  // namespace galv

#endif  // GALV_BENCH_UI
