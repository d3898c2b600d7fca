#include "tests/ui/test_display.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/support/temp_dir.h"
#include "tests/support/virtual_display.h"

namespace galv::test {

namespace {

// The faces of fonts-dejavu-core, which the font configuration of the tests admits alone.
constexpr const char* kTestFaces[] = {"DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",
                                      "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                                      "DejaVuSerif.ttf",    "DejaVuSerif-Bold.ttf"};

// Names the font configuration of the tests, before the toolkit reads any; ends the program,
// saying why, when a face it admits is missing.
void UseTestFonts() {
  for (const char* face : kTestFaces) {
    const std::filesystem::path file = std::filesystem::path(GALV_TEST_FONT_DIR) / face;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
      std::fprintf(stderr,
                   "The tests in a window draw their texts in the fonts of the package "
                   "fonts-dejavu-core alone, and %s is missing: install the package "
                   "(scripts/test installs it).\n",
                   file.c_str());
      std::exit(1);
    }
  }
  setenv("FONTCONFIG_FILE", GALV_TEST_FONT_CONFIG, 1);
}

// The desktop's list of recently used files, which the toolkit adds each file opened to, in a
// folder of the test program's own, named before the toolkit reads any: the user's list is shared
// with every program of the user, and every test adding to it made it longer and slower to read.
void UsePrivateDesktopData() {
  static TempDir data;
  setenv("XDG_DATA_HOME", data.path().c_str(), 1);
}

}  // namespace

void UseTestDisplay() {
  UseTestFonts();
  UsePrivateDesktopData();
  // The tests drive the toolkit's X11 side (pictures, simulated input).
  setenv("GDK_BACKEND", "x11", 1);
  // Scroll bars that stand beside the window, not the toolkit's overlaid ones: those show over a
  // window whose scroll range was set and fade out two seconds later, a dozen paints of the
  // window's edge in a second that no action of the test caused, which land in the middle of a
  // test on a busy machine.
  setenv("GTK_OVERLAY_SCROLLING", "0", 1);
  const char* mode = std::getenv("GALV_TEST_DISPLAY");
  if (mode != nullptr && std::string(mode) == "inherit") return;
  static std::string display;
  if (!display.empty()) return;
  const std::string failure = StartVirtualDisplay("1280x1024x24", display);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::exit(1);
  }
  setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace galv::test
