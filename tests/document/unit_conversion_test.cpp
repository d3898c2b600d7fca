// The unit conversion command: every table of a model converted in one transaction, there and
// back within the tables' roundings, with the values limited counted and reported, no step to
// undo itself (the steps before it dropped), and rolled back whole when the database fails
// halfway.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/undo_recording.h"
#include "document/unit_conversion_area.h"
#include "document/update_batch.h"
#include "document/unit_conversion_strings.h"
#include "fantables/fan_curve_strings.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/color_ranges_set.h"
#include "modeldb/model_info_set.h"
#include "modeldb/model_status.h"
#include "platform/text/number_text.h"
#include "tests/document/current_model_fixture.h"
#include "tests/document/fan_document_fixture.h"

namespace galv::test {
namespace {

// Every value of every table of the model, by "table.column#row".
using TableDump = std::map<std::string, std::string>;

class UnitConversionTest : public CurrentModelTest {
 protected:
  void SetUp() override {
    CurrentModelTest::SetUp();
    BuildMetricModel();
  }

  // A metric model with a value in every converted table; two values lie beyond what imperial
  // units allow (a width of 70 m, a fan pressure of 30 kPa).
  void BuildMetricModel() {
    FileSql("UPDATE ModelInfo SET Units = 1, [Avg Air Density] = 1.2");
    FileSql("UPDATE GroupData SET [Default ZCoord] = -120.0");
    FileSql(
        "INSERT INTO JunctionData ([Junction Number], [X Coord], [Y Coord], [Z Coord], "
        "[Junction Flag], Temperature) VALUES (1, 100.0, 250.0, -30.5, 7, 20.0), "
        "(2, 160.0, 250.0, -30.5, 7, 20.0), (3, 0.0, 0.0, 0.0, 0, 20.0)");
    FileSql(
        "INSERT INTO BranchData (Row, [From], [To], Type, KFactor, Length, Area, Perimeter, "
        "[Shock Resistance], [Shock Resistance Entry], [Shock Loss Factor], Width, Height, "
        "Conductivity, [Avg Rock Temperature], [CH4 Emission Rate], Quantity, "
        "[Pressure Drop], [Auto Area]) VALUES (1, 1, 2, 2, 0.0185, 100.0, 12.5, 14.2, "
        "0.0025, 1, 0.5, 4.5, 3.2, 2.5, 20.0, 0.002, 50.0, 125.0, 0), (2, 2, 3, 0, 0, 60.0, "
        "10.0, 13.0, 0, 0, 0, 70.0, 4.0, 3.0, 25.0, 0, 0, 0, 0)");
    FileSql("UPDATE BranchData SET Resistance = 0.5 WHERE Row = 2");
    // Both branches carry a fan, the first also a fixed quantity.
    FileSql("UPDATE BranchData SET Flag = CASE Row WHEN 1 THEN 3 ELSE 1 END");
    FileSql(
        "INSERT INTO BranchTemplateData ([Template Name], Type, KFactor, Length, Area, "
        "Perimeter, Width, Row) VALUES ('Drift', 2, 0.012, 50.0, 10.0, 13.0, 5.0, 1)");
    FileSql("INSERT INTO KFactorData (KFactor, Description) VALUES (0.0185, 'Smooth')");
    FileSql("INSERT INTO RPerLData (RperL, Description) VALUES (0.5, 'Lined')");
    FileSql(
        "INSERT INTO FixedQData (BranchID, [From], [To], [Fixed Quantity], Row) "
        "VALUES (1, 1, 2, 25.0, 1)");
    FileSql(
        "INSERT INTO Contaminants (BranchID, [From], [To], Quantity, [Emission Rate], "
        "[Emission Concentration], [Gas Flow Result], Row) VALUES (1, 1, 2, 20.0, 0.5, "
        "2.43902, 0.25, 1)");
    FileSql(
        "INSERT INTO FanData (BranchID, [From], [To], [Fan Pressure], Row) "
        "VALUES (2, 2, 3, 2.5, 1), (1, 1, 2, 30.0, 2)");
    FileSql("INSERT INTO LabelData ([Label Text], StartX, StartY) VALUES ('Shaft', 1000, 2500)");
    FileSql("DELETE FROM [Sorva CC Parameters]");
    FileSql("INSERT INTO [Sorva CC Parameters] ([Ref Temp], [Ref Density]) VALUES (20.0, 1.2)");
    FileSql(
        "INSERT INTO [Sorvanta Contaminants] (BranchID, [From], [To], [Flow Rate], Row) "
        "VALUES (1, 1, 2, 2.0, 1)");
    Open();
    // A fan's curve with its point table: (quantity m³/s, pressure kPa, efficiency %).
    curve_ = GiveFanCurve(doc_, 1, {{1.5, 100.0, 70.0, ""}, {0.5, 200.0, 75.0, ""}});
    doc_.Tables().GetFanCurveSet()->GetCurveIDs(curveIds_);
    doc_.Tables().GetBranchInputDataSet()->RecalcAllResistances(1);
  }

