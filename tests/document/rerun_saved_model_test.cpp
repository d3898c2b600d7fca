// A model edited and run again in the same document must end with the results the same model,
// saved and opened fresh, gives on its run: every column of every row of the result tables
// (branch, fan, junction pressures, contaminants, the error list) and of the other tables. On a
// ladder of some hundreds of branches, resistances typed into a few rows of the branch table or
// into more rows than a rerun reads one by one; and on the small mine of the tests of a run after
// a run, each thing a user does between two runs (tests/document/rerun_mine.h), and the model
// switched to the other system of units, the switch undone and redone.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/model_tables.h"
#include "document/unit_conversion_area.h"
#include "modeldb/contaminants_data_set.h"
#include "platform/text/number_text.h"
#include "tests/document/rerun_mine.h"
#include "tests/document/simulation_fixture.h"
#include "tests/support/model_snapshot.h"
#include "tests/support/sql_query.h"

namespace galv::test {
namespace {

// Rungs of the ladder: two drifts of kRungs junctions each, joined at every level.
constexpr int kRungs = 260;

// Every table, less the time of the last run.
TablesText Tables(CGalvwinDoc& doc) {
  SnapshotPlan plan = ModelSnapshotPlan();
  plan.ignored.push_back({"ModelInfo", "Execute Date"});
  plan.ignored.push_back({"ModelInfo", "Execute Time"});
  return SnapshotTables(*doc.GetDatabase(), plan);
}

// A fixture's step: the model of `keeping` as it stands saved to `saved`; then Execute
// Simulation on it, and on a document that opens the saved file: both end with the same tables.
template <class Base>
class SavedRunTest : public Base {
 protected:
  void ExpectTheRunOfTheSavedModel(CGalvwinDoc& keeping, const std::filesystem::path& saved) {
    ASSERT_TRUE(keeping.OnSaveDocument(saved));
    keeping.OnExecuteSimulation();
    CGalvwinDoc fresh;
    ASSERT_TRUE(Base::OpenModel(fresh, saved));
    fresh.OnExecuteSimulation();
    const TablesText expected = Tables(fresh);
    const TablesText actual = Tables(keeping);
    EXPECT_TRUE(expected == actual) << DescribeDifferences(expected, actual);
    EXPECT_EQ(keeping.GetLastRun().iterations, fresh.GetLastRun().iterations);
  }
};

struct EditCase {
  const char* name;
  int resistancesTyped;  // branch rows whose resistance is typed before each run
};

class RerunSavedModelTest : public SavedRunTest<SimulationTest>,
                            public ::testing::WithParamInterface<EditCase> {
 protected:
  // Junction 1 (the intake, on the surface) feeds the first drift (2 .. kRungs + 1) through a fan
  // on a curve; each level crosses by a rung to the second drift (kRungs + 2 .. 2 kRungs + 1),
  // which leaves at junction 2 kRungs + 2 on the surface. One rung holds a fixed quantity, two
  // carry an emission rate.
  void BuildLadder() {
    const int out = 2 * kRungs + 2;
    for (int junction = 1; junction <= out; ++junction) Junctions({junction});
    OpenToAtmosphere(1);
    OpenToAtmosphere(out);
    const std::int32_t intake = Branch(1, 2, 0.01, 14.0);
    Curve(Fan(intake, 1.5), {{90.0, 0.0, 0.0, ""},
                             {70.0, 1500.0, 70.0, ""},
                             {40.0, 2600.0, 80.0, ""},
                             {5.0, 3200.0, 60.0, ""}});
    for (int level = 1; level <= kRungs; ++level) {
      const int a = 1 + level;
      const int b = 1 + kRungs + level;
      if (level < kRungs) {
        branches_.push_back(Branch(a, a + 1, 0.002 + 0.00001 * level, 12.0));
        branches_.push_back(Branch(b, b + 1, 0.003 + 0.00001 * level, 12.0));
      }
      const std::int32_t rung = Branch(a, b, 0.5 + 0.01 * (level % 17), 8.0);
      branches_.push_back(rung);
      if (level == kRungs / 2) FixedQuantity(rung, 1.5);
      if (level == 3 || level == kRungs - 3) {
        CBranch source;
        source.m_nBranchID = rung;
        source.m_dEmissionRate = 0.01;
        doc_.Tables().GetContaminantsDataSet()->AddContaminant(&source);
      }
    }
    branches_.push_back(Branch(out - 1, out, 0.01, 14.0));
  }

  // The resistances of the first `count` branches typed into their cells, each a little more
  // than it was in the round before.
  void TypeResistances(CGalvwinDoc& doc, int count, int round) {
    for (int i = 0; i < count && i < static_cast<int>(branches_.size()); ++i) {
      const std::string typed = FormatRoundTrip(0.01 * (1 + (i + round) % 50) + 0.001 * round);
      ASSERT_GE(doc.Branches().SetBranchCellText("Resistance", branches_[i], typed), 1)
          << branches_[i];
    }
  }

  std::vector<std::int32_t> branches_;
};

TEST_P(RerunSavedModelTest, EditedAndRunAgainEqualsSavedOpenedFreshAndRun) {
  Open();
  BuildLadder();
  const std::filesystem::path built = dir_.path() / "ladder.gmd";
  ASSERT_TRUE(doc_.OnSaveDocument(built));
  CGalvwinDoc keeping;
  ASSERT_TRUE(OpenModel(keeping, built));
  keeping.OnExecuteSimulation();
  keeping.OnExecuteSimulation();
  ASSERT_GT(Atol(QueryText(*keeping.GetDatabase(), "SELECT COUNT(*) FROM BranchResults")), 500);
  const int typed = GetParam().resistancesTyped;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TypeResistances(keeping, typed, round);
    ASSERT_GE(keeping.Branches().SetBranchCellText("Description", branches_.back(),
                                                   "Return " + std::to_string(round)),
              1);
    ExpectTheRunOfTheSavedModel(keeping, dir_.path() / ("saved-" + std::to_string(round) + ".gmd"));
    EXPECT_GT(keeping.GetLastRun().iterations, 0);
  }
}

const EditCase kEditCases[] = {
    {"OneRow", 1},
    {"AFewRows", 40},
    {"MoreRowsThanAreReadOneByOne", 600},
};

INSTANTIATE_TEST_SUITE_P(Edits, RerunSavedModelTest, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                           return std::string(info.param.name);
                         });

