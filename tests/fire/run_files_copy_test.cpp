// The run's files taken along into the folder a model is saved in: each copied whole over the file
// of its name there, never read through a link nor written through one, and a file the run lacks
// leaving none of another run's behind.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fire/kernel_files.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_faults.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class RunFilesCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(from_);
    std::filesystem::create_directories(to_);
    for (const char* name : RunFileNames()) Write(from_ / name, std::string("run's ") + name);
  }
  TempDir dir_;
  std::filesystem::path from_ = dir_ / "ran here";
  std::filesystem::path to_ = dir_ / "saved here";
};

TEST_F(RunFilesCopyTest, EachFileIsCopiedOverTheOneThereAndOneTheRunLacksLeavesNone) {
  for (const char* name : RunFileNames()) Write(to_ / name, "another run's");
  std::filesystem::remove(from_ / kConsoleName);
  // A link at a name in the folder saved into is replaced; what it leads to stays as it was.
  const std::filesystem::path elsewhere = dir_ / "elsewhere";
  Write(elsewhere, "not the run's");
  std::filesystem::remove(to_ / kListingName);
  std::filesystem::create_symlink(elsewhere, to_ / kListingName);

  std::vector<std::string> taken;
  std::string error;
  ASSERT_TRUE(CopyRunFiles(from_, to_, taken, error)) << error;
  EXPECT_EQ(taken,
            (std::vector<std::string>{kDeckName, kListingName, kCleanListingName, kConsoleName}));
  for (const char* name : {kDeckName, kListingName, kCleanListingName})
    EXPECT_EQ(ReadBytes(to_ / name), std::string("run's ") + name) << name;
  EXPECT_FALSE(std::filesystem::is_symlink(to_ / kListingName));
  EXPECT_EQ(ReadBytes(elsewhere), "not the run's");
  EXPECT_FALSE(std::filesystem::exists(to_ / kConsoleName));
  // The run's folder is as it was.
  EXPECT_EQ(ReadBytes(from_ / kListingName), std::string("run's ") + kListingName);
}

TEST_F(RunFilesCopyTest, ARunFileThatIsNoRegularFileIsRefusedNamingIt) {
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path& path, const std::filesystem::path& folder);
    const char* reason;
  };
  const Case cases[] = {
      {"a link",
       [](const std::filesystem::path& path, const std::filesystem::path& folder) {
         Write(folder / "target", "linked");
         std::filesystem::create_symlink(folder / "target", path);
       },
       "Too many levels of symbolic links"},
      {"a FIFO",
       [](const std::filesystem::path& path, const std::filesystem::path&) {
         ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
       },
       "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path listing = from_ / kListingName;
    std::filesystem::remove(listing);
    c.make(listing, dir_.path());
    Write(to_ / kListingName, "the folder's own");
    std::vector<std::string> taken;
    std::string error;
    EXPECT_FALSE(CopyRunFiles(from_, to_, taken, error));
    EXPECT_EQ(taken, std::vector<std::string>{kDeckName});
    EXPECT_EQ(error.rfind(listing.string() + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(to_ / kListingName), "the folder's own");
    std::filesystem::remove(dir_ / "target");
  }
}

// As on a full disk: a listing larger than a file may grow is not taken along, the file of its
// name in the folder saved into stays as it was, and no part of a copy is left beside it.
TEST_F(RunFilesCopyTest, AListingThatCannotBeWrittenWholeLeavesTheFolderSavedIntoAsItWas) {
  Write(from_ / kListingName, std::string(64 * 1024, 'L'));
  Write(to_ / kListingName, "the folder's own");
  std::vector<std::string> taken;
  std::string error;
  bool copied = true;
  {
    FileSizeLimit limit(16 * 1024);
    copied = CopyRunFiles(from_, to_, taken, error);
  }
  EXPECT_FALSE(copied);
  EXPECT_EQ(taken, std::vector<std::string>{kDeckName});
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(to_ / kListingName), "the folder's own");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(to_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{kDeckName, kListingName})) << "a part of a copy left";
}

}  // namespace
}  // namespace galv::test