  std::string PointTable() { return "FanCurvePointTable" + FormatInt(curve_); }

  // Every value the file holds; the status byte, which a conversion sets, left out.
  TableDump Dump() {
    TableDump dump;
    CDaoDatabase& db = *doc_.GetDatabase();
    for (const std::string& table : FileTableNames(db)) {
      for (const std::string& column :
           QueryColumn(db, "SELECT name FROM pragma_table_info('" + table + "')")) {
        if (table == "ModelInfo" && column == "Modified") continue;
        const std::vector<std::string> values =
            QueryColumn(db, "SELECT [" + column + "] FROM [" + table + "] ORDER BY rowid");
        for (std::size_t row = 0; row < values.size(); ++row)
          dump[table + "." + column + "#" + std::to_string(row)] = values[row];
      }
    }
    return dump;
  }

  // Numbers within the roundings of a conversion there and back (one decimal of a length, a
  // thousandth of a density ...); texts exactly.
  static void ExpectWithinRoundings(const TableDump& after, const TableDump& before) {
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [key, value] : before) {
      const std::string& now = after.at(key);
      const bool number = !value.empty() && value != "NULL" &&
                          value.find_first_not_of("-+.0123456789e") == std::string::npos;
      if (!number) {
        EXPECT_EQ(now, value) << key;
        continue;
      }
      const double a = Atof(now), b = Atof(value);
      EXPECT_NEAR(a, b, 0.051 + 1e-4 * std::fabs(b)) << key;
    }
  }

  double Value(const std::string& table, const std::string& column, const std::string& where) {
    return Number("SELECT [" + column + "] FROM [" + table + "] WHERE " + where);
  }

