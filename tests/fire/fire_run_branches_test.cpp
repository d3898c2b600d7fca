// The branches a fire run's kept results belong to, airway by airway: a run of this session ties
// each airway to its branch by the branch's key, common data read back from the model by the
// airway's ends; a branch without an airway of the run takes nothing, and once a branch of the
// run is gone, split, reversed or renumbered no branch takes anything, until it is back.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "fire/fire_run_branches.h"

namespace galv::test {
namespace {

// The airways of a run as its deck numbers them: the branches given, then one to the atmosphere
// (junction 99).
std::vector<CBranch> RunAirways(const std::vector<BranchRowEnds>& branches) {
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

// Each branch's airway as the run's branches take them (empty: none takes any).
using Airways = std::map<std::int32_t, int>;
Airways TiedAirways(FireRunBranches& run, const std::vector<BranchRowEnds>& branches,
                    const SorvaCommonMap& common) {
  const bool fits = run.Fit(branches, common);
  Airways tied;
  for (const BranchRowEnds& branch : branches)
    if (const int airway = run.AirwayOf(branch.id); airway != 0) tied[branch.id] = airway;
  EXPECT_EQ(fits, !tied.empty());
  return tied;
}

// The run: a branch without its To junction (14) between the others; the deck left it out, so
// that airway 2 is the third branch in [Row] order.
const std::vector<BranchRowEnds> kBranches = {{11, 1, 2}, {14, 2, 0}, {12, 2, 3}, {13, 3, 4}};
const std::vector<BranchRowEnds> kJoined = {{11, 1, 2}, {12, 2, 3}, {13, 3, 4}};
const Airways kRunsAirways = {{11, 1}, {12, 2}, {13, 3}};

// The branches as they stand after a change, and the airways they take after a run of this
// session and after the common data was read back (each first compared then).
struct Change {
  const char* what;
  std::vector<BranchRowEnds> branches;
  Airways byKeys;
  Airways byEnds;
};
const Change kChanges[] = {
    {"none", kBranches, kRunsAirways, kRunsAirways},
    {"the branch the run left out deleted", kJoined, kRunsAirways, kRunsAirways},
    {"a branch added",
     {{11, 1, 2}, {14, 2, 0}, {12, 2, 3}, {13, 3, 4}, {15, 4, 1}},
     kRunsAirways,
     kRunsAirways},
    {"the branch left out given its To junction",
     {{11, 1, 2}, {14, 2, 5}, {12, 2, 3}, {13, 3, 4}},
     kRunsAirways,
     kRunsAirways},
    {"branches moved in the order",
     {{12, 2, 3}, {14, 2, 0}, {11, 1, 2}, {13, 3, 4}},
     kRunsAirways,
     kRunsAirways},
    {"a branch deleted", {{11, 1, 2}, {14, 2, 0}, {13, 3, 4}}, {}, {}},
    // Read back, the airways the run added to join the atmosphere are last, and all end at one
    // junction that no branch reaches: an airway without a branch before them, or among them, is
    // one whose branch has gone.
    {"the last branch deleted", {{11, 1, 2}, {14, 2, 0}, {12, 2, 3}}, {}, {}},
    {"a branch split", {{11, 1, 2}, {14, 2, 0}, {12, 2, 5}, {13, 3, 4}, {15, 5, 3}}, {}, {}},
    {"a branch reversed", {{11, 1, 2}, {14, 2, 0}, {12, 3, 2}, {13, 3, 4}}, {}, {}},
    {"a junction renumbered", {{11, 1, 2}, {14, 2, 0}, {12, 2, 7}, {13, 7, 4}}, {}, {}},
    // Read back, the branch with the airway's ends is the airway's, whatever its key.
    {"a branch deleted and made again under a new key",
     {{11, 1, 2}, {14, 2, 0}, {13, 3, 4}, {16, 2, 3}},
     {},
     {{11, 1}, {16, 2}, {13, 3}}},
    {"no branch", {}, {}, {}},
};

// Mended fault: the results belonged to the branches only while every branch in [Row] order was
// one of the run's, by its running number; a branch the run left out (a row without its To
// junction) gave every branch no results at all, and the views drew the solver's values.
TEST(FireRunBranchesTest, ARunOfTheSessionTiesEachAirwayToItsBranchByKey) {
  const SorvaCommonMap common = CommonData(RunAirways(kJoined));
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.what);
    FireRunBranches run;
    run.TakeRun(RunAirways(kJoined));
    EXPECT_EQ(TiedAirways(run, kBranches, common), kRunsAirways);
    EXPECT_EQ(TiedAirways(run, change.branches, common), change.byKeys);
    // The run's branches back as they were: their results again.
    EXPECT_EQ(TiedAirways(run, kBranches, common), kRunsAirways);
  }
}

TEST(FireRunBranchesTest, CommonDataReadBackTiesEachAirwayToTheBranchWithItsEnds) {
  const SorvaCommonMap common = CommonData(RunAirways(kJoined));
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.what);
    FireRunBranches stored;
    stored.TakeStored();
    EXPECT_EQ(TiedAirways(stored, change.branches, common), change.byEnds);
    if (change.byEnds.empty()) continue;
    // The branches found by their ends are the run's from then on: a split or a junction
    // renumbered then leaves the results to no branch.
    EXPECT_EQ(TiedAirways(stored, {{11, 1, 2}, {12, 2, 5}, {13, 3, 4}, {15, 5, 3}}, common),
              Airways());
    EXPECT_EQ(TiedAirways(stored, change.branches, common), change.byEnds);
  }
}

