#include "fire/fire_run_branches.h"

#include <limits>

namespace galv {

void FireRunBranches::TakeRun(const std::vector<CBranch>& airways) {
  std::vector<std::int32_t> keys;
  keys.reserve(airways.size());
  for (const CBranch& airway : airways)
    if (airway.m_nBranchID > 0) keys.push_back(airway.m_nBranchID);
  if (keys.empty())
    keys_.reset();
  else
    keys_ = std::move(keys);
}

bool FireRunBranches::Fit(const std::vector<BranchRowEnds>& branches,
                          const SorvaCommonMap& common) {
  if (common.empty()) return true;
  if (keys_) {
    if (keys_->size() != branches.size()) return false;
    for (std::size_t i = 0; i < branches.size(); ++i)
      if ((*keys_)[i] != branches[i].id) return false;
    return true;
  }
  // Each branch has the ends of the airway of its number.
  if (branches.empty() || branches.size() > std::numeric_limits<std::uint16_t>::max()) return false;
  for (std::size_t i = 0; i < branches.size(); ++i) {
    const auto airway = common.find(static_cast<std::uint16_t>(i + 1));
    if (airway == common.end() || !airway->second || airway->second->m_nFrom != branches[i].from ||
        airway->second->m_nTo != branches[i].to)
      return false;
  }
  std::vector<std::int32_t> keys;
  keys.reserve(branches.size());
  for (const BranchRowEnds& branch : branches) keys.push_back(branch.id);
  keys_ = std::move(keys);
  return true;
}

}  // namespace galv
