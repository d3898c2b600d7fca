#include "tests/support/finished_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace galv::test {

pid_t FinishedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

namespace {

// A process's state and parent, as /proc/<pid>/stat gives them: false when it is gone.
bool ReadState(pid_t pid, char& state, long& parent) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  // The state follows the command's name in parentheses (which may hold blanks), then the parent.
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos || close + 2 >= line.size()) return false;
  state = line[close + 2];
  parent = std::strtol(line.c_str() + close + 3, nullptr, 10);
  return true;
}

bool HasEnded(pid_t pid) {
  char state = 0;
  long parent = 0;
  // Z for a process that has ended.
  return !ReadState(pid, state, parent) || state == 'Z';
}

}  // namespace

bool EndsSoon(pid_t pid) {
  for (int tries = 0; tries < 200; ++tries) {
    if (HasEnded(pid)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::set<pid_t> EndedUnreapedChildren() {
  std::set<pid_t> ended;
  const long self = ::getpid();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(name));
    char state = 0;
    long parent = 0;
    if (ReadState(pid, state, parent) && parent == self && state == 'Z') ended.insert(pid);
  }
  return ended;
}

}  // namespace galv::test
