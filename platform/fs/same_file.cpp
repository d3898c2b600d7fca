/*
 * Tells whether two paths lead to one file, by what stat reports when both can be examined and by
 * comparing normalised paths when either cannot.
 */
#include "platform/fs/same_file.h"

#include <sys/stat.h>

#include <system_error>

namespace galv {

std::filesystem::path NormalisedPath(const std::filesystem::path& path) {
  // Absolute first: a relative path of which nothing exists would stay relative.
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  // Cleaning by spelling alone looks at no links: "link/../a" becomes "a" wherever link leads.
  if (ec) return path.lexically_normal();
  std::filesystem::path normal = std::filesystem::weakly_canonical(absolute, ec);
  return ec ? absolute.lexically_normal() : normal;
}

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a.empty() || b.empty()) return false;
  struct stat first {};
  struct stat second {};
  if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  return NormalisedPath(a) == NormalisedPath(b);
}

}  // namespace galv
