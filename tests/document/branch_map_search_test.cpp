/*
 * Checks the lookups between a branch's ID and its sequence, both of which scan the records' own
 * fields and ignore the map's keys. A miss answers 0, while a sequence of -1 is returned as found.
 */
#include "document/branch_map_search.h"

#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace galv {
namespace {

CBranch Branch(int id, int sequence) {
  CBranch branch;
  branch.m_nBranchID = id;
  branch.m_nSequence = sequence;
  return branch;
}

TEST(BranchMapSearch, FindsSequenceByIdAndIdBySequence) {
  std::map<int, CBranch> map{{1, Branch(40, 2)}, {2, Branch(41, -1)}, {3, Branch(40, 9)}};
  EXPECT_EQ(FindInMapByKey(40, map), 2);   // the first record in the map's order
  EXPECT_EQ(FindInMapByKey(41, map), -1);  // never loaded in row order
  EXPECT_EQ(FindInMapByKey(42, map), 0);
  EXPECT_EQ(FindInMapByValue(9, map), 40);
  EXPECT_EQ(FindInMapByValue(5, map), 0);
  EXPECT_EQ(FindInMapByKey(40, std::map<int, CBranch>{}), 0);
}

// Key 7 differs from both ID 12 and sequence 3, so neither search can pass by answering the key.
TEST(BranchMapSearch, WorksOnMapsOfOwnedRecords) {
  std::map<int, std::unique_ptr<CBranch>> map;
  map[7] = std::make_unique<CBranch>(Branch(12, 3));
  EXPECT_EQ(FindInMapByKey(12, map), 3);
  EXPECT_EQ(FindInMapByValue(3, map), 12);
}

}  // namespace
}  // namespace galv
