#include "platform/process/child_descendants.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <mutex>
#include <string_view>

namespace galv {

namespace {

// The scopes open now, and the flag the program had before the first of them.
std::mutex subreaperMutex;
int subreaperScopes = 0;
int subreaperBefore = 0;

// The largest environment read: the system's limit on a program's arguments and environment
// together is smaller.
constexpr std::size_t kMaxEnvironmentBytes = std::size_t{8} << 20;

// A file of /proc read whole (at most `limit` bytes); false when it cannot be opened.
bool ReadProcFile(const std::string& path, std::string& text, std::size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  text.clear();
  char buffer[16384];
  while (text.size() < limit) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

bool ParseId(std::string_view text, pid_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// "pid (name) state parent group ...": the name may hold blanks and parentheses, so the fields
// are counted from the last closing parenthesis.
bool ParseStat(const std::string& line, ProcessEntry& entry) {
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos || close + 2 >= line.size()) return false;
  entry.ended = line[close + 2] == 'Z' || line[close + 2] == 'X';
  std::string_view rest(line);
  rest.remove_prefix(close + 3);
  pid_t fields[2] = {0, 0};
  for (pid_t& field : fields) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (!ParseId(rest.substr(0, end), field)) return false;
    rest.remove_prefix(end);
  }
  entry.parent = fields[0];
  entry.group = fields[1];
  return true;
}

}  // namespace

SubreaperScope::SubreaperScope() {
  std::lock_guard<std::mutex> lock(subreaperMutex);
  if (subreaperScopes++ > 0) return;
  int before = 0;
  if (::prctl(PR_GET_CHILD_SUBREAPER, &before, 0, 0, 0) != 0) before = 0;
  subreaperBefore = before;
  if (before == 0) ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
}

SubreaperScope::~SubreaperScope() {
  std::lock_guard<std::mutex> lock(subreaperMutex);
  if (--subreaperScopes > 0) return;
  if (subreaperBefore == 0) ::prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0);
}

std::vector<ProcessEntry> ListProcesses() {
  std::vector<ProcessEntry> processes;
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return processes;
  std::string line;
  while (const dirent* item = ::readdir(proc)) {
    ProcessEntry entry;
    if (!ParseId(item->d_name, entry.pid) || entry.pid <= 0) continue;
    if (!ReadProcFile("/proc/" + std::string(item->d_name) + "/stat", line, 4096)) continue;
    if (ParseStat(line, entry)) processes.push_back(entry);
  }
  ::closedir(proc);
  return processes;
}

bool ProcessEnvironmentHas(pid_t pid, const std::string& entry) {
  std::string environment;
  if (entry.empty() ||
      !ReadProcFile("/proc/" + std::to_string(pid) + "/environ", environment, kMaxEnvironmentBytes))
    return false;
  // Entries end with a NUL each.
  std::size_t start = 0;
  while (start < environment.size()) {
    std::size_t end = environment.find('\0', start);
    if (end == std::string::npos) end = environment.size();
    if (std::string_view(environment).substr(start, end - start) == entry) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace galv
