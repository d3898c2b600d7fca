// The kernel's listing made ready to read: every Ctrl-Z a blank and the error markers found
// anywhere, the copy written beside it without following a link.
#include "fire/listing_fixup.h"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "fire/kernel_files.h"
#include "tests/support/file_checks.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

// Mended fault: only the first Ctrl-Z of each 2048 bytes read became a blank, so a second one
// in the same stretch cut the listing short for a reader that stops at it.
TEST(ListingFixupTest, EveryCtrlZBecomesABlank) {
  std::string listing(5000, 'a');
  for (const std::size_t at : {10u, 11u, 2047u, 2048u, 4999u}) listing[at] = '\x1A';
  const FixedListing fixed = FixListing(listing);
  ASSERT_EQ(fixed.text.size(), 5000u);
  EXPECT_EQ(fixed.text.find('\x1A'), std::string::npos);
  EXPECT_EQ(fixed.text[10], ' ');
  EXPECT_EQ(fixed.text[4999], ' ');
  EXPECT_FALSE(fixed.reportsErrors);
}

// Mended fault: a marker split across two reads of 2048 bytes went unnoticed.
TEST(ListingFixupTest, AnErrorMarkerIsFoundAnywhere) {
  for (const std::string marker : {"* ERROR *", "TERMINATED"}) {
    for (const std::size_t at : {0u, 2044u, 2046u, 4096u - 3u}) {
      std::string listing(6000, ' ');
      listing.replace(at, marker.size(), marker);
      EXPECT_TRUE(FixListing(listing).reportsErrors) << marker << " at " << at;
    }
  }
  EXPECT_FALSE(FixListing(" * ERROR SUMMARY: NONE\n TERMINATE").reportsErrors);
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

// The file road reads the listing a piece (1 MiB) at a time: a marker across two pieces is found,
// and every Ctrl-Z of every piece becomes a blank.
TEST(ListingFixupTest, TheFileIsCopiedAPieceAtATime) {
  TempDir dir;
  const std::filesystem::path listing = dir / "sorva.out";
  const std::filesystem::path copy = dir / "sorva.tmp";
  const std::size_t piece = std::size_t{1} << 20;
  for (const std::size_t at : {piece - 5, piece - 1, piece + 3}) {
    std::string bytes(piece * 2 + 100, 'a');
    bytes.replace(at, 10, "TERMINATED");
    bytes[piece + 50] = '\x1A';
    std::ofstream(listing, std::ios::binary | std::ios::trunc) << bytes;
    bool errors = false;
    std::string error;
    ASSERT_TRUE(FixListingFile(listing, copy, errors, error)) << error;
    EXPECT_TRUE(errors) << at;
    bytes[piece + 50] = ' ';
    EXPECT_EQ(ReadBytes(copy), bytes);
  }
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

// Mended fault: the kernel's console output was kept whole, however much the kernel wrote.
TEST(ListingFixupTest, TheConsoleOutputKeepsItsHeadAndTailWithinItsLimit) {
  TempDir dir;
  const std::filesystem::path console = dir / "portview.txt";
  std::string bytes = "HEAD OF THE CONSOLE\n";
  while (bytes.size() < 3000) bytes += "a line the kernel wrote again and again\n";
  bytes += "TAIL OF THE CONSOLE\n";
  std::ofstream(console, std::ios::binary) << bytes;
  std::string error;
  ASSERT_TRUE(BoundConsoleOutput(console, 4000, error)) << error;
  EXPECT_EQ(ReadBytes(console), bytes);  // within the limit: as it was
  ASSERT_TRUE(BoundConsoleOutput(console, 1000, error)) << error;
  const std::string kept = ReadBytes(console);
  EXPECT_EQ(kept.substr(0, 500), bytes.substr(0, 500));
  EXPECT_EQ(kept.substr(kept.size() - 500), bytes.substr(bytes.size() - 500));
  const std::string cut =
      "[" + std::to_string(bytes.size() - 1000) + " bytes of the console output left out here]";
  EXPECT_NE(kept.find(cut), std::string::npos) << kept;
  EXPECT_LT(kept.size(), 1100u);
  EXPECT_TRUE(BoundConsoleOutput(dir / "none.txt", 1000, error));
}

}  // namespace
}  // namespace galv::test
