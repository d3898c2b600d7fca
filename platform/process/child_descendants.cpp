#include "platform/process/child_descendants.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <unordered_map>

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

// "pid (name) state parent group session tty tpgid flags minflt cminflt majflt cmajflt utime stime
// cutime cstime priority nice threads itrealvalue starttime ...": the name may hold blanks and
// parentheses, so the fields are counted from the last closing parenthesis.
bool ParseStat(const std::string& line, ProcessEntry& entry) {
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos || close + 2 >= line.size()) return false;
  entry.ended = line[close + 2] == 'Z' || line[close + 2] == 'X';
  std::string_view rest(line);
  rest.remove_prefix(close + 3);
  // The fields after the state, from the parent (the first) to the start time (the nineteenth).
  constexpr int kParent = 0, kGroup = 1, kStarted = 18;
  for (int field = 0; field <= kStarted; ++field) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view text = rest.substr(0, end);
    rest.remove_prefix(end);
    if (field == kParent && !ParseId(text, entry.parent)) return false;
    if (field == kGroup && !ParseId(text, entry.group)) return false;
    if (field == kStarted) {
      const auto [last, ec] =
          std::from_chars(text.data(), text.data() + text.size(), entry.started);
      if (ec != std::errc() || last != text.data() + text.size()) return false;
    }
  }
  return true;
}

bool ReadProcess(pid_t pid, ProcessEntry& entry) {
  std::string line;
  entry.pid = pid;
  return ReadProcFile("/proc/" + std::to_string(pid) + "/stat", line, 4096) &&
         ParseStat(line, entry);
}

// A process: its id and when it started.
struct ProcessKey {
  pid_t pid = 0;
  unsigned long long started = 0;
  auto operator<=>(const ProcessKey&) const = default;
};

ProcessKey KeyOf(const ProcessEntry& process) { return {process.pid, process.started}; }

// The children the program follows now, and what it knows of their processes.
struct FollowedChild {
  ProcessKey leader;
  std::string mark;
  std::set<ProcessKey> known;  // processes known to be the child's (the leader aside)
};

std::mutex followMutex;
unsigned long followSerial = 0;
std::map<unsigned long, FollowedChild> followed;
// The program's children known to be no followed child's (started before them, or by the
// program itself), and their descendants.
std::set<ProcessKey> notFollowed;

// Which followed child a child of the program's that is not known yet belongs to (0: none).
unsigned long OwnerOf(const ProcessEntry& process, pid_t ownGroup) {
  std::vector<std::pair<unsigned long, const FollowedChild*>> candidates;
  for (const auto& [id, child] : followed) {
    // Whatever a child starts starts after it.
    if (process.started < child.leader.started) continue;
    // In the group of one child, or bearing its mark: that child's.
    if (process.group == child.leader.pid) return id;
    if (!process.ended && !child.mark.empty() && ProcessEnvironmentHas(process.pid, child.mark))
      return id;
    candidates.emplace_back(id, &child);
  }
  // The program's own group holds what the program starts itself.
  if (process.group == ownGroup || candidates.empty()) return 0;
  // Which one left it cannot be known: the latest to start before it, preferring one that has
  // ended (its end hands its children to the program).
  unsigned long owner = 0;
  bool ownerEnded = false;
  unsigned long long ownerStarted = 0;
  for (const auto& [id, child] : candidates) {
    ProcessEntry leader;
    const bool ended = !ReadProcess(child->leader.pid, leader) || leader.ended ||
                       leader.started != child->leader.started;
    if (owner == 0 || (ended && !ownerEnded) ||
        (ended == ownerEnded && child->leader.started >= ownerStarted)) {
      owner = id;
      ownerEnded = ended;
      ownerStarted = child->leader.started;
    }
  }
  return owner;
}

