// The schema upgrade on files written in older forms (made here from the tables as first defined,
// or from a current model with columns dropped again), run through File Open: the columns added,
// the values existing rows get for them, the modified flag, and a second upgrade that changes
// nothing.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/fire_area.h"
#include "document/schema/later_columns.h"
#include "document/schema/model_tables.h"
#include "document/settings_names.h"
#include "platform/dao/sql_names.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// The columns later versions added to the fan-curve headers.
const Strings kCurveDensities = {"Original Air Density", "Actual Air Density", "Saved Air Density",
                                 "Original Frequency",   "Actual Frequency",   "Saved Frequency"};

class UpgradeTest : public DocumentTest {
 protected:
  // Runs SQL on a closed model file.
  static void Rewrite(const std::filesystem::path& file, const std::string& sql) {
    CDaoDatabase db;
    db.Open(file, true);
    db.Execute(sql);
    db.Close();
  }
  static void DropColumns(const std::filesystem::path& file, const std::string& table,
                          const Strings& columns) {
    std::string sql;
    for (const std::string& column : columns)
      sql +=
          "ALTER TABLE " + QuoteIdentifier(table) + " DROP COLUMN " + QuoteIdentifier(column) + ";";
    Rewrite(file, sql);
  }
  // The model file as the first version wrote it: the tables as first defined (the fan-curve
  // headers without their densities), the ModelInfo row in the given units, and rows in the
  // tables that later versions extended.
  void WriteOldestModel(const std::filesystem::path& file, int units) {
    CreateModelFile(file);
    DropColumns(file, "FanCurveData", kCurveDensities);
    Rewrite(file,
            "UPDATE ModelInfo SET Units = " + std::to_string(units) +
                ";"
                "INSERT INTO BranchData (BranchID, [From], [To], Area, Perimeter) VALUES"
                " (1, 1, 2, 0, 0), (2, 2, 3, 5, 9);"
                "INSERT INTO JunctionData ([Junction Number], [Branches Attached]) VALUES (1, 1),"
                " (2, 2), (3, 1);"
                "INSERT INTO FanCurveData (Name) VALUES ('Curve');"
                "INSERT INTO FanData (BranchID, [From], [To]) VALUES (1, 1, 2);"
                "INSERT INTO FanResults (FanID, [From], [To]) VALUES (1, 1, 2);"
                "INSERT INTO FixedQData (BranchID, [From], [To]) VALUES (2, 2, 3);"
                "INSERT INTO BranchResults (BranchID, [From], [To]) VALUES (1, 1, 2)");
  }
  Strings Column(CGalvwinDoc& doc, const std::string& sql) {
    return QueryColumn(*doc.GetDatabase(), sql);
  }
  int ColumnCount(CGalvwinDoc& doc, const char* table) {
    return doc.GetDatabase()->GetTableFieldCount(table);
  }
  std::string ColumnDefault(CGalvwinDoc& doc, const char* table, const char* column) {
    CDaoFieldInfo info;
    doc.GetDatabase()->GetFieldInfo(table, column, info);
    return info.m_strDefaultValue;
  }
};

