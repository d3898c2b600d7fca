// The fire run's listing read into the model: every result table holds the rows the stand-in
// kernel wrote, the branches the views fetch carry the run's values, and a listing the parser
// refuses leaves the results of the run before as they were; a step both drawing views load is
// read from the tables once while the results stand.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "document/model_tables.h"
#include "fire/fire_dialog_data.h"
#include "fire/fire_result_strings.h"
#include "fire/fire_run_strings.h"
#include "fire/fire_time_steps.h"
#include "fire/kernel_files.h"
#include "fire/sorva_condition_sets.h"
#include "fire/sorva_phase_data_set.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/text/number_text.h"
#include "tests/document/fire_run_fixture.h"
#include "tests/support/branch_step_values.h"
#include "tests/support/file_checks.h"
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
    ASSERT_GT(doc_.Fire().AddSRContaminant(branch), 0);
  }
  // The branch records as the views load them ([Row] order, their Sequence numbering them
  // 1..n), with the fire input shown: the run's common data.
  std::vector<CBranch> FireInputRecords() {
    std::vector<CBranch> loaded;
    CBranchInputDataSet* table = doc_.Tables().GetBranchInputDataSet();
    if (table != nullptr) table->LoadBranchesByRow(loaded);
    doc_.Fire().LoadSorvaTimeStep(Pointers(loaded), FireArea::SORVA_RESULT_NONE, 0);
    return loaded;
  }
  static std::vector<CBranch*> Pointers(std::vector<CBranch>& records) {
    std::vector<CBranch*> pointers;
    for (CBranch& record : records) pointers.push_back(&record);
    return pointers;
  }
  // Each record carries its airway's airflow: the model is metric, the kernel's thousands of
  // cubic feet per minute shown in m3/s.
  void ExpectTheRunsAirflows(const std::vector<CBranch>& records) {
    for (const CBranch& branch : records) {
      SCOPED_TRACE(branch.fireAirway_);
      const std::string row =
          " FROM SorvaCommonData WHERE AirwayID = " + FormatInt(branch.fireAirway_);
      EXPECT_NEAR(branch.m_dQuantity, Number("SELECT Airflow" + row) * 0.472, 1e-9);
    }
  }
};

TEST_F(FireRunResultsTest, EveryResultTableHoldsTheRowsTheKernelWrote) {
  FireSource();
  for (const char* mode : {"full", "quasi", "noatm", "ctrlz"}) {
    SCOPED_TRACE(mode);
    host_.messages.clear();
    Run(mode);
    // In quasi-equilibrium the kernel leaves the later steps out: it stopped early.
    if (std::string(mode) == "quasi")
      ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_RUN_STOPPED_EARLY});
    else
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
  std::vector<CBranch> records = FireInputRecords();
  ASSERT_EQ(records.size(), 3u);
  ExpectTheRunsAirflows(records);
  for (const CBranch& branch : records) {
    SCOPED_TRACE(branch.fireAirway_);
    EXPECT_DOUBLE_EQ(branch.m_dHeadloss,
                     Number("SELECT Headloss FROM SorvaCommonData WHERE AirwayID = " +
                            FormatInt(branch.fireAirway_)));
  }
  // A time step: the fire's airway, 2 -> 3, flagged as the kernel flagged it.
  doc_.Fire().LoadSorvaTimeStep(Pointers(records), FireArea::SORVA_RESULT_TIME_STEP, 1);
  ASSERT_EQ(records[1].fireAirway_, 2);
  const CBranch& fire = records[1];
  EXPECT_EQ(fire.m_nFrom, 2);
  EXPECT_EQ(fire.m_nHeatSource, 1);
  EXPECT_EQ(fire.m_nFumeFront, 1);
  EXPECT_NEAR(fire.m_dAverageTemperature,
              (Number("SELECT [Average Temp] FROM SorvaPhaseData WHERE AirwayID = 2 AND "
                      "[Time Index] = 1") -
               32.0) /
                  1.8,
              1e-9);
  EXPECT_EQ(records[0].m_nHeatSource, 0);
}

// A drawing view's load of time step 1: the branch records in [Row] order with the step's rows,
// and the junction rows of the step as the view is handed them.
struct StepLoad {
  std::vector<CBranch> branches;
  std::vector<std::vector<double>> junctions;
};

std::vector<double> JunctionRowValues(const JunctionStepValues& v) {
  return {double(v.junction), v.temperature, v.fumes, v.methane, double(v.critical)};
}

