#pragma once
// Files the program writes under fixed names in folders other people may write to as well (the
// model's folder): never through a symbolic link someone placed at the name. A file is written
// whole into a new file beside it, created exclusively, and renamed over the name, so that a
// failure leaves what was there; a file is read or removed without following a link at its name.
// Each answers false with the reason in error: the path and the system's text.
//
// Tests: tests/platform/safe_files_test.cpp.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace galv {

// Replaces the file at path by one holding bytes (a link at the name is replaced, its target
// untouched). The new file has the usual permissions (0666 less the umask).
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error);

// The same, the bytes given a piece at a time: next fills piece (emptied before each call) and
// answers 1 for a piece, 0 at the end, -1 when it failed (with its reason in error): the file at
// path is then left as it was.
bool ReplaceFileFromPieces(const std::filesystem::path& path,
                           const std::function<int(std::string& piece, std::string& error)>& next,
                           std::string& error);

// Reads the whole file; a symbolic link at the name is refused.
bool ReadFileNoFollow(const std::filesystem::path& path, std::string& bytes, std::string& error);

// Removes the file at path (a link itself, never what it leads to); true when nothing is left
// at the name, also when there was nothing.
bool RemoveFileIfPresent(const std::filesystem::path& path, std::string& error);

}  // namespace galv