TEST_F(UpgradeTest, TheOldestFormGainsEveryLaterColumnWithTheValuesOfItsUpgradeSteps) {
  const std::filesystem::path file = dir_ / "oldest.gmd";
  WriteOldestModel(file, 0);
  ASSERT_EQ(QueryFileText(file, "SELECT count(*) FROM pragma_table_info('BranchData')"), "22");
  ASSERT_EQ(QueryFileText(file, "SELECT count(*) FROM pragma_table_info('JunctionData')"), "8");
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, file));
  EXPECT_TRUE(host_.messages.empty());
  const std::pair<const char*, int> counts[] = {
      {"BranchData", 48}, {"BranchTemplateData", 44}, {"JunctionData", 13},  {"FanData", 12},
      {"FanResults", 16}, {"FixedQData", 15},         {"BranchResults", 12},
  };
  for (const auto& [table, count] : counts) EXPECT_EQ(ColumnCount(doc, table), count) << table;
  // Branches: the values of every step, not the columns' defaults (heat and gas 3 / 0.1 / 60,
  // area entry and shock resistance entry on); a branch without an area takes it from its
  // profile, one with an area keeps it.
  EXPECT_EQ(Column(doc,
                   "SELECT Conductivity || ' ' || Diffusivity || ' ' || [Avg Rock Temperature] ||"
                   " ' ' || [Area Entry] || ' ' || [Shock Resistance Entry] || ' ' || GroupID ||"
                   " ' ' || [Display Parameter] || ' ' || [Arch Factor] || ' ' || [Auto Area] ||"
                   " ' ' || Excluded || ' ' || [In Atmosphere] FROM BranchData ORDER BY BranchID"),
            (Strings{"3.0 0.1 60.0 1 1 -1 1 93.0 1 0 0", "3.0 0.1 60.0 1 1 -1 1 93.0 0 0 0"}));
  EXPECT_EQ(Column(doc,
                   "SELECT Temperature || ' ' || Methane || ' ' || [In Atmosphere] || ' ' ||"
                   " Visible || ' ' || Row FROM JunctionData WHERE [Junction Number] = 2"),
            Strings{"0.0 0.0 0 1 -1"});
  // An imperial model's curves get the imperial density.
  EXPECT_EQ(Column(doc,
                   "SELECT [Original Air Density] || ' ' || [Actual Air Density] || ' ' ||"
                   " [Saved Air Density] || ' ' || [Original Frequency] || ' ' ||"
                   " [Saved Frequency] FROM FanCurveData"),
            Strings{"0.075 0.075 0.075 60 60"});
  EXPECT_EQ(Column(doc,
                   "SELECT [Fan Status] || ' ' || [Motor Power] || ' ' || BranchID FROM"
                   " FanData"),
            Strings{"0 0.0 1"});
  EXPECT_EQ(Column(doc, "SELECT [Input Power] || ' ' || [Fan Status] FROM FanResults"),
            Strings{"0.0 0"});
  EXPECT_EQ(Column(doc, "SELECT [Operating Cost] FROM FixedQData"), Strings{"0.0"});
  EXPECT_EQ(Column(doc, "SELECT Velocity FROM BranchResults"), Strings{"0.0"});
  EXPECT_TRUE(doc.GetDatabase()->TableExists("OKARTTSequenceLists"));
  EXPECT_EQ(Column(doc, "SELECT count(*) FROM [Sorva CC Parameters]"), Strings{"1"});
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(UpgradeTest, CurvesWithoutDensitiesGetTheDensityOfTheModelsUnits) {
  const struct {
    int units;
    const char* density;
  } cases[] = {{0, "0.075"}, {1, "1.2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    const std::filesystem::path file = dir_ / ("units" + std::to_string(c.units) + ".gmd");
    WriteOldestModel(file, c.units);
    CGalvwinDoc doc;
    ASSERT_TRUE(OpenModel(doc, file));
    for (const char* column : {"Original Air Density", "Actual Air Density", "Saved Air Density"}) {
      EXPECT_EQ(ColumnDefault(doc, "FanCurveData", column), c.density) << column;
      EXPECT_EQ(Column(doc, std::string("SELECT [") + column + "] FROM FanCurveData"),
                Strings{c.density});
    }
    EXPECT_EQ(ColumnDefault(doc, "FanCurveData", "Actual Frequency"), "60");
  }
}

TEST_F(UpgradeTest, ASecondUpgradeChangesNothingAndLeavesTheModifiedFlagAlone) {
  const std::filesystem::path file = dir_ / "oldest.gmd";
  WriteOldestModel(file, 1);
  {
    CGalvwinDoc first;
    ASSERT_TRUE(OpenModel(first, file));
    ASSERT_TRUE(first.OnSaveDocument(file));
  }
  const std::string saved = ReadBytes(file);
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, file));
  EXPECT_FALSE(doc.IsModified());
  const std::string schema = "SELECT group_concat(sql, ';') FROM sqlite_master";
  const std::string rows =
      "SELECT (SELECT count(*) FROM ColorRanges) || ' ' || (SELECT count(*) FROM MiscData) || ' '"
      " || (SELECT count(*) FROM [Sorva CC Parameters]) || ' ' ||"
      " (SELECT group_concat(Conductivity) FROM BranchData)";
  const Strings schemaBefore = Column(doc, schema);
  const Strings rowsBefore = Column(doc, rows);
  doc.UpgradeDatabase();
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(Column(doc, schema), schemaBefore);
  EXPECT_EQ(Column(doc, rows), rowsBefore);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(ReadBytes(file), saved);
}

