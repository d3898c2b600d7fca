#include "tests/support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <string>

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

}  // namespace

std::string StartVirtualDisplay(const char* screen, std::string& display) {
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
    if (getppid() != parent) _exit(127);  // the program ended before the line above
    // Nothing of the program's output pipes stays open in the server.
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    dup2(pipeFds[1], 3);  // the copy keeps no close-on-exec flag
    close_range(4, ~0U, 0);
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp",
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

}  // namespace galv::test
