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

// Mended fault: a link at the name whose file was not there yet was replaced by a file of its
// own. Every link leads to the file written, made where the link points; links in a circle are
// refused and stay as they were.
TEST(ReplaceFileTest, ALinkToAFileNotThereYetStaysALinkAndTheFileIsMade) {
  TempDir dir;
  std::filesystem::create_directories(dir / "dotfiles");
  struct Case {
    const char* name;
    std::filesystem::path link;
    std::filesystem::path pointsTo;  // relative to the link's folder, or absolute
    std::filesystem::path made;      // the file written
  };
  const Case cases[] = {
      {"a relative link", dir / "relative.conf", "dotfiles/relative.conf",
       dir / "dotfiles" / "relative.conf"},
      {"an absolute link", dir / "absolute.conf", dir / "dotfiles" / "absolute.conf",
       dir / "dotfiles" / "absolute.conf"},
      {"a link to a link to no file", dir / "twice.conf", "dotfiles/inner.conf",
       dir / "dotfiles" / "last.conf"},
  };
  std::filesystem::create_symlink("last.conf", dir / "dotfiles" / "inner.conf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_symlink(c.pointsTo, c.link);
    ASSERT_EQ(ReplaceFileContents(c.link, "settings"), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(c.link));
    EXPECT_EQ(std::filesystem::read_symlink(c.link), c.pointsTo);
    EXPECT_EQ(Contents(c.made), "settings");
    EXPECT_FALSE(std::filesystem::is_symlink(c.made));
  }
  EXPECT_EQ(Entries(dir.path()), 4u);        // the folder and the three links
  EXPECT_EQ(Entries(dir / "dotfiles"), 4u);  // three files and the inner link
  std::filesystem::create_symlink("round.conf", dir / "round.conf");
  EXPECT_EQ(ReplaceFileContents(dir / "round.conf", "x"), ELOOP);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "round.conf"));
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

TEST(OpenForWritingTest, AMissingFileIsMadeAnExistingOneKeptAndAFolderOrPipeRefused) {
  TempDir dir;
  const std::filesystem::path made = dir / "new.dxf";
  EXPECT_EQ(OpenForWriting(made), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(made));
  EXPECT_EQ(Contents(made), "");
  const std::filesystem::path old = dir / "old.dxf";
  std::ofstream(old) << "the old drawing";
  EXPECT_EQ(OpenForWriting(old), 0);
  EXPECT_EQ(Contents(old), "the old drawing");
  EXPECT_EQ(OpenForWriting(dir / "missing" / "new.dxf"), ENOENT);
  EXPECT_EQ(OpenForWriting(dir.path()), EISDIR);
  // A pipe that nothing reads: refused at once rather than waited on.
  const std::filesystem::path pipe = dir / "pipe.dxf";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(OpenForWriting(pipe), ENXIO);
}

}  // namespace
}  // namespace galv::test
