// Opening, the empty test, finds with the current-record shortcut, adds and the set forms.
#include <gtest/gtest.h>

#include "tests/modeldb/sample_table.h"

namespace galv::test {
namespace {

TEST_F(ModelRecordsetTest, DeclaredColumnsDriveTheExchangeAndTheDefaultSource) {
  EXPECT_EQ(set_.GetDefaultSQL(), "[Sample Data]");
  // The field count has to agree with the number of declared columns, checked on the next line.
  EXPECT_EQ(set_.m_nFields, 12);
  ASSERT_EQ(set_.Columns().size(), 12u);
  EXPECT_EQ(set_.Columns()[4].Name(), "Length");
  // The key column goes by two names, "Sample ID" in the grid and "SampleID" in the table; both
  // lookups must end at the same column object.
  EXPECT_EQ(set_.FindGridColumn("Sample ID"), set_.FindColumn("SampleID"));
  EXPECT_EQ(set_.FindColumn("length"), nullptr);  // names compare exactly
}

TEST_F(ModelRecordsetTest, AnEmptyTableCountsAsEmpty) {
  EXPECT_TRUE(set_.IsEmptySet());
  Add(1, 3);
  // The emptiness test is repeated after a requery, so that it sees the added row.
  set_.Requery();
  EXPECT_FALSE(set_.IsEmptySet());
}

TEST_F(ModelRecordsetTest, AddLeavesTheNewRowCurrentWithTheTableDefaults) {
  const std::int32_t first = Add(1, 3, "a");
  const std::int32_t second = set_.AddRecord([&] { set_.m_nFrom = 9; });
  EXPECT_GT(second, first);
  // The new row is current without a requery or a find, so its members can be read at once.
  EXPECT_EQ(set_.CurrentKey(), second);
  EXPECT_EQ(set_.m_nFrom, 9);
  EXPECT_EQ(set_.m_nRow, -1);  // not assigned: the column's default
  EXPECT_DOUBLE_EQ(set_.m_dRockTemperature, 60.0);
  EXPECT_EQ(Scalar("SELECT [From] FROM [Sample Data] WHERE SampleID = " + std::to_string(second)),
            "9");
}

TEST_F(ModelRecordsetTest, FindOfTheCurrentRecordDoesNotSearch) {
  const std::int32_t key = Add(1, 3, "before");
  // Changed behind the recordset's back: a search would fetch the new text.
  db_.Execute("UPDATE [Sample Data] SET Description = 'after'");
  // The key matches the current record, so the members are not fetched again and may lag behind
  // the table.
  ASSERT_TRUE(set_.FindByKey(key));
  EXPECT_EQ(set_.m_strDescription, "before");
}

TEST_F(ModelRecordsetTest, FindSearchesForAnotherKey) {
  const std::int32_t a = Add(1, 3, "a");
  const std::int32_t b = Add(2, 4, "b");
  // Adding b made it the current record, so this find has to search, and so does the next one.
  ASSERT_TRUE(set_.FindByKey(a));
  ASSERT_TRUE(set_.FindByKey(b));
  EXPECT_EQ(set_.m_strDescription, "b");
  EXPECT_FALSE(set_.FindByKey(b + 100));
  EXPECT_EQ(set_.CurrentKey(), b);  // a failed search leaves the position
}

TEST_F(ModelRecordsetTest, FindNeverAnswersForADeletedCurrentRecord) {
  const std::int32_t key = Add(1, 3);
  ASSERT_TRUE(set_.FindByKey(key));
  // Deleting does not move the recordset or clear its members, so matching the bound key is not
  // enough for the shortcut.
  set_.Delete();
  EXPECT_EQ(set_.m_nSampleID, key);  // the bound key still holds it
  EXPECT_FALSE(set_.FindByKey(key));
}

TEST_F(ModelRecordsetTest, FindNeverAnswersForARecordDeletedThroughAnotherRecordset) {
  const std::int32_t key = Add(1, 3);
  ASSERT_TRUE(set_.FindByKey(key));
  // A second recordset on the same database with a position of its own. Its delete sets no mark in
  // set_, so the shortcut must notice that the row itself is gone.
  CSampleDataSet other(&db_);
  other.Open();
  ASSERT_TRUE(other.FindByKey(key));
  other.Delete();
  EXPECT_FALSE(set_.FindByKey(key));
}

TEST_F(ModelRecordsetTest, FindAfterTheLastRecordSearchesAgain) {
  Add(1, 3);
  const std::int32_t last = Add(2, 4);
  set_.Requery();
  set_.MoveLast();
  set_.MoveNext();  // past the end: the members still hold the last record
  ASSERT_TRUE(set_.IsEOF());
  // The bound key equals the one sought, but there is no current record, so the shortcut must not
  // apply.
  ASSERT_TRUE(set_.FindByKey(last));
  EXPECT_FALSE(set_.IsEOF());
  EXPECT_EQ(set_.CurrentKey(), last);
}

TEST_F(ModelRecordsetTest, SetAnswersNotFoundUnchangedAndChanged) {
  const std::int32_t key = Add(1, 3);
  // A missing record and an unchanged value both answer 0; 1 means a value was written.
  EXPECT_EQ(set_.SetMember(key + 1, set_.m_nFrom, 5), 0);
  EXPECT_EQ(set_.SetMember(key, set_.m_nFrom, 3), 0);
  EXPECT_EQ(set_.GetEditMode(), dbEditNone);
  EXPECT_EQ(set_.SetMember(key, set_.m_nFrom, 5), 1);
  EXPECT_EQ(Scalar("SELECT [From] FROM [Sample Data]"), "5");
}

// The last argument is the marker returned when nothing was stored, either because the value is
// the same or because the key is missing. A marker that is also a possible old value would be
// ambiguous.
TEST_F(ModelRecordsetTest, OldValueSetterAnswersTheOldValueOrItsMarker) {
  const std::int32_t key = Add(1, 3);
  EXPECT_EQ(set_.ExchangeMember(key, set_.m_nFrom, 3, -1), -1);
  EXPECT_EQ(set_.ExchangeMember(key + 1, set_.m_nFrom, 7, -1), -1);
  EXPECT_EQ(set_.ExchangeMember(key, set_.m_nFrom, 7, -1), 3);
  EXPECT_EQ(Scalar("SELECT [From] FROM [Sample Data]"), "7");
}

TEST_F(ModelRecordsetTest, BulkSetCountsTheRecordsItChanged) {
  Add(1, 3);
  Add(2, 5);
  Add(3, 3);
  set_.Requery();
  // The callback runs on each record and returns whether to store it. Of the values 3, 5 and 3 it
  // changes two, and the record holding 5 is left without an open edit.
  const int changed = set_.EditEach([&] {
    if (set_.m_nFrom != 3) return false;
    set_.m_nFrom = 8;
    return true;
  });
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(Scalar("SELECT count(*) FROM [Sample Data] WHERE [From] = 8"), "2");
  EXPECT_EQ(set_.GetEditMode(), dbEditNone);
}

TEST_F(ModelRecordsetTest, LoadRecordsSkipsDeletedRows) {
  Add(1, 3);
  const std::int32_t gone = Add(2, 4);
  Add(3, 5);
  set_.Requery();
  ASSERT_TRUE(set_.FindByKey(gone));
  // No requery follows, so the load has to pass over the deleted row by itself.
  set_.Delete();
  std::vector<int> froms;
  // The answer 1 is not a count: two records are loaded.
  EXPECT_EQ(set_.LoadRecords(froms, [&](int& from) { from = set_.m_nFrom; }), 1);
  EXPECT_EQ(froms, (std::vector<int>{3, 5}));
}

}  // namespace
}  // namespace galv::test
