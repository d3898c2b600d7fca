// Two paths of one file, however spelt: relative, through a link, with "..", a hard link; and
// paths of files that do not exist (yet, or any more).
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/fs/same_file.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

// The process works in `folder` until the object ends.
class WorkingIn {
 public:
  explicit WorkingIn(const std::filesystem::path& folder)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingIn() { std::filesystem::current_path(before_); }

 private:
  std::filesystem::path before_;
};

// The check of a Save As against the files of the other open windows, and of File Open against
// the files open already: a hard link, which no resolved spelling shows, is the same file too.
TEST(SameFileTest, EverySpellingOfAFileNamesItAndNoOtherFile) {
  TempDir dir;
  std::filesystem::create_directories(dir / "models" / "old");
  const std::filesystem::path walk2 = dir / "models" / "walk2.gmd";
  const std::filesystem::path walk = dir / "models" / "walk.gmd";
  std::ofstream(walk2) << "walk2";
  std::ofstream(walk) << "walk";
  std::filesystem::create_symlink(walk2, dir / "link.gmd");
  std::filesystem::create_directory_symlink(dir / "models", dir / "linked-folder");
  std::filesystem::create_hard_link(walk2, dir / "hard.gmd");
  const WorkingIn working(dir / "models" / "old");
  const struct {
    std::filesystem::path spelling;
    bool same;
  } cases[] = {
      {walk2, true},
      {dir / "models" / "old" / ".." / "walk2.gmd", true},
      {dir / "models" / "." / "walk2.gmd", true},
      {"../walk2.gmd", true},  // relative to the working folder
      {dir / "link.gmd", true},
      {dir / "linked-folder" / "walk2.gmd", true},
      {dir / "hard.gmd", true},
      {walk, false},
      {"../walk.gmd", false},
      {dir / "models" / "walk3.gmd", false},  // no such file
      {dir / "models", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spelling.string());
    EXPECT_EQ(IsSameFile(c.spelling, walk2), c.same);
    EXPECT_EQ(IsSameFile(walk2, c.spelling), c.same);
  }
}

// A window's file removed or renamed since it was opened is still that window's: a file saved
// under its name would be overwritten by the window's next save.
TEST(SameFileTest, APathOfAFileThatIsGoneIsComparedByItsResolvedForm) {
  TempDir dir;
  std::filesystem::create_directories(dir / "models" / "old");
  std::filesystem::create_directory_symlink(dir / "models", dir / "linked-folder");
  const std::filesystem::path gone = dir / "models" / "gone.gmd";
  const WorkingIn working(dir / "models");
  EXPECT_TRUE(IsSameFile(gone, dir / "models" / "old" / ".." / "gone.gmd"));
  EXPECT_TRUE(IsSameFile(gone, dir / "linked-folder" / "gone.gmd"));
  EXPECT_TRUE(IsSameFile(gone, "gone.gmd"));
  EXPECT_FALSE(IsSameFile(gone, dir / "models" / "other.gmd"));
  EXPECT_FALSE(IsSameFile(gone, ""));
  // Made since: the file at that path is the same by every spelling.
  std::ofstream(gone) << "made";
  EXPECT_TRUE(IsSameFile(gone, dir / "linked-folder" / "gone.gmd"));
  EXPECT_TRUE(IsSameFile("gone.gmd", dir / "models" / "old" / ".." / "gone.gmd"));
}

}  // namespace
}  // namespace galv::test
