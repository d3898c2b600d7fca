/*
 * Creates a uniquely named folder under the system's temporary directory and, on destruction,
 * gives the owner back permissions on its folders before deleting the tree.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <system_error>

#include <gtest/gtest.h>

namespace galv::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "galvtest-XXXXXX").string();
  // mkdtemp fills in the six X's within the string itself, so pattern then names the folder it
  // made.
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary folder";
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Folders made read-only by a test must become writable again to be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // This must come before increment(ec) descends into the folder, which has to be readable by
    // then.
    if (it->is_directory(ec))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
  }
  // The iterator does not yield the root itself.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TestDataDir() { return GALV_TEST_DATA_DIR; }
std::filesystem::path FixturesDir() { return GALV_TEST_FIXTURES_DIR; }

}  // namespace galv::test
