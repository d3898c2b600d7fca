#pragma once
// Looks at files from outside: whether a file was changed, what a folder holds.
#include <filesystem>
#include <string>

namespace galv::test {

// The bytes of a file ("" when it cannot be read).
std::string ReadBytes(const std::filesystem::path& path);

// The number of entries of a folder (files and folders, not recursive).
size_t FilesIn(const std::filesystem::path& folder);

}  // namespace galv::test
