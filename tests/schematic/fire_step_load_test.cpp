// A fire time step loaded into the records the views draw, as a view loads it at each step of
// its browsing: the step's values applied to the records it already holds equal those of the
// same step loaded into records fetched afresh, and those the step's whole rows give.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "fire/fire_time_steps.h"
#include "fire/sorva_condition_sets.h"
#include "fire/sorva_phase_data_set.h"
#include "modeldb/model_info_set.h"
#include "platform/text/number_text.h"
#include "networkviews/branch_fetch.h"
#include "networkviews/fire_result_browsing.h"
#include "networkviews/view_records.h"
#include "tests/schematic/schematic_fixture.h"
#include "tests/support/branch_step_values.h"

namespace galv::test {
namespace {

constexpr int kLastStep = 3;

std::vector<double> FireValues(const BranchFireValues& f) {
  return {f.airflow,
          f.headloss,
          f.fumes,
          f.averageTemperature,
          f.endTemperature,
          f.deltaQ,
          double(f.backflow),
          double(f.recirculation),
          double(f.fumeFront),
          double(f.fumeFrontFrom),
          f.fumeFrontPosition,
          double(f.heatSource)};
}
// And a junction record: its temperature, methane, fumes and critical mark.
std::vector<double> JunctionStepValues(const JunctionRecord& j) {
  return {j.data.m_dTemperature, j.data.m_dMethane,
          j.data.m_dFumes,       double(j.data.m_nCriticalCondition),
          j.fireFumes,           double(j.fireCritical)};
}

class FireStepLoadTest : public SchematicViewTest {
 protected:
  // A run of three steps over the model's four airways and five junctions, each value of its
  // own. At step 2 airway 1 has a second row (the first decides), junction 2 a second row of its
  // air (the later decides) and junction 3 critical conditions (over its air's); at step 3
  // airway 3 and junction 5 have no rows, junction 4 is critical. Rows of an airway and a
  // junction the model lacks come with step 1.
  void SetUp() override {
    for (int step = 1; step <= kLastStep; ++step) {
      for (int airway = 1; airway <= 4; ++airway)
        if (step != 3 || airway != 3) Phase(airway, step, 100 * step + 10 * airway + 1);
      for (int junction = 1; junction <= 5; ++junction)
        if (step != 3 || junction != 5) Air(junction, step, 100 * step + 10 * junction);
    }
    Phase(1, 2, 990);
    Phase(9, 1, 77);
    Air(2, 2, 550);
    Air(99, 1, 660);
    Critical(3, 2, 730);
    Critical(4, 3, 840);
    Doc().SetMiscInt("Max Time Index", kLastStep, true);
    Doc().SetMiscInt("Sorva Time Incr", 15, true);
    // The sets take the rows written behind their backs.
    Doc().Tables().GetSorvaPhaseDataSet()->Requery();
    Doc().Tables().GetSorvaAjpDataSet()->Requery();
    Doc().Tables().GetSorvaJccDataSet()->Requery();
  }
  void Execute(const std::string& sql) { Doc().GetDatabase()->Execute(sql); }
  void Phase(int airway, int step, int seed) {
    const auto real = [&](int column) { return ", " + FormatRoundTrip(seed + column * 0.125); };
    const auto flag = [&](int column) { return ", " + std::to_string((seed / 10 + column) % 2); };
    Execute(
        "INSERT INTO SorvaPhaseData (AirwayID, [Time Index], Airflow, Methane, Headloss, "
        "[Is Fume Front], [FFD Fume], Fumes, [Average Temp], [Temp at End], DeltaQ, "
        "[Airway Backflow], [Airway Critical Condition], [Airway Recirculation], [FFD FromID], "
        "[FFD Position], [Is Heat Source], [ACC CH4 Pct], [ACC Temperature], [ACC Fumes Pct], "
        "[ACC Headloss]) VALUES (" +
        std::to_string(airway) + ", " + std::to_string(step) + real(1) + real(2) + real(3) +
        flag(4) + real(5) + real(6) + real(7) + real(8) + real(9) + flag(10) + flag(11) + flag(12) +
        ", " + std::to_string(seed % 7) + real(14) + flag(15) + real(16) + real(17) + real(18) +
        real(19) + ")");
  }
  void Air(int junction, int step, int seed) {
    Execute(
        "INSERT INTO SorvaAirJunctionParamsData (JunctionID, [Time Index], Temp, Fumes, "
        "Methane) VALUES (" +
        std::to_string(junction) + ", " + std::to_string(step) + ", " +
        FormatRoundTrip(seed + 0.5) + ", " + FormatRoundTrip(seed + 0.25) + ", " +
        FormatRoundTrip(seed + 0.75) + ")");
  }
  void Critical(int junction, int step, int seed) {
    Execute(
        "INSERT INTO SorvaJunctionCritCondData (JunctionID, [Time Index], TempF, FumesPct, "
        "CH4Pct) VALUES (" +
        std::to_string(junction) + ", " + std::to_string(step) + ", " +
        FormatRoundTrip(seed + 0.5) + ", " + FormatRoundTrip(seed + 0.25) + ", " +
        FormatRoundTrip(seed + 0.75) + ")");
  }

  // The records a view fetches when it opens.
  struct Records {
    BranchRecordMap branches;
    JunctionRecordMap junctions;
  };
  void Fetch(Records& records) {
    ASSERT_TRUE(FetchBranchData(Doc(), records.branches));
    view_records::ReloadJunctions(Doc(), records.junctions);
    ASSERT_EQ(records.branches.Size(), 4u);
    ASSERT_EQ(records.junctions.size(), 5u);
  }

