// The fire run's files beside the model (the deck, the kernel's listing, its cleaned copy and its
// console output) are written by each run over the previous run's, however the run ends, and
// Fire > View Output shows the last listing the kernel wrote.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/fire_area.h"
#include "fire/fire_result_strings.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_files.h"
#include "document/document_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/fire_run_fixture.h"
#include "tests/support/file_checks.h"

namespace galv::test {
namespace {

class FireRunFilesTest : public FireRunTest {
 protected:
  // The run's four files beside the model, by name ("" for one that is not there).
  std::map<std::string, std::string> RunFiles() {
    std::map<std::string, std::string> files;
    for (const char* name : {kDeckName, kListingName, kCleanListingName, kConsoleName})
      files[name] = std::filesystem::exists(folder_ / name) ? ReadBytes(folder_ / name) : "";
    return files;
  }
  // Fire > View Output shows this listing.
  void ExpectViewOutputShows(const std::string& listing) {
    host_.shownTexts.clear();
    doc_.Fire().OnViewSorvaOutput();
    ASSERT_EQ(host_.shownTexts.size(), 1u) << LastMessage();
    EXPECT_NE(host_.shownTexts[0].first.find((folder_ / kListingName).string()), std::string::npos);
    EXPECT_EQ(host_.shownTexts[0].second, listing);
  }
};

TEST_F(FireRunFilesTest, EachRunWritesItsFilesOverThePreviousRunsWhateverItsEnd) {
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::map<std::string, std::string> first = RunFiles();
  for (const auto& [name, bytes] : first) ASSERT_FALSE(bytes.empty()) << name;
  const std::map<std::string, long> results = Stored();

  // A kernel that fails after a listing cut short: the listing is this run's, refused, and the
  // results stay those of the run before.
  host_.messages.clear();
  Run("crash");
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_LISTING_REFUSED});
  const std::map<std::string, std::string> crashed = RunFiles();
  EXPECT_NE(crashed.at(kListingName), first.at(kListingName));
  EXPECT_EQ(crashed.at(kCleanListingName), crashed.at(kListingName));
  EXPECT_NE(crashed.at(kConsoleName).find("mode crash"), std::string::npos);
  EXPECT_NE(crashed.at(kConsoleName).find("stand-in kernel sorva2: in"), std::string::npos);
  EXPECT_EQ(Stored(), results);
  ExpectViewOutputShows(crashed.at(kListingName));

  // A kernel that writes no listing (its first stage removed the one before): nothing to show.
  host_.messages.clear();
  Run("nolisting");
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_FALSE(std::filesystem::exists(folder_ / kListingName));
  EXPECT_EQ(ReadBytes(folder_ / kCleanListingName), crashed.at(kCleanListingName));
  EXPECT_NE(ReadBytes(folder_ / kConsoleName).find("mode nolisting"), std::string::npos);
  EXPECT_EQ(Stored(), results);
  host_.messages.clear();
  doc_.Fire().OnViewSorvaOutput();
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_EQ(LastMessage(), LoadResString(IDS_FILE_OPEN_FAILED) + "\nNo such file or directory");

  // A run that ends well writes them all.
  host_.messages.clear();
  Run("ctrlz");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::map<std::string, std::string> last = RunFiles();
  EXPECT_NE(last.at(kListingName).find('\x1A'), std::string::npos);
  EXPECT_EQ(last.at(kCleanListingName).find('\x1A'), std::string::npos);
  EXPECT_NE(last.at(kConsoleName).find("mode ctrlz"), std::string::npos);
  ExpectViewOutputShows(last.at(kListingName));
}

}  // namespace
}  // namespace galv::test
