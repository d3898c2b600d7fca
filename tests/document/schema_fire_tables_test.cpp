// The fire tables come into every model file, new or opened: missing ones are created, existing
// ones are left as they are, an older time table gets its later column, and the colour ranges
// of the fire parameters are completed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/schema/fire_tables.h"
#include "document/schema/model_tables.h"
#include "platform/dao/table_definition.h"
#include "platform/dao/table_helpers.h"
#include "tests/document/schema_test_fixture.h"

namespace galv::test {
namespace {

using Texts = std::vector<std::string>;

// Records what the fire tables ask of the model's recordsets; the colour ranges live in a set
// of parameter names.
class FireTablesTest : public SchemaTest {
 protected:
  FireTableCallbacks Callbacks() {
    FireTableCallbacks callbacks;
    callbacks.addParametersRecord = [this] {
      ++parameterRecords;
      // The record comes right after its table, before the tables that follow it.
      EXPECT_TRUE(db_.TableExists("Sorva CC Parameters"));
      EXPECT_FALSE(db_.TableExists("Sorvanta Contaminants"));
    };
    callbacks.hasColourRanges = [this](const std::string& parameter) {
      asked.push_back(parameter);
      for (const std::string& p : ranges)
        if (p == parameter) return true;
      return false;
    };
    callbacks.addColourRanges = [this](const std::string& parameter,
                                       std::span<const double> limits) {
      ranges.push_back(parameter);
      added.push_back(parameter);
      lastLimits.assign(limits.begin(), limits.end());
    };
    return callbacks;
  }

  int parameterRecords = 0;
  Texts ranges;
  Texts asked;
  Texts added;
  std::vector<double> lastLimits;
};

const Texts kFireParameters = {"Airflow", "Avg Temp", "Temp at End",
                               "Fumes",   "Methane",  "Headloss"};

TEST_F(FireTablesTest, AModelWithoutFireTablesGetsAllTwentyAndOneParametersRecord) {
  ranges = {"Fumes"};
  EXPECT_EQ(CreateSorvaTables(db_, Callbacks()), 20);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(TableNames().size(), 20u);
  EXPECT_EQ(parameterRecords, 1);
  EXPECT_EQ(asked, kFireParameters);
  EXPECT_EQ(added, (Texts{"Airflow", "Avg Temp", "Temp at End", "Methane", "Headloss"}));
  EXPECT_EQ(lastLimits, (std::vector<double>{0.01, 0.1, 1.0, 2.0, 4.0, 100.0}));
  // A new table has AirwayID in its place among the columns, not at the end.
  EXPECT_EQ(ColumnNames("Sorvanta Time Table")[3], "AirwayID");
}

TEST_F(FireTablesTest, AModelWithEveryFireTableIsLeftAsItIs) {
  ASSERT_EQ(CreateSorvaTables(db_, Callbacks()), 20);
  db_.Execute("INSERT INTO [SorvaFanData] ([AirwayID]) VALUES (4)");
  parameterRecords = 0;
  asked.clear();
  added.clear();
  EXPECT_EQ(CreateSorvaTables(db_, Callbacks()), 0);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(parameterRecords, 0);
  EXPECT_EQ(asked, kFireParameters);
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM [SorvaFanData]"), "1");
}

TEST_F(FireTablesTest, ANewModelCreatesTheCommonAndPhaseTablesFirstAndTheOthersLater) {
  ASSERT_TRUE(CreateModelTables(db_));
  EXPECT_TRUE(db_.TableExists("SorvaCommonData"));
  EXPECT_TRUE(db_.TableExists("SorvaPhaseData"));
  EXPECT_FALSE(db_.TableExists("SorvaFanData"));
  EXPECT_EQ(CreateSorvaTables(db_, Callbacks()), 18);
  EXPECT_EQ(parameterRecords, 1);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(FireTablesTest, AnOlderTimeTableGetsAirwayIDAsItsLastColumn) {
  const TableDefinition* current = FindFireTable("Sorvanta Time Table");
  ASSERT_NE(current, nullptr);
  std::vector<ColumnDefinition> older;
  for (const ColumnDefinition& column : current->columns)
    if (std::string(column.name) != "AirwayID") older.push_back(column);
  ASSERT_TRUE(CreateTableFromDefinition(db_, TableDefinition{"Sorvanta Time Table", older}));
  db_.Execute("INSERT INTO [Sorvanta Time Table] ([Row], [Event Type]) VALUES (3, 2)");

  EXPECT_EQ(CreateSorvaTables(db_), 20);  // nineteen tables and the column
  EXPECT_TRUE(host_.messages.empty());
  const Texts columns = ColumnNames("Sorvanta Time Table");
  ASSERT_EQ(columns.size(), 29u);
  EXPECT_EQ(columns.back(), "AirwayID");
  EXPECT_EQ(Scalar("SELECT [AirwayID] FROM [Sorvanta Time Table]"), "-1");
  CDaoFieldInfo info;
  db_.GetFieldInfo("Sorvanta Time Table", "AirwayID", info);
  EXPECT_EQ(info.m_nType, dbLong);
  EXPECT_FALSE(info.m_bRequired);
  EXPECT_EQ(info.m_strDefaultValue, "-1");
  EXPECT_EQ(CreateSorvaTables(db_), 0);
}

TEST_F(FireTablesTest, AnExistingTableKeepsItsColumnsAndADroppedOneComesBackEmpty) {
  const ColumnDefinition oneColumn[] = {{"AirwayID", dbLong, kRequiredColumn, "-1"}};
  ASSERT_TRUE(CreateTableFromDefinition(db_, TableDefinition{"SorvaBasicData", oneColumn}));
  ASSERT_EQ(CreateSorvaTables(db_), 19);
  EXPECT_EQ(ColumnNames("SorvaBasicData"), Texts{"AirwayID"});

  db_.Execute("INSERT INTO [SorvaHeatSourcesData] ([AirwayID]) VALUES (9)");
  ASSERT_TRUE(DeleteTableDef(db_, "SorvaHeatSourcesData"));
  EXPECT_EQ(CreateSorvaTables(db_), 1);
  EXPECT_EQ(ColumnNames("SorvaHeatSourcesData").size(), 9u);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM [SorvaHeatSourcesData]"), "0");
  EXPECT_TRUE(host_.messages.empty());
}

}  // namespace
}  // namespace galv::test
