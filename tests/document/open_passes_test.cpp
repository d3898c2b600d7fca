// The passes File Open makes over a model after its upgrade: the in-atmosphere flags derived once
// per model, the recalculation switch, the recount of the junctions' branches, SETDEFAULTS, and
// the conversion of fire results kept in the older layout.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/fire_area.h"
#include "document/model_file/model_file_strings.h"
#include "document/settings_names.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

class OpenPassesTest : public DocumentTest {
 protected:
  // Changes the model file with SQL before it is opened.
  void Rewrite(const std::string& sql) {
    CDaoDatabase db;
    db.Open(model_, true);
    db.Execute(sql);
    db.Close();
  }
  void Open() { ASSERT_TRUE(OpenModel(doc_, model_)); }
  Strings Column(const std::string& sql) { return QueryColumn(*doc_.GetDatabase(), sql); }
  std::string Value(const std::string& sql) { return QueryText(*doc_.GetDatabase(), sql); }

  CGalvwinDoc doc_;
};

TEST_F(OpenPassesTest, TheInAtmosphereFlagsAreDerivedOncePerModelFromTheSurfaceStates) {
  Rewrite(
      "DELETE FROM MiscData WHERE [Item Name] = 'SetInAtmosphere';"
      "INSERT INTO JunctionData ([Junction Number], [Branches Attached]) VALUES (1, 1), (2, 2),"
      " (3, 2), (4, 1);"
      "INSERT INTO BranchData (BranchID, [From], [To], [Surface State]) VALUES (1, 1, 2, 1),"
      " (2, 2, 3, 0), (3, 3, 4, 2)");
  Open();
  EXPECT_EQ(Column("SELECT [In Atmosphere] FROM JunctionData ORDER BY [Junction Number]"),
            (Strings{"1", "0", "0", "1"}));
  EXPECT_EQ(Column("SELECT [In Atmosphere] FROM BranchData ORDER BY BranchID"),
            (Strings{"1", "0", "1"}));
  EXPECT_EQ(Value("SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'SetInAtmosphere'"), "1");
  // The item reaches the file only with a save: closed unsaved, the model derives them again.
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(QueryFileText(model_,
                          "SELECT count(*) FROM MiscData WHERE [Item Name] = "
                          "'SetInAtmosphere'"),
            "0");
}

