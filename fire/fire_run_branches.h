#pragma once
// The branches a fire run's kept results belong to, airway by airway. The run's deck numbers its
// airways by the model's branches in [Row] order, leaving out a branch without both junctions,
// then adds the airways that join the mine to the atmosphere: an airway's number is not the
// running number of its branch among all the branches, and some branches have no airway. Each
// airway is tied to its own branch here; a branch with no airway of the run (one the run left
// out, one added since) takes no results. Once a branch the run had is gone, split, given other
// ends or another key, the results belong to no branch, until another run replaces them.
//
// A run of this session names its branches by their keys. The common data read back from the
// model (a model opened again) names none: each airway's ends stand for its branch, and the
// branches whose ends they are when first compared become the run's.
//
// Tests: tests/fire/fire_run_branches_test.cpp.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "fire/fire_result_containers.h"
#include "modeldb/branch_row_ends.h"
#include "network/branch_record.h"

namespace galv {

class FireRunBranches {
 public:
  // The airways of a run in the deck's order: the model's branches (their keys), then the airways
  // to the atmosphere (BranchID -1). Airways without a key leave the ends to decide.
  void TakeRun(const std::vector<CBranch>& airways);
  // Common data read back from the model: the ends decide.
  void TakeStored() { run_.reset(); }

  // Ties the results to the branches as they stand in [Row] order; whether they belong to them.
  // Without common data there is nothing to tell them by: the results are taken as the airways
  // number them (nothing is tied).
  bool Fit(const std::vector<BranchRowEnds>& branches, const SorvaCommonMap& common);
  // The airway of a branch as the last Fit tied it: 0 for a branch with no airway of the run, and
  // for every branch while the results belong to none.
  int AirwayOf(std::int32_t branch) const;
  // Changes whenever a Fit ties any branch to another airway than the Fit before, or to none.
  std::uint64_t Tie() const { return tie_; }

 private:
  struct RunAirway {
    int airway = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
  };
  // The run's branches by key with their airways; none while the ends decide.
  using RunByKey = std::unordered_map<std::int32_t, RunAirway>;
  bool TieByKeys(const std::vector<BranchRowEnds>& branches,
                 std::unordered_map<std::int32_t, int>& tied) const;
  static bool TieByEnds(const std::vector<BranchRowEnds>& branches, const SorvaCommonMap& common,
                        RunByKey& found);

  std::optional<RunByKey> run_;
  // Each branch's airway as the last Fit tied them.
  std::unordered_map<std::int32_t, int> airways_;
  std::uint64_t tie_ = 1;
};

}  // namespace galv