class RerunSavedMineTest : public SavedRunTest<RerunMineTest> {
 protected:
  // The mine built, saved and opened in `keeping`, and run twice there.
  void OpenAfterTwoRuns(CGalvwinDoc& keeping) {
    Open();
    BuildMine();
    const std::filesystem::path built = dir_.path() / "mine.gmd";
    ASSERT_TRUE(doc_.OnSaveDocument(built));
    ASSERT_TRUE(OpenModel(keeping, built));
    keeping.OnExecuteSimulation();
    keeping.OnExecuteSimulation();
  }
};

TEST_F(RerunSavedMineTest, EachEditRunAgainEqualsTheSavedModelOpenedFreshAndRun) {
  CGalvwinDoc keeping;
  ASSERT_NO_FATAL_FAILURE(OpenAfterTwoRuns(keeping));
  int step = 0;
  for (const rerun::Between& between : rerun::EverythingBetween()) {
    SCOPED_TRACE(between.name);
    between.act(keeping, Model(), 0);
    ExpectTheRunOfTheSavedModel(keeping, dir_.path() / ("step-" + std::to_string(++step) + ".gmd"));
  }
}

// The model switched to the other system of units (every input converted, the results left for
// the next run), and switched back: each run after it as a fresh document's.
TEST_F(RerunSavedMineTest, UnitsSwitchedAndSwitchedBackRunAsTheSavedModelOpenedFresh) {
  CGalvwinDoc keeping;
  ASSERT_NO_FATAL_FAILURE(OpenAfterTwoRuns(keeping));
  const std::string units = "SELECT Units FROM ModelInfo";
  const std::string before = QueryText(*keeping.GetDatabase(), units);
  ASSERT_EQ(keeping.UnitConversion().ConvertUnits(false), 1);
  ASSERT_NE(QueryText(*keeping.GetDatabase(), units), before);
  ExpectTheRunOfTheSavedModel(keeping, dir_.path() / "switched.gmd");
  ASSERT_EQ(keeping.UnitConversion().ConvertUnits(false), 1);
  ASSERT_EQ(QueryText(*keeping.GetDatabase(), units), before);
  ExpectTheRunOfTheSavedModel(keeping, dir_.path() / "switched-back.gmd");
}

// The model's own numbers the run reads besides its tables of branches and fans (the air density,
// the reference junction of the pressures, the cost of power, the fans' average efficiency),
// each changed between runs.
TEST_F(RerunSavedMineTest, ModelInformationChangedRunsAsTheSavedModelOpenedFresh) {
  CGalvwinDoc keeping;
  ASSERT_NO_FATAL_FAILURE(OpenAfterTwoRuns(keeping));
  int step = 0;
  for (const char* change :
       {"[Avg Air Density] = 1.05", "[Reference Junction] = 5", "[Cost of Power] = 0.21",
        "[Avg Fan Efficiency] = 55", "[Reference Junction] = 99"}) {
    SCOPED_TRACE(change);
    keeping.GetDatabase()->Execute(std::string("UPDATE ModelInfo SET ") + change);
    ExpectTheRunOfTheSavedModel(keeping, dir_.path() / ("info-" + std::to_string(++step) + ".gmd"));
  }
}

}  // namespace
}  // namespace galv::test
