// File New: the units question, the rows and schema a new model starts with, the compaction tool
// behind Shift and Ctrl, and a new model that cannot be made.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/model_file/model_file_strings.h"
#include "document/model_tables.h"
#include "document/select_units_dialog_data.h"
#include "fire/sr_parameters_data_set.h"
#include "tests/document/document_test_support.h"
#include "tests/support/file_faults.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

class NewModelTest : public DocumentTest {
 protected:
  std::string Value(CGalvwinDoc& doc, const std::string& sql) {
    return QueryText(*doc.GetDatabase(), sql);
  }
};

// The cancelled case expects the same figures as the imperial one: cancelling still makes a model,
// with the units the dialog was preset to. The metric reference temperature is the imperial 75
// converted from Fahrenheit, (75 - 32) / 1.8, about 23.89.
TEST_F(NewModelTest, TheUnitsAnsweredGiveTheModelItsUnitsDensityAndFireParameters) {
  const struct {
    const char* name;
    int answer;  // IDOK or IDCANCEL
    int chosen;  // what the user picked before closing the dialog
    int units;
    double density;
    double refTemp;
    double thermalDiffRock;
  } cases[] = {
      {"metric", IDOK, 1, 1, 1.2, (75.0 - 32.0) / 1.8, 0.0000025806},
      {"imperial", IDOK, 0, 0, 0.075, 75.0, 0.1},
      {"cancelled", IDCANCEL, 1, 0, 0.075, 75.0, 0.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at a value the dialog is not expected to hold, so the check for 0 below also fails
    // when the dialog was never shown.
    int preset = -1;
    host_.ExpectDialog<SelectUnitsDialogData>(IDD_SELECT_UNITS,
                                              [&c, &preset](SelectUnitsDialogData& data) {
                                                preset = data.units;
                                                // A cancelled dialog hands its data back as it was given.
                                                if (c.answer == IDOK) data.units = c.chosen;
                                                // The answer is returned as the dialog's result, so
                                                // IDCANCEL reaches the document the way a user's
                                                // cancel would.
                                                return c.answer;
                                              });
    CGalvwinDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(preset, 0);
    EXPECT_EQ(doc.GetUnits(), c.units);
    EXPECT_DOUBLE_EQ(doc.GetAvgAirDensity(), c.density);
    CSRParametersDataSet* parameters = doc.Tables().GetSRParametersDataSet();
    // Has to be an ASSERT, since the lines after it read through the pointer.
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->GetRecordCount(), 1);
    EXPECT_DOUBLE_EQ(parameters->m_dRefTemp, c.refTemp);
    EXPECT_DOUBLE_EQ(parameters->m_dThermalDiffRock, c.thermalDiffRock);
    EXPECT_EQ(parameters->m_nTimeIncr, 30);
    EXPECT_EQ(host_.UnusedDialogs(), 0u);
  }
}

