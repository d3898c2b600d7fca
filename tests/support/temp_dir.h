#pragma once
// A private temporary folder, removed with everything in it when the object ends.
#include <filesystem>
#include <string>

namespace galv::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The reference data kept with the tests (real mine networks) and the repository's own fixtures.
std::filesystem::path TestDataDir();
std::filesystem::path FixturesDir();

}  // namespace galv::test
