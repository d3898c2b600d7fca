// The result recordsets the listing parser fills and the views read: rows added from the
// parser's pairs, the finders and their shortcut, the dialog getters, the loaders of a time
// step, and the phase table's rows and flags.
#include <gtest/gtest.h>

#include "fire/fire_time_steps.h"
#include "tests/fire/listing_parse_fixture.h"

namespace galv::test {
namespace {

using Names = std::vector<std::string>;

class ParserSetsTest : public ListingParseTest {};

TEST_F(ParserSetsTest, AddFromParserTakesTheNamesItKnowsUpToTheShorterList) {
  // A third name without a value is not looked at.
  junctionAir_.AddFromParser({"JunctionID", "Temp", "Nonsense"}, {"12", "98.5"});
  EXPECT_EQ(Scalar("SELECT JunctionID || ':' || Temp || ':' || [Time Index] || ':' || Fumes "
                   "FROM SorvaAirJunctionParamsData"),
            "12:98.5:-1:0.0");
  // Numbers are read as their leading part: letters give 0, blanks are passed over.
  junctionCritical_.AddFromParser({"JunctionID", "TempF", "CH4Pct", "JccID"},
                                  {"abc", "  -7x", "1e999", "77"});
  EXPECT_EQ(Scalar("SELECT JunctionID || ':' || TempF || ':' || CH4Pct || ':' || JccID FROM "
                   "SorvaJunctionCritCondData"),
            "0:-7.0:0.0:1")
      << "an infinite number is 0; the key is the table's own";
  // A name given twice: the later pair decides.
  references_.AddFromParser({"RefTemp", "RefTemp", "RefDensity"}, {"1", "75.5 F", ".07"});
  EXPECT_EQ(Scalar("SELECT RefTemp || ':' || RefDensity FROM SorvaRefData"), "75.5:0.07");
  // Two empty lists still add a row, every column at its default.
  fans_.AddFromParser({}, {});
  EXPECT_EQ(Scalar("SELECT AirwayID || ':' || Pressure FROM SorvaFanData"), "-1:0.0");
  // The heat sources' airflow goes by the parser's name.
  heatSources_.AddFromParser({"Airflow", "AirwayID"}, {"50.5", "3"});
  heatSources_.AddFromParser({"AirFlow", "AirwayID"}, {"60.5", "4"});
  EXPECT_EQ(Rows("SELECT AirwayID || ':' || AirFlow AS x FROM SorvaHeatSourcesData ORDER BY "
                 "AirwayID"),
            "3:50.5 4:0.0");
  // The recirculation paths answer the airway of the new row.
  EXPECT_EQ(recirculation_.AddFromParser({"AirwayID", "JunctionID"}, {"17", "4"}), 17);
  // A statement of any length.
  const std::string statement(1000, 'S');
  statements_.AddFromParser({"Statement"}, {statement});
  EXPECT_EQ(Scalar("SELECT length(Statement) FROM SorvaStatementData"), "1000");
}

TEST_F(ParserSetsTest, FindersSearchTheWholeTableAndKeepTheirRow) {
  for (int index = 0; index < 3; ++index)
    fumeFronts_.AddFromParser({"AirwayID", "Time Index", "Position", "Temp"},
                              {"2", std::to_string(index), "100", "212"});
  FumeFrontDialogData dialog;
  EXPECT_TRUE(fumeFronts_.GetFumeFrontAt(2, 1, dialog, 0));
  EXPECT_EQ(dialog.position, 100.0);
  EXPECT_EQ(dialog.temperature, 212.0);
  // Metric: metres and degrees Celsius.
  EXPECT_TRUE(fumeFronts_.GetFumeFrontAt(2, 1, dialog, 1));
  EXPECT_DOUBLE_EQ(dialog.position, 30.48);
  EXPECT_DOUBLE_EQ(dialog.temperature, 100.0);
  FumeFrontDialogData untouched;
  untouched.airway = 99;
  EXPECT_FALSE(fumeFronts_.GetFumeFrontAt(3, 1, untouched, 0));
  EXPECT_EQ(untouched.airway, 99);
  // The current row answers at once: a row gone behind the set's back is still "found".
  ASSERT_TRUE(fumeFronts_.FindAtTimeIndex(2, 2));
  db_.Execute("UPDATE SorvaFumeFrontData SET AirwayID = 5 WHERE [Time Index] = 2");
  EXPECT_TRUE(fumeFronts_.FindAtTimeIndex(2, 2));
  // The ids of a time index and their airways; after that load the finders still search every
  // row.
  std::vector<std::int32_t> ids;
  fumeFronts_.GetIDsAtTimeIndex(ids, 0);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(fumeFronts_.GetAirwayID(ids[0]), 2);
  EXPECT_EQ(fumeFronts_.GetAirwayID(0), -1);
  EXPECT_EQ(fumeFronts_.GetAirwayID(999), -1);
  EXPECT_TRUE(fumeFronts_.FindAtTimeIndex(2, 1));
  std::vector<std::int32_t> none;
  fumeFronts_.GetIDsAtTimeIndex(none, 7);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(fumeFronts_.GetAirwayID(ids[0]), 2) << "a row outside the last filter";
}

TEST_F(ParserSetsTest, DialogGettersCopyTheirRowAsStored) {
  sources_.AddFromParser({"AirwayID", "FixedFlux", "FixedPctConc", "FixedHeat", "O2RichPctO2",
                          "FuelRichFumes", "FuelRichHeat", "LeadingT", "RefQ"},
                         {"3", "1", "2", "3", "4", "5", "6", "7", "8"});
  HeatContamDialogData heat;
  ASSERT_TRUE(sources_.GetHeatContamParams(3, heat));
  EXPECT_EQ(heat.airway, 3);
  EXPECT_EQ(heat.fixedFlux + heat.fixedPctConc + heat.fixedHeat + heat.o2RichPctO2 +
                heat.fuelRichFumes + heat.fuelRichHeat + heat.leadingT + heat.refQ,
            36.0);
  EXPECT_EQ(heat.refQ, 8.0);
  EXPECT_FALSE(sources_.GetHeatContamParams(4, heat));

  junctionCritical_.AddFromParser({"JunctionID", "Time Index", "CH4Pct", "FumesPct", "TempF"},
                                  {"5", "2", "1.5", "0.2", "212"});
  JunctionCriticalDialogData junction;
  EXPECT_FALSE(junctionCritical_.Exists(5, 3));
  ASSERT_TRUE(junctionCritical_.GetAtTimeIndex(5, 2, junction));
  EXPECT_EQ(junction.temperature, 212.0) << "never converted";
  EXPECT_EQ(junction.ch4Pct, 1.5);

  db_.Execute(
      "INSERT INTO SorvaAirwayCritCondData (AirwayID, [From], [To], [Time Index], CH4Pct, "
      "Headloss) VALUES (4, 7, 8, 1, 2.5, 0.75)");
  CSorvaAccDataSet critical(&db_);
  critical.Open();
  BranchCriticalDialogData branch;
  ASSERT_TRUE(critical.GetAtTimeIndex(4, 1, branch));
  EXPECT_EQ(branch.from, 7);
  EXPECT_EQ(branch.to, 8);
  EXPECT_EQ(branch.headloss, 0.75);
  EXPECT_FALSE(critical.GetAtTimeIndex(4, 2, branch));
}

TEST_F(ParserSetsTest, JunctionValuesOfATimeStepGoIntoTheJunctionsCriticalValuesLast) {
  for (const char* junction : {"5", "6", "70000"})
    junctionAir_.AddFromParser({"JunctionID", "Time Index", "Temp", "Fumes", "Methane"},
                               {junction, "2", "212", "0.5", "0.1"});
  junctionAir_.AddFromParser({"JunctionID", "Time Index", "Temp"}, {"5", "3", "50"});
  junctionCritical_.AddFromParser({"JunctionID", "Time Index", "CH4Pct", "FumesPct", "TempF"},
                                  {"6", "2", "1.5", "0.2", "32"});
  JunctionMap junctions;
  junctions[5].m_nJunctionNumber = 5;
  junctions[6].m_nJunctionNumber = 6;
  junctions[70000].m_nJunctionNumber = 70000;
  EXPECT_EQ(junctionAir_.LoadTimeIndex(junctions, 2, 1), 1);
  EXPECT_EQ(junctionCritical_.LoadTimeIndex(junctions, 2, 1), 1);
  EXPECT_DOUBLE_EQ(junctions[5].m_dTemperature, 100.0);
  EXPECT_EQ(junctions[5].m_dFumes, 0.5);
  EXPECT_EQ(junctions[5].m_nCriticalCondition, 0);
  EXPECT_DOUBLE_EQ(junctions[6].m_dTemperature, 0.0);
  EXPECT_EQ(junctions[6].m_dFumes, 0.2);
  EXPECT_EQ(junctions[6].m_dMethane, 1.5);
  EXPECT_EQ(junctions[6].m_nCriticalCondition, 1);
  // Junction numbers are not cut to 16 bits: 70000 is not 4464.
  EXPECT_DOUBLE_EQ(junctions[70000].m_dTemperature, 100.0);
  EXPECT_EQ(junctions.count(4464), 0u);
  // After a load filtered to one step, emptying the table empties all of it.
  EXPECT_EQ(junctionAir_.DeleteAll(), 1);
  EXPECT_EQ(Count("SorvaAirJunctionParamsData"), "0");
  // An empty table loads nothing.
  JunctionMap untouched = junctions;
  EXPECT_EQ(junctionAir_.LoadTimeIndex(untouched, 2, 0), 1);
  EXPECT_EQ(untouched[5].m_dTemperature, junctions[5].m_dTemperature);
}

TEST_F(ParserSetsTest, PhaseRowsComeBackWholeByTimeIndexAndCarryTheirFlags) {
  SorvaPhaseArray rows;
  EXPECT_EQ(phases_.LoadByTimeIndex(rows, 1), 1);
  EXPECT_TRUE(rows.empty()) << "an empty table leaves the array alone";
  CSRPhaseData row;
  row.m_nTimeIndex = 1;
  row.m_nElapsedTime = 30;
  row.m_strTimeUnits = "MIN";
  row.m_dAirflow = 12.5;
  row.m_nAirwayBackflow = 1;
  row.m_nIsHeatSource = 1;
  row.m_dHSDO2Left = 19.5;
  for (int airway : {3, 1, 2}) {
    row.m_nAirwayID = airway;
    phases_.AddRecord(row);
  }
  CAirwayCriticalData critical;
  critical.m_nTimeIndex = 1;
  critical.m_nFrom = 7;
  critical.m_dTempF = 150.0;
  EXPECT_EQ(phases_.SetCriticalCondition(2, critical), 1);
  EXPECT_EQ(phases_.SetRecirculation(3, 1), 1);
  EXPECT_EQ(phases_.SetBackflow(4, 1), 0);
  CFumeFrontData front;
  front.m_nTimeIndex = 2;
  EXPECT_EQ(phases_.SetFumeFront(1, front), 0) << "no row at that index: nothing written";

  ASSERT_EQ(phases_.LoadByTimeIndex(rows, 1), 1);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->m_nAirwayID, -1) << "a blank element 0";
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(rows[k]->m_nAirwayID, k) << "in airway order";
    EXPECT_EQ(rows[k]->m_nElapsedTime, 30);
    EXPECT_EQ(rows[k]->m_strTimeUnits, "MIN");
    EXPECT_EQ(rows[k]->m_dAirflow, 12.5);
    EXPECT_EQ(rows[k]->m_nAirwayBackflow, 1);
    EXPECT_EQ(rows[k]->m_nIsHeatSource, 1);
    EXPECT_EQ(rows[k]->m_dHSDO2Left, 19.5);
    EXPECT_EQ(rows[k]->m_nAirwayCriticalCondition, k == 2 ? 1 : 0);
    EXPECT_EQ(rows[k]->m_nAirwayRecirculation, k == 3 ? 1 : 0);
    EXPECT_EQ(rows[k]->m_nFrom, -1) << "the junctions are no column";
  }
  EXPECT_EQ(rows[2]->m_nACCFromID, 7);
  EXPECT_EQ(rows[2]->m_dACCTemperature, 150.0);
  // A table with rows but none at the index: the blank element alone.
  SorvaPhaseArray other;
  EXPECT_EQ(phases_.LoadByTimeIndex(other, 5), 1);
  EXPECT_EQ(other.size(), 1u);
  // The filter of the load does not hide rows from the flags or from emptying the table.
  EXPECT_EQ(phases_.SetBackflow(1, 1), 1);
  EXPECT_EQ(phases_.DeleteAll(), 1);
  EXPECT_EQ(Count("SorvaPhaseData"), "0");
}

