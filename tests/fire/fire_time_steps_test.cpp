// A fire run's results in the branch records the views draw: the common data, one time step's
// rows matched to the records by airway, the rows of the last step read kept for the next view,
// and a step copied forward.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fire/fire_step_keep.h"
#include "fire/fire_time_steps.h"
#include "platform/text/number_text.h"
#include "tests/fire/listing_parse_fixture.h"
#include "tests/support/branch_step_values.h"

namespace galv::test {
namespace {

constexpr int kMetric = 1;
constexpr int kImperial = 0;

// The common data of airway 1 of the worked example.
SorvaCommonMap ExampleCommonData() {
  auto data = std::make_unique<CSorvantaData>();
  data->m_nAirwayID = 1;
  data->m_dAirflow = 10.0;
  data->m_dResistance = 2.0;
  data->m_dRockTemp = 212.0;
  data->m_dConductivity = 1.0;
  data->m_dDiffusivity = 1.0;
  data->m_dElevDiff = 100.0;
  data->m_dHeadloss = 3.0;
  data->m_dCH4Prod = 0.5;
  SorvaCommonMap common;
  common[1] = std::move(data);
  return common;
}

CBranch Airway(int sequence) {
  CBranch branch;
  branch.fireAirway_ = sequence;
  branch.m_nBackflow = branch.m_nCriticalCondition = branch.m_nRecirculation = 1;
  branch.m_nFumeFront = branch.m_nHeatSource = 1;
  branch.m_dQuantity = -7.0;
  return branch;
}

TEST(FireTimeStepsTest, TheCommonDataOnAMetricAndAnImperialModel) {
  const SorvaCommonMap common = ExampleCommonData();
  CBranch metric = Airway(1);
  EXPECT_EQ(ApplySorvaBasicData({&metric}, common, kMetric), 1);
  EXPECT_DOUBLE_EQ(metric.m_dQuantity, 4.72);
  EXPECT_DOUBLE_EQ(metric.m_dCalculatedResistance, 2.2366);
  EXPECT_DOUBLE_EQ(metric.m_dRockTemperature, 100.0);
  EXPECT_DOUBLE_EQ(metric.m_dConductivity, 1.730734666);
  EXPECT_DOUBLE_EQ(metric.m_dDiffusivity, 0.000025806);
  EXPECT_DOUBLE_EQ(metric.m_dElevationDifference, 30.48);
  EXPECT_DOUBLE_EQ(metric.m_dHeadloss, 3.0);
  EXPECT_DOUBLE_EQ(metric.m_dCH4Production, 0.5);

  CBranch imperial = Airway(1);
  EXPECT_EQ(ApplySorvaBasicData({&imperial}, common, kImperial), 1);
  EXPECT_EQ(imperial.m_dQuantity, 10.0);
  EXPECT_EQ(imperial.m_dCalculatedResistance, 2.0);
  EXPECT_EQ(imperial.m_dRockTemperature, 212.0);
  EXPECT_EQ(imperial.m_dConductivity, 1.0);
  EXPECT_EQ(imperial.m_dDiffusivity, 1.0);
  EXPECT_EQ(imperial.m_dElevationDifference, 100.0);
  EXPECT_EQ(imperial.m_dHeadloss, 3.0);
  for (const CBranch* branch : {&metric, &imperial}) {
    EXPECT_EQ(branch->m_nBackflow + branch->m_nCriticalCondition + branch->m_nRecirculation +
                  branch->m_nFumeFront + branch->m_nHeatSource,
              0)
        << "the five fire flags cleared";
  }
  // A record whose airway has no common data keeps its values, and the answer says so.
  CBranch other = Airway(2);
  EXPECT_EQ(ApplySorvaBasicData({&metric, &other}, common, kMetric), 0);
  EXPECT_EQ(other.m_dQuantity, -7.0);
  EXPECT_EQ(other.m_nBackflow, 1);
}

SorvaPhaseArray ExampleStep() {
  SorvaPhaseArray rows;
  rows.push_back(std::make_unique<CSRPhaseData>());
  auto row = std::make_unique<CSRPhaseData>();
  row->m_nAirwayID = 1;
  row->m_dAirflow = 10.0;
  row->m_dHeadloss = 2.0;
  row->m_dAverageTemp = 68.0;
  row->m_dTempAtEnd = 212.0;
  row->m_dDeltaQ = 1.0;
  row->m_dFFDPosition = 100.0;
  row->m_nIsFumeFront = 1;
  row->m_dFFDFume = 5.0;
  row->m_dFumes = 9.0;
  row->m_nFFDFromID = 4;
  row->m_nAirwayBackflow = 1;
  row->m_nAirwayCriticalCondition = 1;
  row->m_dACCTemperature = 32.0;
  row->m_dACCHeadloss = 0.25;
  row->m_dMethane = 0.3;
  rows.push_back(std::move(row));
  return rows;
}

TEST(FireTimeStepsTest, ATimeStepsRowOnAMetricModel) {
  CBranch branch = Airway(1);
  branch.m_dRockTemperature = 11.0;
  ApplySorvaTimeStep({&branch}, ExampleStep(), kMetric);
  EXPECT_DOUBLE_EQ(branch.m_dQuantity, 4.72);
  EXPECT_DOUBLE_EQ(branch.m_dHeadloss, 0.498178);
  EXPECT_DOUBLE_EQ(branch.m_dAverageTemperature, 20.0);
  EXPECT_DOUBLE_EQ(branch.m_dTemperatureAtEnd, 100.0);
  EXPECT_DOUBLE_EQ(branch.m_dDeltaQ, 0.472);
  EXPECT_DOUBLE_EQ(branch.m_dFumeFrontPosition, 30.48);
  EXPECT_EQ(branch.m_dFumes, 5.0) << "the fume front's fumes";
  EXPECT_EQ(branch.m_nFumeFrontFrom, 4);
  EXPECT_EQ(branch.m_nBackflow, 1);
  EXPECT_EQ(branch.m_nCriticalCondition, 1);
  EXPECT_EQ(branch.m_nRecirculation, 0);
  EXPECT_EQ(branch.m_nHeatSource, 0);
  EXPECT_DOUBLE_EQ(branch.m_dCriticalTemperature, 0.0);
  EXPECT_EQ(branch.m_dCriticalHeadloss, 0.25);
  EXPECT_EQ(branch.m_dCH4Production, 0.3);
  EXPECT_EQ(branch.m_dRockTemperature, 11.0) << "not a time step's value";
  // Without a fume front the row's own fumes.
  SorvaPhaseArray plain = ExampleStep();
  plain[1]->m_nIsFumeFront = 0;
  ApplySorvaTimeStep({&branch}, plain, kImperial);
  EXPECT_EQ(branch.m_dFumes, 9.0);
  EXPECT_EQ(branch.m_dQuantity, 10.0);
}

// Mended fault: a branch took the row at its position in the step's array, so one airway missing
// from a step gave every later branch the next airway's values.
TEST(FireTimeStepsTest, EachRecordTakesTheRowOfItsOwnAirway) {
  SorvaPhaseArray rows;
  rows.push_back(std::make_unique<CSRPhaseData>());
  for (int airway : {1, 3}) {  // airway 2 has no row
    auto row = std::make_unique<CSRPhaseData>();
    row->m_nAirwayID = airway;
    row->m_dAirflow = 100.0 * airway;
    rows.push_back(std::move(row));
  }
  std::vector<CBranch> branches = {Airway(1), Airway(2), Airway(3), Airway(4)};
  std::vector<CBranch*> records;
  for (CBranch& branch : branches) records.push_back(&branch);
  ApplySorvaTimeStep(records, rows, kImperial);
  EXPECT_EQ(branches[0].m_dQuantity, 100.0);
  EXPECT_EQ(branches[1].m_dQuantity, -7.0) << "no row: its values kept";
  EXPECT_EQ(branches[2].m_dQuantity, 300.0);
  EXPECT_EQ(branches[3].m_dQuantity, -7.0) << "beyond the last row";
  // A step without rows changes nothing.
  SorvaPhaseArray empty;
  ApplySorvaTimeStep(records, empty, kImperial);
  EXPECT_EQ(branches[0].m_dQuantity, 100.0);
}

class StepReadTest : public ListingParseTest {
 protected:
  // A phase row of the airway at the step, every column the views read a value of its own made
  // from seed (a fume front on an odd seed), and columns the views do not read beside them.
  void Phase(int airway, int step, int seed) {
    const auto real = [&](int column) { return FormatRoundTrip(seed + column * 0.125); };
    const auto flag = [&](int column) { return std::to_string((seed + column) % 2); };
    db_.Execute(
        "INSERT INTO SorvaPhaseData (AirwayID, [Time Index], Airflow, Methane, Headloss, "
        "[Is Fume Front], [FFD Fume], Fumes, [Average Temp], [Temp at End], DeltaQ, "
        "[Airway Backflow], [Airway Critical Condition], [Airway Recirculation], [FFD FromID], "
        "[FFD Position], [Is Heat Source], [ACC CH4 Pct], [ACC Temperature], [ACC Fumes Pct], "
        "[ACC Headloss], [Elapsed Time], [FFD Temperature]) VALUES (" +
        std::to_string(airway) + ", " + std::to_string(step) + ", " + real(1) + ", " + real(2) +
        ", " + real(3) + ", " + std::to_string(seed % 2) + ", " + real(5) + ", " + real(6) + ", " +
        real(7) + ", " + real(8) + ", " + real(9) + ", " + flag(10) + ", " + flag(11) + ", " +
        flag(12) + ", " + std::to_string(seed % 97) + ", " + real(14) + ", " + flag(15) + ", " +
        real(16) + ", " + real(17) + ", " + real(18) + ", " + real(19) + ", " +
        std::to_string(seed) + ", " + real(21) + ")");
  }
};

// The views read a step's rows as they come from the table, matching them to the records through
// a table by airway or, for unusual numbers, a map: every record must get what the step's whole
// rows give it, whatever the records' numbers.
TEST_F(StepReadTest, AStepReadAsItComesGivesEachRecordWhatItsWholeRowsGive) {
  for (int airway : {1, 2, 3, 4, 5}) Phase(airway, 1, 10 * airway + 1);
  Phase(2, 1, 600);  // a second row of airway 2: the first decides
  Phase(-2, 1, 701);
  Phase(70000, 1, 800);
  Phase(0, 1, 901);
  Phase(6, 2, 1000);  // another step's
  struct Case {
    const char* what;
    std::vector<int> sequences;
  };
  const std::vector<Case> cases = {
      {"in order", {1, 2, 3, 4, 5}},
      {"two records of one airway, out of order", {3, 1, 3, 2}},
      {"a negative and a zero number", {-2, 4, 0}},
      {"a number far beyond the records", {1, 70000}},
      {"airways without rows", {6, 7}},
      {"no records", {}},
  };
  phases_.Requery();  // the set takes the rows written behind its back
  SorvaPhaseArray whole;
  ASSERT_EQ(phases_.LoadByTimeIndex(whole, 1), 1);
  ASSERT_EQ(whole.size(), 10u);
  for (const Case& c : cases) {
    for (int units : {kImperial, kMetric}) {
      SCOPED_TRACE(std::string(c.what) + (units == kMetric ? ", metric" : ", imperial"));
      std::vector<CBranch> fromWhole, fromRead;
      for (int sequence : c.sequences) fromWhole.push_back(Airway(sequence));
      fromRead = fromWhole;
      std::vector<CBranch*> a, b;
      for (std::size_t i = 0; i < fromWhole.size(); ++i) {
        a.push_back(&fromWhole[i]);
        b.push_back(&fromRead[i]);
      }
      ApplySorvaTimeStep(a, whole, units);
      ApplySorvaTimeStep(b, phases_, 1, units);
      for (std::size_t i = 0; i < fromWhole.size(); ++i)
        EXPECT_EQ(BranchStepValues(fromRead[i]), BranchStepValues(fromWhole[i])) << "record " << i;
    }
  }
  // The rows did reach the records: the first row of airway 2, nothing of another step's.
  std::vector<CBranch> records = {Airway(2), Airway(6)};
  ApplySorvaTimeStep({&records[0], &records[1]}, phases_, 1, kImperial);
  EXPECT_EQ(records[0].m_dQuantity, 21.125);
  EXPECT_EQ(records[0].m_dCriticalHeadloss, 21 + 19 * 0.125);
  EXPECT_EQ(records[0].m_nFumeFrontFrom, 21);
  EXPECT_EQ(records[1].m_dQuantity, -7.0);
}

// A run's rows as the views read them at a step, kept for the second view: the air of junctions
// 1 to 3 and critical conditions beside the phase rows.
class StepKeepTest : public StepReadTest {
 protected:
  void SetUp() override {
    StepReadTest::SetUp();
    for (int step : {1, 2}) {
      for (int airway = 1; airway <= 4; ++airway) Phase(airway, step, 100 * step + 10 * airway + 1);
      for (int junction = 1; junction <= 3; ++junction)
        JunctionRow("SorvaAirJunctionParamsData", "Temp, Fumes, Methane", junction, step,
                    100 * step + 10 * junction);
    }
    Phase(2, 1, 990);  // a second row of airway 2
    JunctionRow("SorvaJunctionCritCondData", "TempF, FumesPct, CH4Pct", 2, 1, 730);
    JunctionRow("SorvaJunctionCritCondData", "TempF, FumesPct, CH4Pct", 3, 2, 840);
  }
  void JunctionRow(const std::string& table, const std::string& columns, int junction, int step,
                   int seed) {
    db_.Execute("INSERT INTO " + table + " (JunctionID, [Time Index], " + columns + ") VALUES (" +
                std::to_string(junction) + ", " + std::to_string(step) + ", " +
                FormatRoundTrip(seed + 0.5) + ", " + FormatRoundTrip(seed + 0.25) + ", " +
                FormatRoundTrip(seed + 0.75) + ")");
  }