  std::int32_t curve_ = -1;
  std::vector<std::int32_t> curveIds_;
};

struct ConvertedValue {
  const char* table;
  const char* column;
  const char* where;
  double imperial;  // after the conversion from metric
};

TEST_F(UnitConversionTest, EveryTableIsConvertedByItsOwnFactorsAndLimits) {
  ASSERT_EQ(doc_.UnitConversion().ConvertUnits(false), 1);
  const ConvertedValue cases[] = {
      {"ModelInfo", "Units", "1", 0},
      // The density is converted, not reset to the system's default and converted again.
      {"ModelInfo", "Avg Air Density", "1", 0.075},
      {"BranchData", "Length", "Row = 1", 328.1},
      {"BranchData", "KFactor", "Row = 1", 99.7},
      {"BranchData", "Area", "Row = 1", 134.55},
      {"BranchData", "Quantity", "Row = 1", 105.932},
      {"BranchData", "Avg Rock Temperature", "Row = 1", 68.0},
      {"BranchData", "Shock Resistance", "Row = 1", 0.00224},
      {"BranchData", "Width", "Row = 2", 200.0},  // 229.7 ft, limited
      {"BranchData", "Height", "Row = 2", 13.1},
      {"BranchData", "Resistance", "Row = 2", 0.44711},
      {"BranchTemplateData", "Length", "1", 164.0},
      {"BranchTemplateData", "KFactor", "1", 64.7},
      {"BranchTemplateData", "Width", "1", 16.4},
      {"KFactorData", "KFactor", "1", 99.7},
      {"RPerLData", "RperL", "1", 0.13628},
      {"FixedQData", "Fixed Quantity", "1", 52.97},
      {"Contaminants", "Emission Rate", "1", 1.059322},
      {"FanData", "Fan Pressure", "Row = 1", 10.037},
      {"FanData", "Fan Pressure", "Row = 2", 100.0},  // 120.4 in. w.g., limited
      {"Sorva CC Parameters", "Ref Temp", "1", 68.0},
      {"Sorvanta Contaminants", "Flow Rate", "1", 4237.76},
      {"ColorRanges", "Max Value", "[Parameter Name] = 'Avg Temp' AND Row = 5", 68.0},
      {"ColorRanges", "Max Value", "[Parameter Name] = 'Quantity' AND Row = 6", 10000.0},
      {"FanCurveData", "Actual Air Density", "1", 0.075},
      {"JunctionData", "X Coord", "[Junction Number] = 1", 328.1},
      {"JunctionData", "Z Coord", "[Junction Number] = 2", -100.1},
      {"GroupData", "Default ZCoord", "1", -393.7},
      {"LabelData", "StartX", "1", 3281.0},
  };
  for (const ConvertedValue& c : cases)
    EXPECT_NEAR(Value(c.table, c.column, c.where), c.imperial, 1e-9)
        << c.table << "." << c.column << " where " << c.where;
  // The points of the fan's curve, in their own table.
  EXPECT_NEAR(Number("SELECT Pressure FROM " + PointTable() + " WHERE Quantity > 3"), 6.022, 1e-9);
  // Resistances follow from the converted inputs in the new system and describe the same
  // airway: R (P.U.) x 1.1183 = R (Ns²/m^8), within the roundings of the inputs. The shock
  // resistance of branch 1 is part of it: kept as a number, it would mix the two systems.
  double resistance = 0.0;
  ASSERT_TRUE(doc_.Tables().GetBranchInputDataSet()->GetCalculatedResistance(2, resistance));
  EXPECT_NEAR(resistance, 0.44711, 1e-9);
  const double branchMetric = 0.0185 * 100.0 * 14.2 / (12.5 * 12.5 * 12.5) + 0.0025;
  EXPECT_NEAR(Value("BranchData", "Calculated Resistance", "Row = 1") * 1.1183, branchMetric,
              branchMetric * 2e-3);
  const double templateMetric = 0.012 * 50.0 * 13.0 / (10.0 * 10.0 * 10.0);
  EXPECT_NEAR(Value("BranchTemplateData", "Calculated Resistance", "1") * 1.1183, templateMetric,
              templateMetric * 2e-3);
}

TEST_F(UnitConversionTest, ConvertingThereAndBackReturnsEveryValueWithinTheRoundings) {
  // The limited width and fan pressure cannot come back: give them values that fit.
  Sql("UPDATE BranchData SET Width = 50.0 WHERE Row = 2");
  Sql("UPDATE FanData SET [Fan Pressure] = 20.0 WHERE Row = 2");
  doc_.Tables().GetBranchInputDataSet()->Rescan();
  doc_.Tables().GetFanInputDataSet()->Rescan();
  const TableDump before = Dump();
  ASSERT_EQ(doc_.UnitConversion().ConvertUnits(false), 1);
  ASSERT_EQ(doc_.UnitConversion().ConvertUnits(false), 1);
  ExpectWithinRoundings(Dump(), before);
  EXPECT_EQ(doc_.GetUnits(), 1);
  EXPECT_FALSE(host_.Showed(IDS_VALUES_LIMITED));
}

TEST_F(UnitConversionTest, ValuesLimitedAreCountedOnceAndTheEndIsAlwaysReported) {
  host_.Answer(IDYES);
  doc_.UnitConversion().OnUnitConversion();
  ASSERT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_CONVERT_UNITS_QUESTION,
                                                       IDS_VALUES_LIMITED, IDS_UNITS_CONVERTED}));
  EXPECT_EQ(host_.messages[1].text.rfind("2 values", 0), 0u) << host_.messages[1].text;
  EXPECT_EQ(host_.messages[1].type, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_EQ(host_.waitDepth, 0);
  EXPECT_GT(host_.waitCursorCount, 0);

  // Back to metric nothing needs limiting once the width (200 ft, 61 m) is narrower: no
  // count, the end still reported.
  Sql("UPDATE BranchData SET Width = 150.0 WHERE Row = 2");
  doc_.Tables().GetBranchInputDataSet()->Rescan();
  host_.messages.clear();
  host_.Answer(IDYES);
  doc_.UnitConversion().OnUnitConversion();
  EXPECT_EQ(host_.MessageIds(),
            (std::vector<unsigned>{IDS_CONVERT_UNITS_QUESTION, IDS_UNITS_CONVERTED}));
}

