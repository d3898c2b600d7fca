#include "platform/process/child_watchdog.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace galv {

namespace {

// One word from the socket: false at its end (or on an error).
bool ReadWord(int fd, pid_t& word) {
  for (;;) {
    const ssize_t got = ::read(fd, &word, sizeof word);
    if (got == static_cast<ssize_t>(sizeof word)) return true;
    if (got < 0 && errno == EINTR) continue;
    return false;
  }
}

// Never a SIGPIPE for the program, should the watchdog be gone.
void WriteWord(int fd, pid_t word) {
  while (::send(fd, &word, sizeof word, MSG_NOSIGNAL) < 0 && errno == EINTR) {
  }
}

// The watchdog's life, in the process fork made: only calls that are safe after a fork of a
// program with threads. The first word is the group to watch (0: nothing to watch); after it,
// the program's word (0) ends the watch, the socket's end kills the group.
[[noreturn]] void WatchFrom(int fd) {
  // What ends the program's group from its terminal (Ctrl+C, the terminal closed) or as a whole
  // is left to the program: the watchdog ends after it.
  for (const int signal : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGTSTP}) ::signal(signal, SIG_IGN);
  // Nothing of the program's but the watchdog's end: another watchdog's program end kept open
  // here would hide that program's end from that watchdog.
  if (fd != 3) {
    ::dup2(fd, 3);
    fd = 3;
  }
  ::close_range(4, ~0U, 0);
  pid_t group = 0;
  if (ReadWord(fd, group) && group > 0) {
    pid_t word = 0;
    if (!ReadWord(fd, word)) ::kill(-group, SIGKILL);
  }
  ::_exit(0);
}

}  // namespace

ChildWatchdog::~ChildWatchdog() { Stop(); }

bool ChildWatchdog::Start() {
  Stop();
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return false;
  const pid_t pid = ::fork();
  if (pid == 0) WatchFrom(fds[0]);
  ::close(fds[0]);
  if (pid < 0) {
    ::close(fds[1]);
    return false;
  }
  pid_ = pid;
  socket_ = fds[1];
  return true;
}

void ChildWatchdog::Watch(pid_t group) {
  if (socket_ >= 0 && group > 0) WriteWord(socket_, group);
}

void ChildWatchdog::Stop() {
  if (pid_ < 0) return;
  WriteWord(socket_, 0);
  ::close(socket_);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  socket_ = -1;
}

}  // namespace galv
