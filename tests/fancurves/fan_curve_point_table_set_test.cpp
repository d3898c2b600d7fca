// A fan curve's point table: loading into fan records (the combined curve of fans in series and
// in parallel), unit conversion with its limits, the editor's grid and the points' texts.
#include <gtest/gtest.h>

#include "fantables/fan_curve_point_tables.h"
#include "tests/fancurves/fan_curve_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// Adds to the database fixture a way to open the set under test and a way to read its table back
// by plain SQL. Going round the set for the check shows what was really stored, not what the set
// holds in memory.
class PointTableTest : public FanCurveTablesTest {
 protected:
  // Opens the point table of that name (made by MakePointTable).
  std::unique_ptr<CFanCurvePointTableSet> Open(const std::string& name = kName) {
    std::unique_ptr<CFanCurvePointTableSet> set = OpenFanCurvePointSet(db_, name);
    // ASSERT_NE needs a function returning void, so a failed open is only recorded here and the
    // null pointer still reaches the caller.
    EXPECT_NE(set, nullptr);
    return set;
  }

  std::string Points() {
    return Scalar("SELECT group_concat(Quantity || '@' || Pressure, ' ') FROM (SELECT * FROM " +
                  std::string(kName) + " ORDER BY Quantity)");
  }

  static constexpr const char* kName = "FanCurvePointTable1";
};

TEST_F(PointTableTest, TheCombinedCurveMultipliesQuantitiesByFansInParallelAndPressuresBySeries) {
  // Stored out of quantity order: every reader sees them ascending.
  MakePointTable(kName, {{20.0, 1.5, 80.0}, {10.0, 2.0, 70.0}, {30.0, 0.5, 60.0}});
  auto set = Open();
  struct Case {
    int parallel;
    int series;
  };
  // With {2, 3} the stored point 10@2 becomes 20@6 and keeps its efficiency of 70. One set serves
  // every case, so a load that scaled the stored rows would spoil the next one.
  for (const Case& c : {Case{1, 1}, Case{2, 3}, Case{3, 1}, Case{1, 2}}) {
    CFan fan;
    fan.m_nFansInParallel = c.parallel;
    fan.m_nFansInSeries = c.series;
    ASSERT_TRUE(set->LoadCombinedCurve(fan));
    ASSERT_EQ(fan.m_points.size(), 3u);
    const double quantities[] = {10.0, 20.0, 30.0};
    const double pressures[] = {2.0, 1.5, 0.5};
    const double efficiencies[] = {70.0, 80.0, 60.0};
    for (size_t i = 0; i < 3; ++i) {
      // Exact comparison is fine here: these products are all exact in binary floating point.
      EXPECT_EQ(fan.m_points[i].m_dQuantity, c.parallel * quantities[i]);
      EXPECT_EQ(fan.m_points[i].m_dPressure, c.series * pressures[i]);
      EXPECT_EQ(fan.m_points[i].m_dEfficiency, efficiencies[i]);
    }
  }
}

// An empty table gives the solver's fan no points; the loaders of a fan's points and of their
// texts return at once and leave what they were given as it was.
TEST_F(PointTableTest, AnEmptyTableGivesACombinedCurveNoPointsAndLeavesTheOthersAsTheyWere) {
  MakePointTable(kName, {});
  auto set = Open();
  CFan fan;
  // Leftover points, to show that the combined load clears the list even when it has no rows to
  // put in.
  fan.m_points.resize(4);
  EXPECT_TRUE(set->LoadCombinedCurve(fan));
  EXPECT_TRUE(fan.m_points.empty());
  // Filled again because the call before emptied the list; on an empty one, clearing and leaving
  // alone would look the same.
  fan.m_points.resize(2);
  EXPECT_TRUE(set->LoadIntoFan(fan));
  EXPECT_EQ(fan.m_points.size(), 2u);
  Strings pressures{"p"}, quantities{"q"}, efficiencies{"e"}, descriptions{"d"};
  EXPECT_TRUE(set->GetPointStrings(pressures, quantities, efficiencies, descriptions));
  EXPECT_EQ(pressures, Strings{"p"});
  EXPECT_EQ(descriptions, Strings{"d"});
}