  // Every value of a phase row in one list (its time units beside it).
  static std::vector<double> PhaseRowValues(const CSRPhaseData& r) {
    std::vector<double> values = {double(r.m_nAirwayID),
                                  double(r.m_nTimeIndex),
                                  double(r.m_nElapsedTime),
                                  double(r.m_nWork),
                                  double(r.m_nAirwayCriticalCondition),
                                  double(r.m_nACCFromID),
                                  double(r.m_nACCToID),
                                  r.m_dACCCH4Pct,
                                  r.m_dACCFumesPct,
                                  r.m_dACCTemperature,
                                  r.m_dACCHeadloss,
                                  double(r.m_nAirwayBackflow),
                                  double(r.m_nAirwayRecirculation),
                                  double(r.m_nIsFumeFront),
                                  double(r.m_nFFDFromID),
                                  r.m_dFFDPosition,
                                  r.m_dFFDTemperature,
                                  r.m_dFFDFume,
                                  r.m_dFFDMethane,
                                  double(r.m_nIsHeatSource),
                                  r.m_dHSDTemperature,
                                  r.m_dHSDFume,
                                  r.m_dHSDO2Left,
                                  r.m_dHSDHeatInput,
                                  r.m_dHSDAirflow,
                                  double(r.m_nFrom),
                                  double(r.m_nTo),
                                  double(r.m_nReservedID3),
                                  r.m_dAirflow,
                                  r.m_dAverageTemp,
                                  r.m_dDeltaQ,
                                  r.m_dFumes,
                                  r.m_dHeadloss,
                                  r.m_dMethane,
                                  r.m_dTempAtEnd};
    values.insert(values.end(), std::begin(r.m_dWork), std::end(r.m_dWork));
    return values;
  }
  static std::vector<double> JunctionRowValues(const JunctionStepValues& v) {
    return {double(v.junction), v.temperature, v.fumes, v.methane, double(v.critical)};
  }

