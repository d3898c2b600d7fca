// A fire run's results kept in the model file: saved, closed and opened again, the model shows
// the fire input of every branch as it showed it straight after the run.
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "document/model_tables.h"
#include "fire/fire_dialog_data.h"
#include "fire/fire_run_strings.h"
#include "modeldb/branch_input_data_set.h"
#include "tests/document/fire_run_fixture.h"

namespace galv::test {
namespace {

// The values of the fire input a view shows for one branch, and the five fire flags.
struct ShownFireInput {
  std::int32_t branch = 0;
  int airway = 0;
  double resistance = 0, quantity = 0, rockTemperature = 0, methane = 0, conductivity = 0,
         diffusivity = 0, headloss = 0, elevation = 0;
  int backflow = -1, critical = -1, recirculation = -1, fumeFront = -1, heatSource = -1;
  bool operator==(const ShownFireInput&) const = default;
};

void PrintTo(const ShownFireInput& s, std::ostream* out) {
  *out << "branch " << s.branch << " airway " << s.airway << ": R " << s.resistance << " Q "
       << s.quantity << " rock " << s.rockTemperature << " CH4 " << s.methane << " k "
       << s.conductivity << " a " << s.diffusivity << " hl " << s.headloss << " dz " << s.elevation
       << " flags " << s.backflow << s.critical << s.recirculation << s.fumeFront << s.heatSource;
}

// Every column of one airway's common data as the document holds it.
struct CommonRecord {
  int airway, from, to, type;
  double resistance, airflow, length, area, perimeter, methane, conductivity, diffusivity,
      elevation, rockTemperature, headloss;
  bool operator==(const CommonRecord&) const = default;
};

void PrintTo(const CommonRecord& c, std::ostream* out) {
  *out << "airway " << c.airway << " " << c.from << "-" << c.to << " type " << c.type << " R "
       << c.resistance << " Q " << c.airflow << " L " << c.length << " A " << c.area << " P "
       << c.perimeter << " CH4 " << c.methane << " k " << c.conductivity << " a " << c.diffusivity
       << " dz " << c.elevation << " rock " << c.rockTemperature << " hl " << c.headloss;
}

class FireResultsReopenTest : public FireRunTest {
 protected:
  // The branches as a view loads them ([Row] order), showing the fire input.
  static std::vector<ShownFireInput> FireInput(CGalvwinDoc& doc) {
    std::vector<CBranch> loaded;
    CBranchInputDataSet* table = doc.Tables().GetBranchInputDataSet();
    if (table == nullptr || !table->LoadBranchesByRow(loaded)) return {};
    std::vector<CBranch*> records;
    for (CBranch& branch : loaded) records.push_back(&branch);
    doc.Fire().LoadSorvaTimeStep(records, FireArea::SORVA_RESULT_NONE, 0);
    std::vector<ShownFireInput> shown;
    for (const CBranch& b : loaded)
      shown.push_back({b.m_nBranchID, b.fireAirway_, b.m_dCalculatedResistance, b.m_dQuantity,
                       b.m_dRockTemperature, b.m_dCH4Production, b.m_dConductivity,
                       b.m_dDiffusivity, b.m_dHeadloss, b.m_dElevationDifference, b.m_nBackflow,
                       b.m_nCriticalCondition, b.m_nRecirculation, b.m_nFumeFront,
                       b.m_nHeatSource});
    return shown;
  }

