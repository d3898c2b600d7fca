// Files written under fixed names in shared folders: a link someone placed at the name is
// replaced, never written through; a failed write leaves what was there; reads and removals do
// not follow a link either.
#include "platform/fs/safe_files.h"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/file_checks.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

class SafeFilesTest : public ::testing::Test {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_ / "sorva.dat";
  std::filesystem::path target_ = dir_ / "precious.txt";
  std::string error_;
};

TEST_F(SafeFilesTest, AFileIsWrittenWholeWithTheUsualPermissions) {
  ASSERT_TRUE(ReplaceFileContents(file_, std::string("one\0two", 7), error_)) << error_;
  EXPECT_EQ(ReadBytes(file_), std::string("one\0two", 7));
  ASSERT_TRUE(ReplaceFileContents(file_, "again", error_)) << error_;
  EXPECT_EQ(ReadBytes(file_), "again");
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(::stat(file_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
  // Nothing of the writing is left beside it.
  EXPECT_EQ(FilesIn(dir_.path()), 1u);
}

TEST_F(SafeFilesTest, ALinkAtTheNameIsReplacedAndItsTargetLeftAlone) {
  std::ofstream(target_) << "precious";
  std::filesystem::create_symlink(target_, file_);
  ASSERT_TRUE(ReplaceFileContents(file_, "deck", error_)) << error_;
  EXPECT_FALSE(std::filesystem::is_symlink(file_));
  EXPECT_EQ(ReadBytes(file_), "deck");
  EXPECT_EQ(ReadBytes(target_), "precious");
}

TEST_F(SafeFilesTest, AFailedWriteLeavesWhatWasThere) {
  // A folder has the name: the new file cannot take it.
  std::filesystem::create_directory(file_);
  std::ofstream(file_ / "inside") << "kept";
  EXPECT_FALSE(ReplaceFileContents(file_, "new deck", error_));
  EXPECT_NE(error_.find(file_.string()), std::string::npos) << error_;
  EXPECT_EQ(ReadBytes(file_ / "inside"), "kept");
  EXPECT_EQ(FilesIn(dir_.path()), 1u);
  // A folder that is not there.
  EXPECT_FALSE(ReplaceFileContents(dir_ / "missing" / "sorva.dat", "deck", error_));
  EXPECT_NE(error_.find("missing"), std::string::npos) << error_;
}

TEST_F(SafeFilesTest, ReadingRefusesALinkAndRemovingTakesTheLinkOnly) {
  std::ofstream(target_) << "precious";
  std::filesystem::create_symlink(target_, file_);
  std::string bytes;
  EXPECT_FALSE(ReadFileNoFollow(file_, bytes, error_));
  EXPECT_NE(error_.find(file_.string()), std::string::npos) << error_;
  ASSERT_TRUE(ReadFileNoFollow(target_, bytes, error_)) << error_;
  EXPECT_EQ(bytes, "precious");

  EXPECT_TRUE(RemoveFileIfPresent(file_, error_)) << error_;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file_)));
  EXPECT_TRUE(std::filesystem::exists(target_));
  // Nothing there: nothing to do.
  EXPECT_TRUE(RemoveFileIfPresent(file_, error_)) << error_;
  EXPECT_FALSE(ReadFileNoFollow(file_, bytes, error_));
}

}  // namespace
}  // namespace galv::test
