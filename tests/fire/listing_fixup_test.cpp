// The kernel's listing made ready to read: every Ctrl-Z a blank and the error markers found
// anywhere, the copy written beside it without following a link.
#include "fire/listing_fixup.h"

#include <fstream>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace galv::test
