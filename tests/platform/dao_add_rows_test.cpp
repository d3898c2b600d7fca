// Adding many rows at once stores exactly what one AddNew and Update per row store, and leaves
// the recordset as a run of such adds leaves it.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/dao/dao.h"
#include "tests/platform/dao_test_tables.h"
#include "tests/support/sql_query.h"

namespace galv::test {
namespace {

using ::testing::ElementsAre;

class DaoAddRowsTest : public DaoTest {
 protected:
  // Row i of a varied fill: nothing assigned, values equal to the defaults, values that are
  // not, texts, a Yes/No member set and cleared.
  static void Fill(SampleSet& set, size_t i) {
    switch (i % 5) {
      case 0: break;
      case 1:
        set.m_Row = -1;
        set.m_ColumnWidth = 100;
        set.m_CostOfPower = 0.04;
        set.m_Visible = 1;
        break;
      case 2:
        set.m_Row = static_cast<int32_t>(i);
        set.m_From = 7;
        set.m_ParallelFactor = 2.5;
        set.m_Description = "Airway " + std::to_string(i);
        set.m_Comments = "long remark";
        break;
      case 3:
        set.m_Type = 255;
        set.m_Excluded = true;
        set.m_Visible = 0;
        set.m_ItemName = "";
        break;
      case 4:
        set.m_To = -3;
        set.m_CostOfPower = 0.0;
        set.m_Description = "Ä";
        break;
    }
  }

