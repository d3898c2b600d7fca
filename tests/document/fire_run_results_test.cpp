// The fire run's listing read into the model: every result table holds the rows the stand-in
// kernel wrote, the branches the views fetch carry the run's values, and a listing the parser
// refuses leaves the results of the run before as they were.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/fire_dialogs.h"
#include "fire/fire_dialog_data.h"
#include "fire/fire_result_strings.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_files.h"
#include "platform/text/number_text.h"
#include "tests/document/fire_run_fixture.h"
#include "tests/support/standin_kernel.h"

namespace galv::test {
namespace {

class FireRunResultsTest : public FireRunTest {
 protected:
  // A fire source on the branch 2 -> 3, placed through its dialog.
  void FireSource() {
    host_.ExpectDialog<SRContaminantsDialog>(IDD_SR_CONTAMINANTS, [](SRContaminantsDialog& d) {
      d.fields.description = "belt fire";
      d.fields.flowRate = 0.5;
      d.fields.heatProduction = 2000.0;
      d.fields.leadTime = 10;
      return static_cast<int>(IDOK);
    });
    const std::int32_t branch =
        static_cast<std::int32_t>(Number("SELECT BranchID FROM BranchData WHERE [From] = 2"));
    ASSERT_GT(doc_.AddSRContaminant(branch), 0);
  }
};

TEST_F(FireRunResultsTest, EveryResultTableHoldsTheRowsTheKernelWrote) {
  FireSource();
  for (const char* mode : {"full", "quasi", "noatm", "ctrlz"}) {
    SCOPED_TRACE(mode);
    host_.messages.clear();
    Run(mode);
    ASSERT_EQ(LastMessage(), kFireComplete) << ::testing::PrintToString(host_.MessageIds());
    const std::map<std::string, long> written = StandinListingCounts(folder_);
    ASSERT_GT(written.count("SorvaPhaseData"), 0u);
    EXPECT_GT(written.count("SorvaHeatContamParamData"), 0u);
    EXPECT_EQ(Stored(), written);
  }
}

TEST_F(FireRunResultsTest, TheBranchesTheViewsFetchCarryTheRunsValues) {
  FireSource();
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  EXPECT_TRUE(doc_.IsModified());
  FireBranchMap branches;
  ASSERT_EQ(doc_.FetchBranchData(branches), 1);
  ASSERT_EQ(branches.size(), 3u);
  // The model is metric: the kernel's thousands of cubic feet per minute shown in m3/s.
  for (const auto& [airway, branch] : branches) {
    SCOPED_TRACE(airway);
    const std::string row = " FROM SorvaCommonData WHERE AirwayID = " + FormatInt(airway);
    EXPECT_NEAR(branch.m_dQuantity, Number("SELECT Airflow" + row) * 0.472, 1e-9);
    EXPECT_DOUBLE_EQ(branch.m_dHeadloss, Number("SELECT Headloss" + row));
  }
  // A time step: the fire's airway, 2 -> 3, flagged as the kernel flagged it.
  std::vector<CBranch*> records;
  for (auto& [airway, branch] : branches) records.push_back(&branch);
  doc_.LoadSorvaTimeStep(records, CGalvwinDoc::SORVA_RESULT_TIME_STEP, 1);
  const CBranch& fire = branches.at(2);
  EXPECT_EQ(fire.m_nFrom, 2);
  EXPECT_EQ(fire.m_nHeatSource, 1);
  EXPECT_EQ(fire.m_nFumeFront, 1);
  EXPECT_NEAR(fire.m_dAverageTemperature,
              (Number("SELECT [Average Temp] FROM SorvaPhaseData WHERE AirwayID = 2 AND "
                      "[Time Index] = 1") - 32.0) / 1.8,
              1e-9);
  EXPECT_EQ(branches.at(1).m_nHeatSource, 0);
}

// Mended fault: a listing that stopped part-way was stored as far as it went, over the results
// of the run before.
TEST_F(FireRunResultsTest, AListingThatStopsPartWayLeavesTheRunBeforeAsItWas) {
  FireSource();
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::map<std::string, long> before = Stored();
  const int maxTimeIndex = Setting("Max Time Index");
  host_.messages.clear();
  Run("cut");
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_LISTING_REFUSED});
  EXPECT_NE(LastMessage().find((folder_ / kCleanListingName).string()), std::string::npos)
      << LastMessage();
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(Setting("Max Time Index"), maxTimeIndex);
  EXPECT_EQ(host_.statusTexts.back(), "");
  // The views still fetch the first run's values.
  FireBranchMap branches;
  EXPECT_EQ(doc_.FetchBranchData(branches), 1);
}

}  // namespace
}  // namespace galv::test