// Files of intermediate versions: a current model with some later columns dropped again and a
// row written without them. Each case names the columns dropped, what the row then reads, and
// whether the upgrade marks the model modified (only the columns that change what the model
// computes do: area entry, shock resistance, groups).
TEST_F(UpgradeTest, EachStepAddsOnlyWhatItsProbeFindsMissing) {
  const struct {
    const char* name;
    const char* table;
    Strings dropped;
    const char* row;    // written after the drop
    const char* query;  // read after opening
    const char* expected;
    bool modified;
  } cases[] = {
      {"area entry: on for existing branches",
       "BranchData",
       {"Area Entry"},
       "INSERT INTO BranchData ([From], [To], GroupID) VALUES (1, 2, 1)",
       "SELECT [Area Entry] FROM BranchData",
       "1",
       true},
      {"display parameter alone leaves the model unmodified",
       "BranchData",
       {"Display Parameter"},
       "INSERT INTO BranchData ([From], [To], GroupID, [Shock Resistance Entry]) VALUES"
       " (1, 2, 1, 0)",
       "SELECT [Display Parameter] || ' ' || [Shock Resistance Entry] FROM BranchData",
       "1 0",
       false},
      // A file with shock resistances but no shock loss factor used to lose them: the factor's
      // step reset every shock column.
      {"shock loss factor: the shock resistances stay",
       "BranchData",
       {"Shock Loss Factor"},
       "INSERT INTO BranchData ([From], [To], GroupID, [Shock Resistance Entry],"
       " [Shock Resistance]) VALUES (1, 2, 1, 0, 4.5)",
       "SELECT [Shock Loss Factor] || ' ' || [Shock Resistance Entry] || ' ' ||"
       " [Shock Resistance] FROM BranchData",
       "0.0 0 4.5",
       true},
      {"profile: auto area from the entered area",
       "BranchData",
       {"Airway Profile", "Diameter", "Invert Height", "Width", "Height", "Rib Height",
        "Arch Factor", "Note 1", "Note 2", "Note 3", "Note 4", "Excluded", "In Atmosphere",
        "Auto Area", "Auto Rib Height"},
       "INSERT INTO BranchData ([From], [To], GroupID, Area) VALUES (1, 2, 1, 12), (2, 3, 1, 0)",
       "SELECT group_concat([Auto Area] || '/' || [Arch Factor], ' ') FROM BranchData",
       "0/93.0 1/93.0",
       false},
      {"junctions with temperatures but no visibility",
       "JunctionData",
       {"Visible", "Row"},
       "INSERT INTO JunctionData ([Junction Number], Temperature, Methane) VALUES (1, 55.5, 0.25)",
       "SELECT Temperature || ' ' || Methane || ' ' || Visible || ' ' || Row FROM JunctionData",
       "55.5 0.25 1 -1",
       false},
      {"fan results with a branch but no input power",
       "FanResults",
       {"Input Power", "Fan Status"},
       "INSERT INTO FanResults (FanID, BranchID, [Fan Pressure]) VALUES (1, 42, 1.5)",
       "SELECT [Input Power] || ' ' || [Fan Status] || ' ' || [Fan Pressure] FROM FanResults",
       "0.0 0 1.5",
       false},
      // A file with the fans' status but no motor power used to lose the status.
      {"fans with a status but no motor power",
       "FanData",
       {"Motor Power"},
       "INSERT INTO FanData (BranchID, [Fan Status]) VALUES (1, 1)",
       "SELECT [Fan Status] || ' ' || [Motor Power] FROM FanData",
       "1 0.0",
       false},
      {"fixed quantities without an operating cost",
       "FixedQData",
       {"Operating Cost"},
       "INSERT INTO FixedQData (BranchID, [Fixed Quantity]) VALUES (1, 12.5)",
       "SELECT [Operating Cost] || ' ' || [Fixed Quantity] FROM FixedQData",
       "0.0 12.5",
       false},
      {"curves with their measured densities but no saved ones",
       "FanCurveData",
       {"Saved Air Density", "Saved Frequency"},
       "INSERT INTO FanCurveData (Name, [Original Air Density], [Original Frequency]) VALUES"
       " ('A', 1.1, 50)",
       "SELECT [Original Air Density] || ' ' || [Original Frequency] || ' ' ||"
       " [Saved Air Density] || ' ' || [Saved Frequency] FROM FanCurveData",
       "1.1 50 0.075 60",
       false},
      {"templates from before the apply mask",
       "BranchTemplateData",
       {"Apply"},
       "INSERT INTO BranchTemplateData ([Template Name]) VALUES ('T')",
       "SELECT Apply FROM BranchTemplateData",
       "2047",
       false},
      {"templates from before their groups",
       "BranchTemplateData",
       {"GroupID"},
       "INSERT INTO BranchTemplateData ([Template Name], Apply) VALUES ('T', 7)",
       "SELECT GroupID || ' ' || Apply FROM BranchTemplateData",
       "-1 7",
       true},
      {"a time table without airway numbers",
       "Sorvanta Time Table",
       {"AirwayID"},
       "INSERT INTO [Sorvanta Time Table] (BranchID, [Event Time]) VALUES (3, 10)",
       "SELECT AirwayID || ' ' || (SELECT name FROM pragma_table_info('Sorvanta Time Table')"
       " ORDER BY cid DESC LIMIT 1) FROM [Sorvanta Time Table]",
       "-1 AirwayID",
       true},
      {"fire parameters without the allowable error",
       "Sorva CC Parameters",
       {"Allowable Error"},
       "UPDATE [Sorva CC Parameters] SET [Time Incr] = 45",
       "SELECT [Allowable Error] || ' ' || [Time Incr] FROM [Sorva CC Parameters]",
       "0.0002 45",
       false},
      {"phases without backflow and recirculation",
       "SorvaPhaseData",
       {"Airway Backflow", "Airway Recirculation"},
       "INSERT INTO SorvaPhaseData (AirwayID) VALUES (4)",
       "SELECT [Airway Backflow] || ' ' || [Airway Recirculation] FROM SorvaPhaseData",
       "0 0",
       false},
      {"a model from before the transit-time sequences",
       "OKARTTSequenceLists",
       {},
       "DROP TABLE OKARTTSequenceLists",
       "SELECT count(*) FROM pragma_table_info('OKARTTSequenceLists')",
       "4",
       true},
      {"branch results without velocity",
       "BranchResults",
       {"Velocity"},
       "INSERT INTO BranchResults (BranchID, Quantity) VALUES (1, 3.5)",
       "SELECT Velocity || ' ' || Quantity FROM BranchResults",
       "0.0 3.5",
       false},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir_ / ("case" + std::to_string(++index) + ".gmd");
    WriteNewModel(file);
    DropColumns(file, c.table, c.dropped);
    Rewrite(file, c.row);
    CGalvwinDoc doc;
    ASSERT_TRUE(OpenModel(doc, file));
    EXPECT_EQ(Column(doc, c.query), Strings{c.expected});
    EXPECT_EQ(doc.IsModified(), c.modified);
    EXPECT_TRUE(host_.messages.empty());
    for (const std::string& column : c.dropped) {
      CDaoFieldInfo info;
      EXPECT_NO_THROW(doc.GetDatabase()->GetFieldInfo(c.table, column, info)) << column;
    }
  }
}