  // Every column of every row, with its storage class, in key order.
  std::vector<std::string> Contents(const std::string& table) {
    return QueryColumn(db_,
                       "SELECT ID || '|' || Row || '|' || \"From\" || '|' || \"To\" || '|' || "
                       "Type || '|' || \"Column Width\" || '|' || typeof(\"Parallel Factor\") "
                       "|| \"Parallel Factor\" || '|' || \"Cost of Power\" || '|' || "
                       "quote(Description) || '|' || quote(\"Item Name\") || '|' || "
                       "quote(Comments) || '|' || Excluded || '|' || Visible FROM \"" +
                           table + "\" ORDER BY ID");
  }
};

TEST_F(DaoAddRowsTest, StoresWhatAddNewAndUpdateStoreRowByRow) {
  CreateSampleTable(db_, "Sample Copy");
  SampleSet one(&db_);
  one.Open(dbOpenDynaset, "[Sample Data]");
  // Enough rows for several statements of many rows and a remainder.
  for (size_t i = 0; i < 75; ++i) {
    one.AddNew();
    Fill(one, i);
    one.Update();
  }
  SampleSet many(&db_);
  many.Open(dbOpenDynaset, "[Sample Copy]");
  many.AddRows(75, [&](size_t i) { Fill(many, i); });
  EXPECT_EQ(Contents("Sample Copy"), Contents("Sample Data"));
  EXPECT_EQ(Contents("Sample Copy").size(), 75u);
}

// Rows written many to a statement: the keys the set takes are the keys the rows got, also
// where the AutoNumber has run past the largest key left; a row the engine refuses keeps the
// rows before it, as when each row is its own statement.
TEST_F(DaoAddRowsTest, RowsWrittenManyToAStatementKeepTheirKeysAndTheRowsBeforeARefusal) {
  SampleSet set(&db_);
  set.Open();
  for (int32_t i = 0; i < 5; ++i) AddRow(set, i, 0, 0);
  db_.Execute("DELETE FROM \"Sample Data\" WHERE ID > 3");
  set.Requery();
  set.AddRows(40, [&](size_t i) { set.m_Row = 100 + static_cast<int32_t>(i); });
  const std::string byKey =
      "SELECT group_concat(ID || ':' || Row, ' ') FROM (SELECT ID, Row FROM "
      "\"Sample Data\" ORDER BY ID)";
  std::string walked;
  for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
    walked +=
        (walked.empty() ? "" : " ") + std::to_string(set.m_ID) + ":" + std::to_string(set.m_Row);
  EXPECT_EQ(walked, Scalar(byKey));
  EXPECT_EQ(set.GetLastModifiedBookmark(), 45) << "the AutoNumber goes on from 5, not from 3";
  EXPECT_EQ(set.GetRecordCount(), 43);

  // Row numbers unique: the 51st new row repeats one.
  db_.Execute("DELETE FROM \"Sample Data\"");
  db_.Execute("CREATE UNIQUE INDEX OneRow ON \"Sample Data\" (Row)");
  set.Requery();
  try {
    set.AddRows(70, [&](size_t i) { set.m_Row = i == 50 ? 0 : static_cast<int32_t>(i); });
    FAIL() << "a repeated row number must be refused";
  } catch (const CDaoException&) {
  }
  EXPECT_EQ(Scalar("SELECT count(*) || ' ' || min(Row) || ' ' || max(Row) FROM \"Sample Data\""),
            "50 0 49");
  EXPECT_EQ(set.GetRecordCount(), 50);
  EXPECT_EQ(Keys(set).size(), 50u);
}

TEST_F(DaoAddRowsTest, TheRowsJoinTheEndAndThePositionAndMembersStay) {
  SampleSet set(&db_);
  set.Open();
  const int32_t first = AddRow(set, 1, 1, 2, "first");
  AddRow(set, 2, 3, 4, "second");
  set.SetBookmark(first);
  set.AddRows(3, [&](size_t i) {
    set.m_Row = 10 + static_cast<int32_t>(i);
    set.m_Description = "bulk";
  });
  // Where it was, and what it held.
  EXPECT_EQ(set.GetBookmark(), first);
  EXPECT_EQ(set.m_Description, "first");
  EXPECT_EQ(set.m_Row, 1);
  EXPECT_EQ(set.GetEditMode(), dbEditNone);
  EXPECT_EQ(set.GetRecordCount(), 5);
  EXPECT_EQ(set.GetLastModifiedBookmark(), 5);
  EXPECT_THAT(Keys(set), ElementsAre(1, 2, 3, 4, 5));
  set.SetBookmark(4);
  EXPECT_EQ(set.m_Row, 11);
  EXPECT_EQ(set.m_Description, "bulk");
}

TEST_F(DaoAddRowsTest, ARefusedRowStopsTheAddAndKeepsTheRowsBeforeIt) {
  SampleSet set(&db_);
  set.Open();
  try {
    set.AddRows(3, [&](size_t i) {
      set.m_Row = static_cast<int32_t>(i);
      if (i == 1) set.m_Description = std::string(256, 'x');
    });
    FAIL() << "a text too long for its column must be refused";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kFieldTooSmall);
  }
  EXPECT_EQ(Scalar("SELECT group_concat(Row) FROM \"Sample Data\""), "0");
  EXPECT_EQ(set.GetRecordCount(), 1);
  EXPECT_EQ(set.m_Description, "");  // the members are as before
}

// The rows are new: a NULL of the record the set stands on is no NULL of theirs, and that
// record's NULLs are known again afterwards.
TEST_F(DaoAddRowsTest, TheCurrentRecordsNullsAreNeitherWrittenNorLost) {
  SampleSet set(&db_);
  set.Open();
  const int32_t first = AddRow(set, 1, 1, 2, "first");
  db_.Execute("UPDATE \"Sample Data\" SET Description = NULL, \"Item Name\" = NULL");
  set.SetBookmark(first);
  ASSERT_TRUE(set.IsFieldNull(&set.m_Description));
  set.AddRows(2, [&](size_t i) { set.m_Row = 10 + static_cast<int32_t>(i); });
  EXPECT_EQ(Scalar("SELECT group_concat(quote(Description) || '/' || quote(\"Item Name\"), ' ') "
                   "FROM \"Sample Data\" WHERE Row >= 10"),
            "''/'' ''/''");
  EXPECT_TRUE(set.IsFieldNull(&set.m_Description));
}

TEST_F(DaoAddRowsTest, ADefaultTheMemberCannotHoldIsLeftToTheTable) {
  db_.Execute("CREATE TABLE Odd (ID INTEGER PRIMARY KEY, Whole LONG DEFAULT (2.5), Plain LONG)");
  class OddSet : public CDaoRecordset {
   public:
    using CDaoRecordset::CDaoRecordset;
    std::string GetDefaultSQL() override { return "[Odd]"; }
    void DoFieldExchange(CDaoFieldExchange* pFX) override {
      DFX_Long(pFX, "[ID]", id);
      DFX_Long(pFX, "[Whole]", whole);
      DFX_Long(pFX, "[Plain]", plain);
    }
    int32_t id = 0, whole = 0, plain = 0;
  } set(&db_);
  set.Open();
  set.AddNew();
  set.plain = 1;
  set.Update();
  // The set stands on a record whose Plain is NULL: no NULL of it goes into the new rows.
  db_.Execute("UPDATE Odd SET Plain = NULL");
  set.SetBookmark(1);
  ASSERT_TRUE(set.IsFieldNull(&set.plain));
  set.AddRows(3, [&](size_t i) {
    if (i < 2) set.plain = 2 + static_cast<int32_t>(i);
  });
  // An int member holds 2 of the default 2.5; a row that kept it gets the table's 2.5.
  EXPECT_EQ(Scalar("SELECT group_concat(Whole || '/' || quote(Plain), ' ') FROM Odd"),
            "2.5/NULL 2.5/2 2.5/3 2.5/0");
}

}  // namespace
}  // namespace galv::test
