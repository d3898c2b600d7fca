#pragma once
// Whether two paths name one file, however each is spelt: a relative path, a path through a
// symbolic link, with "." or "..", or another hard link of the same file. Two paths of files
// that exist name one file when the system gives them one device and one inode (links
// followed); when either does not exist, when their absolute forms agree once the links and the
// "." and ".." of the part that exists are resolved.
//
// Tests: tests/platform/same_file_test.cpp.
#include <filesystem>

namespace galv {

// The absolute form of a path with the links and the "." and ".." of its existing part
// resolved; the rest as spelt, without "." and "..".
std::filesystem::path NormalisedPath(const std::filesystem::path& path);

// Whether a and b name one file; an empty path names none.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace galv
