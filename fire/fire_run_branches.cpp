#include "fire/fire_run_branches.h"

#include <deque>
#include <unordered_set>

#include "network/branch_ends_key.h"

namespace galv {

void FireRunBranches::TakeRun(const std::vector<CBranch>& airways) {
  RunByKey run;
  int airway = 0;
  for (const CBranch& branch : airways) {
    ++airway;
    if (branch.m_nBranchID > 0) run[branch.m_nBranchID] = {airway, branch.m_nFrom, branch.m_nTo};
  }
  if (run.empty())
    run_.reset();
  else
    run_ = std::move(run);
}

bool FireRunBranches::TieByKeys(const std::vector<BranchRowEnds>& branches,
                                std::unordered_map<std::int32_t, int>& tied) const {
  for (const BranchRowEnds& branch : branches) {
    const auto found = run_->find(branch.id);
    if (found == run_->end()) continue;
    // Split, reversed or moved to other junctions: no longer the run's airway.
    if (found->second.from != branch.from || found->second.to != branch.to) return false;
    tied.emplace(branch.id, found->second.airway);
  }
  // Every branch of the run is there.
  return tied.size() == run_->size();
}

bool FireRunBranches::TieByEnds(const std::vector<BranchRowEnds>& branches,
                                const SorvaCommonMap& common, RunByKey& found) {
  // The branches with each pair of ends, in [Row] order: the deck numbered them in that order.
  std::unordered_map<std::uint64_t, std::deque<std::int32_t>> byEnds;
  std::unordered_set<std::int32_t> junctions;
  byEnds.reserve(branches.size());
  for (const BranchRowEnds& branch : branches) {
    byEnds[EndsKey(branch.from, branch.to)].push_back(branch.id);
    junctions.insert(branch.from);
    junctions.insert(branch.to);
  }
  // The airways of the branches come first, then those the run added to join the mine to the
  // atmosphere, each to the one atmosphere junction, which no branch reaches. An airway without
  // a branch among those is one whose branch has gone, or has other ends now.
  std::optional<std::int32_t> atmosphere;
  for (const auto& [number, airway] : common) {
    if (!airway) continue;
    const auto ends = byEnds.find(EndsKey(airway->m_nFrom, airway->m_nTo));
    if (ends != byEnds.end() && !ends->second.empty()) {
      if (atmosphere) return false;
      found[ends->second.front()] = {number, airway->m_nFrom, airway->m_nTo};
      ends->second.pop_front();
    } else if (atmosphere.value_or(airway->m_nTo) != airway->m_nTo ||
               junctions.count(airway->m_nTo) != 0) {
      return false;
    } else {
      atmosphere = airway->m_nTo;
    }
  }
  return !found.empty();
}

bool FireRunBranches::Fit(const std::vector<BranchRowEnds>& branches,
                          const SorvaCommonMap& common) {
  std::unordered_map<std::int32_t, int> tied;
  bool fits = true;
  if (!common.empty()) {
    if (!run_) {
      RunByKey found;
      if (TieByEnds(branches, common, found)) run_ = std::move(found);
    }
    fits = run_ && TieByKeys(branches, tied);
    if (!fits) tied.clear();
  }
  if (tied != airways_) ++tie_;
  airways_ = std::move(tied);
  return fits;
}

int FireRunBranches::AirwayOf(std::int32_t branch) const {
  const auto found = airways_.find(branch);
  return found == airways_.end() ? 0 : found->second;
}

}  // namespace galv