TEST_F(UpgradeTest, TheHeatAndGasColumnsFollowTheColumnCountOfTheBranchTable) {
  // Every later column dropped: 22 columns, and the first step adds the heat and gas columns
  // back with their values.
  const std::filesystem::path file = dir_ / "heat.gmd";
  WriteNewModel(file);
  Strings later;
  for (const ColumnDefinition& column : LaterColumnsOf("BranchData")) later.push_back(column.name);
  DropColumns(file, "BranchData", later);
  Rewrite(file, "INSERT INTO BranchData ([From], [To]) VALUES (1, 2)");
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, file));
  EXPECT_EQ(Column(doc, "SELECT Conductivity || ' ' || [Avg Rock Temperature] FROM BranchData"),
            Strings{"3.0 60.0"});
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(UpgradeTest, TheVelocityColourRangesAreAddedOnlyWhenMissing) {
  const std::string velocity =
      "SELECT group_concat([Max Value], ' ') FROM (SELECT [Max Value] FROM ColorRanges WHERE"
      " [Parameter Name] = 'Velocity' ORDER BY [Max Value])";
  const std::filesystem::path deleted = dir_ / "deleted.gmd";
  WriteNewModel(deleted);
  Rewrite(deleted, "DELETE FROM ColorRanges WHERE [Parameter Name] = 'Velocity'");
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, deleted));
  EXPECT_EQ(Column(doc, velocity), Strings{"0.0 1.0 10.0 100.0 1000.0 5000.0"});

  const std::filesystem::path custom = dir_ / "custom.gmd";
  WriteNewModel(custom);
  Rewrite(custom,
          "UPDATE ColorRanges SET [Max Value] = [Max Value] + 0.5 WHERE"
          " [Parameter Name] = 'Velocity'");
  CGalvwinDoc other;
  ASSERT_TRUE(OpenModel(other, custom));
  EXPECT_EQ(Column(other, velocity), Strings{"10.5 50.5 100.5 500.5 1000.5 10000.5"});
}

