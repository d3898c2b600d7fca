/*
 * Exercises the single ModelInfo row that holds a model's units, averages, title, comments, status
 * bits and run stamp. The fixture adds the row and moves to it, since the setters work on the
 * current record. Edits go in as a ModelInfoFields copy through StoreEdits, or as a text through
 * SetCommentsLogged; both fill a FieldValueLists that ApplyUndoElement can replay in either
 * direction. Tests that change the row by direct SQL must requery before using the recordset
 * again.
 */
#include "modeldb/model_info_set.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include "platform/dao/schema_strings.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/support/model_files.h"
#include "tests/support/sql_query.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

class ModelInfoSetTest : public ::testing::Test {
 protected:
  // The table and its row must exist before Open, which moves straight to the last record.
  void SetUp() override {
    db_.Create(dir_ / "model.gmd");
    CreateModelInfoTable(db_);
    AddModelInfoRow(db_);
    Open();
  }
  void Open() {
    set_.Open();
    set_.MoveLast();
  }
  // Reads the column by its own query, so it shows what reached the table and not what the
  // recordset's members hold. The brackets are needed for column names with spaces.
  std::string Stored(const char* column) {
    return QueryText(db_, std::string("SELECT [") + column + "] FROM ModelInfo");
  }
  // Gives a copy of the current values. Tests change a few fields of it and pass it to StoreEdits,
  // so the untouched fields count as unchanged.
  ModelInfoFields Fields() {
    ModelInfoFields fields;
    set_.GetSummary(fields);
    return fields;
  }

  // Declared so that the recordset is destroyed first, then the database, then the directory.
  TempDir dir_;
  CDaoDatabase db_;
  CModelInfoSet set_{&db_};
};

TEST_F(ModelInfoSetTest, ANewModelHasTheDefaults) {
  EXPECT_EQ(set_.GetUnits(), 0);
  EXPECT_DOUBLE_EQ(set_.GetAvgFanEfficiency(), 65.0);
  EXPECT_DOUBLE_EQ(set_.GetCostOfPower(), 0.04);
  EXPECT_DOUBLE_EQ(set_.GetAvgAirDensity(), 0.075);
  EXPECT_EQ(set_.GetReferenceJunction(), 1);
  EXPECT_EQ(set_.m_strExecuteDate, LoadResString(IDS_NOT_AVAILABLE));
}

TEST_F(ModelInfoSetTest, SwitchingUnitsReplacesTheDensity) {
  // A density that is no unit system's default, so that an unwanted reset would show.
  db_.Execute("UPDATE ModelInfo SET [Avg Air Density] = 0.09");
  set_.Requery();
  EXPECT_FALSE(set_.SetUnits(0));
  EXPECT_EQ(Stored("Avg Air Density"), "0.09");
  // The density becomes the metric default 1.2. Converting 0.09 would have given about 1.44.
  EXPECT_TRUE(set_.SetUnits(1));
  EXPECT_EQ(Stored("Units"), "1");
  EXPECT_EQ(Stored("Avg Air Density"), "1.2");
  EXPECT_TRUE(set_.SetUnits(0x100));  // the low byte counts: imperial
  EXPECT_EQ(Stored("Avg Air Density"), "0.075");
}

TEST_F(ModelInfoSetTest, StatusBitsAreReadFromTheStoredByte) {
  // The two bits are 2 and 4, stored together as 6.
  set_.SetModified(MODEL_STATUS_RESULTS_STALE | MODEL_STATUS_STRUCTURE_CHANGED);
  EXPECT_EQ(Stored("Modified"), "6");
  EXPECT_EQ(set_.IsModifiedMask2(), 1);
  EXPECT_EQ(set_.IsModifiedMask4(), 1);
  EXPECT_EQ(Fields().status, LoadResString(IDS_CHOICE_YES));
  set_.SetModified(MODEL_STATUS_STRUCTURE_CHANGED);
  EXPECT_EQ(set_.IsModifiedMask2(), 0);
  EXPECT_EQ(set_.IsModifiedMask4(), 1);
  // The summary's status follows bit 2 alone: with just bit 4 set it reads No.
  EXPECT_EQ(Fields().status, LoadResString(IDS_CHOICE_NO));
}