TEST_F(NewModelTest, ANewModelStartsWithTheDefaultRowsOfEveryTable) {
  CGalvwinDoc doc;
  ASSERT_TRUE(NewModel(doc));
  EXPECT_TRUE(host_.messages.empty());
  const struct {
    const char* table;
    const char* rows;
  } counts[] = {
      {"ModelInfo", "1"},      {"BranchCodes", "8"},         {"GroupData", "1"},
      {"ColorRanges", "84"},   {"Sorva CC Parameters", "1"}, {"BranchData", "0"},
      {"JunctionData", "0"},   {"BranchTemplateData", "0"},  {"OKARTTSequenceLists", "0"},
      {"SorvaPhaseData", "0"}, {"LabelData", "0"},           {"FanCurveData", "0"},
  };
  // Counts are compared as texts because the query helper returns text. The brackets let a table
  // name with spaces, such as Sorva CC Parameters, stand in the SQL.
  for (const auto& c : counts)
    EXPECT_EQ(Value(doc, std::string("SELECT count(*) FROM [") + c.table + "]"), c.rows) << c.table;
  EXPECT_EQ(Value(doc, "SELECT [Group Number] || ' ' || IsDefault FROM GroupData"), "1 1");
  // Together with the 84 rows above this gives an average of six color ranges for each parameter
  // name.
  EXPECT_EQ(Value(doc, "SELECT count(DISTINCT [Parameter Name]) FROM ColorRanges"), "14");
  // SQLite's own tables, such as sqlite_sequence, are left out, so the number covers only the
  // tables the model itself defines. Adding a table to new models means raising it.
  EXPECT_EQ(Value(doc,
                  "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE"
                  " 'sqlite%'"),
            "41");
  // Field counts change whenever a column is added to one of these tables, so the three numbers
  // here must move with the schema.
  EXPECT_EQ(doc.GetDatabase()->GetTableFieldCount("BranchData"), 48);
  EXPECT_EQ(doc.GetDatabase()->GetTableFieldCount("BranchTemplateData"), 44);
  EXPECT_EQ(doc.GetDatabase()->GetTableFieldCount("JunctionData"), 13);
  // A new model stores no setting of its own ("SetInAtmosphere" and "RecalcResistances" come with
  // its first opening); the recalculation is on. The tables made mark it modified.
  EXPECT_EQ(QueryColumn(*doc.GetDatabase(),
                        "SELECT [Item Name] || '=' || [Item Value] FROM MiscData ORDER BY 1"),
            Strings{});
  EXPECT_TRUE(doc.IsRecalcResistances());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(doc.GetPathName().empty());
  EXPECT_EQ(doc.GetUndoRedo()->GetUndoCount(), 0);
  // An untitled model has no folder of its own yet, so the frame is given the current directory.
  EXPECT_EQ(frame_.modelFolder, std::filesystem::current_path());
  // Making the model must leave no transaction open, and the one working folder belongs to the
  // document still alive here.
  EXPECT_EQ(doc.GetDatabase()->GetTransactionDepth(), 0);
  EXPECT_EQ(WorkingFolders(), 1u);
}

TEST_F(NewModelTest, WithTheSkipFlagTheUnitsAreNotAsked) {
  CGalvwinDoc doc;
  // The flag has to be set before OnNewDocument, which then takes units 0 without showing a
  // dialog.
  doc.m_nSkipUnitsDialog = 1;
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_TRUE(host_.dialogsShown.empty());
  EXPECT_EQ(doc.GetUnits(), 0);
}

// A saved new model gains the open road's two settings at its first opening, which marks it
// modified; saved, it opens unmodified.
TEST_F(NewModelTest, ANewModelSavedIsGivenTheOpenRoadsSettingsAtItsFirstOpening) {
  const std::filesystem::path saved = dir_ / "new.gmd";
  {
    // The inner scope destroys the first document before the file is opened again, so the later
    // checks see only what was saved.
    CGalvwinDoc doc;
    ASSERT_TRUE(NewModel(doc));
    ASSERT_TRUE(doc.OnSaveDocument(saved));
  }
  // Drops what the host recorded while the model was made, so the final check on messages covers
  // the openings and the second save.
  ForgetHostRecords();
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, saved));
  // ORDER BY 1 sorts on the joined text, which fixes the order of the two settings whatever order
  // they were inserted in.
  EXPECT_EQ(QueryColumn(*doc.GetDatabase(),
                        "SELECT [Item Name] || '=' || [Item Value] FROM MiscData ORDER BY 1"),
            (Strings{"RecalcResistances=1", "SetInAtmosphere=1"}));
  EXPECT_TRUE(doc.IsModified());
  ASSERT_TRUE(doc.OnSaveDocument(saved));
  // A second document reads the saved file afresh; its unmodified state shows that the settings
  // were stored and are not added again.
  CGalvwinDoc again;
  ASSERT_TRUE(OpenModel(again, saved));
  EXPECT_FALSE(again.IsModified());
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(NewModelTest, AModelThatCannotBeMadeLeavesNothing) {
  // The folder is made read-only before the document exists, so creating the working copy is what
  // fails.
  ReadOnlyPath readOnly(temporary_.path());
  if (!readOnly.Active()) GTEST_SKIP() << "the folder cannot be made read-only here";
  CGalvwinDoc doc;
  EXPECT_FALSE(doc.OnNewDocument());
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_WORKING_COPY_FAILED});
  EXPECT_EQ(doc.GetDatabase(), nullptr);
  EXPECT_TRUE(doc.GetWorkingCopyPath().empty());
  // No dialog was shown, so the failure comes before the units question and the user is not asked
  // in vain.
  EXPECT_TRUE(host_.dialogsShown.empty());
}