TEST_F(OpenPassesTest, AModelThatDerivedItsFlagsKeepsWhatTheUserSetSince) {
  Rewrite(
      "INSERT INTO JunctionData ([Junction Number], [Branches Attached], [In Atmosphere]) VALUES"
      " (1, 1, 0), (2, 1, 0);"
      "INSERT INTO BranchData (BranchID, [From], [To], [Surface State], GroupID) VALUES"
      " (1, 1, 2, 1, 1)");
  Open();
  EXPECT_EQ(Column("SELECT [In Atmosphere] FROM JunctionData ORDER BY [Junction Number]"),
            (Strings{"0", "0"}));
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(OpenPassesTest, TheRecalculationSwitchIsReadOrStoredOn) {
  const struct {
    const char* stored;  // null: no item
    bool on;
    bool modified;
  } cases[] = {{nullptr, true, true}, {"0", false, false}, {"1", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "none");
    WriteNewModel(model_ = dir_ / (std::string("switch") + (c.stored ? c.stored : "") + ".gmd"));
    Rewrite("DELETE FROM MiscData WHERE [Item Name] = 'RecalcResistances'");
    if (c.stored)
      Rewrite(std::string("INSERT INTO MiscData VALUES ('RecalcResistances', '") + c.stored + "')");
    CGalvwinDoc doc;
    // The switch starts the other way (command 32806 turns it off), so that the open sets it.
    if (c.on) doc.OnRecalcResistances();
    ASSERT_EQ(doc.IsRecalcResistances(), !c.on);
    ASSERT_TRUE(OpenModel(doc, model_));
    EXPECT_EQ(doc.IsRecalcResistances(), c.on);
    EXPECT_EQ(doc.IsModified(), c.modified);
    EXPECT_EQ(QueryText(*doc.GetDatabase(),
                        "SELECT [Item Value] FROM MiscData WHERE [Item Name]"
                        " = 'RecalcResistances'"),
              c.stored ? c.stored : "1");
  }
}

TEST_F(OpenPassesTest, TheBranchCountsOfTheJunctionsAreRecounted) {
  // Junction 5 has no branch: the schematic makes junctions before their branches.
  // (It used to be deleted on opening, losing the user's junction.)
  Rewrite(
      "INSERT INTO JunctionData ([Junction Number], [Branches Attached]) VALUES (1, 7), (2, 2),"
      " (3, 0), (5, 3);"
      "INSERT INTO BranchData ([From], [To]) VALUES (1, 2), (2, 3), (3, 3), (3, 9)");
  Open();
  EXPECT_EQ(Column("SELECT [Junction Number] || ':' || [Branches Attached] FROM JunctionData"
                   " ORDER BY [Junction Number]"),
            (Strings{"1:1", "2:2", "3:4", "5:0"}));
  EXPECT_EQ(host_.statusTexts,
            (Strings{"Validating database.", "Database modified, 'Save' needed."}));
  EXPECT_EQ(host_.pauses, std::vector<unsigned>{3000});
}

TEST_F(OpenPassesTest, CountsThatAreRightChangeNothing) {
  Rewrite(
      "INSERT INTO JunctionData ([Junction Number], [Branches Attached]) VALUES (1, 1), (2, 1),"
      " (4, 0);"
      // In the new model's group: a branch without one gets it on opening.
      "INSERT INTO BranchData ([From], [To], GroupID) VALUES (1, 2, 1)");
  Open();
  EXPECT_EQ(host_.statusTexts, (Strings{"Validating database.", "Database validation complete."}));
  EXPECT_TRUE(host_.pauses.empty());
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(OpenPassesTest, SetDefaultsGivesZeroTemperaturesTheTemperatureOfTheModelsUnits) {
  // Metric models used to get 75 as well, a temperature in °F.
  const struct {
    int units;
    const char* zero;
  } cases[] = {{0, "75.0"}, {1, "23.9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    WriteNewModel(model_ = dir_ / ("defaults" + std::to_string(c.units) + ".gmd"), c.units);
    Rewrite("INSERT INTO JunctionData ([Junction Number], Temperature) VALUES (1, 0), (2, 12.5)");
    frame_.setDefaults = true;
    CGalvwinDoc doc;
    ASSERT_TRUE(OpenModel(doc, model_));
    EXPECT_EQ(QueryColumn(*doc.GetDatabase(),
                          "SELECT Temperature FROM JunctionData ORDER BY [Junction Number]"),
              (Strings{c.zero, "12.5"}));
  }
}

TEST_F(OpenPassesTest, WithoutSetDefaultsTemperaturesStayAsTheyAre) {
  Rewrite("INSERT INTO JunctionData ([Junction Number], Temperature) VALUES (1, 0)");
  Open();
  EXPECT_EQ(Value("SELECT Temperature FROM JunctionData"), "0.0");
}

class FireConversionTest : public OpenPassesTest {
 protected:
  // Fire results in the older layout: basic data of airways 1 and 2, their temperatures at
  // time indexes 1 and 2, a fume front in airway 2 at index 2 and a heat source in airway 1 at
  // index 1.
  void SetUp() override {
    OpenPassesTest::SetUp();
    Rewrite(
        "INSERT INTO SorvaBasicData (AirwayID, [From], [To], Type, Resistance, Airflow, Length)"
        " VALUES (1, 10, 11, 2, 12.5, 40.0, 300.0), (2, 11, 12, 0, 7.5, 20.0, 150.0);"
        "INSERT INTO SorvaTempConcData (AirwayID, [From], [To], [Time Index], ElapsedTime,"
        " TimeUnits, Airflow, AvgTemp, TempAtEnd, Fumes, Methane, Headloss, DeltaQ) VALUES"
        " (1, 10, 11, 1, 30, 'MIN', 40.0, 80.0, 81.0, 0.5, 0.1, 1.25, 0.0),"
        " (2, 11, 12, 1, 30, 'MIN', 20.0, 75.0, 75.5, 0.0, 0.0, 0.5, 0.0),"
        " (1, 10, 11, 2, 60, 'MIN', 41.0, 90.0, 92.0, 1.5, 0.2, 1.3, 1.0),"
        " (2, 11, 12, 2, 60, 'MIN', 19.0, 85.0, 86.0, 2.5, 0.3, 0.6, -1.0);"
        "INSERT INTO SorvaFumeFrontData (AirwayID, [From], [Time Index], ElapsedTime, Position,"
        " Temp, Fume, Methane) VALUES (2, 11, 2, 60, 100.0, 212.0, 4.0, 0.5);"
        "INSERT INTO SorvaHeatSourcesData (AirwayID, [Time Index], ElapsedTime, AirFlow, Temp,"
        " Fume, O2Left, HeatInput) VALUES (1, 1, 30, 40.0, 500.0, 3.0, 18.0, 1200.0);"
        // A metric model: the phase table keeps the kernel's imperial values all the same.
        "UPDATE ModelInfo SET Units = 1");
  }
};

TEST_F(FireConversionTest, AgreeingMovesTheResultsIntoThePhaseAndCommonTables) {
  host_.Answer(IDYES);
  Open();
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_UPGRADE_DATA_QUESTION});
  EXPECT_EQ(host_.messages[0].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(Column("SELECT AirwayID || '/' || [Time Index] || ' ' || [Elapsed Time] || [Time Units]"
                   " || ' ' || Airflow || ' ' || [Average Temp] || ' ' || [Temp at End] || ' ' ||"
                   " Fumes || ' ' || DeltaQ FROM SorvaPhaseData ORDER BY rowid"),
            (Strings{"1/1 30MIN 40.0 80.0 81.0 0.5 0.0", "2/1 30MIN 20.0 75.0 75.5 0.0 0.0",
                     "1/2 60MIN 41.0 90.0 92.0 1.5 1.0", "2/2 60MIN 19.0 85.0 86.0 2.5 -1.0"}));
  // The fume front and the heat source mark only their own airway and time index, with the
  // values as the kernel wrote them (a fume front used to arrive in metres and °C).
  EXPECT_EQ(Column("SELECT AirwayID || '/' || [Time Index] || ' ' || [Is Fume Front] || ' ' ||"
                   " [FFD FromID] || ' ' || [FFD Position] || ' ' || [FFD Temperature] || ' ' ||"
                   " [Is Heat Source] || ' ' || [HSD Temperature] || ' ' || [HSD Heat Input]"
                   " FROM SorvaPhaseData ORDER BY rowid"),
            (Strings{"1/1 0 -1 0.0 0.0 1 500.0 1200.0", "2/1 0 -1 0.0 0.0 0 0.0 0.0",
                     "1/2 0 -1 0.0 0.0 0 0.0 0.0", "2/2 1 11 100.0 212.0 0 0.0 0.0"}));
  // The basic data now live in the common table (they used to stay in memory only and were
  // lost with the next save).
  EXPECT_EQ(Column("SELECT AirwayID || ' ' || [From] || '-' || [To] || ' ' || Resistance || ' '"
                   " || Length FROM SorvaCommonData ORDER BY AirwayID"),
            (Strings{"1 10-11 12.5 300.0", "2 11-12 7.5 150.0"}));
  EXPECT_EQ(doc_.Fire().GetSorvaCommonMap().size(), 2u);
  EXPECT_EQ(Value("SELECT count(*) FROM SorvaBasicData"), "0");
  EXPECT_EQ(Value("SELECT count(*) FROM SorvaTempConcData"), "0");
  EXPECT_EQ(host_.statusTexts.front(), "Upgrading data structures.");
  EXPECT_EQ(host_.statusTexts[1], "Data structure upgrade complete.");

  // Saved and opened again, there is nothing left to convert.
  ASSERT_TRUE(doc_.OnSaveDocument(model_));
  ForgetHostRecords();
  CGalvwinDoc again;
  ASSERT_TRUE(OpenModel(again, model_));
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(QueryText(*again.GetDatabase(), "SELECT count(*) FROM SorvaCommonData"), "2");
}

TEST_F(FireConversionTest, DecliningLeavesTheResultsWhereTheyWere) {
  host_.Answer(IDNO);
  Open();
  EXPECT_EQ(Value("SELECT count(*) FROM SorvaPhaseData"), "0");
  EXPECT_EQ(Value("SELECT count(*) FROM SorvaBasicData"), "2");
  EXPECT_EQ(Value("SELECT count(*) FROM SorvaTempConcData"), "4");
  EXPECT_EQ(Value("SELECT count(*) FROM SorvaCommonData"), "0");
  EXPECT_TRUE(doc_.Fire().GetSorvaCommonMap().empty());
  EXPECT_EQ(host_.statusTexts.front(), "Validating database.");
}

TEST_F(FireConversionTest, AModelWithCommonDataIsNotAsked) {
  Rewrite("INSERT INTO SorvaCommonData (AirwayID) VALUES (1)");
  Open();
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(Value("SELECT count(*) FROM SorvaBasicData"), "2");
}

}  // namespace
}  // namespace galv::test
