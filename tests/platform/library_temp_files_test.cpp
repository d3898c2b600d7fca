#include "platform/fs/library_temp_files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/file_faults.h"
#include "tests/support/temp_dir.h"

namespace galv {
namespace {

// A library's unnamed file stopped by the file-size limit (as cairo's PostScript writer's pages
// were, which it reported as "error while writing to output stream"): the system gives its
// reason, "File too large", after the library has closed the file; an ordinary file opened
// meanwhile is not taken for one.
TEST(LibraryTempFiles, TheSystemsReasonAFileOfTheLibrarysCouldNotBeWritten) {
  test::TempDir dir;
  LibraryTempFiles files;
  // What the library opens: its unnamed file, and a file of its own with a name.
  std::FILE* own = std::tmpfile();
  ASSERT_NE(own, nullptr);
  std::ofstream named(dir / "named.txt");
  files.TakeOpenedSince();
  EXPECT_EQ(files.Count(), 1);
  EXPECT_EQ(files.WriteRefusal(), 0) << "a file that takes more was said to be refused";
  {
    test::FileSizeLimit limit(4096);
    const std::string bytes(8192, 'x');
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), own) == bytes.size() && std::fflush(own) == 0;
    EXPECT_FALSE(written) << "the file-size limit did not stop the library's file";
    std::fclose(own);
    EXPECT_EQ(files.WriteRefusal(), EFBIG);
  }
  EXPECT_EQ(files.WriteRefusal(), 0) << "the file takes more once the limit is gone";
}

// Nothing opened: nothing held, nothing refused.
TEST(LibraryTempFiles, NothingOpenedIsNothingHeld) {
  LibraryTempFiles files;
  files.TakeOpenedSince();
  EXPECT_EQ(files.Count(), 0);
  EXPECT_EQ(files.WriteRefusal(), 0);
}

}  // namespace
}  // namespace galv