TEST_F(ModelInfoSetTest, DensityConversionRoundsAndClamps) {
  int clamps = 0;
  ASSERT_EQ(set_.ConvertUnits(1, &clamps), 1);
  EXPECT_EQ(set_.GetAvgAirDensity(), 1.2);  // 1.2013875 to 2 places
  ASSERT_EQ(set_.ConvertUnits(0, &clamps), 1);
  EXPECT_EQ(set_.GetAvgAirDensity(), 0.075);  // 0.07491 to 3 places
  // Rounding alone does not count as a clamp.
  EXPECT_EQ(clamps, 0);

  db_.Execute("UPDATE ModelInfo SET [Avg Air Density] = 0.2");
  set_.Requery();
  ASSERT_EQ(set_.ConvertUnits(1, &clamps), 1);
  EXPECT_EQ(Stored("Avg Air Density"), "2.0");  // 3.2 is above the limit
  EXPECT_EQ(clamps, 1);
}

TEST_F(ModelInfoSetTest, AnUnknownDirectionAnswersZeroAndChangesNothing) {
  int clamps = 0;
  // Directions 0 and 1 are the ones accepted above; 7 is turned away before an edit is opened.
  EXPECT_EQ(set_.ConvertUnits(7, &clamps), 0);
  EXPECT_EQ(set_.GetEditMode(), dbEditNone);
  EXPECT_EQ(Stored("Avg Air Density"), "0.075");
}

TEST_F(ModelInfoSetTest, ATitleEditIsLoggedAndChangesNoNumber) {
  ModelInfoFields view = Fields();
  view.title = "North mine";
  FieldValueLists log;
  // Starts at -1 so that the 0 below shows the call wrote the flag.
  int numbers = -1;
  EXPECT_TRUE(set_.StoreEdits(view, numbers, &log));
  EXPECT_EQ(numbers, 0);
  // Logged names keep their brackets. ApplyUndoElement needs them, as the test of undone comments
  // shows.
  EXPECT_EQ(log.names, (Strings{"[Title]"}));
  EXPECT_EQ(log.oldValues, (Strings{""}));
  EXPECT_EQ(log.newValues, (Strings{"North mine"}));
  EXPECT_EQ(Stored("Title"), "North mine");
}

TEST_F(ModelInfoSetTest, AUnitEditChangesNumbersWithoutALogEntry) {
  ModelInfoFields view = Fields();
  view.units = 1;
  FieldValueLists log;
  int numbers = 0;
  EXPECT_TRUE(set_.StoreEdits(view, numbers, &log));
  // The flag reports the change of units, but the log stays empty, so replaying the log cannot
  // bring the old units back.
  EXPECT_EQ(numbers, 1);
  EXPECT_TRUE(log.IsEmpty());
  EXPECT_EQ(Stored("Units"), "1");
}

TEST_F(ModelInfoSetTest, AnUnchangedViewStoresNothing) {
  int numbers = 0;
  // The log may be null when the caller wants no record of the edit.
  EXPECT_FALSE(set_.StoreEdits(Fields(), numbers, nullptr));
  EXPECT_EQ(set_.GetEditMode(), dbEditNone);
}

TEST_F(ModelInfoSetTest, LoggedNumbersUndoAndRedoExactly) {
  ModelInfoFields view = Fields();
  // Has more digits than a short display form would keep. The exact comparison after redo fails if
  // the log rounds.
  view.avgFanEfficiency = 71.123456789;
  view.costOfPower = 0.0725;
  view.referenceJunction = 12;
  FieldValueLists log;
  int numbers = 0;
  ASSERT_TRUE(set_.StoreEdits(view, numbers, &log));
  EXPECT_EQ(log.names,
            (Strings{"[Avg Fan Efficiency]", "[Cost of Power]", "[Reference Junction]"}));

  // True applies the logged old values and false the new ones, so one log serves both undo and
  // redo.
  ASSERT_TRUE(set_.ApplyUndoElement(numbers, log, true));
  EXPECT_EQ(numbers, 1);
  EXPECT_EQ(set_.GetAvgFanEfficiency(), 65.0);
  EXPECT_EQ(set_.GetCostOfPower(), 0.04);
  EXPECT_EQ(set_.GetReferenceJunction(), 1);
  ASSERT_TRUE(set_.ApplyUndoElement(numbers, log, false));
  EXPECT_EQ(set_.GetAvgFanEfficiency(), 71.123456789);
  EXPECT_EQ(set_.GetReferenceJunction(), 12);
}

