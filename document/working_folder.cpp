/*
 * Creates and deletes one private temporary folder, with an empty path_ standing for none held.
 */
#include "document/working_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace galv {

bool WorkingFolder::Create(std::string& error) {
  Remove();
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error = "The temporary folder is not available: " + ec.message() + ".";
    return false;
  }
  std::string pattern = (temp / "galvwin-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in pattern, so pattern is the real path
  // afterwards.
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
  // With the path cleared, a second Remove does nothing.
  path_.clear();
}

}  // namespace galv
