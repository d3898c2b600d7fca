/*
 * Resolves the /proc/self/exe link to its parent folder, or an empty path when that fails.
 */
#include "platform/fs/program_folder.h"

#include <system_error>

namespace galv {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path();
}

}  // namespace galv
