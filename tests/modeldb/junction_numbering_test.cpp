// Numbers of new junctions: the search for the next free number, numbers given up by deletions,
// and the map of numbers in use staying true to the table.
#include <gtest/gtest.h>

#include "modeldb/junction_numbering.h"
#include "tests/modeldb/junction_fixture.h"

namespace galv::test {
namespace {

// Both ends are included: {2, 2} is the single number 2.
struct Range {
  std::int32_t first, last;
};

struct NextFreeCase {
  const char* what;
  std::vector<Range> used;
  std::vector<Range> givenUp;
  std::int32_t start;
  std::int32_t expected;
};

// The search goes up from the start, passing over used and given-up numbers alike, and wraps once
// to the numbers below the start. With 5 to 9 used, 2 to 4 given up and start 2, it passes 2 to 9
// and answers 10. With 1 to 6 and 9000 to 10000 used and start 9000, it wraps and answers 7. When
// both passes find nothing the answer is -1.
TEST(JunctionNumberingTest, NextFreeFollowsTheUpwardSearchAndItsSingleWrap) {
  const NextFreeCase cases[] = {
      {"gap-free numbers continue after the largest", {{1, 3}}, {}, 1, 4},
      {"a given-up gap is skipped", {{1, 1}, {3, 3}}, {{2, 2}}, 1, 4},
      {"the first gap from the start", {{1, 3}, {5, 9}}, {}, 1, 4},
      {"a start below the smallest number", {{5, 9}}, {}, 2, 2},
      {"a given-up start below the smallest number searches upward", {{5, 9}}, {{2, 4}}, 2, 10},
      {"a start above the largest number", {{1, 3}}, {}, 50, 50},
      {"a given-up start above the largest counts on", {{1, 3}}, {{50, 52}}, 50, 53},
      {"start 0 counts as 1", {{1, 3}}, {}, 0, 4},
      {"start 10001 counts as 1", {{2, 3}}, {}, 10001, 1},
      {"a negative start counts as 1", {}, {}, -7, 1},
      {"the upward search past 10000 wraps to 1", {{1, 6}, {9000, 10000}}, {}, 9000, 7},
      {"no wrap above the largest number", {{1, 5}}, {{6, 10000}}, 1, -1},
      {"every number in use", {{1, 10000}}, {}, 1, -1},
      {"the wrap skips given-up numbers", {{1, 2}, {5, 10000}}, {{3, 3}}, 9999, 4},
      {"the wrap stops below the start", {{2, 10000}}, {{1, 1}}, 2, -1},
      {"an empty table answers the start", {}, {}, 9, 9},
      {"an empty table keeps given-up numbers", {}, {{1, 2}}, 1, 3},
      {"numbers above the maximum do not end the search", {{1, 3}, {12000, 12000}}, {}, 1, 4},
  };
  for (const NextFreeCase& c : cases) {
    JunctionNumbering numbering;
    // Each used number gets a bookmark of its own, as each would have a separate row in a table.
    JunctionNumbering::Bookmark row = 1;
    for (const Range& range : c.used)
      for (std::int32_t n = range.first; n <= range.last; ++n) numbering.AddUsed(n, row++);
    for (const Range& range : c.givenUp)
      for (std::int32_t n = range.first; n <= range.last; ++n) numbering.AddGivenUp(n);
    EXPECT_EQ(numbering.NextFree(c.start, MAX_JUNCTION_NUMBER), c.expected) << c.what;
  }
}

// The map holds one row for a number. After 4 is added with rows 10 and 11 it answers 10, and
// removing 4 leaves no row at all: row 11 does not move up. Finding the second row is left to the
// recordset, which the test with a duplicate in an older file covers.
TEST(JunctionNumberingTest, ADuplicateKeepsTheFirstRowAndIsReported) {
  JunctionNumbering numbering;
  numbering.AddUsed(4, 10);
  EXPECT_FALSE(numbering.HasDuplicates());
  numbering.AddUsed(4, 11);
  EXPECT_TRUE(numbering.HasDuplicates());
  EXPECT_EQ(numbering.RowOf(4), 10);
  numbering.RemoveUsed(4);
  EXPECT_FALSE(numbering.RowOf(4).has_value());
}

// ---- on the table --------------------------------------------------------------------------

TEST_F(JunctionTableTest, DeletedNumbersAreNotReusedUntilTheTableObjectIsRenewed) {
  AddRange(1, 3);
  EXPECT_EQ(set_->NextFreeNumber(1), 4);
  ASSERT_EQ(set_->DeleteJunction(2), 1);
  EXPECT_TRUE(set_->IsDeletedNumber(2));
  EXPECT_EQ(set_->NextFreeNumber(1), 4);
  // The answer 2 goes with a junction that had to be created: the row was gone, and the deletion
  // below finds one again. Being given up keeps a number from the search, not from an explicit
  // request.
  EXPECT_EQ(set_->AttachBranch(2, false), 2) << "a branch end may still name the number";
  ASSERT_EQ(set_->DeleteJunction(2), 1);

  ReopenSet();  // the document renews every recordset when it saves
  EXPECT_FALSE(set_->IsDeletedNumber(2));
  EXPECT_EQ(set_->NextFreeNumber(1), 2);
}

TEST_F(JunctionTableTest, ClearingTheDeletedNumbersMakesThemFreeAgain) {
  AddRange(1, 3);
  set_->DeleteJunction(1);
  EXPECT_EQ(set_->NextFreeNumber(1), 4);
  set_->ClearDeletedNumbers();
  EXPECT_EQ(set_->NextFreeNumber(1), 1);
}

// Setting the group lists must not reset the given-up numbers, or 2 would be offered again here
// instead of 4.
TEST_F(JunctionTableTest, GroupListsLeaveTheDeletedNumbersAlone) {
  AddRange(1, 3);
  set_->DeleteJunction(2);
  SetThreeGroups();
  EXPECT_EQ(set_->NextFreeNumber(1), 4);
}

TEST_F(JunctionTableTest, DeletingTheLastJunctionStillKeepsItsNumber) {
  Add(1);
  set_->DeleteJunction(1);
  EXPECT_EQ(set_->NextFreeNumber(1), 2);
}

// The edit leaves 1, 3, 4 and 40 in use and gives up 2, so the search from 1 answers 5. Deleting 3
// turns a used number into a given-up one, which is passed over just the same. Starts 40 and 41
// both answer 41, because 40 is in use.
TEST_F(JunctionTableTest, NumbersTrackAddsDeletesAndRenumberingsWithoutARequery) {
  AddRange(1, 4);
  ASSERT_EQ(set_->SetCellText("Junction Number", 2, "40"), 1);
  EXPECT_FALSE(set_->JunctionExists(2));
  EXPECT_TRUE(set_->JunctionExists(40));
  EXPECT_TRUE(set_->IsDeletedNumber(2)) << "the old number waits for an undo";
  EXPECT_EQ(set_->NextFreeNumber(1), 5);
  set_->DeleteJunction(3);
  EXPECT_EQ(set_->NextFreeNumber(1), 5);
  EXPECT_EQ(set_->NextFreeNumber(41), 41);
  EXPECT_EQ(set_->NextFreeNumber(40), 41);
}

// The rollback changes the table without a call on the recordset, so its map still lists 3 and
// lacks 1. Lookups have to notice this from the table, in both directions.
TEST_F(JunctionTableTest, ARolledBackAdditionIsForgotten) {
  AddRange(1, 2);
  db_.BeginTrans();
  Add(3);
  set_->DeleteJunction(1);
  EXPECT_TRUE(set_->JunctionExists(3));
  db_.Rollback();
  // The deleted junction first: its number is missing from the map, which must not be trusted.
  EXPECT_TRUE(set_->JunctionExists(1));
  EXPECT_FALSE(set_->JunctionExists(3));
  // Junctions 1 and 2 are rows again. Number 3 was added but never deleted, so it counts as free,
  // not as given up.
  EXPECT_EQ(set_->NextFreeNumber(1), 3);
  EXPECT_EQ(set_->AttachBranch(3, false), 2);
}

TEST_F(JunctionTableTest, AJunctionDeletedThroughAnotherRecordsetIsNotFound) {
  AddRange(1, 3);
  // This lookup succeeds before the other recordset deletes the row, so the later one must not
  // repeat the earlier answer.
  EXPECT_TRUE(set_->JunctionExists(2));
  CJunctionDataSet other(&db_);
  other.Open();
  ASSERT_EQ(other.DeleteJunction(2), 1);
  std::vector<std::int32_t> numbers, groups;
  ASSERT_EQ(set_->GetNumbersAndGroups(numbers, groups), 1);
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(groups.size(), 2u);
  EXPECT_FALSE(set_->JunctionExists(2));
  EXPECT_TRUE(set_->JunctionExists(3));
}

// The row is inserted with SQL because the recordset refuses a second junction 2. The count 7
// tells the two rows apart, whichever is found first. Each deletion removes one row, and the
// number is gone only after the second.
TEST_F(JunctionTableTest, AnOlderFileWithADuplicateNumberKeepsTheSecondRowFindable) {
  AddRange(1, 2);
  db_.Execute("INSERT INTO [JunctionData] ([Junction Number], [Branches Attached]) VALUES (2, 7)");
  ReopenSet();
  ASSERT_TRUE(set_->FindJunction(2));
  const std::int32_t firstCount = set_->m_nBranchesAttached;
  ASSERT_EQ(set_->DeleteJunction(2), 1);
  ASSERT_TRUE(set_->FindJunction(2));
  EXPECT_NE(set_->m_nBranchesAttached, firstCount);
  ASSERT_EQ(set_->DeleteJunction(2), 1);
  EXPECT_FALSE(set_->JunctionExists(2));
}

// Additions refuse a number in use with -1, edits with 0, and the refused dialog logs nothing.
// Equal plain and distinct counts at the end show that no path slipped a duplicate in.
TEST_F(JunctionTableTest, NoOperationCreatesADuplicateNumber) {
  AddRange(1, 3);
  EXPECT_EQ(set_->AddJunction(2, 1.0, 2.0, 3.0, -1), -1);
  EXPECT_EQ(set_->AddFromFieldList({"Junction Number", "X Coord"}, {"3", "5"}), -1);
  EXPECT_EQ(set_->SetCellText("Junction Number", 1, "3"), 0);
  FieldValueLists log;
  JunctionDialogFields dialog;
  ASSERT_EQ(set_->FillDialog(1, dialog, false), 1);
  dialog.junctionNumber = 2;
  EXPECT_EQ(set_->UpdateFromDialog(1, dialog, log), 0);
  EXPECT_TRUE(log.IsEmpty());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM [JunctionData]"), "3");
  EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT [Junction Number]) FROM [JunctionData]"), "3");
}

// The accepted numbers end at 10000 inclusive. A refused edit leaves the junction at 5, which is
// why each attempt, and the final valid one, can still address it there.
TEST_F(JunctionTableTest, RenumberingIsRefusedOutsideTheNumberRange) {
  Add(5);
  for (const char* text : {"0", "-3", "10001", "abc"})
    EXPECT_EQ(set_->SetCellText("Junction Number", 5, text), 0) << text;
  EXPECT_EQ(set_->SetCellText("Junction Number", 5, "10000"), 1);
  EXPECT_TRUE(set_->JunctionExists(10000));
}

TEST_F(JunctionTableTest, CreationTakesTheNextFreeNumberOrNothing) {
  AddRange(1, 2);
  FieldValueLists log;
  EXPECT_EQ(set_->AddJunctionLogged(1, log, 0), 3);
  EXPECT_EQ(set_->AddJunctionWithNumber(1, 0), 4);
  EXPECT_EQ(set_->AddJunctionWithNumber(0, -1), 0) << "a record of the table's defaults";
  EXPECT_EQ(set_->AddJunctionWithNumber(0, -1), -1) << "a second junction 0 is refused";

  // Every other number given up: nothing is left for a new junction.
  db_.BeginTrans();
  AddRange(5, MAX_JUNCTION_NUMBER);
  // Adding and then deleting 5 to 10000 leaves 1 to 4 in use and the rest given up, so a new
  // junction gets no number although the table is almost empty.
  for (std::int32_t n = 5; n <= MAX_JUNCTION_NUMBER; ++n) ASSERT_EQ(set_->DeleteJunction(n), 1);
  db_.CommitTrans();
  FieldValueLists none;
  EXPECT_EQ(set_->AddJunctionLogged(1, none, 0), -1);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_EQ(set_->AddJunctionWithNumber(1, 0), -1);
  // The five rows are junctions 0 to 4; the refused creations left no record behind.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM [JunctionData]"), "5");
}

}  // namespace
}  // namespace galv::test
