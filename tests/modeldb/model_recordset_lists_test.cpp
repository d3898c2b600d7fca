// Name/value field lists, logged updates and the application of undo elements.
#include <gtest/gtest.h>

#include "tests/modeldb/sample_table.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// Of the doubles, 0.1 + 0.2 needs 17 digits to show its difference from 0.3, so with 16 it is
// written as "0.3". A flag is written as "1".
TEST_F(ModelRecordsetTest, FieldListsWriteIntegersInDecimalAndDoublesWith16Digits) {
  const std::int32_t key = set_.AddRecord([&] {
    set_.m_nFrom = -12;
    set_.m_dLength = 0.1 + 0.2;  // 0.30000000000000004
    set_.m_dArea = 1.5e-7;
    set_.m_strDescription = "Drift 3";
    set_.m_bExcluded = true;
  });
  ASSERT_TRUE(set_.FindByKey(key));
  Strings names, values;
  // The name with no column is left out of both lists, which keeps names and values paired by
  // position.
  set_.AppendFieldList({"From", "Length", "Area", "Description", "Excluded", "Unknown"}, names,
                       values);
  EXPECT_EQ(names, (Strings{"From", "Length", "Area", "Description", "Excluded"}));
  EXPECT_EQ(values, (Strings{"-12", "0.3", "1.5e-07", "Drift 3", "1"}));
}

TEST_F(ModelRecordsetTest, AFieldListIsReadUpToTheShorterListAndUnknownNamesAreSkipped) {
  struct Case {
    Strings names;
    Strings values;
    std::int32_t from;
    std::string description;
  };
  const Case cases[] = {
      {{"From", "Description"}, {"4"}, 4, ""},                      // more names than values
      {{"From"}, {"4", "ignored"}, 4, ""},                          // more values than names
      {{"Bogus", "Description", "from"}, {"1", "x", "9"}, 0, "x"},  // unknown and miscased
      {{"SampleID", "From"}, {"999", "2"}, 2, ""},                  // the key is never written
  };
  // The cases add to the same table, so each record is found by the key its own add returned.
  for (const Case& c : cases) {
    const std::int32_t key = set_.AddFromFieldList(c.names, c.values);
    ASSERT_TRUE(set_.FindByKey(key));
    // Together with the last case this shows that a key in the list is ignored and the table
    // assigns its own.
    EXPECT_NE(key, 999);
    EXPECT_EQ(set_.m_nFrom, c.from) << c.names[0];
    EXPECT_EQ(set_.m_strDescription, c.description) << c.names[0];
  }
}

// Saves a record as a field list, deletes it and adds it again from that list, which is how a
// deletion can be taken back. The key is not part of what is restored.
TEST_F(ModelRecordsetTest, ASnapshotRecreatesTheRecordUnderANewKey) {
  const std::int32_t key = set_.AddRecord([&] {
    set_.m_nRow = 4;
    set_.m_nFrom = 17;
    set_.m_byType = 1;
    set_.m_dLength = 123.25;
    set_.m_nWidth = 3;
    set_.m_strDescription = "Main intake";
    set_.m_bExcluded = true;
    set_.m_strNote = "kept out of lists";
  });
  ASSERT_TRUE(set_.FindByKey(key));
  FieldValueLists snapshot;
  // This form writes the current values into oldValues and leaves newValues empty, so the snapshot
  // reads as the state before a deletion.
  set_.AppendFieldList(set_.FieldListColumns(), snapshot);
  EXPECT_TRUE(snapshot.newValues.empty());
  set_.Delete();

  const std::int32_t copy = set_.AddFromFieldList(snapshot.names, snapshot.oldValues);
  EXPECT_NE(copy, key);
  ASSERT_TRUE(set_.FindByKey(copy));
  EXPECT_EQ(set_.m_nRow, 4);
  EXPECT_EQ(set_.m_nFrom, 17);
  EXPECT_EQ(set_.m_byType, 1);
  EXPECT_DOUBLE_EQ(set_.m_dLength, 123.25);
  EXPECT_EQ(set_.m_nWidth, 3);
  EXPECT_EQ(set_.m_strDescription, "Main intake");
  EXPECT_TRUE(set_.m_bExcluded);
  // Note is not among FieldListColumns, so its text is lost in the round trip.
  EXPECT_EQ(set_.m_strNote, "");
}