class FireStepKeepTest : public FireRunResultsTest {
 protected:
  // The step loaded as a view loads it.
  StepLoad ViewLoad() {
    StepLoad load;
    load.branches = Records();
    doc_.Fire().LoadSorvaTimeStep(Pointers(load.branches), FireArea::SORVA_RESULT_TIME_STEP, 1);
    doc_.Fire().ReadSorvaJunctionResults(1, [&](const JunctionStepValues& values) {
      load.junctions.push_back(JunctionRowValues(values));
    });
    return load;
  }
  // The same step read from the tables afresh.
  StepLoad FreshLoad() {
    StepLoad load;
    load.branches = Records();
    const int units = doc_.GetUnits();
    if (CSorvaPhaseDataSet* phases = doc_.Tables().GetSorvaPhaseDataSet())
      ApplySorvaTimeStep(Pointers(load.branches), *phases, 1, units);
    const auto add = [&](const JunctionStepValues& values) {
      load.junctions.push_back(JunctionRowValues(values));
    };
    if (CSorvaAjpDataSet* air = doc_.Tables().GetSorvaAjpDataSet())
      air->ReadTimeIndex(1, units, add);
    if (CSorvaJccDataSet* conditions = doc_.Tables().GetSorvaJccDataSet())
      conditions->ReadTimeIndex(1, units, add);
    return load;
  }
  void ExpectSame(const StepLoad& shown, const StepLoad& fresh) {
    ASSERT_EQ(shown.branches.size(), fresh.branches.size());
    for (std::size_t i = 0; i < shown.branches.size(); ++i)
      EXPECT_EQ(BranchStepValues(shown.branches[i]), BranchStepValues(fresh.branches[i]))
          << "airway " << shown.branches[i].fireAirway_;
    EXPECT_EQ(shown.junctions, fresh.junctions);
  }

 private:
  std::vector<CBranch> Records() {
    std::vector<CBranch> records;
    if (CBranchInputDataSet* table = doc_.Tables().GetBranchInputDataSet())
      table->LoadBranchesByRow(records);
    return records;
  }
};

// The second view to show a step takes the rows read for the first, which are those a fresh
// read gives; a fire run, its results cleared, an undo that re-creates a branch (which clears
// them) or the model opened again make the next load read the tables afresh.
TEST_F(FireStepKeepTest, AStepBothViewsShowIsReadOnceUntilTheResultsCanHaveChanged) {
  FireSource();
  const std::filesystem::path saved = dir_ / "saved.gmd";
  std::int32_t extra = 0;
  struct Case {
    const char* what;
    std::function<void()> before, change;
  };
  const std::vector<Case> cases = {
      {"another fire run", [] {}, [&] { Run("full"); }},
      {"the results cleared", [&] { Run("full"); }, [&] { doc_.Fire().ClearSorvaResults(); }},
      {"an undo that re-creates a branch",
       [&] {
         // A branch of its own, deleted before the run: its undo re-creates it.
         Junctions({5, 6});
         extra = Branch(5, 6, 0.3, 10.0);
         ASSERT_TRUE(doc_.Branches().DeleteBranch(extra));
         Run("full");
       },
       [&] { ASSERT_TRUE(doc_.UndoLast()); }},
      {"the model opened again",
       [&] {
         Run("full");
         ASSERT_TRUE(doc_.OnSaveDocument(saved));
       },
       [&] { ASSERT_TRUE(OpenModel(doc_, saved)); }},
  };
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    ASSERT_TRUE(doc_.Fire().HasSorvaResults()) << LastMessage();
    // The first view reads the step, the second takes it from the keep.
    const StepLoad first = ViewLoad();
    int kept = doc_.Fire().KeptStepReads();
    const StepLoad second = ViewLoad();
    EXPECT_EQ(doc_.Fire().KeptStepReads(), kept + 2);
    ASSERT_FALSE(second.junctions.empty());
    const StepLoad fresh = FreshLoad();
    ExpectSame(first, fresh);
    ExpectSame(second, fresh);
    // After the change the step is read again.
    c.change();
    kept = doc_.Fire().KeptStepReads();
    const StepLoad after = ViewLoad();
    EXPECT_EQ(doc_.Fire().KeptStepReads(), kept);
    ExpectSame(after, FreshLoad());
  }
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
  // The views still show the first run's values.
  const std::vector<CBranch> records = FireInputRecords();
  ASSERT_EQ(records.size(), 3u);
  ExpectTheRunsAirflows(records);
}

// The run's cleaned listing with the word at column `column` of the first airway row of the
// first time step replaced by `word` (padded with blanks to the old word's width).
std::string WithWord(std::string listing, int column, const std::string& word) {
  const std::size_t step = listing.find(" TIME AT");
  const std::size_t units = listing.find("(IN. W.G.)\n", step);
  std::size_t at = listing.find('\n', units) + 1;
  for (int i = 0; i <= column; ++i) {
    at = listing.find_first_not_of(' ', i == 0 ? at : listing.find(' ', at));
  }
  const std::size_t end = listing.find_first_of(" \n", at);
  std::string replacement = word;
  if (replacement.size() < end - at) replacement.resize(end - at, ' ');
  return listing.replace(at, end - at, replacement);
}

