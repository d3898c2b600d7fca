// The point table a curve names: accepted only in the program's own form, upgraded once when it
// lacks the efficiency column, and opened without raising when it is missing.
#include <gtest/gtest.h>

#include "fantables/fan_curve_point_tables.h"
#include "fantables/fan_curve_set.h"
#include "fantables/fan_curve_strings.h"
#include "tests/fancurves/fan_curve_fixture.h"

namespace galv::test {
namespace {

TEST(PointTableNames, OnlyTheProgramsOwnFormIsAccepted) {
  struct Case {
    const char* name;
    bool accepted;
  };
  const Case cases[] = {
      {"FanCurvePointTable1", true},
      {"FanCurvePointTable0042", true},
      {"FanCurvePointTable2147483647", true},
      {"FanCurvePointTable", false},
      {"FanCurvePointTable12345678901", false},  // more digits than an id has
      {"fancurvepointtable1", false},
      {"FanCurvePointTable1 ", false},
      {" FanCurvePointTable1", false},
      {"FanCurvePointTable-1", false},
      {"FanCurvePointTable1]; DROP TABLE [BranchData", false},
      {"FanCurvePointTable1\"", false},
      {"[FanCurvePointTable1]", false},
      {"BranchData", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsFanCurvePointTableName(c.name), c.accepted) << c.name;
}

class PointTableFileTest : public FanCurveTablesTest {
 protected:
  // A curve header naming the given point table, as a fan-curve file from elsewhere may.
  std::int32_t AddCurveNaming(const std::string& table) {
    CFanCurveSet curves(&db_);
    curves.Open();
    std::string own;
    const std::int32_t id = curves.AddCurve(own);
    db_.Execute("UPDATE FanCurveData SET FanCurvePointTableName = '" + table +
                "' WHERE FanCurveID = " + std::to_string(id));
    return id;
  }
};

TEST_F(PointTableFileTest, AFileNamingAPointTableInAnotherFormIsRefusedWithAMessage) {
  MakePointTable("FanCurvePointTable1", {{10.0, 1.0, 70.0}});
  const std::string names[] = {"FanCurveData", "FanCurvePointTable1; DROP TABLE FanCurveData",
                               "fancurvepointtable1"};
  for (const std::string& foreign : names) {
    const std::int32_t id = AddCurveNaming(foreign);
    CFanCurveSet curves(&db_);
    curves.Open();
    const std::string table = curves.GetPointTableName(id);
    ASSERT_EQ(table, foreign);
    host_.messages.clear();
    EXPECT_EQ(OpenFanCurvePointSet(db_, table), nullptr) << foreign;
    ASSERT_EQ(host_.messages.size(), 1u) << foreign;
    EXPECT_EQ(host_.messages[0].stringId, IDS_POINT_TABLE_NAME_REFUSED);
    EXPECT_NE(host_.messages[0].text.find(foreign), std::string::npos);
    EXPECT_FALSE(UpgradeFanCurvePointTable(db_, table));
  }
  // Nothing the names mention was touched.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "3");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurvePointTable1"), "1");
}

TEST_F(PointTableFileTest, AnEmptyNameOpensNothingAndSaysNothing) {
  EXPECT_EQ(OpenFanCurvePointSet(db_, ""), nullptr);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(PointTableFileTest, AMissingTableIsReportedAndOpensNothing) {
  EXPECT_FALSE(UpgradeFanCurvePointTable(db_, "FanCurvePointTable7"));
  EXPECT_EQ(OpenFanCurvePointSet(db_, "FanCurvePointTable7"), nullptr);
  EXPECT_EQ(host_.messages.size(), 1u);  // the engine's description
}

TEST_F(PointTableFileTest, AnOlderTableGetsItsEfficiencyColumnAndDefaultOnce) {
  db_.Execute(
      "CREATE TABLE [FanCurvePointTable3] (FanPointID INTEGER PRIMARY KEY "
      "AUTOINCREMENT, Quantity REAL DEFAULT 0.0, Pressure REAL DEFAULT 0.0, "
      "Description TEXT)");
  db_.Execute("INSERT INTO FanCurvePointTable3 (Quantity, Pressure) VALUES (10, 1.5), (20, 1)");
  {
    std::unique_ptr<CFanCurvePointTableSet> set = OpenFanCurvePointSet(db_, "FanCurvePointTable3");
    ASSERT_NE(set, nullptr);
    CFan fan;
    set->LoadIntoFan(fan);
    ASSERT_EQ(fan.m_points.size(), 2u);
    EXPECT_EQ(fan.m_points[0].m_dEfficiency, 65.0);
  }
  EXPECT_EQ(Scalar("SELECT group_concat(Efficiency, ' ') FROM FanCurvePointTable3"), "65.0 65.0");
  db_.Execute("UPDATE FanCurvePointTable3 SET Efficiency = 70");
  EXPECT_FALSE(UpgradeFanCurvePointTable(db_, "FanCurvePointTable3"));
  ASSERT_NE(OpenFanCurvePointSet(db_, "FanCurvePointTable3"), nullptr);
  EXPECT_EQ(Scalar("SELECT group_concat(Efficiency, ' ') FROM FanCurvePointTable3"), "70.0 70.0");
  EXPECT_TRUE(host_.messages.empty());
}

}  // namespace
}  // namespace galv::test