  // The step's rows through the keep, each compared with those of a fresh read of the tables,
  // column by column; how many of the two reads (the phase rows, the junctions') the keep
  // answered.
  int ExpectKeptEqualsFresh(FireStepKeep& keep, int step, int units) {
    const int before = keep.KeptReads();
    const std::vector<CSRPhaseData> kept = keep.PhaseRows(phases_, step);
    const std::vector<JunctionStepValues> keptJunctions =
        keep.JunctionRows(&junctionAir_, &junctionCritical_, step, units);
    std::vector<CSRPhaseData> fresh;
    phases_.ReadViewValues(step, [&](const CSRPhaseData& row) { fresh.push_back(row); });
    std::vector<JunctionStepValues> freshJunctions;
    const auto add = [&](const JunctionStepValues& values) { freshJunctions.push_back(values); };
    junctionAir_.ReadTimeIndex(step, units, add);
    junctionCritical_.ReadTimeIndex(step, units, add);
    EXPECT_EQ(kept.size(), fresh.size());
    for (std::size_t i = 0; i < std::min(kept.size(), fresh.size()); ++i) {
      EXPECT_EQ(PhaseRowValues(kept[i]), PhaseRowValues(fresh[i])) << "phase row " << i;
      EXPECT_EQ(kept[i].m_strTimeUnits, fresh[i].m_strTimeUnits) << "phase row " << i;
    }
    EXPECT_EQ(keptJunctions.size(), freshJunctions.size());
    for (std::size_t i = 0; i < std::min(keptJunctions.size(), freshJunctions.size()); ++i)
      EXPECT_EQ(JunctionRowValues(keptJunctions[i]), JunctionRowValues(freshJunctions[i]))
          << "junction row " << i;
    return keep.KeptReads() - before;
  }
};

// The second view to show a step takes the rows read for the first: they are the rows a fresh
// read gives, in the same order, for the same step and units only.
TEST_F(StepKeepTest, AKeptStepEqualsAFreshReadColumnByColumn) {
  FireStepKeep keep;
  struct Read {
    int step, units;
    int kept;  // of the two reads
  };
  const Read reads[] = {{1, kImperial, 0}, {1, kImperial, 2}, {2, kImperial, 0}, {2, kImperial, 2},
                        {2, kMetric, 1},   {2, kMetric, 2},   {1, kMetric, 0}};
  for (const Read& read : reads) {
    SCOPED_TRACE("step " + std::to_string(read.step) + " units " + std::to_string(read.units));
    EXPECT_EQ(ExpectKeptEqualsFresh(keep, read.step, read.units), read.kept);
  }
  EXPECT_EQ(keep.PhaseRows(phases_, 1).size(), 5u);
  EXPECT_EQ(keep.JunctionRows(&junctionAir_, &junctionCritical_, 1, kImperial).size(), 4u);
  // The junctions' temperatures are read in the units asked for: other units, another read.
  const int before = keep.KeptReads();
  const auto metric = keep.JunctionRows(&junctionAir_, &junctionCritical_, 1, kMetric);
  EXPECT_EQ(keep.KeptReads(), before);
  ASSERT_EQ(metric.size(), 4u);
  EXPECT_DOUBLE_EQ(metric[0].temperature, (110.5 - 32.0) / 1.8);
  // Without the critical conditions' set its rows are not among those kept.
  EXPECT_EQ(keep.JunctionRows(&junctionAir_, nullptr, 1, kMetric).size(), 3u);
  EXPECT_EQ(keep.KeptReads(), before);
  // Dropped, the keep reads again.
  keep.Drop();
  EXPECT_EQ(ExpectKeptEqualsFresh(keep, 1, kImperial), 0);
}

// Rows read inside a transaction are not kept: its rollback takes back writes made before they
// were read, which the record of writes does not see, and a kept junction row would outlive it.
TEST_F(StepKeepTest, RowsReadInsideATransactionAreNotKept) {
  FireStepKeep keep;
  db_.BeginTrans();
  JunctionRow("SorvaAirJunctionParamsData", "Temp, Fumes, Methane", 9, 1, 500);
  EXPECT_EQ(ExpectKeptEqualsFresh(keep, 1, kImperial), 0);
  EXPECT_EQ(keep.JunctionRows(&junctionAir_, &junctionCritical_, 1, kImperial).size(), 5u);
  db_.Rollback();
  EXPECT_EQ(ExpectKeptEqualsFresh(keep, 1, kImperial), 0);
  EXPECT_EQ(keep.JunctionRows(&junctionAir_, &junctionCritical_, 1, kImperial).size(), 4u);
  // Outside the transaction the rows are kept again.
  EXPECT_EQ(ExpectKeptEqualsFresh(keep, 1, kImperial), 2);
}

// Whatever writes a table the step was read from makes the next read a fresh one; a write
// elsewhere leaves the keep in use.
TEST_F(StepKeepTest, AKeptStepIsReadAgainAfterAWriteToItsTables) {
  const std::filesystem::path file = dir_ / "model.gmd";
  struct Case {
    const char* what;
    std::function<void()> write;
    int kept;  // of the phase rows' and the junctions' reads after it
  };
  const std::vector<Case> cases = {
      {"nothing written", [] {}, 2},
      {"another table written",
       [&] { db_.Execute("INSERT INTO SorvaBasicData (AirwayID) VALUES (5)"); }, 2},
      {"a phase value changed",
       [&] {
         db_.Execute(
             "UPDATE SorvaPhaseData SET Airflow = -1 WHERE AirwayID = 1 AND "
             "[Time Index] = 1");
       },
       1},
      {"a phase row of another step added", [&] { Phase(4, 2, 7); }, 1},
      {"a junction's air deleted",
       [&] { db_.Execute("DELETE FROM SorvaAirJunctionParamsData WHERE JunctionID = 2"); }, 1},
      {"critical conditions added",
       [&] { JunctionRow("SorvaJunctionCritCondData", "TempF, FumesPct, CH4Pct", 1, 1, 650); }, 1},
      {"a write rolled back",
       [&] {
         db_.BeginTrans();
         db_.Execute("UPDATE SorvaPhaseData SET Fumes = 2 WHERE AirwayID = 3");
         db_.Rollback();
       },
       1},
      {"a schema statement",
       [&] { db_.Execute("CREATE INDEX KeepTestIndex ON SorvaBasicData (AirwayID)"); }, 0},
      {"the file written by another connection and opened again",
       [&] {
         db_.Close();
         {
           CDaoDatabase other;
           other.Open(file);
           other.Execute("UPDATE SorvaPhaseData SET Headloss = -3 WHERE AirwayID = 4");
           other.Close();
         }
         db_.Open(file);
       },
       0},
      {"every result deleted through its set",
       [&] {
         for (CSorvaResultSet* set :
              std::initializer_list<CSorvaResultSet*>{&phases_, &junctionAir_, &junctionCritical_})
           set->DeleteAll();
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FireStepKeep keep;
    ASSERT_EQ(ExpectKeptEqualsFresh(keep, 1, kImperial), 0);
    ASSERT_EQ(ExpectKeptEqualsFresh(keep, 1, kImperial), 2);
    c.write();
    EXPECT_EQ(ExpectKeptEqualsFresh(keep, 1, kImperial), c.kept);
  }
  // The writes did reach the rows read.
  FireStepKeep keep;
  EXPECT_TRUE(keep.PhaseRows(phases_, 1).empty());
  EXPECT_TRUE(keep.JunctionRows(&junctionAir_, &junctionCritical_, 1, kImperial).empty());
}

class StampTest : public ListingParseTest {};

TEST_F(StampTest, AStepIsCopiedToTheNextWithItsElapsedTime) {
  CSRPhaseData row;
  row.m_nTimeIndex = 4;
  row.m_nElapsedTime = 120;
  row.m_nAirwayRecirculation = 1;
  row.m_dFumes = 0.25;
  for (int airway : {1, 2}) {
    row.m_nAirwayID = airway;
    phases_.AddRecord(row);
  }
  row.m_nTimeIndex = 3;
  phases_.AddRecord(row);
  EXPECT_EQ(StampPhaseElapsedTime(phases_, 4, 30), 1);
  EXPECT_EQ(Rows("SELECT AirwayID || '@' || [Time Index] || '/' || [Elapsed Time] || ':' || "
                 "Fumes || ':' || [Airway Recirculation] AS x FROM SorvaPhaseData ORDER BY "
                 "[Time Index], AirwayID"),
            "2@3/120:0.25:1 1@4/120:0.25:1 2@4/120:0.25:1 1@5/30:0.25:1 2@5/30:0.25:1");
  // A time index without rows adds nothing.
  EXPECT_EQ(StampPhaseElapsedTime(phases_, 9, 30), 1);
  EXPECT_EQ(Count("SorvaPhaseData"), "5");
}

}  // namespace
}  // namespace galv::test