TEST_F(ParserSetsTest, AStepsPhaseRowsAreTheRowsOfTheStepsFilterInItsOrder) {
  // Airways stored out of order over three steps, one airway twice in a step (its rows keep the
  // order they were stored in), a row deleted.
  CSRPhaseData row;
  int airflow = 0;
  for (int step : {2, 1, 3})
    for (int airway : {5, 2, 9, 2, 1}) {
      row.m_nTimeIndex = step;
      row.m_nAirwayID = airway;
      row.m_dAirflow = ++airflow;
      phases_.AddRecord(row);
    }
  db_.Execute("DELETE FROM SorvaPhaseData WHERE [Time Index] = 3 AND AirwayID = 9");
  for (int step : {1, 2, 3, 4}) {
    SCOPED_TRACE(step);
    CSorvaPhaseDataSet filtered(&db_);
    filtered.m_strFilter = "[Time Index] = " + std::to_string(step);
    filtered.m_strSort = "[AirwayID]";
    filtered.Open();
    std::vector<std::string> expected;
    for (; !filtered.IsEOF(); filtered.MoveNext())
      expected.push_back(std::to_string(filtered.m_nAirwayID) + ":" +
                         std::to_string(filtered.m_dAirflow));
    SorvaPhaseArray rows;
    ASSERT_EQ(phases_.LoadByTimeIndex(rows, step), 1);
    ASSERT_FALSE(rows.empty());
    std::vector<std::string> loaded;
    for (std::size_t i = 1; i < rows.size(); ++i)
      loaded.push_back(std::to_string(rows[i]->m_nAirwayID) + ":" +
                       std::to_string(rows[i]->m_dAirflow));
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(loaded.size(), step == 4 ? 0u : step == 3 ? 4u : 5u);
    EXPECT_TRUE(phases_.m_strFilter.empty()) << "the set is not filtered to the step";
  }
  // The views' load of a step gives the branches what the whole rows give them.
  phases_.SetFumeFront(1, [] {
    CFumeFrontData front;
    front.m_nTimeIndex = 1;
    front.m_nFrom = 4;
    front.m_dPosition = 12.5;
    front.m_dFume = 0.25;
    return front;
  }());
  SorvaPhaseArray whole;
  ASSERT_EQ(phases_.LoadByTimeIndex(whole, 1), 1);
  for (int units : {0, 1}) {
    std::vector<CBranch> fromWhole(10), fromShown(10);
    std::vector<CBranch*> a, b;
    for (int i = 0; i < 10; ++i) {
      fromWhole[i].fireAirway_ = fromShown[i].fireAirway_ = i;
      a.push_back(&fromWhole[i]);
      b.push_back(&fromShown[i]);
    }
    ApplySorvaTimeStep(a, whole, units);
    ApplySorvaTimeStep(b, phases_, 1, units);
    for (int i = 0; i < 10; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(fromShown[i].m_dQuantity, fromWhole[i].m_dQuantity);
      EXPECT_EQ(fromShown[i].m_dFumes, fromWhole[i].m_dFumes);
      EXPECT_EQ(fromShown[i].m_nFumeFront, fromWhole[i].m_nFumeFront);
      EXPECT_EQ(fromShown[i].m_nFumeFrontFrom, fromWhole[i].m_nFumeFrontFrom);
      EXPECT_EQ(fromShown[i].m_dFumeFrontPosition, fromWhole[i].m_dFumeFrontPosition);
    }
    EXPECT_EQ(fromShown[1].m_nFumeFront, 1);
    EXPECT_EQ(fromShown[1].m_dFumes, 0.25);
  }
  // The later of two rows of a junction in a step decides, as in the order they were stored.
  junctionAir_.AddFromParser({"JunctionID", "Time Index", "Temp"}, {"5", "1", "50"});
  junctionAir_.AddFromParser({"JunctionID", "Time Index", "Temp"}, {"4", "1", "60"});
  junctionAir_.AddFromParser({"JunctionID", "Time Index", "Temp"}, {"5", "1", "70"});
  JunctionMap junctions;
  junctions[4].m_nJunctionNumber = 4;
  junctions[5].m_nJunctionNumber = 5;
  EXPECT_EQ(junctionAir_.LoadTimeIndex(junctions, 1, 0), 1);
  EXPECT_EQ(junctions[4].m_dTemperature, 60.0);
  EXPECT_EQ(junctions[5].m_dTemperature, 70.0);
}

TEST_F(ParserSetsTest, TheCommonDataGoIntoTheMapByTheLow16BitsOfTheirAirway) {
  db_.Execute(
      "INSERT INTO SorvaCommonData (AirwayID, [From], Type, RockTemp) VALUES "
      "(3, 1, 2, 75.0), (65539, 7, 1, 80.0), (4, 2, 0, 60.0)");
  CSorvaCommonDataSet common(&db_);
  common.Open();
  SorvaCommonMap map;
  EXPECT_EQ(common.LoadIntoMap(map), 3);
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at(3)->m_nFrom, 7) << "the later row under the same key";
  EXPECT_EQ(map.at(3)->m_dRockTemp, 80.0);
  EXPECT_EQ(map.at(4)->m_nType, 0);
}

}  // namespace
}  // namespace galv::test
