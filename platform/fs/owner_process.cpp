/*
 * Reads a process id out of a name and probes whether that process exists.
 */
#include "platform/fs/owner_process.h"

#include <signal.h>

#include <cerrno>
#include <charconv>

namespace galv {

pid_t OwnerProcessOfName(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return 0;
  name.remove_prefix(prefix.size());
  long long pid = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
  // With prefix "tmp-", "tmp-42-a" gives 42, while "tmp-42" and "tmp-0-a" give 0.
  if (ec != std::errc() || end == name.data() || end == name.data() + name.size() || *end != '-' ||
      pid <= 0)
    return 0;
  return static_cast<pid_t>(pid);
}

// Signal 0 only probes; EPERM means the process exists, so ESRCH alone counts as ended.
bool ProcessHasEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace galv
