// The point table a curve names: read whatever its name (the name enters SQL only quoted),
// refused only where the database layer would take it for another name, upgraded once when it
// lacks the efficiency column, never upgraded when it is no point table, and opened without
// raising when it is missing.
#include <gtest/gtest.h>

#include "fantables/fan_curve_point_tables.h"
#include "fantables/fan_curve_set.h"
#include "fantables/fan_curve_strings.h"
#include "platform/dao/sqlite_statement.h"
#include "tests/fancurves/fan_curve_fixture.h"

namespace galv::test {
namespace {

TEST(PointTableNames, AnyNameIsUsedButOneTheDatabaseWouldReadAsAnother) {
  struct Case {
    std::string name;
    bool usable;
  };
  const Case cases[] = {
      {"FanCurvePointTable1", true},
      {"Points A", true},
      {"fancurvepointtable1", true},
      {"BranchData", true},
      {"FanCurvePointTable1]; DROP TABLE [BranchData", true},  // quoted, it names no table
      {"FanCurvePointTable1\"; DROP TABLE \"BranchData", true},
      {"Kurve ä 'B'", true},
      {"[Points]x", true},
      {"", false},
      {" FanCurvePointTable1", false},  // the blank would be taken off: another table
      {"FanCurvePointTable1 ", false},
      {"FanCurvePointTable1\t", false},
      {"[FanCurvePointTable1]", false},      // the brackets would be taken off
      {std::string("Points\0A", 8), false},  // SQL text would end at the NUL
  };
  for (const Case& c : cases) EXPECT_EQ(IsUsablePointTableName(c.name), c.usable) << c.name;
}

class PointTableFileTest : public FanCurveTablesTest {
 protected:
  // A curve header naming the given point table, as a fan-curve file from elsewhere may.
  std::int32_t AddCurveNaming(const std::string& table) {
    CFanCurveSet curves(&db_);
    curves.Open();
    std::string own;
    const std::int32_t id = curves.AddCurve(own);
    SqliteStatement name(
        db_.Connection(),
        "UPDATE FanCurveData SET FanCurvePointTableName = ?1 WHERE FanCurveID = ?2");
    name.Bind(1, std::string_view(table));
    name.Bind(2, static_cast<int64_t>(id));
    name.Step();
    return id;
  }
  std::string NamedTable(std::int32_t curve) {
    CFanCurveSet curves(&db_);
    curves.Open();
    return curves.GetPointTableName(curve);
  }
};

// A file whose point table was not named by this program ("Points A") used to open the curve
// empty with a refusal. The tables are made as another program's file may hold them (a name with
// a bracket is one the program would not create).
TEST_F(PointTableFileTest, APointTableOfAnyNameIsRead) {
  for (const std::string table : {"Points A", "Kurve ä 'B'", "FanCurvePointTable1]; x"}) {
    const std::string quoted = QuoteIdentifier(table);
    db_.Execute("CREATE TABLE " + quoted +
                " (FanPointID INTEGER PRIMARY KEY AUTOINCREMENT, Quantity REAL DEFAULT 0.0, "
                "Pressure REAL DEFAULT 0.0, Efficiency REAL DEFAULT 65.0, Description TEXT)");
    db_.Execute("INSERT INTO " + quoted +
                " (Quantity, Pressure, Efficiency) VALUES (20, 1, 70), (10, 2, 72)");
    const std::int32_t curve = AddCurveNaming(table);
    ASSERT_EQ(NamedTable(curve), table);
    std::unique_ptr<CFanCurvePointTableSet> set = OpenFanCurvePointSet(db_, NamedTable(curve));
    ASSERT_NE(set, nullptr) << table;
    CFan fan;
    set->LoadIntoFan(fan);
    ASSERT_EQ(fan.m_points.size(), 2u) << table;
    EXPECT_EQ(fan.m_points[0].m_dQuantity, 10.0);
    EXPECT_EQ(fan.m_points[1].m_dPressure, 1.0);
  }
  EXPECT_TRUE(host_.messages.empty());
}

// Input handled unsafely: a name from the file never changes what the SQL does. A name written
// as SQL names no table (it is quoted) and is reported missing; one the database layer would
// read as another name is refused, and the table it would have reached is not touched.
TEST_F(PointTableFileTest, ANameThatCannotBeUsedAsItStandsIsRefused) {
  MakePointTable("FanCurvePointTable1", {{10.0, 1.0, 70.0}});
  for (const std::string& foreign :
       {std::string(" FanCurvePointTable1"), std::string("[FanCurvePointTable1]"),
        std::string("FanCurvePointTable1 ")}) {
    const std::string table = NamedTable(AddCurveNaming(foreign));
    ASSERT_EQ(table, foreign);
    host_.messages.clear();
    EXPECT_EQ(OpenFanCurvePointSet(db_, table), nullptr) << foreign;
    ASSERT_EQ(host_.messages.size(), 1u) << foreign;
    EXPECT_EQ(host_.messages[0].stringId, IDS_POINT_TABLE_NAME_REFUSED);
    EXPECT_NE(host_.messages[0].text.find(foreign), std::string::npos);
    EXPECT_FALSE(UpgradeFanCurvePointTable(db_, table));
  }
  host_.messages.clear();
  const std::string injected = "FanCurvePointTable1; DROP TABLE FanCurveData";
  EXPECT_EQ(OpenFanCurvePointSet(db_, NamedTable(AddCurveNaming(injected))), nullptr);
  ASSERT_EQ(host_.messages.size(), 1u);  // the engine's description: no such table
  EXPECT_NE(host_.messages[0].stringId, IDS_POINT_TABLE_NAME_REFUSED);
  // Nothing the names mention was touched.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "4");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurvePointTable1"), "1");
}

// Corrupted data: a header naming another table of the file (here the curves' own) used to give
// that table an Efficiency column before its open failed.
TEST_F(PointTableFileTest, ATableThatIsNoPointTableIsNotUpgradedAndOpensNothing) {
  const std::int32_t curve = AddCurveNaming("FanCurveData");
  const std::string columns = Scalar("SELECT COUNT(*) FROM pragma_table_info('FanCurveData')");
  EXPECT_FALSE(HasPointTableColumns(db_, "FanCurveData"));
  EXPECT_FALSE(UpgradeFanCurvePointTable(db_, "FanCurveData"));
  EXPECT_EQ(OpenFanCurvePointSet(db_, NamedTable(curve)), nullptr);
  EXPECT_EQ(host_.messages.size(), 1u);  // the engine's description
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM pragma_table_info('FanCurveData')"), columns);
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
  for (const std::string table : {"FanCurvePointTable3", "Old points"}) {
    SCOPED_TRACE(table);
    db_.Execute("CREATE TABLE [" + table +
                "] (FanPointID INTEGER PRIMARY KEY "
                "AUTOINCREMENT, Quantity REAL DEFAULT 0.0, Pressure REAL DEFAULT 0.0, "
                "Description TEXT)");
    db_.Execute("INSERT INTO [" + table + "] (Quantity, Pressure) VALUES (10, 1.5), (20, 1)");
    {
      std::unique_ptr<CFanCurvePointTableSet> set = OpenFanCurvePointSet(db_, table);
      ASSERT_NE(set, nullptr);
      CFan fan;
      set->LoadIntoFan(fan);
      ASSERT_EQ(fan.m_points.size(), 2u);
      EXPECT_EQ(fan.m_points[0].m_dEfficiency, 65.0);
    }
    EXPECT_EQ(Scalar("SELECT group_concat(Efficiency, ' ') FROM [" + table + "]"), "65.0 65.0");
    db_.Execute("UPDATE [" + table + "] SET Efficiency = 70");
    EXPECT_FALSE(UpgradeFanCurvePointTable(db_, table));
    ASSERT_NE(OpenFanCurvePointSet(db_, table), nullptr);
    EXPECT_EQ(Scalar("SELECT group_concat(Efficiency, ' ') FROM [" + table + "]"), "70.0 70.0");
  }
  EXPECT_TRUE(host_.messages.empty());
}

}  // namespace
}  // namespace galv::test