TEST_F(UnitConversionTest, NoToTheQuestionChangesNothing) {
  const TableDump before = Dump();
  host_.Answer(IDNO);
  doc_.UnitConversion().OnUnitConversion();
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_CONVERT_UNITS_QUESTION});
  EXPECT_TRUE(view_.events.empty());
  EXPECT_FALSE(doc_.GetUndoRedo()->CanUndo());
}

TEST_F(UnitConversionTest, TheViewsGetOneBatchAndTheResultsGoOutOfDate) {
  ASSERT_EQ(doc_.UnitConversion().ConvertUnits(false), 1);
  ASSERT_EQ(view_.events.size(), 1u);
  const std::vector<std::vector<int>> records = {{CHANGE_UNITS, -1, -1},
                                                 {CHANGE_RESULTS_STALE, -1, -1}};
  EXPECT_EQ(view_.events[0].records, records);
  EXPECT_EQ(Scalar("SELECT Modified FROM ModelInfo"), FormatInt(MODEL_STATUS_RESULTS_STALE));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 0);
  EXPECT_EQ(doc_.GetChangeSet().UndoDepth(), 0);
}

TEST_F(UnitConversionTest, UnitsAlreadyStoredByTheCallerAreNotSwitchedAgain) {
  // The caller switched [Units] to imperial itself; the values are still metric.
  doc_.Tables().GetModelInfoSet()->SwitchUnits(0);
  ASSERT_EQ(doc_.UnitConversion().ConvertUnits(true), 1);
  EXPECT_EQ(doc_.GetUnits(), 0);
  EXPECT_DOUBLE_EQ(Value("BranchData", "Length", "Row = 1"), 328.1);
}

// Mended fault: the steps recorded before a conversion hold values of the other system; the undo
// of an edit made before it wrote a metric length back into the imperial model.
TEST_F(UnitConversionTest, TheConversionIsNoStepToUndoAndDropsTheStepsRecordedBeforeIt) {
  ASSERT_GT(doc_.Branches().SetBranchCellText("Length", 2, "80"), 0);
  ASSERT_GT(doc_.Branches().SetBranchCellText("Length", 2, "90"), 0);
  ASSERT_TRUE(doc_.UndoLast());
  ASSERT_TRUE(doc_.GetUndoRedo()->CanUndo());
  ASSERT_TRUE(doc_.GetUndoRedo()->CanRedo());
  host_.Answer(IDYES);
  doc_.UnitConversion().OnUnitConversion();
  EXPECT_EQ(doc_.GetUnits(), 0);
  EXPECT_DOUBLE_EQ(Value("BranchData", "Length", "Row = 2"), 262.5);  // 80 m
  EXPECT_FALSE(doc_.GetUndoRedo()->CanUndo());
  EXPECT_FALSE(doc_.GetUndoRedo()->CanRedo());
}

// Used to: the conversion listed the curves through the call that numbers their [Row] 1 to n, so
// a switch changed the curves' order.
TEST_F(UnitConversionTest, AUnitSwitchUsedToRenumberTheCurvesOrder) {
  const std::int32_t second = GiveFanCurve(doc_, 2, {{2.0, 50.0, 60.0, ""}});
  Sql("UPDATE FanCurveData SET Row = 7 WHERE FanCurveID = " + FormatInt(curve_));
  Sql("UPDATE FanCurveData SET Row = -1 WHERE FanCurveID = " + FormatInt(second));
  doc_.Tables().GetFanCurveSet()->Rescan();
  const auto rows = [this] {
    return QueryColumn(*doc_.GetDatabase(),
                       "SELECT FanCurveID || ':' || Row FROM FanCurveData ORDER BY FanCurveID");
  };
  const std::vector<std::string> before = rows();
  ASSERT_EQ(before,
            (std::vector<std::string>{FormatInt(curve_) + ":7", FormatInt(second) + ":-1"}));
  ASSERT_EQ(doc_.UnitConversion().ConvertUnits(false), 1);
  EXPECT_EQ(rows(), before);
  // The points were converted all the same.
  EXPECT_NEAR(Value(PointTable(), "Quantity", "Efficiency = 70"), 100.0 / 0.472, 0.01);
}

