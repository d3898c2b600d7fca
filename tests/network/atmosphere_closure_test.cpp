#include "network/atmosphere_closure.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace galv {
namespace {

CBranch Branch(int id, int from, int to) {
  CBranch branch;
  branch.m_nBranchID = id;
  branch.m_nFrom = from;
  branch.m_nTo = to;
  branch.m_dCalculatedResistance = 1.0;
  return branch;
}

JunctionRecords Junctions(std::initializer_list<std::pair<int, bool>> numbers) {
  JunctionRecords junctions;
  for (const auto& [number, inAtmosphere] : numbers) {
    junctions[number].m_nJunctionNumber = number;
    junctions[number].m_nInAtmosphere = inAtmosphere ? 1 : 0;
  }
  return junctions;
}

// The (From, To) of the extra branches, which follow the real ones.
std::vector<std::pair<int, int>> Extras(const std::vector<CBranch>& branches, size_t real) {
  std::vector<std::pair<int, int>> extras;
  for (size_t b = real; b < branches.size(); ++b) {
    EXPECT_EQ(branches[b].m_nBranchID, -1);
    EXPECT_EQ(branches[b].m_dCalculatedResistance, 0.0);
    EXPECT_EQ(branches[b].m_nType, BRANCH_TYPE_KFACTOR);
    extras.emplace_back(branches[b].m_nFrom, branches[b].m_nTo);
  }
  return extras;
}

const auto kNeverAsked = [](std::int32_t) -> bool {
  ADD_FAILURE() << "no question expected";
  return false;
};

TEST(AtmosphereClosureTest, WithoutOpeningsEveryDeadEndJoinsTheAtmosphere) {
  // 1 - 2 - 3 with a spur 2 - 4, and a lone branch 5 - 6 open at both ends.
  std::vector<CBranch> branches = {Branch(10, 1, 2), Branch(11, 2, 3), Branch(12, 4, 2),
                                   Branch(13, 5, 6)};
  const AtmosphereClosure closure =
      CloseAtAtmosphere(branches, Junctions({{1, false}, {2, false}}), 99, kNeverAsked);
  EXPECT_FALSE(closure.cancelled);
  EXPECT_EQ(closure.extraBranches, 4);
  EXPECT_TRUE(closure.surfaceStates.empty());
  // A branch open at both ends is joined at its From end only.
  EXPECT_EQ(Extras(branches, 4),
            (std::vector<std::pair<int, int>>{{1, 99}, {3, 99}, {4, 99}, {5, 99}}));
}

TEST(AtmosphereClosureTest, OpeningsReplaceTheDeadEndsAndMarkTheSurfaceState) {
  // Junction 1 and 3 open to the atmosphere; 4 is a dead end, which is not joined then.
  std::vector<CBranch> branches = {Branch(10, 1, 2), Branch(11, 2, 3), Branch(12, 2, 4)};
  branches[1].m_bySurfaceState = SURFACE_STATE_TO_OPEN;  // already marked
  const AtmosphereClosure closure = CloseAtAtmosphere(
      branches, Junctions({{1, true}, {2, false}, {3, true}, {4, false}}), 7, kNeverAsked);
  EXPECT_FALSE(closure.cancelled);
  EXPECT_EQ(Extras(branches, 3), (std::vector<std::pair<int, int>>{{1, 7}, {3, 7}}));
  EXPECT_EQ(branches[0].m_bySurfaceState, SURFACE_STATE_FROM_OPEN);
  EXPECT_EQ(branches[1].m_bySurfaceState, SURFACE_STATE_TO_OPEN);
  // Only the state that changed is to be written.
  ASSERT_EQ(closure.surfaceStates.size(), 1u);
  EXPECT_EQ(closure.surfaceStates[0].branch, 0u);
  EXPECT_EQ(closure.surfaceStates[0].state, SURFACE_STATE_FROM_OPEN);
}

TEST(AtmosphereClosureTest, ASharedOpeningIsAskedForAtEachBranchEnd) {
  std::vector<CBranch> branches = {Branch(10, 1, 2), Branch(11, 3, 1), Branch(12, 2, 3)};
  std::vector<std::int32_t> asked;
  const AtmosphereClosure closure =
      CloseAtAtmosphere(branches, Junctions({{1, true}}), 4, [&](std::int32_t junction) {
        asked.push_back(junction);
        return true;
      });
  EXPECT_FALSE(closure.cancelled);
  EXPECT_EQ(asked, (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(Extras(branches, 3), (std::vector<std::pair<int, int>>{{1, 4}, {1, 4}}));
  EXPECT_EQ(branches[0].m_bySurfaceState, SURFACE_STATE_FROM_OPEN);
  EXPECT_EQ(branches[1].m_bySurfaceState, SURFACE_STATE_TO_OPEN);
  EXPECT_EQ(closure.surfaceStates.size(), 2u);
}

// Used to: a refusal left no surface state to write. The end marked open before it (branch 10
// at junction 5) keeps its mark, to be written as the run stops.
TEST(AtmosphereClosureTest, ARefusalCancelsAtOnce) {
  std::vector<CBranch> branches = {Branch(10, 5, 6), Branch(11, 1, 2), Branch(12, 3, 1),
                                   Branch(13, 2, 3)};
  int questions = 0;
  const AtmosphereClosure closure =
      CloseAtAtmosphere(branches, Junctions({{1, true}, {5, true}}), 9, [&](std::int32_t) {
        ++questions;
        return false;
      });
  EXPECT_TRUE(closure.cancelled);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(closure.extraBranches, 0);
  ASSERT_EQ(closure.surfaceStates.size(), 1u);
  EXPECT_EQ(closure.surfaceStates[0].branch, 0u);
  EXPECT_EQ(closure.surfaceStates[0].state, SURFACE_STATE_FROM_OPEN);
  // The branch joined before the refusal (10, open at 5) is not left in the list.
  EXPECT_EQ(branches.size(), 4u);
}

TEST(AtmosphereClosureTest, TheAtmosphereTakesANumberNoJunctionAndNoBranchEndUses) {
  const JunctionRecords junctions = Junctions({{1, false}, {2, false}, {4, false}});
  // Junction 3 has no row but a branch ends there.
  const std::vector<CBranch> branches = {Branch(10, 1, 2), Branch(11, 2, 3), Branch(12, 3, 5)};
  EXPECT_EQ(AtmosphereJunctionNumber(junctions, branches, 1), 6);
  EXPECT_EQ(AtmosphereJunctionNumber(junctions, branches, 8), 8);
  EXPECT_EQ(AtmosphereJunctionNumber(junctions, {}, 0), 3);
}

TEST(AtmosphereClosureTest, EndsAreCountedFromTheBranches) {
  const auto counts = CountBranchEnds({Branch(1, 1, 2), Branch(2, 2, 2), Branch(3, 2, 3)});
  EXPECT_EQ(counts.at(1), 1);
  EXPECT_EQ(counts.at(2), 4);  // a loop branch counts at both its ends
  EXPECT_EQ(counts.at(3), 1);
}

}  // namespace
}  // namespace galv
