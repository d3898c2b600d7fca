/*
 * Destroys or restores a file's contents without replacing the file itself.
 */
#include "tests/support/file_damage.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace galv::test {

void OverwriteWithRandomBytes(const std::filesystem::path& file) {
  // The fixed seed gives the same noise on every run.
  std::mt19937 random(6);
  std::string noise(std::filesystem::file_size(file), '\0');
  for (char& c : noise) c = static_cast<char>(random());
  WriteBackInPlace(file, noise);
}

void CutToNothing(const std::filesystem::path& file) { ASSERT_EQ(::truncate(file.c_str(), 0), 0); }

void WriteBackInPlace(const std::filesystem::path& file, const std::string& bytes) {
  // Opening for both reading and writing neither truncates the file nor creates a missing one.
  std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(stream.good()) << file;
}

}  // namespace galv::test