// From already holds 3 and Nothing is no column, so neither is logged. The three log lists stay
// the same length, one entry for each changed column.
TEST_F(ModelRecordsetTest, UpdateFromFieldListLogsOnlyRealChanges) {
  const std::int32_t key = Add(1, 3, "a", 10.0);
  FieldValueLists log;
  EXPECT_TRUE(set_.UpdateFromFieldList(key, {"From", "Length", "Description", "Nothing"},
                                       {"3", "12.5", "b", "1"}, &log));
  EXPECT_EQ(log.names, (Strings{"Length", "Description"}));
  EXPECT_EQ(log.oldValues, (Strings{"10", "a"}));
  EXPECT_EQ(log.newValues, (Strings{"12.5", "b"}));
  EXPECT_EQ(Scalar("SELECT Length || ' ' || Description FROM [Sample Data]"), "12.5 b");

  log.Clear();
  // No change leaves the log empty and no edit open. The false for a missing key below looks the
  // same to the caller.
  EXPECT_FALSE(set_.UpdateFromFieldList(key, {"From"}, {"3"}, &log));
  EXPECT_TRUE(log.IsEmpty());
  EXPECT_EQ(set_.GetEditMode(), dbEditNone);
  EXPECT_FALSE(set_.UpdateFromFieldList(key + 5, {"From"}, {"4"}, &log));
}

TEST_F(ModelRecordsetTest, UndoAndRedoRestoreLoggedValuesExactly) {
  // A value this small would be lost or altered by a log format with a fixed number of decimals.
  const std::int32_t key = Add(1, 3, "a", 1.2e-7);
  FieldValueLists log;
  ASSERT_TRUE(set_.UpdateFromFieldList(key, {"Length", "Description"}, {"2.5", "b"}, &log));

  ASSERT_TRUE(set_.ApplyElementValues(key, log, true));
  ASSERT_TRUE(set_.FindByKey(key));
  EXPECT_EQ(set_.m_dLength, 1.2e-7);  // not a rounded copy
  EXPECT_EQ(set_.m_strDescription, "a");

  ASSERT_TRUE(set_.ApplyElementValues(key, log, false));
  // Read without another find, because the record is still current and its members already hold
  // the applied values.
  EXPECT_EQ(set_.m_dLength, 2.5);
  EXPECT_EQ(set_.m_strDescription, "b");
}

// None of the three names is one that undo writes. Excluded is a real column that field lists do
// store, so the columns open to undo are a narrower set than those of a field list.
TEST_F(ModelRecordsetTest, AnElementOfUnknownNamesChangesNothing) {
  const std::int32_t key = Add(1, 3, "a");
  FieldValueLists element;
  element.Append("Unknown", "1", "2");
  element.Append("Excluded", "0", "1");  // not applied by undo
  element.Append("SampleID", "1", "2");  // the key never is
  EXPECT_FALSE(set_.ApplyElementValues(key, element, false));
  EXPECT_EQ(set_.GetEditMode(), dbEditNone);
  EXPECT_FALSE(set_.ApplyElementValues(key + 1, element, false));
}

TEST_F(ModelRecordsetTest, AnElementWithShortValueListsIsAppliedUpToTheirEnd) {
  const std::int32_t key = Add(1, 3, "a");
  FieldValueLists element;
  element.names = {"From", "Description"};
  element.oldValues = {"8"};
  // Only From has an old value, so it becomes 8 and Description keeps its "a", read together as
  // "8a".
  ASSERT_TRUE(set_.ApplyElementValues(key, element, true));
  EXPECT_EQ(Scalar("SELECT [From] || Description FROM [Sample Data]"), "8a");
  EXPECT_FALSE(set_.ApplyElementValues(key, element, false));  // no new values at all
}

TEST_F(ModelRecordsetTest, UpgradeDefaultsFillTheColumnsOfTheGivenSteps) {
  Add(1, 3);
  Add(2, 4);
  // Counts rows with an empty or null Note whose Switch equals the digit appended by the caller,
  // so one query checks both columns.
  const std::string untouched =
      "SELECT count(*) FROM [Sample Data] WHERE ifnull(Note, '') = '' AND Switch = ";
  // No step is selected, so both rows keep Switch 0 and an empty Note, yet the answer is still 1.
  EXPECT_EQ(set_.SetDefaultsForNewFields(0), 1);
  EXPECT_EQ(Scalar(untouched + "0"), "2");
  // This step fills Switch and must leave Note to the step that follows.
  EXPECT_EQ(set_.SetDefaultsForNewFields(kSampleUpgradeSwitches), 1);
  EXPECT_EQ(Scalar(untouched + "1"), "2");
  EXPECT_EQ(set_.SetDefaultsForNewFields(kSampleUpgradeNotes), 1);
  EXPECT_EQ(Scalar("SELECT count(*) FROM [Sample Data] WHERE Note = 'none'"), "2");
}

TEST_F(ModelRecordsetTest, UpgradeDefaultsOnAnEmptyTableAnswerOne) {
  // The answer 1 therefore does not mean that a row was changed.
  EXPECT_EQ(set_.SetDefaultsForNewFields(kSampleUpgradeNotes), 1);
}

}  // namespace
}  // namespace galv::test
