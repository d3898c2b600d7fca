// Finding branches by their junctions and rows.
#include <gtest/gtest.h>

#include "tests/modeldb/branch_test_support.h"

namespace galv::test {
namespace {

using BranchFindersTest = BranchTableTest;

// FindBranchByJunctions compares From and To as stored. FindBranchBetween tries both directions
// and tells them apart in its result: 1 for the stored direction, 2 for the reverse, 0 for no
// branch.
TEST_F(BranchFindersTest, ByJunctionsFindsOnlyTheStoredDirection) {
  const std::int32_t ab = Add(1, 2, 1);
  EXPECT_EQ(set_.FindBranchByJunctions(1, 2), ab);
  EXPECT_EQ(set_.FindBranchByJunctions(2, 1), -1);

  std::int32_t id = -1;
  EXPECT_EQ(set_.FindBranchBetween(1, 2, &id), 1);
  EXPECT_EQ(id, ab);
  id = -1;
  EXPECT_EQ(set_.FindBranchBetween(2, 1, &id), 2);
  EXPECT_EQ(id, ab);
  // The 77 shows that a failed search with two junctions overwrites the id with -1, rather than
  // leaving the caller's value.
  id = 77;
  EXPECT_EQ(set_.FindBranchBetween(1, 3, &id), 0);
  EXPECT_EQ(id, -1);
}

// The branch with row 2 is added first, so insertion order and row order disagree and the answer
// shows which one counts.
TEST_F(BranchFindersTest, ByJunctionsAnswersTheFirstOfParallelBranchesInRowOrder) {
  const std::int32_t later = Add(4, 5, 2);
  const std::int32_t earlier = Add(4, 5, 1);
  set_.Requery();
  EXPECT_EQ(set_.FindBranchByJunctions(4, 5), earlier);
  EXPECT_NE(later, earlier);
}

// With -1 as the second junction the id is input and output: the search starts after the branch
// passed in and stores the next one found. Here it comes round to the only branch, which still
// counts as found.
TEST_F(BranchFindersTest, AJunctionWithOneBranchFindsThatBranchAgain) {
  const std::int32_t only = Add(7, 8, 1);
  std::int32_t id = only;
  EXPECT_EQ(set_.FindBranchBetween(7, -1, &id), 1);
  EXPECT_EQ(id, only);
}

// A branch belongs to the junction by either end: two of these end at junction 1 and one starts
// there. Each call continues from the id the previous call stored, so the three calls go through
// rows 3 and 4 and back to 1, passing over row 2.
TEST_F(BranchFindersTest, TheBranchesAtAJunctionAreVisitedInRowOrderAndWrap) {
  const std::int32_t third = Add(9, 1, 3);
  const std::int32_t first = Add(1, 2, 1);
  Add(2, 3, 2);  // not at junction 1
  const std::int32_t second = Add(4, 1, 4);
  // Rows: first (1), -, third (3), second (4).
  std::int32_t id = first;
  ASSERT_EQ(set_.FindBranchBetween(1, -1, &id), 1);
  EXPECT_EQ(id, third);
  ASSERT_EQ(set_.FindBranchBetween(1, -1, &id), 1);
  EXPECT_EQ(id, second);
  ASSERT_EQ(set_.FindBranchBetween(1, -1, &id), 1);
  EXPECT_EQ(id, first);
}

// Junction 6 has the branch in row 1 by its From and the one in row 2 by its To. Key 999 belongs
// to no branch, so the search has no place to continue from, yet it must still answer a branch.
TEST_F(BranchFindersTest, TheSearchAtAJunctionStartsFromTheFirstRowForAnUnknownBranch) {
  const std::int32_t second = Add(5, 6, 2);
  const std::int32_t first = Add(6, 7, 1);
  EXPECT_EQ(set_.FindNextBranchAtJunction(6, 999), second);    // after the first record
  EXPECT_EQ(set_.FindNextBranchAtJunction(6, second), first);  // wrapped
  EXPECT_EQ(set_.FindNextBranchAtJunction(42, first), -1);

  // In this form a failed search leaves the id alone, whereas the form with two junctions sets it
  // to -1. Callers must go by the result, not by the id.
  std::int32_t id = first;
  EXPECT_EQ(set_.FindBranchBetween(42, -1, &id), 0);
  EXPECT_EQ(id, first);  // unchanged
}

// The search wraps round, so it must also end when there is no record to return to.
TEST_F(BranchFindersTest, TheSearchAtAJunctionOnAnEmptyTableFindsNothing) {
  EXPECT_EQ(set_.FindNextBranchAtJunction(1, 1), -1);
}

// FindBranchByRow answers the key, or -1 for a row no branch has; FindBranch takes a key and only
// says whether it exists.
TEST_F(BranchFindersTest, ByRowAndByKey) {
  const std::int32_t a = Add(1, 2, 5);
  const std::int32_t b = Add(2, 3, 6);
  EXPECT_EQ(set_.FindBranchByRow(6), b);
  EXPECT_EQ(set_.FindBranchByRow(7), -1);
  EXPECT_TRUE(set_.FindBranch(a));
  EXPECT_FALSE(set_.FindBranch(b + 100));
}

// DeleteBranch answers the number of branches removed, hence 0 the second time, and reports the
// ends if asked. FindBranch must look at the table and not at the bound key, which keeps its value
// after the deletion.
TEST_F(BranchFindersTest, ADeletedBranchIsNotFound) {
  const std::int32_t a = Add(1, 2, 1);
  std::int32_t from = 0, to = 0;
  ASSERT_EQ(set_.DeleteBranch(a, &from, &to), 1);
  EXPECT_EQ(from, 1);
  EXPECT_EQ(to, 2);
  EXPECT_FALSE(set_.FindBranch(a));  // the bound key still holds it
  EXPECT_EQ(set_.FindBranchByJunctions(1, 2), -1);
  EXPECT_EQ(set_.DeleteBranch(a), 0);
}

// The result comes back through the id alone. The bound members still belong to the branch added
// last, so code that needs the found branch's columns must first make it current.
TEST_F(BranchFindersTest, FindBranchBetweenLeavesTheLastChangedBranchCurrent) {
  Add(1, 2, 1);
  const std::int32_t changed = Add(3, 4, 2);
  std::int32_t id = -1;
  ASSERT_EQ(set_.FindBranchBetween(1, 2, &id), 1);
  EXPECT_EQ(set_.m_nBranchID, changed);
}

}  // namespace
}  // namespace galv::test
