// Writing a whole file through a new file beside it: complete or not at all, the target's
// permissions and links kept, nothing left behind after a failure.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/fs/replace_file.h"
#include "tests/support/file_faults.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t Entries(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                std::filesystem::directory_iterator()));
}

TEST(ReplaceFileTest, ANewFileAndAReplacedOneHoldExactlyTheBytes) {
  TempDir dir;
  const std::filesystem::path path = dir / "drawing.dxf";
  const std::string bytes("line\r\n\0binary", 13);
  EXPECT_EQ(ReplaceFileContents(path, bytes), 0);
  EXPECT_EQ(Contents(path), bytes);
  EXPECT_EQ(ReplaceFileContents(path, "shorter"), 0);
  EXPECT_EQ(Contents(path), "shorter");
  EXPECT_EQ(Entries(dir.path()), 1u);
}

TEST(ReplaceFileTest, AReplacedFileKeepsItsPermissionsAndALinkStaysALink) {
  TempDir dir;
  const std::filesystem::path target = dir / "real.dxf";
  std::ofstream(target) << "old";
  ::chmod(target.c_str(), 0640);
  const std::filesystem::path link = dir / "link.dxf";
  std::filesystem::create_symlink(target, link);
  ASSERT_EQ(ReplaceFileContents(link, "new"), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Contents(target), "new");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Entries(dir.path()), 2u);
}

// A file that could not be written completely used to be left under the user's name, cut short.
TEST(ReplaceFileTest, AFailureLeavesTheTargetAsItWasAndNothingBesideIt) {
  TempDir dir;
  const std::filesystem::path target = dir / "drawing.dxf";
  std::ofstream(target) << "the old drawing";
  {
    FileSizeLimit full(64);
    EXPECT_EQ(ReplaceFileContents(target, std::string(1000, 'x')), EFBIG);
  }
  EXPECT_EQ(Contents(target), "the old drawing");
  EXPECT_EQ(Entries(dir.path()), 1u);
  EXPECT_EQ(ReplaceFileContents(dir / "missing" / "drawing.dxf", "x"), ENOENT);
  EXPECT_EQ(ReplaceFileContents(dir.path(), "x"), EISDIR);
}

TEST(ReplaceFileTest, AReadOnlyTargetIsRefusedAsOpeningItForWritingWouldBe) {
  TempDir dir;
  const std::filesystem::path target = dir / "drawing.dxf";
  std::ofstream(target) << "kept";
  ReadOnlyPath readOnly(target);
  if (!readOnly.Active()) GTEST_SKIP() << "the file cannot be made read-only here";
  EXPECT_NE(ReplaceFileContents(target, "new"), 0);
  EXPECT_EQ(Contents(target), "kept");
  EXPECT_EQ(Entries(dir.path()), 1u);
}

}  // namespace
}  // namespace galv::test
