/*
 * Reads a whole file into a string and counts a folder's direct entries.
 */
#include "tests/support/file_checks.h"

#include <fstream>
#include <iterator>

namespace galv::test {

std::string ReadBytes(const std::filesystem::path& path) {
  // Binary mode keeps the bytes unconverted; if opening fails, the iterators meet at once and the
  // string is empty.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

size_t FilesIn(const std::filesystem::path& folder) {
  size_t count = 0;
  for (auto it = std::filesystem::directory_iterator(folder);
       it != std::filesystem::directory_iterator(); ++it)
    ++count;
  return count;
}

}  // namespace galv::test