TEST_F(ModelInfoSetTest, UndoOfCommentsChangesNoNumber) {
  FieldValueLists log;
  ASSERT_TRUE(set_.SetCommentsLogged("first", &log));
  // The same text again is no change and adds nothing to the log.
  EXPECT_FALSE(set_.SetCommentsLogged("first", &log));
  int numbers = -1;
  EXPECT_TRUE(set_.ApplyUndoElement(numbers, log, true));
  EXPECT_EQ(numbers, 0);
  EXPECT_EQ(set_.GetComments(), "");

  FieldValueLists unknown;
  unknown.Append("Title", "a", "b");  // without brackets: not a model-information name
  EXPECT_FALSE(set_.ApplyUndoElement(numbers, unknown, false));
}

TEST_F(ModelInfoSetTest, ReadAllTakesTheImportedValuesAndMarksBothBits) {
  EXPECT_EQ(
      set_.ReadAll({"Title", "Units", "Avg Air Density", "Reference Junction", "Bogus", "Comments"},
                   {"Imported", "1", "0.5", "7", "x"}),
      1);
  EXPECT_EQ(Stored("Title"), "Imported");
  EXPECT_EQ(Stored("Units"), "1");
  EXPECT_EQ(Stored("Avg Air Density"), "0.5");  // no default density for the units
  EXPECT_EQ(Stored("Reference Junction"), "7");
  EXPECT_EQ(Stored("Comments"), "");  // beyond the shorter list
  // Neither list names this column: the import itself sets bits 2 and 4.
  EXPECT_EQ(Stored("Modified"), "6");
}

TEST_F(ModelInfoSetTest, TheRunStampUsesTheCLocaleForms) {
  const char* saved = getenv("TZ");
  // Copied into a string because the setenv below may invalidate the pointer getenv returned.
  const std::string previous = saved ? saved : "";
  setenv("TZ", "UTC", 1);
  // Makes the C library read the changed TZ before a time is formatted.
  tzset();
  // 1970 has 365 days, so the first term reaches 1971-01-01; 3723 is 3600 + 120 + 3 seconds.
  EXPECT_EQ(set_.StampExecution(86400 * 365 + 3723), 1);  // 1971-01-01 01:02:03
  EXPECT_EQ(set_.SetNumberOfIterations(42), 1);
  const ModelInfoFields fields = Fields();
  EXPECT_EQ(fields.executeDate, "01/01/71");
  EXPECT_EQ(fields.executeTime, "01:02:03");
  EXPECT_EQ(fields.iterations, "42");
  // The pointer is tested only for null here; the text comes from the copy. The checks above are
  // EXPECT, not ASSERT, so a failure still gets as far as this restore and does not leave other
  // tests in UTC.
  if (saved)
    setenv("TZ", previous.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(ModelInfoSetTest, AModelWithoutItsRowIsLeftAlone) {
  set_.Close();
  db_.Execute("DELETE FROM ModelInfo");
  // Opened directly, without the fixture's MoveLast, because there is no row to move to.
  set_.Open();
  int clamps = 0, numbers = 0;
  EXPECT_FALSE(set_.SetUnits(1));
  EXPECT_EQ(set_.ConvertUnits(1, &clamps), 0);
  ModelInfoFields view;
  view.title = "x";
  EXPECT_FALSE(set_.StoreEdits(view, numbers, nullptr));
  EXPECT_EQ(set_.StampExecution(0), 0);
  set_.SetModified(2);
  // The setters do nothing without a row; none of them inserts one to write into.
  EXPECT_EQ(QueryText(db_, "SELECT count(*) FROM ModelInfo"), "0");
}

}  // namespace
}  // namespace galv::test
