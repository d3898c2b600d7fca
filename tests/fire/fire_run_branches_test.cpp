// The branches a fire run's kept results belong to: a run of this session by the keys of its
// branches, common data read back from the model by the ends of its airways; none while the
// branches in [Row] order are others, again when they are the run's.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "fire/fire_run_branches.h"

namespace galv::test {
namespace {

// The airways of a run: the branches given, then one to the atmosphere (junction 99).
std::vector<CBranch> RunAirways(std::initializer_list<BranchRowEnds> branches) {
  std::vector<CBranch> airways;
  for (const BranchRowEnds& branch : branches) {
    CBranch& airway = airways.emplace_back();
    airway.m_nBranchID = branch.id;
    airway.m_nFrom = branch.from;
    airway.m_nTo = branch.to;
  }
  CBranch& atmosphere = airways.emplace_back();
  atmosphere.m_nFrom = 1;
  atmosphere.m_nTo = 99;
  return airways;
}

// The common data of those airways, numbered 1..n in their order.
SorvaCommonMap CommonData(const std::vector<CBranch>& airways) {
  SorvaCommonMap common;
  std::uint16_t number = 0;
  for (const CBranch& airway : airways) {
    auto data = std::make_unique<CSorvantaData>();
    data->m_nAirwayID = ++number;
    data->m_nFrom = airway.m_nFrom;
    data->m_nTo = airway.m_nTo;
    common[number] = std::move(data);
  }
  return common;
}

const std::vector<BranchRowEnds> kRun = {{11, 1, 2}, {12, 2, 3}, {13, 3, 4}};

// The orders of the branches that are not the run's; some have the ends of its first airways.
struct OtherOrder {
  const char* what;
  std::vector<BranchRowEnds> branches;
  bool runsEnds;
};
const OtherOrder kOtherOrders[] = {
    {"a branch added", {{11, 1, 2}, {12, 2, 3}, {13, 3, 4}, {14, 4, 1}}, false},
    {"a branch added before the last", {{11, 1, 2}, {12, 2, 3}, {14, 3, 5}, {13, 3, 4}}, false},
    {"the last branch deleted", {{11, 1, 2}, {12, 2, 3}}, true},
    {"a branch deleted", {{11, 1, 2}, {13, 3, 4}}, false},
    {"two branches moved", {{12, 2, 3}, {11, 1, 2}, {13, 3, 4}}, false},
    {"a branch deleted and made again under a new key", {{11, 1, 2}, {15, 2, 3}, {13, 3, 4}}, true},
    {"no branch", {}, false},
};

TEST(FireRunBranchesTest, ARunsResultsBelongToItsBranchesInTheirOrderOnly) {
  const std::vector<CBranch> airways = RunAirways({kRun[0], kRun[1], kRun[2]});
  const SorvaCommonMap common = CommonData(airways);
  FireRunBranches run;
  run.TakeRun(airways);
  EXPECT_TRUE(run.Fit(kRun, common));
  for (const OtherOrder& other : kOtherOrders) {
    SCOPED_TRACE(other.what);
    EXPECT_FALSE(run.Fit(other.branches, common));
    // The run's branches in the run's order again.
    EXPECT_TRUE(run.Fit(kRun, common));
  }
  // A branch whose ends changed is still the run's branch: its results stay.
  EXPECT_TRUE(run.Fit({{11, 1, 2}, {12, 2, 7}, {13, 3, 4}}, common));
}

TEST(FireRunBranchesTest, CommonDataReadBackBelongsToTheBranchesWithItsAirwaysEnds) {
  const SorvaCommonMap common = CommonData(RunAirways({kRun[0], kRun[1], kRun[2]}));
  for (const OtherOrder& other : kOtherOrders) {
    SCOPED_TRACE(other.what);
    FireRunBranches stored;
    stored.TakeStored();
    // Branches with the ends of the run's airways are taken for the run's: nothing else tells.
    EXPECT_EQ(stored.Fit(other.branches, common), other.runsEnds);
    if (other.runsEnds) continue;
    // Then the run's branches, found by their ends, become the run's, ends changed or not.
    EXPECT_TRUE(stored.Fit(kRun, common));
    EXPECT_TRUE(stored.Fit({{11, 1, 2}, {12, 2, 7}, {13, 3, 4}}, common));
    EXPECT_FALSE(stored.Fit(other.branches, common));
  }
}

TEST(FireRunBranchesTest, WithoutKeysOrCommonData) {
  // A run whose airways name no branch: the ends decide.
  std::vector<CBranch> airways = RunAirways({kRun[0], kRun[1], kRun[2]});
  for (CBranch& airway : airways) airway.m_nBranchID = -1;
  const SorvaCommonMap common = CommonData(airways);
  FireRunBranches run;
  run.TakeRun(airways);
  EXPECT_FALSE(run.Fit({{11, 1, 2}, {13, 3, 4}}, common));
  EXPECT_TRUE(run.Fit(kRun, common));
  // Without common data there is nothing to tell the results by: they stand as numbered.
  EXPECT_TRUE(run.Fit({{11, 1, 2}, {13, 3, 4}}, SorvaCommonMap()));
}

}  // namespace
}  // namespace galv::test