  // The step into the records from the step's whole rows: every row of the step's phase data
  // and the junctions' values through a map of the junctions.
  void LoadFromWholeRows(Records& records, int step) {
    SorvaPhaseArray rows;
    ASSERT_EQ(Doc().Tables().GetSorvaPhaseDataSet()->LoadByTimeIndex(rows, step), 1);
    std::vector<CBranch*> branches;
    records.branches.ForEach([&](BranchRecord& record) { branches.push_back(&record.data); });
    ApplySorvaTimeStep(branches, rows, Doc().GetUnits());
    JunctionMap values;
    for (const auto& [number, record] : records.junctions) values.emplace(number, record.data);
    Doc().Fire().LoadSorvaJunctionResults(values, step);
    for (auto& [number, record] : records.junctions) {
      const CJunction& value = values.at(number);
      record.data.m_dTemperature = value.m_dTemperature;
      record.data.m_dMethane = value.m_dMethane;
      record.fireFumes = value.m_dFumes;
      record.fireCritical = value.m_nCriticalCondition != 0;
    }
  }

  void ExpectSameBranchValues(const Records& shown, const Records& expected, bool fireValues) {
    expected.branches.ForEach([&](const BranchRecord& record) {
      const BranchRecord* other = shown.branches.Find(record.data.m_nBranchID);
      ASSERT_NE(other, nullptr) << record.data.m_nBranchID;
      EXPECT_EQ(BranchStepValues(other->data), BranchStepValues(record.data))
          << "airway " << record.data.fireAirway_;
      if (fireValues) {
        EXPECT_EQ(FireValues(other->fire), FireValues(record.fire))
            << "airway " << record.data.fireAirway_;
      }
    });
  }
  void ExpectSameJunctionValues(const Records& shown, const Records& expected) {
    for (const auto& [number, record] : expected.junctions)
      EXPECT_EQ(JunctionStepValues(shown.junctions.at(number)), JunctionStepValues(record))
          << "junction " << number;
  }
};

TEST_F(FireStepLoadTest, AStepLoadedOverTheLastEqualsTheStepLoadedAfreshAndItsWholeRows) {
  for (int units : {1, 0}) {
    SCOPED_TRACE(units == 1 ? "metric" : "imperial");
    Doc().Tables().GetModelInfoSet()->SetUnits(units);
    ASSERT_EQ(Doc().GetUnits(), units);
    // The records of a view browsing the run step by step, and beside them the same records
    // given each step's whole rows.
    Records browsed, whole;
    Fetch(browsed);
    Fetch(whole);
    for (int step : {1, 2, 3, 2, 1, 3, 2}) {
      SCOPED_TRACE("step " + std::to_string(step));
      LoadFireTimeStep(Doc(), browsed.branches, browsed.junctions, 1, step);
      LoadFromWholeRows(whole, step);
      ExpectSameBranchValues(browsed, whole, false);
      ExpectSameJunctionValues(browsed, whole);
      // Steps 1 and 2 hold every airway and junction: records fetched afresh show them alike.
      if (step == 3) continue;
      Records fresh;
      Fetch(fresh);
      LoadFireTimeStep(Doc(), fresh.branches, fresh.junctions, 1, step);
      ExpectSameBranchValues(browsed, fresh, true);
      ExpectSameJunctionValues(browsed, fresh);
    }
  }
}

// What the run's rows give, read in the model's units: the first row of an airway, the later
// row of a junction's air, its critical conditions over its air, and the values of the step
// before where a step has no row.
TEST_F(FireStepLoadTest, EachRecordShowsTheRowsItsStepChose) {
  Doc().Tables().GetModelInfoSet()->SetUnits(0);
  Records records;
  Fetch(records);
  const auto airway = [&](int sequence) -> const BranchRecord& {
    const BranchRecord* found = nullptr;
    records.branches.ForEach([&](const BranchRecord& record) {
      if (record.data.fireAirway_ == sequence) found = &record;
    });
    EXPECT_NE(found, nullptr) << sequence;
    return *found;
  };
  LoadFireTimeStep(Doc(), records.branches, records.junctions, 1, 2);
  EXPECT_EQ(airway(1).data.m_dQuantity, 211.125) << "the first row of airway 1";
  EXPECT_EQ(airway(1).fire.airflow, 211.125);
  EXPECT_EQ(airway(3).data.m_dCriticalHeadloss, 231 + 19 * 0.125);
  EXPECT_EQ(records.junctions.at(2).data.m_dTemperature, 550.5) << "the later row of junction 2";
  EXPECT_EQ(records.junctions.at(2).fireFumes, 550.25);
  EXPECT_FALSE(records.junctions.at(2).fireCritical);
  EXPECT_EQ(records.junctions.at(3).data.m_dMethane, 730.75) << "its critical conditions";
  EXPECT_TRUE(records.junctions.at(3).fireCritical);
  LoadFireTimeStep(Doc(), records.branches, records.junctions, 1, 3);
  EXPECT_EQ(airway(3).data.m_dQuantity, 231.125) << "no row at step 3: step 2's kept";
  EXPECT_EQ(airway(4).data.m_dQuantity, 341.125);
  EXPECT_EQ(records.junctions.at(5).data.m_dTemperature, 250.5) << "no row at step 3";
  EXPECT_EQ(records.junctions.at(5).fireFumes, records.junctions.at(5).data.m_dFumes);
  EXPECT_FALSE(records.junctions.at(3).fireCritical);
  EXPECT_TRUE(records.junctions.at(4).fireCritical);
  EXPECT_EQ(records.junctions.at(4).data.m_dTemperature, 840.5);
}

}  // namespace
}  // namespace galv::test
