#include "tests/ui/test_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/support/temp_dir.h"

namespace galv::test {

namespace {

// How long a virtual display may take to come up on a busy machine.
constexpr int kStartTimeoutMs = 30000;

// The display number the server writes on the pipe once it accepts connections ("99\n"); empty
// when it ended or stayed silent.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, kStartTimeoutMs) <= 0) return std::string();
    char c = 0;
    const ssize_t got = read(fd, &c, 1);
    if (got <= 0) return std::string();
    if (c == '\n') return number;
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::string();
    number += c;
  }
}

// Starts Xvfb on the first free display. It is told to end (SIGTERM, which lets it remove its
// lock file) when this process ends, also by a crash or a kill.
std::string StartVirtualDisplay(std::string& display) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return "no pipe for the virtual display";
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return "the virtual display could not be started (fork)";
  }
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);  // the test program ended before the line above
    // Nothing of the test program's output pipes stays open in the server.
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    dup2(pipeFds[1], 3);  // the copy keeps no close-on-exec flag
    close_range(4, ~0U, 0);
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  const std::string number = ReadDisplayNumber(pipeFds[0]);
  close(pipeFds[0]);
  if (number.empty()) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return "the virtual display (Xvfb) did not start: is the xvfb package installed?";
  }
  display = ":" + number;
  return std::string();
}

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
  const std::string failure = StartVirtualDisplay(display);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::exit(1);
  }
  setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace galv::test
