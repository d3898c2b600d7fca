#pragma once
// The branches a fire run's kept results belong to. The run's deck numbers its airways by the
// model's branches in [Row] order, and the views find a branch's results under its running number
// in that order now (its Sequence): the results are a branch's own only while the branches and
// their order are those of the run. Another order (a branch added, deleted or moved, an undo that
// does so) gives the numbers to other branches, and then no branch takes the results, until the
// order is the run's again or another run replaces them.
//
// A run of this session names its branches by their keys. The common data read back from the
// model (a model opened again) names none: each airway's ends stand for its branch, and the
// branches whose ends they are when first compared become the run's.
//
// Tests: tests/fire/fire_run_branches_test.cpp.
#include <cstdint>
#include <optional>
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
  void TakeStored() { keys_.reset(); }

  // Whether the results belong to the branches as they stand in [Row] order. Without common
  // data there is nothing to tell them by: the results are taken as the airways number them.
  bool Fit(const std::vector<BranchRowEnds>& branches, const SorvaCommonMap& common);

 private:
  // The run's branches in airway order; none while the ends decide.
  std::optional<std::vector<std::int32_t>> keys_;
};

}  // namespace galv