// A run of the first branches of a model that would give the kernel more airways than it numbers
// leaves the last ones out, joined as they are: they take nothing, the others their airways.
TEST(FireRunBranchesTest, JoinedBranchesTheRunLeftOutTakeNothing) {
  const std::vector<BranchRowEnds> run = {{11, 1, 2}, {12, 2, 3}};
  const SorvaCommonMap common = CommonData(RunAirways(run));
  FireRunBranches byKeys;
  byKeys.TakeRun(RunAirways(run));
  EXPECT_EQ(TiedAirways(byKeys, kJoined, common), (Airways{{11, 1}, {12, 2}}));
  FireRunBranches byEnds;
  byEnds.TakeStored();
  EXPECT_EQ(TiedAirways(byEnds, kJoined, common), (Airways{{11, 1}, {12, 2}}));
}

// Airways of the same ends (parallel branches) are the branches of those ends in [Row] order, as
// the deck numbered them.
TEST(FireRunBranchesTest, ParallelBranchesReadBackTakeTheirAirwaysInRowOrder) {
  const std::vector<BranchRowEnds> parallel = {{21, 1, 2}, {22, 2, 0}, {23, 1, 2}, {24, 2, 3}};
  const SorvaCommonMap common = CommonData(RunAirways({{21, 1, 2}, {23, 1, 2}, {24, 2, 3}}));
  FireRunBranches stored;
  stored.TakeStored();
  EXPECT_EQ(TiedAirways(stored, parallel, common), (Airways{{21, 1}, {23, 2}, {24, 3}}));
}

TEST(FireRunBranchesTest, WithoutKeysOrCommonData) {
  // A run whose airways name no branch: the ends decide.
  std::vector<CBranch> airways = RunAirways(kJoined);
  for (CBranch& airway : airways) airway.m_nBranchID = -1;
  const SorvaCommonMap common = CommonData(airways);
  FireRunBranches run;
  run.TakeRun(airways);
  EXPECT_EQ(TiedAirways(run, {{11, 1, 2}, {13, 3, 4}}, common), Airways());
  EXPECT_EQ(TiedAirways(run, kBranches, common), kRunsAirways);
  // Without common data there is nothing to tell the results by: they stand as numbered, and no
  // branch is tied to an airway.
  FireRunBranches none;
  none.TakeRun(RunAirways(kJoined));
  EXPECT_TRUE(none.Fit({{11, 1, 2}, {13, 3, 4}}, SorvaCommonMap()));
  EXPECT_EQ(none.AirwayOf(11), 0);
}

// The views read their branches again whenever a branch comes to take another airway's results,
// or none: the tie changes then, and only then.
TEST(FireRunBranchesTest, TheTieChangesWhenABranchTakesAnotherAirway) {
  const SorvaCommonMap common = CommonData(RunAirways(kJoined));
  FireRunBranches run;
  run.TakeRun(RunAirways(kJoined));
  run.Fit(kBranches, common);
  const std::uint64_t tied = run.Tie();
  run.Fit({{11, 1, 2}, {14, 2, 0}, {12, 2, 3}, {13, 3, 4}, {15, 4, 1}}, common);
  EXPECT_EQ(run.Tie(), tied) << "a branch added took no airway";
  run.Fit({{11, 1, 2}, {13, 3, 4}}, common);
  const std::uint64_t none = run.Tie();
  EXPECT_NE(none, tied) << "a branch deleted left the results to none";
  run.Fit(kBranches, common);
  EXPECT_NE(run.Tie(), none);
  // A run that ties the branches to other airways.
  const std::uint64_t before = run.Tie();
  const std::vector<BranchRowEnds> other = {{12, 2, 3}, {11, 1, 2}, {13, 3, 4}};
  run.TakeRun(RunAirways(other));
  run.Fit(kBranches, CommonData(RunAirways(other)));
  EXPECT_NE(run.Tie(), before);
}

}  // namespace
}  // namespace galv::test