  static std::map<int, CommonRecord> CommonData(CGalvwinDoc& doc) {
    std::map<int, CommonRecord> records;
    for (const auto& [key, d] : doc.Fire().GetSorvaCommonMap())
      if (d)
        records[key] = {d->m_nAirwayID,   d->m_nFrom,     d->m_nTo,           d->m_nType,
                        d->m_dResistance, d->m_dAirflow,  d->m_dLength,       d->m_dArea,
                        d->m_dPerimeter,  d->m_dCH4Prod,  d->m_dConductivity, d->m_dDiffusivity,
                        d->m_dElevDiff,   d->m_dRockTemp, d->m_dHeadloss};
    return records;
  }
};

// Mended fault: after a save and a reopening the fire input showed 0.00 on every branch (the
// common data stayed in [SorvaCommonData] and never came back into the document).
TEST_F(FireResultsReopenTest, FireInputShowedZeroOnEveryBranchAfterReopening) {
  RunWithAFireSource();
  const std::vector<ShownFireInput> afterRun = FireInput(doc_);
  ASSERT_EQ(afterRun.size(), 3u);
  for (const ShownFireInput& branch : afterRun) {
    SCOPED_TRACE(branch.airway);
    // The run's airflows, the kernel's thousands of cubic feet a minute in m3/s.
    EXPECT_GT(branch.quantity, 0.0);
    EXPECT_NEAR(branch.quantity,
                Number("SELECT Airflow FROM SorvaCommonData WHERE AirwayID = " +
                       std::to_string(branch.airway)) *
                    0.472,
                1e-9);
  }
  // One record per airway of the run: the branches and those the run joined to the atmosphere.
  const std::map<int, CommonRecord> common = CommonData(doc_);
  ASSERT_GT(common.size(), afterRun.size());
  ASSERT_EQ(static_cast<long>(common.size()), Count("SorvaCommonData"));

  const std::filesystem::path saved = dir_ / "fire run.gmd";
  ASSERT_TRUE(doc_.OnSaveDocument(saved));
  doc_.OnCloseDocument();
  CGalvwinDoc reopened;
  ASSERT_TRUE(OpenModel(reopened, saved));
  EXPECT_EQ(FireInput(reopened), afterRun);
  // Everything the document keeps of the run, every column of every airway.
  EXPECT_EQ(CommonData(reopened), common);
}

// Mended fault: a branch row the run left out (its To junction blank, first in [Row] order) gave
// no branch any fire results, straight after the run and after reopening: they belonged to the
// branches only while each running number in [Row] order was an airway of the run. Each branch
// shows its own airway's, at the fire input and at a time step, and the row none.
TEST_F(FireResultsReopenTest, ABranchRowTheRunLeftOutTakesNothingAndTheOthersTheirOwnAirways) {
  const std::int32_t leftOut = Branch(4, 0, 0.1);
  doc_.GetDatabase()->Execute("UPDATE BranchData SET Row = 0 WHERE BranchID = " +
                              std::to_string(leftOut));
  RunWithAFireSource();
  const auto expectOwnAirways = [&](CGalvwinDoc& doc) {
    const std::vector<ShownFireInput> shown = FireInput(doc);
    ASSERT_EQ(shown.size(), 4u);
    ASSERT_EQ(shown.front().branch, leftOut);
    EXPECT_EQ(shown.front().airway, 0);
    EXPECT_EQ(shown.front().quantity, 0.0);
    for (std::size_t i = 1; i < shown.size(); ++i) {
      const ShownFireInput& branch = shown[i];
      SCOPED_TRACE(branch.branch);
      const std::string ends =
          "FROM SorvaCommonData c JOIN BranchData b ON b.[From] = c.[From] "
          "AND b.[To] = c.[To] WHERE b.BranchID = " +
          std::to_string(branch.branch);
      EXPECT_EQ(branch.airway, Number("SELECT c.AirwayID " + ends));
      EXPECT_NEAR(branch.quantity, Number("SELECT c.Airflow " + ends) * 0.472, 1e-9);
    }
    // A time step: each branch the row of its airway.
    std::vector<CBranch> loaded;
    ASSERT_TRUE(doc.Tables().GetBranchInputDataSet()->LoadBranchesByRow(loaded));
    std::vector<CBranch*> records;
    for (CBranch& branch : loaded) records.push_back(&branch);
    doc.Fire().LoadSorvaTimeStep(records, FireArea::SORVA_RESULT_TIME_STEP, 1);
    for (const CBranch& branch : loaded) {
      if (branch.m_nBranchID == leftOut) continue;
      EXPECT_NEAR(branch.m_dQuantity,
                  Number("SELECT Airflow FROM SorvaPhaseData WHERE [Time Index] = 1 AND AirwayID "
                         "= " +
                         std::to_string(branch.fireAirway_)) *
                      0.472,
                  1e-9)
          << "branch " << branch.m_nBranchID;
    }
  };
  {
    SCOPED_TRACE("after the run");
    expectOwnAirways(doc_);
  }
  const std::filesystem::path saved = dir_ / "left out.gmd";
  ASSERT_TRUE(doc_.OnSaveDocument(saved));
  doc_.OnCloseDocument();
  CGalvwinDoc reopened;
  ASSERT_TRUE(OpenModel(reopened, saved));
  SCOPED_TRACE("reopened");
  expectOwnAirways(reopened);
}

// A model whose fire results were emptied (a branch deleted) shows the model's own values after
// reopening, and a model never run opens with no common data at all.
TEST_F(FireResultsReopenTest, AModelWithoutCommonRowsOpensWithoutCommonData) {
  const std::filesystem::path neverRun = dir_ / "never run.gmd";
  ASSERT_TRUE(doc_.OnSaveDocument(neverRun));
  CGalvwinDoc plain;
  ASSERT_TRUE(OpenModel(plain, neverRun));
  EXPECT_TRUE(plain.Fire().GetSorvaCommonMap().empty());
  for (const ShownFireInput& branch : FireInput(plain)) EXPECT_EQ(branch.quantity, 0.0);

  RunWithAFireSource();
  doc_.Fire().ClearSorvaResults();
  const std::filesystem::path cleared = dir_ / "cleared.gmd";
  ASSERT_TRUE(doc_.OnSaveDocument(cleared));
  CGalvwinDoc reopened;
  ASSERT_TRUE(OpenModel(reopened, cleared));
  EXPECT_TRUE(reopened.Fire().GetSorvaCommonMap().empty());
}

// Used to: a record's Sequence, its position in [Row] order, was overwritten with the branch's
// airway in the run as the run's results were taken (0 for the row the run left out, 1 to 3 for
// the rows 2 to 4 after it), so that the one field meant two things.
TEST_F(FireResultsReopenTest, ARecordsSequenceStaysItsPlaceInRowOrderBesideItsAirway) {
  const std::int32_t leftOut = Branch(4, 0, 0.1);
  doc_.GetDatabase()->Execute("UPDATE BranchData SET Row = 0 WHERE BranchID = " +
                              std::to_string(leftOut));
  RunWithAFireSource();
  for (int mode : {FireArea::SORVA_RESULT_NONE, FireArea::SORVA_RESULT_TIME_STEP}) {
    SCOPED_TRACE(mode);
    std::vector<CBranch> loaded;
    ASSERT_TRUE(doc_.Tables().GetBranchInputDataSet()->LoadBranchesByRow(loaded));
    std::vector<CBranch*> records;
    for (CBranch& branch : loaded) records.push_back(&branch);
    doc_.Fire().LoadSorvaTimeStep(records, mode, 1);
    ASSERT_EQ(loaded.size(), 4u);
    ASSERT_EQ(loaded.front().m_nBranchID, leftOut);
    for (std::size_t i = 0; i < loaded.size(); ++i)
      EXPECT_EQ(loaded[i].m_nSequence, static_cast<int>(i) + 1) << loaded[i].m_nBranchID;
  }
}

}  // namespace
}  // namespace galv::test