// A model without the item "OGDefaultPrinter" records the system's default printer in it, once:
// when a printer is first needed (the grid printer asked for, the item read, a save), never at
// the open, which asks the print system nothing; the model is not marked modified.
TEST_F(UpgradeTest, TheGridPrinterIsRecordedOnceFromTheSystemsDefaultWhenFirstNeeded) {
  const struct {
    const char* name;
    const char* stored;  // null: no item
    const char* system;  // empty: no default printer
    const char* expectedItem;
    const char* gridPrinter;
    const char* savedPrinter;
  } cases[] = {
      {"recorded", nullptr, "Office Laser", "Office Laser", "Office Laser", "Office Laser"},
      {"kept", "Plotter", "Office Laser", "Plotter", "Plotter", ""},
      {"no printer", nullptr, "", nullptr, "", ""},
  };
  const std::filesystem::path saved = dir_ / "saved.gmd";
  const struct {
    const char* name;
    std::function<void(CGalvwinDoc&)> need;
  } needs[] = {
      {"the grid printer", [](CGalvwinDoc& doc) { doc.GridPrinterName(); }},
      {"the saved printer", [](CGalvwinDoc& doc) { doc.SavedPrinterName(); }},
      {"the item read",
       [](CGalvwinDoc& doc) {
         std::string item;
         doc.GetMiscString(settings::kGridPrinter, item, nullptr);
       }},
      {"a save", [&](CGalvwinDoc& doc) { ASSERT_TRUE(doc.OnSaveDocument(saved)); }},
  };
  const std::string item =
      "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'OGDefaultPrinter'";
  for (const auto& c : cases) {
    for (const auto& need : needs) {
      SCOPED_TRACE(std::string(c.name) + ", " + need.name);
      const std::filesystem::path file = dir_ / (std::string(c.name) + ".gmd");
      WriteNewModel(file);
      Rewrite(file, "DELETE FROM MiscData WHERE [Item Name] = 'OGDefaultPrinter'");
      if (c.stored)
        Rewrite(file, std::string("INSERT INTO MiscData VALUES ('OGDefaultPrinter', '") + c.stored +
                          "')");
      frame_.defaultPrinter = c.system;
      frame_.defaultPrinterAsks = 0;
      CGalvwinDoc doc;
      ASSERT_TRUE(OpenModel(doc, file));
      EXPECT_EQ(frame_.defaultPrinterAsks, 0);
      EXPECT_EQ(Column(doc, item), c.stored ? Strings{c.stored} : Strings{});
      need.need(doc);
      need.need(doc);
      EXPECT_EQ(frame_.defaultPrinterAsks, c.stored ? 0 : 1);
      EXPECT_EQ(Column(doc, item), c.expectedItem ? Strings{c.expectedItem} : Strings{});
      EXPECT_EQ(doc.GridPrinterName(), c.gridPrinter);
      EXPECT_EQ(doc.SavedPrinterName(), c.savedPrinter);
      EXPECT_FALSE(doc.IsModified());
      EXPECT_EQ(frame_.defaultPrinterAsks, c.stored ? 0 : 1);
      if (std::string(need.name) == "a save") {
        EXPECT_EQ(QueryFileText(saved, item), c.expectedItem ? c.expectedItem : "");
      }
    }
  }
}