// With both keys held, OnNewDocument runs the compaction tool instead of making a model. Tests set
// the answer to its question and the file to choose before calling Run, and look at the messages
// afterwards.
class CompactionToolTest : public NewModelTest {
 protected:
  void SetUp() override {
    NewModelTest::SetUp();
    host_.heldKeys = {true, true};
  }
  // The tool's run: never a model.
  void Run() {
    CGalvwinDoc doc;
    // The tool reports false even when the compaction succeeds, because no new model results;
    // success shows only in the messages and the file written.
    EXPECT_FALSE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetDatabase(), nullptr);
    EXPECT_EQ(WorkingFolders(), 0u);
    EXPECT_TRUE(host_.dialogsShown.empty());
  }
};

TEST_F(CompactionToolTest, CompactsTheChosenFileBesideItWithoutChangingIt) {
  const std::string before = ReadBytes(model_);
  host_.Answer(IDYES);
  frame_.openPath = model_;
  Run();
  // The ending is added to the whole name and does not replace the old one: model.gmd becomes
  // model.gmd.tmp in the same folder.
  const std::filesystem::path compacted = model_.string() + ".tmp";
  ASSERT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(host_.messages[0].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_NE(host_.messages[0].text.find("Compact Database"), std::string::npos);
  EXPECT_EQ(host_.messages[1].text, "Compacted file name = " + compacted.string());
  EXPECT_EQ(host_.messages[1].type, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(ReadBytes(model_), before);
  // The copy must be a readable database with its rows, here the eight branch codes, and a
  // freelist count of 0 means that no unused pages are left in it.
  EXPECT_EQ(QueryFileText(compacted, "SELECT count(*) FROM BranchCodes"), "8");
  EXPECT_EQ(QueryFileText(compacted, "PRAGMA freelist_count"), "0");
}

TEST_F(CompactionToolTest, NoOrACancelledChoiceDoesNothing) {
  host_.Answer(IDNO);
  Run();
  EXPECT_EQ(host_.messages.size(), 1u);
  // Answering No ends the tool before the file prompt.
  EXPECT_EQ(frame_.openPrompts, 0);

  ForgetHostRecords();
  host_.Answer(IDYES);
  // No path was set for the prompt this time, so it counts as cancelled: the question is followed
  // by a plain notice.
  Run();
  ASSERT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(host_.messages[1].text, "Select file cancelled");
  EXPECT_EQ(host_.messages[1].type, MB_OK);
  EXPECT_EQ(frame_.openPrompts, 1);
  // The folder still holds one file, so neither run left a .tmp behind.
  EXPECT_EQ(FilesIn(dir_.path()), 1u);
}

TEST_F(CompactionToolTest, AFileThatCannotBeCompactedIsReported) {
  const std::filesystem::path text = dir_ / "notes.gmd";
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before Run reads the file.
  std::ofstream(text) << "not a database";
  host_.Answer(IDYES);
  frame_.openPath = text;
  Run();
  // The question comes first and carries id 0; only the failure message has a resource id.
  EXPECT_EQ(host_.MessageIds(), (std::vector<unsigned>{0, IDS_COMPACT_FAILED}));
  EXPECT_NE(host_.messages[1].text.find(text.string()), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(text.string() + ".tmp"));
}

TEST_F(CompactionToolTest, OneOfTheTwoKeysAloneMakesANewModel) {
  // Each key is tried alone, replacing the pair that SetUp holds down. An empty message list shows
  // that the compaction question, the tool's first step, never came up.
  for (const ModifierKeys keys : {ModifierKeys{true, false}, ModifierKeys{false, true}}) {
    host_.heldKeys = keys;
    CGalvwinDoc doc;
    EXPECT_TRUE(NewModel(doc));
    EXPECT_EQ(host_.UnusedAnswers(), 0u);
    EXPECT_TRUE(host_.messages.empty());
  }
}

}  // namespace
}  // namespace galv::test
