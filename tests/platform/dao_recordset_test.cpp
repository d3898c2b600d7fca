/*
 * Drives recordsets over a small SQL table through their public calls and checks two sides: the
 * bound members after a move or an edit, and the stored values read back with plain SQL. The usual
 * path is Open, then AddRow or AddNew with Update to fill the table, Requery to rebuild the set,
 * and SetBookmark or a move to reach a record before Edit or Delete. A set keeps a current record,
 * a member buffer, an edit mode and the key last modified, and most checks ask which of these a
 * call changes. Failures are checked by the error code of the CDaoException thrown, and often by
 * what is left unchanged afterwards.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/dao/dao.h"
#include "tests/platform/dao_test_tables.h"

namespace galv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Adds nothing to DaoTest, but the tests count on starting with an empty table: several expect the
// first added key to be 1 or compare exact row counts.
class DaoRecordsetTest : public DaoTest {};

TEST_F(DaoRecordsetTest, AnEmptySetIsAtBothEnds) {
  SampleSet set(&db_);
  set.Open();
  EXPECT_TRUE(set.IsOpen());
  EXPECT_EQ(set.GetRecordCount(), 0);
  EXPECT_TRUE(set.IsBOF());
  EXPECT_TRUE(set.IsEOF());
  set.MoveFirst();  // no error on an empty set
  set.MoveLast();
  EXPECT_TRUE(set.IsBOF() && set.IsEOF());
  try {
    // MoveFirst and MoveLast tolerate an empty set, but stepping on from the end is an error, so a
    // loop has to test IsEOF before each MoveNext.
    set.MoveNext();
    FAIL() << "MoveNext at the end must fail";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kNoCurrentRecord);
    EXPECT_EQ(e.GetErrorMessage(), "No current record.");
  }
  EXPECT_THROW(set.GetBookmark(), CDaoException);
  EXPECT_THROW(set.Edit(), CDaoException);
}

TEST_F(DaoRecordsetTest, AddNewGivesUnassignedColumnsTheirDefaults) {
  SampleSet set(&db_);
  set.Open();
  set.AddNew();
  // The buffer shows the defaults at once.
  EXPECT_EQ(set.m_Row, -1);
  EXPECT_DOUBLE_EQ(set.m_CostOfPower, 0.04);
  set.m_From = 7;
  set.Update();
  // Update of an added row does not make that row current, so the test goes to it by its key; the
  // checks below then see stored values and not what AddNew left in the buffer.
  set.SetBookmark(set.GetLastModifiedBookmark());
  EXPECT_EQ(set.m_ID, 1);
  EXPECT_EQ(set.m_Row, -1);
  EXPECT_EQ(set.m_From, 7);
  EXPECT_EQ(set.m_To, 0);
  EXPECT_EQ(set.m_ColumnWidth, 100);
  EXPECT_DOUBLE_EQ(set.m_ParallelFactor, 1.0);
  EXPECT_DOUBLE_EQ(set.m_CostOfPower, 0.04);
  EXPECT_FALSE(set.m_Excluded);
  EXPECT_EQ(set.m_Visible, 1);
  EXPECT_EQ(set.m_Description, "");
  // The member would read 1.0 from an integer as well, so only typeof shows that the default was
  // stored as a real.
  EXPECT_EQ(Scalar("SELECT typeof(\"Parallel Factor\") FROM \"Sample Data\""), "real");
}

TEST_F(DaoRecordsetTest, AValueEqualToThePreviousRecordsIsStillWrittenByAddNew) {
  SampleSet set(&db_);
  set.Open();
  AddRow(set, 1, 5, 6);
  // The buffer holds the current row (From 5); the new row must get 5 too, not the default 0.
  set.AddNew();
  // A change test against the old record would find 5 equal to 5 and leave the column out; an add
  // has to compare with the defaults that AddNew put in the buffer.
  set.m_From = 5;
  set.Update();
  set.SetBookmark(set.GetLastModifiedBookmark());
  EXPECT_EQ(set.m_From, 5);
}

TEST_F(DaoRecordsetTest, UpdateOfAddNewKeepsTheCurrentRecord) {
  SampleSet set(&db_);
  set.Open();
  int32_t first = AddRow(set, 1, 1, 2, "first");
  set.SetBookmark(first);
  set.AddNew();
  set.m_Description = "second";
  set.Update();
  // The members are filled again from the record that was current before AddNew, so the key and
  // the text both belong to the first row and not to the one just written.
  EXPECT_EQ(set.m_ID, first);
  EXPECT_EQ(set.m_Description, "first");
  EXPECT_EQ(set.GetRecordCount(), 2);
  EXPECT_NE(set.GetLastModifiedBookmark(), first);
}

TEST_F(DaoRecordsetTest, AddsOnAnEmptySetLeaveItNoLongerEmpty) {
  SampleSet set(&db_);
  set.Open();
  set.AddNew();
  set.Update();
  EXPECT_EQ(set.GetRecordCount(), 1);
  // Only both ends at once are ruled out here; after the add one of the two flags may still be
  // set.
  EXPECT_FALSE(set.IsBOF() && set.IsEOF());
  set.MoveNext();
  EXPECT_EQ(set.m_ID, 1);
}

TEST_F(DaoRecordsetTest, AddedRowsJoinTheEndUntilRequery) {
  SampleSet set(&db_);
  set.Open();
  int32_t a = AddRow(set, 5, 0, 0);
  int32_t b = AddRow(set, 3, 0, 0);
  int32_t c = AddRow(set, 1, 0, 0);
  EXPECT_THAT(Keys(set), ElementsAre(a, b, c));  // order of adding, whatever the sort
  set.Requery();
  EXPECT_THAT(Keys(set), ElementsAre(c, b, a));  // sort order by [Row]
  // Row 0 sorts before 1, 3 and 5, yet d is walked last until the next Requery sorts it to the
  // front.
  int32_t d = AddRow(set, 0, 0, 0);
  EXPECT_THAT(Keys(set), ElementsAre(c, b, a, d));
  set.Requery();
  EXPECT_THAT(Keys(set), ElementsAre(d, c, b, a));
}

TEST_F(DaoRecordsetTest, EqualSortValuesFollowTheKey) {
  SampleSet set(&db_);
  set.Open();
  std::vector<int32_t> keys;
  // All five rows share Row -1, so only the key can order them under the first sort, while From
  // runs 0 to 4 and makes the descending sort an exact reversal.
  for (int i = 0; i < 5; ++i) keys.push_back(AddRow(set, -1, i, i));
  set.m_strSort = "[Row]";
  set.Requery();
  EXPECT_THAT(Keys(set), ElementsAreArray(keys));
  set.m_strSort = "[From] DESC";
  set.Requery();
  EXPECT_THAT(Keys(set), ElementsAre(keys[4], keys[3], keys[2], keys[1], keys[0]));
}

TEST_F(DaoRecordsetTest, DeletedRowsAreSkippedAndNotCounted) {
  SampleSet set(&db_);
  set.Open();
  std::vector<int32_t> k;
  for (int i = 1; i <= 5; ++i) k.push_back(AddRow(set, i, 0, 0));
  set.Requery();
  // The middle one of five rows is deleted, so that there are live neighbours to reach on both
  // sides of the hole.
  set.SetBookmark(k[2]);
  set.Delete();
  EXPECT_TRUE(set.IsDeleted());
  EXPECT_EQ(set.GetRecordCount(), 4);
  try {
    set.Edit();
    FAIL() << "Edit of a deleted record must fail";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kRecordDeleted);
  }
  // The set still stands on the hole after Delete, and a hole has no bookmark to give.
  EXPECT_THROW(set.GetBookmark(), CDaoException);
  // Moving on from the hole reaches k[3], the next live row; the step back from there must cross
  // the hole again and land on k[1].
  set.MoveNext();
  EXPECT_FALSE(set.IsDeleted());
  EXPECT_EQ(set.m_ID, k[3]);
  set.MovePrev();
  EXPECT_EQ(set.m_ID, k[1]);  // the hole is skipped going back too
  EXPECT_THAT(Keys(set), ElementsAre(k[0], k[1], k[3], k[4]));
  try {
    set.SetBookmark(k[2]);
    FAIL() << "a deleted row's key is no longer a current record";
  } catch (const CDaoException& e) {
    // A key that was in the set and is gone gives kRecordDeleted, while a key that was never in it
    // gives kBookmarkInvalid, so callers can tell the two apart.
    EXPECT_EQ(e.GetErrorCode(), dao_error::kRecordDeleted);
  }
  EXPECT_EQ(Scalar("SELECT count(*) FROM \"Sample Data\""), "4");
}

TEST_F(DaoRecordsetTest, DeletingEveryRowLeavesBothEndsAfterAMove) {
  SampleSet set(&db_);
  set.Open();
  for (int i = 0; i < 3; ++i) AddRow(set, i, 0, 0);
  set.Requery();
  // The loop has no MoveFirst, so it relies on Requery leaving the set on its first row. Delete
  // does not move, which is why MoveNext must follow it before the next Delete.
  while (!set.IsEOF()) {
    set.Delete();
    set.MoveNext();
  }
  EXPECT_EQ(set.GetRecordCount(), 0);
  // The walk only went forward, yet the beginning is reported too, because no live row is left on
  // either side.
  EXPECT_TRUE(set.IsBOF());
  EXPECT_TRUE(set.IsEOF());
}

TEST_F(DaoRecordsetTest, ARowDeletedThroughAnotherRecordsetIsSkipped) {
  SampleSet a(&db_), b(&db_);
  a.Open();
  int32_t k1 = AddRow(a, 1, 0, 0);
  int32_t k2 = AddRow(a, 2, 0, 0);
  int32_t k3 = AddRow(a, 3, 0, 0);
  // Opened after the three adds, so b holds the same rows as a and can stand on k2 as well.
  b.Open();
  a.Requery();
  a.SetBookmark(k2);
  b.SetBookmark(k2);
  b.Delete();
  // The count of a falls from 3 to 2 without a Requery: a deletion made through one set shows in
  // another that is open on the same table.
  EXPECT_EQ(a.GetRecordCount(), 2);
  EXPECT_TRUE(a.IsDeleted());  // a's current record went away under it
  EXPECT_THROW(a.Edit(), CDaoException);
  EXPECT_THAT(Keys(a), ElementsAre(k1, k3));
}

TEST_F(DaoRecordsetTest, ARowDeletedBehindTheLayersBackIsSkipped) {
  SampleSet set(&db_);
  set.Open();
  int32_t k1 = AddRow(set, 1, 0, 0);
  int32_t k2 = AddRow(set, 2, 0, 0);
  int32_t k3 = AddRow(set, 3, 0, 0);
  // Plain SQL goes past the Delete of the recordset, so the set still lists k2 and has to notice
  // the missing row when the walk reaches it.
  db_.Execute("DELETE FROM [Sample Data] WHERE [ID] = " + std::to_string(k2));
  EXPECT_THAT(Keys(set), ElementsAre(k1, k3));
  // The count is asked for after the walk has passed the gap, so this says nothing about a count
  // taken before any move.
  EXPECT_EQ(set.GetRecordCount(), 2);
}

TEST_F(DaoRecordsetTest, BookmarksAndTheLastModifiedRecord) {
  SampleSet set(&db_);
  set.Open();
  try {
    set.GetLastModifiedBookmark();
    FAIL() << "nothing was modified yet";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kNoCurrentRecord);
  }
  int32_t k1 = AddRow(set, 1, 10, 11);
  int32_t k2 = AddRow(set, 2, 20, 21);
  set.SetBookmark(k1);
  EXPECT_EQ(set.m_From, 10);
  EXPECT_EQ(set.GetBookmark(), k1);
  set.Edit();
  set.m_To = 12;
  set.Update();
  // The row k2 was added later, but the edit of k1 is the newer change, so the last modified key
  // goes back to k1.
  EXPECT_EQ(set.GetLastModifiedBookmark(), k1);
  set.SetBookmark(k2);
  EXPECT_EQ(set.m_From, 20);
  try {
    set.SetBookmark(999);
    FAIL() << "a key outside the set is no bookmark";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kBookmarkInvalid);
  }
  // A refused bookmark leaves the current record and its members as they were, here still on k2
  // with From 20.
  EXPECT_EQ(set.m_From, 20);
}

TEST_F(DaoRecordsetTest, EditWritesOnlyTheChangedColumns) {
  SampleSet set(&db_);
  set.Open();
  int32_t k = AddRow(set, 1, 1, 2, "old");
  set.SetBookmark(k);
  // Another writer changes [To] after the buffer was filled.
  db_.Execute("UPDATE [Sample Data] SET [To] = 99");
  set.Edit();
  set.m_Description = "new";
  set.Update();
  // The buffer still holds 2 for [To]; writing the whole row would have put that 2 over the 99 of
  // the other writer.
  EXPECT_EQ(Scalar("SELECT \"To\" || ',' || Description FROM \"Sample Data\""), "99,new");
}

TEST_F(DaoRecordsetTest, EditWithoutChangesWritesNothing) {
  SampleSet set(&db_);
  set.Open();
  int32_t k = AddRow(set, 1, 1, 2);
  set.SetBookmark(k);
  db_.Execute("UPDATE [Sample Data] SET [To] = 99");
  set.Edit();
  set.Update();
  // With no member changed there is no column to write, so the 99 stays although the buffer holds
  // 2.
  EXPECT_EQ(Scalar("SELECT \"To\" FROM \"Sample Data\""), "99");
  EXPECT_EQ(set.GetLastModifiedBookmark(), k);
}

TEST_F(DaoRecordsetTest, CancelUpdateRestoresTheBufferAndWritesNothing) {
  SampleSet set(&db_);
  set.Open();
  int32_t k = AddRow(set, 1, 1, 2, "kept");
  set.SetBookmark(k);
  set.Edit();
  set.m_Description = "dropped";
  set.m_From = 40;
  set.CancelUpdate();
  EXPECT_EQ(set.m_Description, "kept");
  EXPECT_EQ(set.m_From, 1);
  EXPECT_EQ(set.GetEditMode(), dbEditNone);
  set.AddNew();
  set.m_Description = "never added";
  // AddNew had filled the buffer with defaults, and cancelling must bring back the current
  // record's values, not leave those defaults standing.
  set.CancelUpdate();
  EXPECT_EQ(set.m_Description, "kept");
  EXPECT_EQ(set.GetRecordCount(), 1);
  EXPECT_EQ(Scalar("SELECT Description FROM \"Sample Data\""), "kept");
  try {
    set.Update();
    FAIL() << "Update without Edit must fail";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kUpdateWithoutEdit);
  }
}

TEST_F(DaoRecordsetTest, AMoveDiscardsAPendingEdit) {
  SampleSet set(&db_);
  set.Open();
  int32_t k1 = AddRow(set, 1, 1, 2, "one");
  AddRow(set, 2, 3, 4, "two");
  set.SetBookmark(k1);
  set.Edit();
  set.m_Description = "lost";
  // Moving away while an edit is pending neither saves it nor fails: the edit mode ends and the
  // changed text never reaches the table.
  set.MoveNext();
  EXPECT_EQ(set.GetEditMode(), dbEditNone);
  EXPECT_EQ(Scalar("SELECT Description FROM \"Sample Data\" WHERE ID = 1"), "one");
}

TEST_F(DaoRecordsetTest, TextLongerThanTheColumnIsRefusedAndNothingWritten) {
  SampleSet set(&db_);
  set.Open();
  int32_t k = AddRow(set, 1, 1, 2, "short");
  set.SetBookmark(k);
  set.Edit();
  // A valid change goes along with the text that is too long, to show that the refusal covers the
  // whole Update: From stays 1 in the table and not 77.
  set.m_From = 77;
  set.m_Description = std::string(256, 'x');
  try {
    set.Update();
    FAIL() << "256 characters do not fit a Text column";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kFieldTooSmall);
    EXPECT_EQ(e.GetErrorMessage(),
              "The field is too small to accept the amount of data you attempted to add. Try "
              "inserting or pasting less data.");
  }
  EXPECT_EQ(Scalar("SELECT \"From\" || ',' || Description FROM \"Sample Data\""), "1,short");
  // The edit is still pending; a text that fits goes through.
  set.m_Description = std::string(255, 'x');
  // No second Edit is needed, since a refused Update leaves the edit mode on; 255 characters is
  // the longest text that this column takes.
  set.Update();
  EXPECT_EQ(Scalar("SELECT length(Description) FROM \"Sample Data\""), "255");

  set.AddNew();
  set.m_ItemName = std::string(300, 'y');
  EXPECT_THROW(set.Update(), CDaoException);
  // The refused add is still pending as well, and it has to be cancelled to end it; the count then
  // shows that no row was made.
  set.CancelUpdate();
  EXPECT_EQ(Scalar("SELECT count(*) FROM \"Sample Data\""), "1");
}

TEST_F(DaoRecordsetTest, TextLengthCountsCharactersNotBytes) {
  SampleSet set(&db_);
  set.Open();
  set.AddNew();
  std::string text;
  for (int i = 0; i < 255; ++i) text += "\xC3\xA9";  // 255 times e-acute: 510 bytes
  set.m_Description = text;
  set.m_Comments = std::string(10000, 'm');  // Memo: no limit
  set.Update();
  set.SetBookmark(set.GetLastModifiedBookmark());
  EXPECT_EQ(set.m_Description, text);
  EXPECT_EQ(set.m_Comments.size(), 10000u);

  // A Memo column bound with the Text routine keeps its own (absent) limit.
  struct TextOnMemo : SampleSet {
    using SampleSet::SampleSet;
    // The base exchange is not called, so only these two columns are bound. The 255 passed here
    // must not limit the text, since the column itself is a Memo: 1000 characters go through
    // below.
    void DoFieldExchange(CDaoFieldExchange* pFX) override {
      DFX_Long(pFX, "[ID]", m_ID);
      DFX_Text(pFX, "[Comments]", m_Comments, 255);
    }
  } memo(&db_);
  memo.Open();
  memo.MoveFirst();
  memo.Edit();
  memo.m_Comments = std::string(1000, 'n');
  memo.Update();
  EXPECT_EQ(Scalar("SELECT length(Comments) FROM \"Sample Data\""), "1000");
}

TEST_F(DaoRecordsetTest, ByteMinusOneIsStoredAs255) {
  SampleSet set(&db_);
  set.Open();
  set.AddNew();
  int choice = -1;  // "no entry of the list matched"
  // Conversion to unsigned char works modulo 256, so -1 becomes 255, and that value must come back
  // from the table instead of a -1 or an error.
  set.m_Type = static_cast<unsigned char>(choice);
  set.Update();
  set.SetBookmark(set.GetLastModifiedBookmark());
  EXPECT_EQ(set.m_Type, 255);
  EXPECT_EQ(Scalar("SELECT Type FROM \"Sample Data\""), "255");
}

TEST_F(DaoRecordsetTest, YesNoMembersReadAnyNonzeroAsTrueAndStoreOne) {
  SampleSet set(&db_);
  set.Open();
  int32_t k = AddRow(set, 1, 0, 0);
  // Written with SQL because the members themselves store only 0 or 1: -1 has to read as true, and
  // 7 has to read as 1.
  db_.Execute("UPDATE [Sample Data] SET [Excluded] = -1, [Visible] = 7");
  set.Requery();
  set.SetBookmark(k);
  EXPECT_TRUE(set.m_Excluded);
  EXPECT_EQ(set.m_Visible, 1);
  set.Edit();
  set.m_Excluded = false;
  set.m_Visible = 0;
  set.Update();
  EXPECT_EQ(Scalar("SELECT Excluded || ',' || Visible FROM \"Sample Data\""), "0,0");
  // Edit works again without a new SetBookmark, because Update of an edit keeps the same record
  // current.
  set.Edit();
  set.m_Visible = 5;
  set.Update();
  // The 5 in the member is reduced to 1 on the way out, the same rule as for the 7 on the way in.
  EXPECT_EQ(Scalar("SELECT Visible FROM \"Sample Data\""), "1");
}

TEST_F(DaoRecordsetTest, TheAutoNumberKeyCannotBeAssigned) {
  SampleSet set(&db_);
  set.Open();
  int32_t k = AddRow(set, 1, 0, 0);
  set.SetBookmark(k);
  set.Edit();
  // The member is a plain variable, so the assignment itself cannot fail; the refusal comes only
  // at Update, which finds the key changed.
  set.m_ID = 42;
  try {
    set.Update();
    FAIL() << "an AutoNumber is the engine's";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kFieldCannotBeUpdated);
  }
  set.CancelUpdate();
  EXPECT_EQ(set.m_ID, k);
}

TEST_F(DaoRecordsetTest, AutoNumbersAreNeverReused) {
  SampleSet set(&db_);
  set.Open();
  AddRow(set, 1, 0, 0);
  int32_t k2 = AddRow(set, 2, 0, 0);
  set.SetBookmark(k2);
  set.Delete();
  int32_t k3 = AddRow(set, 3, 0, 0);
  // The deleted key 2 was the highest, so taking the highest remaining key plus one would give 2
  // again; the new row must get 3.
  EXPECT_EQ(k3, k2 + 1);
}

TEST_F(DaoRecordsetTest, TablesWithoutAKeyStillGiveEveryAddedRowItsPlace) {
  db_.Execute("CREATE TABLE \"Plain\" (\"Value\" LONG NOT NULL DEFAULT (0))");
  struct PlainSet : CDaoRecordset {
    using CDaoRecordset::CDaoRecordset;
    std::string GetDefaultSQL() override { return "[Plain]"; }
    // The table has no key column to bind, so the set has to tell its rows apart by SQLite's own
    // row id.
    void DoFieldExchange(CDaoFieldExchange* pFX) override { DFX_Long(pFX, "[Value]", m_Value); }
    int32_t m_Value = 0;
  } set(&db_);
  set.Open();
  for (int v = 1; v <= 3; ++v) {
    set.AddNew();
    set.m_Value = v;
    set.Update();
  }
  set.MoveLast();
  set.Delete();  // row id 3, which SQLite gives out again
  set.AddNew();
  set.m_Value = 4;
  set.Update();
  // The new row carries the same row id as the hole left by the deleted one. It must count as live
  // and take its place at the end, so the walk gives 1, 2, 4.
  EXPECT_EQ(set.GetRecordCount(), 3);
  std::vector<int32_t> values;
  for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) values.push_back(set.m_Value);
  EXPECT_THAT(values, ElementsAre(1, 2, 4));
}

TEST_F(DaoRecordsetTest, ARequiredColumnLeftEmptyIsRefused) {
  db_.Execute("CREATE TABLE \"Strict\" (\"Name\" TEXT(255) NOT NULL, \"N\" LONG)");
  struct StrictSet : CDaoRecordset {
    using CDaoRecordset::CDaoRecordset;
    std::string GetDefaultSQL() override { return "[Strict]"; }
    // Only [N] is bound, so nothing ever supplies [Name], which is NOT NULL and has no default;
    // the gap shows when Update tries to add the row.
    void DoFieldExchange(CDaoFieldExchange* pFX) override { DFX_Long(pFX, "[N]", m_N); }
    int32_t m_N = 0;
  } set(&db_);
  set.Open();
  set.AddNew();
  try {
    set.Update();
    FAIL() << "[Name] is required";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kRequiredFieldNull);
    // The message must name the column together with its table, so that a user can see which value
    // is missing.
    EXPECT_NE(e.GetErrorMessage().find("Strict.Name"), std::string::npos);
  }
  set.CancelUpdate();
  EXPECT_EQ(set.GetRecordCount(), 0);
}

TEST_F(DaoRecordsetTest, FilterAndSortStayForEveryRequery) {
  SampleSet set(&db_);
  set.Open();
  int32_t a = AddRow(set, 3, 1, 0, "keep");
  AddRow(set, 2, 2, 0, "drop");
  int32_t c = AddRow(set, 1, 1, 0, "keep");
  set.m_strFilter = "[From] = 1";
  set.m_strSort = "[Row]";
  set.Requery();
  // Rows a and c pass the filter, and c comes first because its Row is 1 against 3 for a; the
  // dropped row would have stood between them.
  EXPECT_THAT(Keys(set), ElementsAre(c, a));
  EXPECT_EQ(set.GetRecordCount(), 2);
  set.Requery();
  EXPECT_THAT(Keys(set), ElementsAre(c, a));
  set.Close();
  // Filter and sort are members of the object, so Close does not clear them and the new Open
  // applies them again.
  set.Open();  // also for a new Open of the same object
  EXPECT_THAT(Keys(set), ElementsAre(c, a));
}

TEST_F(DaoRecordsetTest, AFilterWithQuotedUserTextCannotChangeTheQuery) {
  SampleSet set(&db_);
  set.Open();
  AddRow(set, 1, 0, 0, "alpha");
  AddRow(set, 2, 0, 0, "beta");
  // The name as the model code would insert it into its filter, quotes doubled or not.
  set.m_strFilter = "[Description] = 'x'' OR ''1''=''1'";
  set.Requery();
  EXPECT_EQ(set.GetRecordCount(), 0);
  // Here the quotes close the literal, so OR joins two comparisons; the second is true for any
  // row, and both rows are found.
  set.m_strFilter = "[Description] = 'x' OR '1'='1'";  // well-formed, and compares two texts
  set.Requery();
  EXPECT_EQ(set.GetRecordCount(), 2);
  set.m_strFilter = "[Description] = 'x'; DROP TABLE [Sample Data]; --'";
  // A filter that goes on into a second statement makes Requery fail, and the table must still be
  // there afterwards.
  EXPECT_THROW(set.Requery(), CDaoException);
  EXPECT_TRUE(db_.TableExists(kSampleTable));
}

TEST_F(DaoRecordsetTest, OpenReportsWhatIsMissing) {
  struct Missing : CDaoRecordset {
    using CDaoRecordset::CDaoRecordset;
    std::string GetDefaultSQL() override { return "[No Such Table]"; }
  } missing(&db_);
  try {
    missing.Open();
    FAIL();
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kTableNotFound);
    EXPECT_NE(e.GetErrorMessage().find("No Such Table"), std::string::npos);
  }
  EXPECT_FALSE(missing.IsOpen());

  struct ExtraColumn : SampleSet {
    using SampleSet::SampleSet;
    void DoFieldExchange(CDaoFieldExchange* pFX) override {
      SampleSet::DoFieldExchange(pFX);
      // The table has no such column, and the error must come from Open itself and not from the
      // first read of a row.
      DFX_Double(pFX, "[Efficiency]", m_Efficiency);
    }
    double m_Efficiency = 0.0;
  } extra(&db_);
  try {
    extra.Open();
    FAIL();
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kItemNotFound);
  }
  // An Open that fails must leave the set closed, even though the table itself was found.
  EXPECT_FALSE(extra.IsOpen());
}

TEST_F(DaoRecordsetTest, OpensATableNamedAtRunTime) {
  CreateSampleTable(db_, "FanCurvePointTable7");
  SampleSet set(&db_);
  // The source given to Open takes the place of the set's default one; the counts below show that
  // the row went into this table and not into the default table.
  set.Open(dbOpenDynaset, "[FanCurvePointTable7]");
  // The name is given back without the brackets that were needed in the source text.
  EXPECT_EQ(set.GetName(), "FanCurvePointTable7");
  AddRow(set, 1, 0, 0);
  EXPECT_EQ(Scalar("SELECT count(*) FROM FanCurvePointTable7"), "1");
  EXPECT_EQ(Scalar("SELECT count(*) FROM \"Sample Data\""), "0");
  EXPECT_EQ(set.GetFieldCount(), 13);
}

TEST_F(DaoRecordsetTest, ClosingTheDatabaseClosesItsRecordsets) {
  SampleSet set(&db_);
  set.Open();
  // The set outlives the open database here, so closing has to reach it; later calls must then
  // throw instead of using a closed connection.
  db_.Close();
  EXPECT_FALSE(set.IsOpen());
  EXPECT_THROW(set.MoveFirst(), CDaoException);
}

TEST_F(DaoRecordsetTest, MovesOverALargeSetStayInOrder) {
  SampleSet set(&db_);
  set.Open();
  // One transaction around all the adds saves SQLite a commit for each of the 2000 rows.
  db_.BeginTrans();
  for (int i = 0; i < 2000; ++i) {
    set.AddNew();
    // Row runs from 2000 down to 1 while the keys go up, so the sorted walk runs against the key
    // order.
    set.m_Row = 2000 - i;
    set.Update();
  }
  db_.CommitTrans();
  set.Requery();
  EXPECT_EQ(set.GetRecordCount(), 2000);
  int32_t previous = 0;
  long seen = 0;
  for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
    // The smallest Row is 1, so a start value of 0 passes the first check. Strictly greater also
    // catches a row that is given twice, and the count after the loop catches one that is left
    // out.
    EXPECT_GT(set.m_Row, previous);
    previous = set.m_Row;
    ++seen;
  }
  EXPECT_EQ(seen, 2000);
  set.MoveLast();
  EXPECT_EQ(set.m_Row, 2000);
}

}  // namespace
}  // namespace galv::test

namespace galv::test {
namespace {

// NULL reads as 0 or "" in a member; IsFieldNull tells it from a stored "", and SetFieldNull
// writes it back.
TEST_F(DaoRecordsetTest, ANullColumnIsToldFromAnEmptyTextAndCanBeWrittenAgain) {
  SampleSet set(&db_);
  set.Open();
  const int32_t nullRow = AddRow(set, 1, 1, 2);
  const int32_t emptyRow = AddRow(set, 2, 3, 4);
  db_.Execute(
      "UPDATE \"Sample Data\" SET Description = NULL, \"Parallel Factor\" = NULL WHERE "
      "ID = " +
      std::to_string(nullRow));
  set.Requery();
  set.SetBookmark(nullRow);
  EXPECT_EQ(set.m_Description, "");
  EXPECT_TRUE(set.IsFieldNull(&set.m_Description));
  EXPECT_TRUE(set.IsFieldNull(&set.m_ParallelFactor));
  EXPECT_FALSE(set.IsFieldNull(&set.m_From));
  set.SetBookmark(emptyRow);
  EXPECT_FALSE(set.IsFieldNull(&set.m_Description));

  // An edit of another column leaves the NULLs; a changed member is no longer NULL.
  set.SetBookmark(nullRow);
  set.Edit();
  set.m_From = 9;
  set.m_ParallelFactor = 2.5;
  // Changing the member is enough to end its NULL state, even before Update and with no call to
  // SetFieldNull.
  EXPECT_FALSE(set.IsFieldNull(&set.m_ParallelFactor));
  set.Update();
  // Description was not touched, so it must still be NULL in the table and not the "" that its
  // member shows.
  EXPECT_EQ(Scalar("SELECT typeof(Description) || '/' || \"Parallel Factor\" FROM \"Sample "
                   "Data\" WHERE ID = " +
                   std::to_string(nullRow)),
            "null/2.5");

  // SetFieldNull writes NULL over a stored "" (Edit) and into a new row (AddNew); CancelUpdate
  // takes the mark back.
  set.SetBookmark(emptyRow);
  set.Edit();
  set.SetFieldNull(&set.m_Description);
  set.CancelUpdate();
  // The mark set during the edit goes with the cancelled edit, and the stored "" is again told
  // apart from NULL.
  EXPECT_FALSE(set.IsFieldNull(&set.m_Description));
  set.Edit();
  set.SetFieldNull(&set.m_Description);
  set.Update();
  set.AddNew();
  set.m_Row = 3;
  set.SetFieldNull(&set.m_ItemName);
  set.Update();
  // The edited row comes first with its Description now NULL and its item name still text. The
  // added row has it the other way round, as its unassigned Description got the default text.
  EXPECT_EQ(Scalar("SELECT group_concat(typeof(Description) || '/' || typeof(\"Item Name\"), ' ') "
                   "FROM \"Sample Data\" WHERE ID <> " +
                   std::to_string(nullRow)),
            "null/text text/null");
  // A value assigned after the mark wins.
  set.SetBookmark(emptyRow);
  set.Edit();
  set.SetFieldNull(&set.m_Description);
  set.m_Description = "given";
  set.Update();
  EXPECT_EQ(
      Scalar("SELECT Description FROM \"Sample Data\" WHERE ID = " + std::to_string(emptyRow)),
      "given");
}

}  // namespace
}  // namespace galv::test