// Mended fault: one number that was no number ended the reading of its block without a word:
// the run said it had completed, with an airway missing and no state stored for the step; and
// "1X010.0" was read as 1 (an airflow of 0.001).
TEST_F(FireRunResultsTest, ANumberThatCannotBeReadRefusesTheListingWithItsLine) {
  FireSource();
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::map<std::string, long> before = Stored();
  const std::string listing = ReadBytes(folder_ / kCleanListingName);
  const std::filesystem::path spoiled = dir_ / "spoiled.tmp";
  const struct {
    int column;
    const char* word;
    const char* why;
  } cases[] = {{4, "nan", "\"nan\" is not a number"},
               {4, "1e999", "\"1e999\" is out of the column's range"},
               {3, "1X010.0", "\"1X010.0\" is not a number"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    std::ofstream(spoiled, std::ios::binary | std::ios::trunc)
        << WithWord(listing, c.column, c.word);
    host_.messages.clear();
    EXPECT_FALSE(doc_.Fire().ParseSorvaOutput(spoiled, false));
    ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_LISTING_REFUSED});
    EXPECT_NE(LastMessage().find(c.why), std::string::npos) << LastMessage();
    EXPECT_NE(LastMessage().find("Line "), std::string::npos) << LastMessage();
    EXPECT_EQ(Stored(), before);
  }
}

// Mended fault: a listing cut at the end of a block was taken whole: the run stored the steps
// before the cut and said it had completed.
TEST_F(FireRunResultsTest, AListingCutAtABlocksEndIsRefusedNamingTheStepItLacks) {
  FireSource();
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  ASSERT_EQ(Setting("Max Time Index"), 10);
  const std::map<std::string, long> before = Stored();
  const std::string listing = ReadBytes(folder_ / kCleanListingName);
  const std::size_t third = listing.find(" TIME AT    90 MIN");
  ASSERT_NE(third, std::string::npos);
  const std::filesystem::path cut = dir_ / "cut.tmp";
  std::ofstream(cut, std::ios::binary) << listing.substr(0, third);
  host_.messages.clear();
  EXPECT_FALSE(doc_.Fire().ParseSorvaOutput(cut, false));
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_LISTING_REFUSED});
  EXPECT_NE(
      LastMessage().find("it lacks time step 3, and the run asked for the time steps up to 10"),
      std::string::npos)
      << LastMessage();
  EXPECT_EQ(Stored(), before);
}

// The listing is read a piece at a time, its progress shown in the status bar after a listing
// that reports errors: the line being read. Mended fault: a listing was read whole into memory (a
// 2 GB one took 4.1 GB); one above the limit is refused before a byte of it is read.
TEST_F(FireRunResultsTest, TheListingsReadingShowsItsLinesInTheStatusBarAfterErrors) {
  FireSource();
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::filesystem::path listing = folder_ / kCleanListingName;
  const auto lines = [](const std::string& bytes) {
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
  };
  const int listingLines = lines(ReadBytes(listing));
  const auto progressTexts = [this] {
    std::vector<std::string> texts;
    for (const std::string& text : host_.statusTexts)
      if (text.rfind("Parsing Sorva output file line # ", 0) == 0) texts.push_back(text);
    return texts;
  };
  for (const bool showProgress : {false, true}) {
    SCOPED_TRACE(showProgress);
    host_.statusTexts.clear();
    ASSERT_TRUE(doc_.Fire().ParseSorvaOutput(listing, showProgress));
    const std::vector<std::string> texts = progressTexts();
    if (!showProgress) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_FALSE(texts.empty());
    // The lines in order, up to a row near the listing's end.
    int line = 0;
    for (const std::string& text : texts) {
      const int next = std::atoi(text.c_str() + text.rfind(' ') + 1);
      EXPECT_GT(next, line) << text;
      line = next;
    }
    EXPECT_GT(line, listingLines / 2);
    EXPECT_LE(line, listingLines);
  }
  const std::map<std::string, long> before = Stored();

  // A listing above the limit is refused before a byte of it is read.
  const std::filesystem::path huge = dir_ / "huge.tmp";
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, kMaxListingBytes + 1);  // sparse: nothing written
  host_.messages.clear();
  host_.statusTexts.clear();
  EXPECT_FALSE(doc_.Fire().ParseSorvaOutput(huge, true));
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_NE(LastMessage().find(std::to_string(kMaxListingBytes)), std::string::npos)
      << LastMessage();
  EXPECT_TRUE(progressTexts().empty());
  EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace galv::test