// Inside the model-information edit that switched [Units], the edit's own step stays; its undo
// converts the model back, within the tables' roundings and limits, and says so as a conversion
// does.
TEST_F(UnitConversionTest, InsideAnotherOperationItsOwnStepStaysAndConvertsBackOnUndo) {
  ASSERT_GT(doc_.Branches().SetBranchCellText("Length", 2, "80"), 0);
  {
    CUpdateBatch batch(doc_);
    CUndoRecording undo(doc_, IDS_UNDO_MODEL_INFO);
    doc_.AddUndoElement(std::make_unique<CKTRElement>(CHANGE_MODEL_INFO, -1, -1));
    doc_.Tables().GetModelInfoSet()->SwitchUnits(0);
    ASSERT_EQ(doc_.UnitConversion().ConvertUnits(true), 1);
  }
  EXPECT_EQ(doc_.GetUndoRedo()->GetUndoCount(), 1);
  EXPECT_EQ(doc_.GetUndoRedo()->GetUndoText(), "Undo Change Model Information");
  EXPECT_DOUBLE_EQ(Value("BranchData", "Length", "Row = 1"), 328.1);
  host_.messages.clear();
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(doc_.GetUnits(), 1);
  EXPECT_DOUBLE_EQ(Value("BranchData", "Length", "Row = 1"), 100.0);
  EXPECT_DOUBLE_EQ(Value("BranchData", "Width", "Row = 2"), 60.0);  // limited to 200 ft
  ASSERT_FALSE(host_.messages.empty());
  EXPECT_EQ(host_.messages.back().stringId, IDS_UNITS_CONVERTED);
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(doc_.GetUnits(), 0);
  EXPECT_DOUBLE_EQ(Value("BranchData", "Length", "Row = 1"), 328.1);
}

TEST_F(UnitConversionTest, InsideAnotherOperationAFailureIsTheCallersToRollBack) {
  const TableDump before = Dump();
  Sql("CREATE TRIGGER refuse BEFORE UPDATE ON LabelData BEGIN SELECT RAISE(ABORT, "
      "'disk full'); END");
  bool failed = false;
  try {
    CUpdateBatch batch(doc_);
    CUndoRecording undo(doc_, IDS_UNDO_MODEL_INFO);
    doc_.Tables().GetModelInfoSet()->SwitchUnits(0);
    doc_.UnitConversion().ConvertUnits(true);
  } catch (const CDaoException& e) {
    failed = std::string(e.what()).find("disk full") != std::string::npos;
  }
  EXPECT_TRUE(failed);
  // The caller's switch goes with the conversion; the caller reports the failure.
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(doc_.GetUnits(), 1);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_FALSE(doc_.GetUndoRedo()->CanUndo());
  EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 0);
}

TEST_F(UnitConversionTest, ADatabaseFailureHalfwayLeavesTheModelAsItWasAndSaysSo) {
  const TableDump before = Dump();
  // The junctions convert after the branches, templates, libraries, fans and curves.
  Sql("CREATE TRIGGER refuse BEFORE UPDATE ON JunctionData BEGIN SELECT RAISE(ABORT, "
      "'disk full'); END");
  view_.events.clear();
  host_.Answer(IDYES);
  doc_.UnitConversion().OnUnitConversion();

  ASSERT_EQ(host_.MessageIds(),
            (std::vector<unsigned>{IDS_CONVERT_UNITS_QUESTION, IDS_UNIT_CONVERSION_FAILED}));
  EXPECT_NE(host_.messages[1].text.find("disk full"), std::string::npos);
  EXPECT_EQ(Dump(), before);
  // The document's own recordsets read the model as it is, not what the conversion wrote.
  EXPECT_EQ(doc_.GetUnits(), 1);
  EXPECT_DOUBLE_EQ(doc_.GetAvgAirDensity(), 1.2);
  double length = 0.0;
  ASSERT_TRUE(doc_.Tables().GetBranchInputDataSet()->GetLength(1, length));
  EXPECT_DOUBLE_EQ(length, 100.0);
  EXPECT_FALSE(doc_.GetUndoRedo()->CanUndo());
  EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 0);
  EXPECT_EQ(doc_.GetChangeSet().UndoDepth(), 0);
  EXPECT_EQ(host_.waitDepth, 0);
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_TRUE(view_.events[0].redraw);

  // Once the database works again the conversion goes through.
  Sql("DROP TRIGGER refuse");
  EXPECT_EQ(doc_.UnitConversion().ConvertUnits(false), 1);
  EXPECT_DOUBLE_EQ(Value("JunctionData", "X Coord", "[Junction Number] = 1"), 328.1);
}

}  // namespace
}  // namespace galv::test