TEST_F(PointTableTest, LoadingIntoAFanCopiesThePointsUnchanged) {
  MakePointTable(kName, {{20.0, 1.5, 80.0}, {10.0, 2.0, 70.0}});
  auto set = Open();
  CFan fan;
  // Two fans in parallel would double the quantities in a combined curve; here 10 has to stay 10.
  fan.m_nFansInParallel = 2;
  ASSERT_TRUE(set->LoadIntoFan(fan));
  ASSERT_EQ(fan.m_points.size(), 2u);
  EXPECT_EQ(fan.m_points[0].m_dQuantity, 10.0);
  EXPECT_EQ(fan.m_points[0].m_dPressure, 2.0);
  EXPECT_EQ(fan.m_points[0].m_dEfficiency, 70.0);
  // The text comes from MakePointTable, 'q' plus the quantity, so it shows that each description
  // stays with its point when the rows are sorted.
  EXPECT_EQ(fan.m_points[0].m_strText, "q10");
  EXPECT_EQ(fan.m_points[1].m_strText, "q20");
}

TEST_F(PointTableTest, ConversionRoundsAndLimitsTheImperialValuesCountingEachLimit) {
  MakePointTable(kName, {{5000.0, 30.0, 70.0}, {4.0, 2.0, 80.0}});
  auto set = Open();
  int clamps = 3;  // the counter carries over from curves converted before
  // Unit system 2 is unknown: the result is 0 and the table stays as it was.
  EXPECT_EQ(set->ConvertUnits(2, &clamps), 0);
  EXPECT_EQ(Points(), "4.0@2.0 5000.0@30.0");
  ASSERT_EQ(set->ConvertUnits(0, &clamps), 1);
  // 30 kPa is 120.44 in. water gauge and 5000 m³/s 10593.22 kcfm: both at their limits.
  EXPECT_EQ(Points(), "8.47@8.029 10000.0@100.0");
  // The 3 from before plus one limit for the quantity and one for the pressure of the same point.
  EXPECT_EQ(clamps, 5);
  ASSERT_EQ(set->ConvertUnits(1, &clamps), 1);
  EXPECT_EQ(Points(), "4.0@2.0 4720.0@24.909");
  EXPECT_EQ(clamps, 5);  // no limit to metric
  EXPECT_EQ(Scalar("SELECT group_concat(Efficiency, ' ') FROM " + std::string(kName)), "70.0 80.0");
}

TEST_F(PointTableTest, AnEmptyTableConvertsToNothing) {
  MakePointTable(kName, {});
  auto set = Open();
  EXPECT_EQ(set->ConvertUnits(1, nullptr), 1);
}

TEST_F(PointTableTest, TheGridShowsThePointsWithTheirInputPower) {
  struct Case {
    int units;
    std::array<double, 3> point;  // quantity, pressure, efficiency
    const char* power;
  };
  // The first power is 4 x 2 / 0.8 = 10. FillGrid shows whole numbers, unlike InputPowerText with
  // its one decimal.
  const Case cases[] = {
      {1, {4.0, 2.0, 80.0}, "10"},  // kW
      {0, {10.0, 4.0, 80.0}, "8"},  // hp: 7.88 before formatting
      {1, {4.0, 2.0, 0.0}, "0"},    // no efficiency, no input power
  };
  // Each case gets its own table, numbered from 1, and the first one is opened again after the
  // loop.
  int table = 1;
  for (const Case& c : cases) {
    const std::string name = "FanCurvePointTable" + std::to_string(table++);
    MakePointTable(name, {c.point});
    auto set = Open(name);
    // Has to be set before FillGrid, which picks kW or hp by it.
    set->m_nUnits = c.units;
    FanCurvePointGrid grid;
    ASSERT_TRUE(set->FillGrid(grid));
    ASSERT_EQ(grid.rows.size(), 1u);
    EXPECT_EQ(grid.rows[0][FanCurvePointGrid::kInputPower], c.power) << name;
  }
  auto set = Open("FanCurvePointTable1");
  set->m_nUnits = 1;
  FanCurvePointGrid grid;
  // The grid already has its full number of rows: the point goes into the first one, the rest stay
  // blank and none is appended.
  grid.rows.resize(FanCurvePointGrid::kEditorRows);
  set->FillGrid(grid);
  EXPECT_EQ(grid.rows.size(), static_cast<size_t>(FanCurvePointGrid::kEditorRows));
  EXPECT_EQ(grid.rows[0], (FanCurvePointGrid::Row{"4.00", "2.000", "80", "10", "q4"}));
  EXPECT_EQ(grid.rows[1], FanCurvePointGrid::Row{});
}

