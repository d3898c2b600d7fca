/*
 * Makes and deletes per-process folders under the system's temporary folder. Create puts the
 * process id into the name, and RemoveStaleWorkingFolders reads it back to decide whether the
 * owner has ended, so both depend on one name form. Errors while deleting are not reported.
 */
#include "platform/fs/working_folder.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/fs/owner_process.h"

namespace galv {

namespace {

constexpr std::string_view kPrefix = "galvwin-";

// The process a working folder's name names ("galvwin-<pid>-XXXXXX", the six characters
// mkdtemp made), or 0 for any other name.
pid_t OwnerOfFolder(std::string_view name) {
  const pid_t owner = OwnerProcessOfName(name, kPrefix);
  // The last '-' and the six characters make 7: "galvwin-812-AbC123" has size 18 and its last '-'
  // at 11.
  if (owner <= 0 || name.size() - name.rfind('-') != 7) return 0;
  return owner;
}

}  // namespace

bool WorkingFolder::Create(std::string& error) {
  // The old folder goes first, so after a failure below the object holds none.
  Remove();
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error = "The temporary folder is not available: " + ec.message() + ".";
    return false;
  }
  std::string pattern =
      (temp / (std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    error = "Cannot create a folder in " + temp.string() + ": " + std::strerror(errno) + ".";
    return false;
  }
  path_ = pattern;
  return true;
}

void WorkingFolder::Remove() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  path_.clear();
}

int RemoveStaleWorkingFolders() {
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) return 0;
  DIR* dir = ::opendir(temp.c_str());
  if (dir == nullptr) return 0;
  // Gathered first and deleted after closedir, so the folder is not changed while readdir walks
  // it.
  std::vector<std::filesystem::path> stale;
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t owner = OwnerOfFolder(entry->d_name);
    if (owner <= 0 || !ProcessHasEnded(owner)) continue;
    const std::filesystem::path folder = temp / entry->d_name;
    struct stat st {};
    // Only this user's own folders, and never through a link.
    if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
      stale.push_back(folder);
  }
  ::closedir(dir);
  int removed = 0;
  // On an error remove_all answers the largest uintmax_t, which is above 0, so ec is checked too.
  for (const std::filesystem::path& folder : stale)
    if (std::filesystem::remove_all(folder, ec) > 0 && !ec) ++removed;
  return removed;
}

}  // namespace galv