// Sorts the processes listed (followMutex held): the program's children not known yet are given
// to a followed child or to none, the descendants of each join it, and what is no longer listed
// is forgotten.
void SortProcesses(const std::vector<ProcessEntry>& processes) {
  const pid_t self = ::getpid();
  const pid_t ownGroup = ::getpgrp();
  auto ownerOfKey = [](const ProcessKey& key) -> long {
    if (notFollowed.count(key) != 0) return 0;
    for (const auto& [id, child] : followed)
      if (child.leader == key || child.known.count(key) != 0) return static_cast<long>(id);
    return -1;
  };
  // 1. The program's children, each to its owner.
  for (const ProcessEntry& process : processes) {
    if (process.parent != self || ownerOfKey(KeyOf(process)) >= 0) continue;
    const unsigned long owner = OwnerOf(process, ownGroup);
    if (owner == 0)
      notFollowed.insert(KeyOf(process));
    else
      followed[owner].known.insert(KeyOf(process));
  }
  // 2. Every process whose parent is someone's is that one's too (a child starts after its
  //    parent: a parent's id that names a younger process was handed on while the table was read).
  std::unordered_map<pid_t, std::vector<const ProcessEntry*>> children;
  std::set<ProcessKey> listed;
  for (const ProcessEntry& process : processes) {
    children[process.parent].push_back(&process);
    listed.insert(KeyOf(process));
  }
  auto spread = [&](std::set<ProcessKey>& set, const std::vector<const ProcessEntry*>& roots) {
    std::vector<const ProcessEntry*> todo = roots;
    while (!todo.empty()) {
      const ProcessEntry* parent = todo.back();
      todo.pop_back();
      const auto found = children.find(parent->pid);
      if (found == children.end()) continue;
      for (const ProcessEntry* child : found->second) {
        if (child->started < parent->started || ownerOfKey(KeyOf(*child)) >= 0) continue;
        set.insert(KeyOf(*child));
        todo.push_back(child);
      }
    }
  };
  for (auto& [id, child] : followed) {
    std::vector<const ProcessEntry*> roots;
    for (const ProcessEntry& process : processes)
      if (KeyOf(process) == child.leader || child.known.count(KeyOf(process)) != 0)
        roots.push_back(&process);
    spread(child.known, roots);
  }
  std::vector<const ProcessEntry*> others;
  for (const ProcessEntry& process : processes)
    if (notFollowed.count(KeyOf(process)) != 0) others.push_back(&process);
  spread(notFollowed, others);
  // 3. A process no longer listed has been reaped.
  auto gone = [&listed](const ProcessKey& key) { return listed.count(key) == 0; };
  for (auto& [id, child] : followed) std::erase_if(child.known, gone);
  std::erase_if(notFollowed, gone);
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
  while (const dirent* item = ::readdir(proc)) {
    ProcessEntry entry;
    if (!ParseId(item->d_name, entry.pid) || entry.pid <= 0) continue;
    if (ReadProcess(entry.pid, entry)) processes.push_back(entry);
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

bool SignalProcess(const ProcessEntry& process, int signal) {
  ProcessEntry now;
  // Through the system call: the C library's declarations of the process handles are not
  // usable from C++ on every system.
  const int fd = static_cast<int>(::syscall(SYS_pidfd_open, process.pid, 0));
  if (fd >= 0) {
    // The handle holds the process its id named when it was opened: that is the one signalled.
    const bool same = ReadProcess(process.pid, now) && now.started == process.started;
    const bool sent = same && ::syscall(SYS_pidfd_send_signal, fd, signal, nullptr, 0) == 0;
    ::close(fd);
    return sent;
  }
  if (errno != ENOSYS) return false;
  // A system without process handles: the id is looked at once more just before the signal.
  return ReadProcess(process.pid, now) && now.started == process.started &&
         ::kill(process.pid, signal) == 0;
}

ChildDescendants::~ChildDescendants() { Forget(); }

pid_t ChildDescendants::Start(const std::function<pid_t()>& spawn, const std::string& mark) {
  Forget();
  std::lock_guard<std::mutex> lock(followMutex);
  // What the program has now is sorted before the child starts: none of it is the child's.
  SortProcesses(ListProcesses());
  const pid_t pid = spawn();
  if (pid <= 0) return pid;
  FollowedChild child;
  ProcessEntry leader;
  // The child is not reaped yet: its entry stays until it is.
  if (ReadProcess(pid, leader)) child.leader = KeyOf(leader);
  child.leader.pid = pid;
  child.mark = mark;
  id_ = ++followSerial;
  followed.emplace(id_, std::move(child));
  return pid;
}

std::vector<ProcessEntry> ChildDescendants::Processes() {
  std::vector<ProcessEntry> mine;
  if (id_ == 0) return mine;
  std::lock_guard<std::mutex> lock(followMutex);
  // The table is read while no other child starts, so that it shows every child that started.
  const std::vector<ProcessEntry> processes = ListProcesses();
  SortProcesses(processes);
  const FollowedChild& child = followed.at(id_);
  for (const ProcessEntry& process : processes)
    if (KeyOf(process) == child.leader || child.known.count(KeyOf(process)) != 0)
      mine.push_back(process);
  return mine;
}

void ChildDescendants::Forget() {
  if (id_ == 0) return;
  std::lock_guard<std::mutex> lock(followMutex);
  followed.erase(id_);
  id_ = 0;
  if (followed.empty()) notFollowed.clear();
}

}  // namespace galv
