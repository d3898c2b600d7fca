// Moves that read only some columns: the rows, their order and their values are those of whole
// reads; the other members keep what they held; the table is read as it stands at each move;
// edits write only what changed.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/dao/dao.h"
#include "tests/platform/dao_test_tables.h"

namespace galv::test {
namespace {

using ::testing::ElementsAre;

class DaoNarrowReadsTest : public DaoTest {
 protected:
  void SetUp() override {
    DaoTest::SetUp();
    set_.Open();
    // Keys 1..6; the [Row] order differs from the key order, so that the walk must seek.
    const int32_t rows[] = {3, 1, 6, 2, 5, 4};
    for (int32_t k = 0; k < 6; ++k)
      AddRow(set_, rows[k], 10 * (k + 1), 0, "row " + std::to_string(k + 1));
    set_.Requery();
  }

  // (key, From) of every live row, walking from the first.
  std::vector<std::pair<int32_t, int32_t>> Walk() {
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (set_.MoveFirst(); !set_.IsEOF(); set_.MoveNext())
      seen.emplace_back(set_.m_ID, set_.m_From);
    return seen;
  }

  SampleSet set_{&db_};
};

TEST_F(DaoNarrowReadsTest, AWalkGivesTheRowsInSetOrderAndLeavesTheOtherMembersAlone) {
  // Deleted through the set, and behind the layer's back.
  set_.SetBookmark(6);
  set_.Delete();
  db_.Execute("DELETE FROM \"Sample Data\" WHERE ID = 4");
  set_.m_Description = "left alone";
  set_.SetReadColumns({"[ID]", "From"});
  EXPECT_THAT(Walk(),
              ElementsAre(std::pair(2, 20), std::pair(1, 10), std::pair(5, 50), std::pair(3, 30)));
  EXPECT_EQ(set_.m_Description, "left alone");
  // Whole reads again: the current record is read whole at once.
  set_.SetBookmark(5);
  EXPECT_EQ(set_.m_Description, "left alone");
  set_.SetReadColumns({});
  EXPECT_EQ(set_.m_Description, "row 5");
  EXPECT_EQ(set_.GetRecordCount(), 4);
}

TEST_F(DaoNarrowReadsTest, EveryMoveReadsTheTableAsItStandsThen) {
  set_.SetReadColumns({"ID", "From"});
  set_.MoveFirst();  // key 2
  // A row further on changes, and so does the current one.
  db_.Execute("UPDATE \"Sample Data\" SET \"From\" = 99 WHERE ID = 3");
  db_.Execute("UPDATE \"Sample Data\" SET \"From\" = 77 WHERE ID = 2");
  set_.SetBookmark(2);
  EXPECT_EQ(set_.m_From, 77);
  std::vector<int32_t> froms;
  for (; !set_.IsEOF(); set_.MoveNext()) froms.push_back(set_.m_From);
  EXPECT_THAT(froms, ElementsAre(77, 40, 10, 60, 50, 99));
}

TEST_F(DaoNarrowReadsTest, AnEditWritesOnlyTheColumnsThatChanged) {
  set_.SetReadColumns({"ID", "From"});
  for (set_.MoveFirst(); !set_.IsEOF(); set_.MoveNext()) {
    set_.Edit();
    set_.m_From += 1;
    set_.Update();
  }
  set_.SetReadColumns({});
  EXPECT_EQ(Scalar("SELECT group_concat(\"From\" || ':' || Row || ':' || Description, ' ') FROM "
                   "\"Sample Data\" ORDER BY ID"),
            "11:3:row 1 21:1:row 2 31:6:row 3 41:2:row 4 51:5:row 5 61:4:row 6");
}

// A column read as NULL is known as NULL, and an edit that leaves it alone leaves it NULL; a
// column not read stands for nothing, so that no NULL of another row is written.
TEST_F(DaoNarrowReadsTest, NullsOfTheReadColumnsAreKeptAndNoOthersWritten) {
  db_.Execute("UPDATE \"Sample Data\" SET \"Parallel Factor\" = NULL WHERE ID IN (2, 4)");
  db_.Execute("UPDATE \"Sample Data\" SET Description = NULL WHERE ID = 2");
  set_.SetBookmark(2);  // read whole: its Description is NULL
  EXPECT_TRUE(set_.IsFieldNull(&set_.m_Description));
  set_.SetReadColumns({"ID", "From", "Parallel Factor"});
  std::vector<int32_t> nullFactors;
  for (set_.MoveFirst(); !set_.IsEOF(); set_.MoveNext()) {
    if (set_.IsFieldNull(&set_.m_ParallelFactor)) nullFactors.push_back(set_.m_ID);
    EXPECT_FALSE(set_.IsFieldNull(&set_.m_Description)) << set_.m_ID;
    set_.Edit();
    set_.m_From += 1;
    set_.Update();
  }
  set_.SetReadColumns({});
  EXPECT_THAT(nullFactors, ElementsAre(2, 4));
  EXPECT_EQ(Scalar("SELECT group_concat(ID || ':' || quote(\"Parallel Factor\") || ':' || "
                   "quote(Description), ' ') FROM \"Sample Data\" ORDER BY ID"),
            "1:1.0:'row 1' 2:NULL:NULL 3:1.0:'row 3' 4:NULL:'row 4' 5:1.0:'row 5' 6:1.0:'row 6'");
}

TEST_F(DaoNarrowReadsTest, AColumnThatIsNotBoundIsRefused) {
  try {
    set_.SetReadColumns({"ID", "Nowhere"});
    FAIL() << "an unbound column must be refused";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kItemNotFound);
  }
  // Still reading whole rows.
  set_.SetBookmark(1);
  EXPECT_EQ(set_.m_Description, "row 1");
}

TEST_F(DaoNarrowReadsTest, ARequeryKeepsTheNarrowReadAndSeesANewColumn) {
  set_.SetReadColumns({"ID", "From"});
  CDaoTableDef def(&db_);
  def.Open(kSampleTable);
  def.CreateField(MakeFieldInfo("Extra", dbLong, true, "5"));
  set_.m_strFilter = "[Extra] = 5 AND [From] > 30";
  set_.Requery();
  EXPECT_THAT(Walk(), ElementsAre(std::pair(4, 40), std::pair(6, 60), std::pair(5, 50)));
}

}  // namespace
}  // namespace galv::test
