// A fire run whose results cannot be written into the working copy (its folder full, here a
// file-size limit the copy cannot grow past on the model's first run) says so, stores nothing,
// and leaves a model that answers, runs and saves once there is room again.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/fire_area.h"
#include "fire/fire_result_strings.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_files.h"
#include "tests/document/fire_run_fixture.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_faults.h"
#include "tests/support/sql_query.h"

namespace galv::test {
namespace {

using FireRunFullDiskTest = FireRunTest;

// Used to: the failed commit at the end of the run's batch was shown and swallowed, so the run
// said "Sorva execution complete" with nothing stored.
TEST_F(FireRunFullDiskTest, ARunWhoseResultsCouldNotBeStoredUsedToSayItWasComplete) {
  EarlierResults();
  const bool modified = doc_.IsModified();
  const std::map<std::string, long> stored = Stored();
  const std::filesystem::path workingCopy = doc_.GetWorkingCopyPath();
  const auto size = std::filesystem::file_size(workingCopy);
  {
    // The working copy cannot grow; the kernel's files, far smaller, are written.
    FileSizeLimit full(size);
    Run("full");
    ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_RESULTS_NOT_STORED})
        << LastMessage();
    EXPECT_NE(LastMessage(), kFireComplete);
    EXPECT_EQ(Stored(), stored);
    ExpectEarlierResultsKept();
    // The kernel's files are this run's.
    EXPECT_NE(ReadBytes(folder_ / kListingName).find("STAND-IN FIRE KERNEL LISTING"),
              std::string::npos);
    // The model still answers, with the limit still there.
    EXPECT_EQ(doc_.Branches().GetBranchCount(), 3);
    EXPECT_EQ(Text("SELECT count(*) FROM BranchData"), "3");
  }
  EXPECT_EQ(doc_.IsModified(), modified);
  EXPECT_LE(std::filesystem::file_size(workingCopy), size);

  // With room again the run stores its results, and the model saves.
  host_.messages.clear();
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  EXPECT_GT(Stored().at("SorvaPhaseData"), 0);
  ASSERT_TRUE(doc_.OnSaveDocument(model_)) << LastMessage();
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(QueryFileText(model_, "SELECT count(*) FROM BranchData"), "3");
  EXPECT_NE(QueryFileText(model_, "SELECT count(*) FROM SorvaPhaseData"), "0");
}

}  // namespace
}  // namespace galv::test