// A model opened and saved at once holds the printer item as the open used to store it: the
// save records what no printer's use recorded before it.
TEST_F(UpgradeTest, AModelSavedUnusedHoldsTheGridPrinterAsTheOpenStoredIt) {
  const std::filesystem::path file = dir_ / "unused.gmd";
  WriteNewModel(file);
  Rewrite(file, "DELETE FROM MiscData WHERE [Item Name] = 'OGDefaultPrinter'");
  frame_.defaultPrinter = "Office Laser";
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, file));
  ASSERT_TRUE(doc.OnSaveDocument(file));
  EXPECT_EQ(QueryFileText(file,
                          "SELECT [Item Value] FROM MiscData WHERE [Item Name] ="
                          " 'OGDefaultPrinter'"),
            "Office Laser");
  // Opened again, the stored item is read and the system is not asked.
  frame_.defaultPrinter = "Another";
  frame_.defaultPrinterAsks = 0;
  CGalvwinDoc again;
  ASSERT_TRUE(OpenModel(again, file));
  EXPECT_EQ(again.GridPrinterName(), "Office Laser");
  EXPECT_EQ(frame_.defaultPrinterAsks, 0);
}

// The indexes the fire playback loads a time step by belong to the working copy: a model file
// holds none (a saved one neither), and opened, with or without the fire result tables, its
// working copy has them, its rows kept.
TEST_F(UpgradeTest, AFileWithoutTheTimeStepIndexesOpensAndGainsThem) {
  const std::string indexes =
      "SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type = 'index'"
      " AND name LIKE 'Sorva%Step' ORDER BY name)";
  const std::string expected =
      "SorvaAirJunctionParamsStep,SorvaJunctionCritCondStep,SorvaPhaseDataStep";
  const std::filesystem::path withTables = dir_ / "fire tables.gmd";
  {
    CreateModelFile(withTables);
    CGalvwinDoc doc;
    ASSERT_TRUE(OpenModel(doc, withTables));
    ASSERT_TRUE(doc.OnSaveDocument(withTables));
  }
  Rewrite(withTables,
          "INSERT INTO SorvaAirJunctionParamsData (JunctionID, [Time Index], Temp) VALUES"
          " (4, 2, 80.0)");
  ASSERT_EQ(QueryFileText(withTables, indexes), "");
  const std::filesystem::path withoutTables = dir_ / "no fire tables.gmd";
  CreateModelFile(withoutTables);
  Rewrite(withoutTables,
          "DROP TABLE IF EXISTS SorvaAirJunctionParamsData;"
          "DROP TABLE IF EXISTS SorvaJunctionCritCondData;");
  for (const std::filesystem::path& file : {withTables, withoutTables}) {
    SCOPED_TRACE(file.filename().string());
    CGalvwinDoc doc;
    ASSERT_TRUE(OpenModel(doc, file));
    EXPECT_EQ(Column(doc, indexes), Strings{expected});
    JunctionMap junctions;
    junctions[4].m_nJunctionNumber = 4;
    junctions[4].m_dTemperature = -999.0;
    doc.Fire().LoadSorvaJunctionResults(junctions, 2);
    EXPECT_EQ(junctions[4].m_dTemperature != -999.0, file == withTables) << "the row is kept";
  }
}

}  // namespace
}  // namespace galv::test
