// The kernel's listing made ready to read, 2048 bytes at a time: the first Ctrl-Z of each read a
// blank, the error markers found also across two reads, the copy written beside it without
// following a link.
#include "fire/listing_fixup.h"

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fire/kernel_files.h"
#include "tests/support/file_checks.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

// The listing's bytes fixed as the copy holds them.
struct Fixed {
  std::string copy;
  bool reportsErrors = false;
};
Fixed FixBytes(const std::string& listing) {
  TempDir dir;
  std::ofstream(dir / "sorva.out", std::ios::binary) << listing;
  Fixed fixed;
  std::string error;
  EXPECT_TRUE(FixListingFile(dir / "sorva.out", dir / "sorva.tmp", fixed.reportsErrors, error))
      << error;
  fixed.copy = ReadBytes(dir / "sorva.tmp");
  return fixed;
}

// A listing of 5000 bytes is read as 2048, 2048 and 904 bytes: in each read the first Ctrl-Z
// becomes a blank, a second one in the same read stays.
TEST(ListingFixupTest, TheFirstCtrlZOfEachReadBecomesABlank) {
  struct Case {
    const char* name;
    std::vector<std::size_t> ctrlZ;   // where the listing holds one
    std::vector<std::size_t> blanks;  // which of them the copy makes blanks
  };
  const Case cases[] = {
      {"one in the third read", {4500}, {4500}},
      {"two in the third read", {4500, 4999}, {4500}},
      {"two in the first, one in the second", {10, 11, 2048}, {10, 2048}},
      {"the last of the first read and the first of the second", {2047, 2048}, {2047, 2048}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string listing(5000, 'a');
    for (const std::size_t at : c.ctrlZ) listing[at] = '\x1A';
    std::string expected = listing;
    for (const std::size_t at : c.blanks) expected[at] = ' ';
    const Fixed fixed = FixBytes(listing);
    EXPECT_EQ(fixed.copy, expected);
    EXPECT_FALSE(fixed.reportsErrors);
  }
}

// Mended fault: a marker split across two reads of 2048 bytes went unnoticed, and a run whose
// kernel reported an error was said to be complete.
TEST(ListingFixupTest, AnErrorMarkerIsFoundAlsoAcrossTwoReads) {
  for (const std::string marker : {"* ERROR *", "TERMINATED"}) {
    for (const std::size_t at : {0u, 2044u, 2046u, 4096u - 3u, 5990u}) {
      std::string listing(6000, ' ');
      listing.replace(at, marker.size(), marker);
      EXPECT_TRUE(FixBytes(listing).reportsErrors) << marker << " at " << at;
    }
  }
  EXPECT_FALSE(FixBytes(" * ERROR SUMMARY: NONE\n TERMINATE").reportsErrors);
}

TEST(ListingFixupTest, TheCopyIsWrittenBesideTheListingWithoutFollowingALink) {
  TempDir dir;
  const std::filesystem::path listing = dir / "sorva.out";
  const std::filesystem::path copy = dir / "sorva.tmp";
  const std::filesystem::path elsewhere = dir / "elsewhere";
  std::ofstream(listing, std::ios::binary) << "ROW\x1A\n RUN TERMINATED\n";
  std::ofstream(elsewhere) << "precious";
  std::filesystem::create_symlink(elsewhere, copy);
  bool errors = false;
  std::string error;
  ASSERT_TRUE(FixListingFile(listing, copy, errors, error)) << error;
  EXPECT_TRUE(errors);
  EXPECT_EQ(ReadBytes(copy), "ROW \n RUN TERMINATED\n");
  EXPECT_EQ(ReadBytes(elsewhere), "precious");
  EXPECT_EQ(ReadBytes(listing), "ROW\x1A\n RUN TERMINATED\n");

  std::filesystem::remove(listing);
  EXPECT_FALSE(FixListingFile(listing, copy, errors, error));
  EXPECT_NE(error.find(listing.string()), std::string::npos) << error;
  EXPECT_FALSE(errors);
}

// Mended fault: a listing was taken into memory whole, whatever its size (a 2 GB one took 4.1 GB),
// and a FIFO at its name blocked the program for ever.
TEST(ListingFixupTest, AListingThatIsNoFileOrTooLargeIsRefusedUnread) {
  TempDir dir;
  const std::filesystem::path copy = dir / "sorva.tmp";
  std::ofstream(copy) << "THE LAST RUN'S";
  const std::filesystem::path fifo = dir / "fifo.out";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path huge = dir / "huge.out";
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, kMaxListingBytes + 1);  // sparse: nothing written
  for (const std::filesystem::path& listing : {fifo, huge}) {
    SCOPED_TRACE(listing.string());
    bool errors = true;
    std::string error;
    EXPECT_FALSE(FixListingFile(listing, copy, errors, error));
    EXPECT_FALSE(errors);
    EXPECT_NE(error.find(listing.string()), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(copy), "THE LAST RUN'S");
  }
}

}  // namespace
}  // namespace galv::test
