// The fire result recordsets the model document reads: loaders, the phase table's rows and
// flags, and emptying a table whatever filter a load left.
#include <gtest/gtest.h>

#include "fire/sorva_phase_data_set.h"
#include "fire/sorva_result_sets.h"
#include "tests/fire/fire_tables_fixture.h"

namespace galv::test {
namespace {

// Runs the fire result recordsets against small tables filled by SQL or through the sets
// themselves. Loaders copy rows into maps, arrays and lists, the phase set adds rows and later
// flags them by airway and time index, and results are checked in the loaded records or by a query
// on the table. Here the tables are empty: the loaders answer 0 and add nothing, not even the
// unused first element that a filled phase array has.
TEST_F(FireTablesTest, LoadersOfEmptyTablesLeaveTheirTargetsAlone) {
  CSorvaBscDataSet basic(&db_);
  CSorvaTncDataSet temperatures(&db_);
  basic.Open();
  temperatures.Open();
  SorvaCommonMap map;
  SorvaPhaseArray array;
  EXPECT_EQ(basic.LoadBasicData(map), 0);
  EXPECT_EQ(temperatures.LoadAll(array), 0);
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(array.empty());
}

TEST_F(FireTablesTest, BasicDataGoUnderTheLow16BitsOfTheirAirwayAndPhasesStartAtOne) {
  db_.Execute(
      "INSERT INTO SorvaBasicData (AirwayID, [From], Type, Resistance) VALUES (3, 1, -2, 2.5),"
      " (65539, 7, 1, 9.0);"
      "INSERT INTO SorvaTempConcData (AirwayID, [From], [To], [Time Index], AvgTemp) VALUES"
      " (3, 1, 2, 1, 80.5)");
  CSorvaBscDataSet basic(&db_);
  CSorvaTncDataSet temperatures(&db_);
  basic.Open();
  temperatures.Open();
  SorvaCommonMap map;
  SorvaPhaseArray array;
  // The answer is 1 though two rows were stored, so it is no count of the rows read.
  EXPECT_EQ(basic.LoadBasicData(map), 1);
  EXPECT_EQ(temperatures.LoadAll(array), 1);
  // 65539 has the low 16 bits of 3: its record replaces the first.
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(map.at(3)->m_nFrom, 7);
  ASSERT_EQ(array.size(), 2u);
  // Loops over this array must start at 1: element 0 is a null pointer, not the blank record that
  // the phase set's LoadByTimeIndex puts there.
  EXPECT_EQ(array[0], nullptr);
  EXPECT_EQ(array[1]->m_nAirwayID, 3);
  EXPECT_DOUBLE_EQ(array[1]->m_dAverageTemp, 80.5);
}

TEST_F(FireTablesTest, AFumeFrontOrHeatSourceMarksOnlyTheRowOfItsAirwayAndTimeIndex) {
  CSorvaPhaseDataSet phases(&db_);
  phases.Open();
  CSRPhaseData row;
  row.m_nAirwayID = 2;
  row.m_nTimeIndex = 1;
  row.m_strTimeUnits = "MIN";
  row.m_dFumes = 1.5;
  row.m_nAirwayBackflow = 1;
  EXPECT_EQ(phases.AddRecord(row), 2);
  // The same record is stored again with only its time index and backflow changed, so the second
  // row also carries the fumes of 1.5.
  row.m_nTimeIndex = 2;
  row.m_nAirwayBackflow = 0;
  phases.AddRecord(row);
  CFumeFrontData front;
  front.m_nTimeIndex = 2;
  front.m_nFrom = 8;
  front.m_dPosition = 33.0;
  // The airway comes as an argument but the time index comes from the front itself; both must
  // match a row, or the answer is 0 and nothing is written.
  EXPECT_EQ(phases.SetFumeFront(2, front), 1);
  EXPECT_EQ(phases.SetFumeFront(3, front), 0);  // no such airway
  front.m_nTimeIndex = 5;
  EXPECT_EQ(phases.SetFumeFront(2, front), 0);  // no such time index
  CHeatData heat;
  heat.m_nTimeIndex = 1;
  heat.m_dHeatInput = 900.0;
  EXPECT_EQ(phases.SetHeatSource(2, heat), 1);
  // Each flag touches its own columns only. Row 1 keeps its backflow and gains the heat source,
  // with the front's junction still at its default of -1; row 2 has the front from junction 8 at
  // 33.0 and no heat source.
  EXPECT_EQ(QueryColumn(db_,
                        "SELECT [Time Index] || ' ' || [Airway Backflow] || ' ' ||"
                        " [Is Fume Front] || ' ' || [FFD FromID] || ' ' || [FFD Position] ||"
                        " ' ' || [Is Heat Source] || ' ' || [HSD Heat Input] || ' ' || Fumes"
                        " FROM SorvaPhaseData ORDER BY [Time Index]"),
            (std::vector<std::string>{"1 1 0 -1 0.0 1 900.0 1.5", "2 0 1 8 33.0 0 0.0 1.5"}));
  // Found again without a search: the row of the last find is current.
  EXPECT_TRUE(phases.FindAtTimeIndex(2, 1));
  EXPECT_TRUE(phases.FindAtTimeIndex(2, 1));
}

TEST_F(FireTablesTest, FrontsAndHeatSourcesLoadInTheUnitsAskedFor) {
  db_.Execute(
      "INSERT INTO SorvaFumeFrontData (AirwayID, Position, Temp) VALUES (1, 100.0, 212.0);"
      "INSERT INTO SorvaHeatSourcesData (AirwayID, Temp, HeatInput) VALUES (1, 32.0, 5.0)");
  CSorvaFfdDataSet fronts(&db_);
  CSorvaHsdDataSet heat(&db_);
  fronts.Open();
  heat.Open();
  for (int units : {0, 1}) {
    SCOPED_TRACE(units);
    std::vector<CFumeFrontData> frontList;
    std::vector<CHeatData> heatList;
    EXPECT_EQ(fronts.LoadFumeFronts(frontList, units), 1);
    EXPECT_EQ(heat.LoadHeatSources(heatList, units), 1);
    ASSERT_EQ(frontList.size(), 1u);
    ASSERT_EQ(heatList.size(), 1u);
    // Feet become metres, 100 * 0.3048 = 30.48, and Fahrenheit becomes Celsius, (212 - 32) / 1.8 =
    // 100.
    EXPECT_DOUBLE_EQ(frontList[0].m_dPosition, units == 1 ? 30.48 : 100.0);
    EXPECT_DOUBLE_EQ(frontList[0].m_dTemp, units == 1 ? 100.0 : 212.0);
    EXPECT_DOUBLE_EQ(heatList[0].m_dTemp, units == 1 ? 0.0 : 32.0);
    // The heat input is the same in both unit systems; of the heat source's two values checked
    // here, only the temperature is converted.
    EXPECT_DOUBLE_EQ(heatList[0].m_dHeatInput, 5.0);
  }
}

TEST_F(FireTablesTest, EmptyingATableIgnoresTheFilterALoadLeft) {
  db_.Execute("INSERT INTO SorvaPhaseData (AirwayID, [Time Index]) VALUES (1, 1), (1, 2), (2, 3)");
  CSorvaPhaseDataSet phases(&db_);
  // Set before Open, the filter lets the set see one of the three rows, which is why the count
  // below is 1.
  phases.m_strFilter = "[Time Index] = 3";
  phases.Open();
  EXPECT_EQ(phases.GetRecordCount(), 1);
  EXPECT_EQ(phases.DeleteAll(), 1);
  EXPECT_EQ(Scalar("SELECT count(*) FROM SorvaPhaseData"), "0");
  EXPECT_EQ(phases.GetRecordCount(), 0);
  // Emptying also drops the filter, so the set is no longer limited to time index 3 afterwards.
  EXPECT_TRUE(phases.m_strFilter.empty());
}

TEST_F(FireTablesTest, CommonDataHoldEveryValueOfTheirRecord) {
  CSorvaCommonDataSet common(&db_);
  common.Open();
  CSorvantaData data;
  data.m_nAirwayID = 4;
  data.m_nType = 2;
  data.m_dHeadloss = 1.25;
  data.m_dRockTemp = 70.0;
  common.AddFromData(data);
  // Read back by SQL rather than through the set, so a value stored in the wrong column would
  // show.
  EXPECT_EQ(Scalar("SELECT AirwayID || ' ' || Type || ' ' || Headloss || ' ' || RockTemp FROM"
                   " SorvaCommonData"),
            "4 2 1.25 70.0");
}

}  // namespace
}  // namespace galv::test