TEST_F(PointTableTest, AnEmptyTableLeavesTheGridAsItWas) {
  MakePointTable(kName, {});
  auto set = Open();
  FanCurvePointGrid grid;
  grid.rows.push_back({"1", "2", "3", "4", "kept"});
  EXPECT_TRUE(set->FillGrid(grid));
  EXPECT_EQ(grid.rows[0][4], "kept");
}

TEST_F(PointTableTest, StoringTheGridKeepsOnlyRowsWithQuantityAndPressure) {
  // This old point must be gone afterwards, as storing replaces the whole table.
  MakePointTable(kName, {{99.0, 9.0, 9.0}});
  auto set = Open();
  FanCurvePointGrid grid;
  grid.rows = {{"30", "0.5", "60", "999", "c"},
               {"10", "2.0", "", "", "a"},  // no efficiency: 0
               {"20", "", "70", "", "skipped"},
               {"", "1.0", "70", "", "skipped"},
               {"15", "1.8", "75", "", "b"}};
  ASSERT_TRUE(set->StoreFromGrid(grid));
  // Ordering by FanPointID shows that the rows are stored in grid order, 30, 10, 15; sorting by
  // quantity happens only on loading, as the fan below shows.
  EXPECT_EQ(Scalar("SELECT group_concat(Quantity || '@' || Pressure || '/' || Efficiency || '/' "
                   "|| Description, ' ') FROM (SELECT * FROM " +
                   std::string(kName) + " ORDER BY FanPointID)"),
            "30.0@0.5/60.0/c 10.0@2.0/0.0/a 15.0@1.8/75.0/b");
  CFan fan;
  set->LoadIntoFan(fan);
  ASSERT_EQ(fan.m_points.size(), 3u);
  EXPECT_EQ(fan.m_points[0].m_strText, "a");
  EXPECT_EQ(fan.m_points[2].m_strText, "c");
}

TEST_F(PointTableTest, PointTextsAndReplacementFromAFanRecord) {
  MakePointTable(kName, {{12.345, 1.23456, 79.5}, {2.0, 3.0, 65.0}});
  auto set = Open();
  // "old" must not survive: with points in the table the lists are replaced, whereas an empty
  // table leaves them alone.
  Strings pressures{"old"}, quantities, efficiencies, descriptions;
  ASSERT_TRUE(set->GetPointStrings(pressures, quantities, efficiencies, descriptions));
  EXPECT_EQ(pressures, (Strings{"3.000", "1.235"}));
  EXPECT_EQ(quantities, (Strings{"2.00", "12.35"}));
  EXPECT_EQ(efficiencies, (Strings{"65", "80"}));
  EXPECT_EQ(descriptions, (Strings{"q2", "q12.345"}));

  CFan fan;
  fan.m_points = {{1.0, 5.0, 50.0, "x"}, {0.5, 8.0, 55.0, "y"}};
  const std::int32_t last = set->ReplaceWithFanPoints(fan);
  EXPECT_GT(last, 0);
  EXPECT_EQ(Points(), "5.0@1.0 8.0@0.5");
  // The returned number is the FanPointID of the last row added.
  EXPECT_EQ(Scalar("SELECT MAX(FanPointID) FROM " + std::string(kName)), std::to_string(last));
  // A fan without points still empties the table, and 0 stands for no row added.
  EXPECT_EQ(set->ReplaceWithFanPoints(CFan()), 0);
  EXPECT_EQ(Points(), "");
}

TEST_F(PointTableTest, PointsAddedOneByOne) {
  MakePointTable(kName, {});
  auto set = Open();
  // AddPoint also takes the pressure before the quantity; without an efficiency it stores 65.
  set->AddPoint(1.5, 10.0, "default efficiency");
  set->AddPoint(1.0, 20.0, 72.0, "given efficiency");
  // Values are matched to columns by name, and a name the table does not have is passed over
  // without losing the rest.
  set->AddPointFromFieldList({"Quantity", "Pressure", "Efficiency", "Description", "Bogus"},
                             {"30", "0.5", "61", "from a list", "x"});
  // Pressure has no value here and is stored as 0, while the missing efficiency again becomes 65.
  set->AddPointFromFieldList({"Quantity", "Pressure"}, {"40"});  // up to the shorter list
  EXPECT_EQ(Scalar("SELECT group_concat(Quantity || '@' || Pressure || '/' || Efficiency, ' ') "
                   "FROM " +
                   std::string(kName)),
            "10.0@1.5/65.0 20.0@1.0/72.0 30.0@0.5/61.0 40.0@0.0/65.0");
}

}  // namespace
}  // namespace galv::test
