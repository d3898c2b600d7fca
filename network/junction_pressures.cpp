#include "network/junction_pressures.h"

#include <cmath>
#include <functional>
#include <queue>
#include <vector>

#include "network/solver_constants.h"
#include "network/branch_ends_key.h"

namespace galv {

namespace {

// Fan and booster pressures are kept in thousands of branch-pressure units.
constexpr double kFanPressureScale = 1000.0;

std::int64_t Thousandths(double value) { return std::llround(value * 1000.0); }

bool IsOutOfRangeMark(const CBranch& branch) {
  if (branch.m_dPressureDrop == -SOLVER_PRESSURE_LIMIT) return true;
  return branch.m_nBooster != 0 &&
         branch.m_dRegulatorOrBooster == SOLVER_PRESSURE_LIMIT / kFanPressureScale;
}

}  // namespace

std::unordered_map<std::int32_t, double> WalkJunctionPressures(
    const std::vector<PressureBranch>& branches, std::int32_t reference) {
  std::unordered_map<std::int32_t, std::vector<int>> branchesAt;
  for (int b = 0; b < static_cast<int>(branches.size()); ++b) {
    branchesAt[branches[b].from].push_back(b);
    if (branches[b].to != branches[b].from) branchesAt[branches[b].to].push_back(b);
  }
  std::unordered_map<std::int32_t, std::int64_t> known;
  known.reserve(branchesAt.size() + 1);
  known.emplace(reference, 0);

  // The branches still to visit in this pass (each after the one that made its end known) and
  // in the next one (those before it); each at most once in either. This pass takes its
  // branches smallest first, and every branch added to it lies after the one being visited.
  const std::size_t count = branches.size();
  std::priority_queue<int, std::vector<int>, std::greater<int>> thisPass;
  std::vector<char> inThisPass(count, 0);
  std::vector<int> nextPass;
  std::vector<char> inNextPass(count, 0);
  const auto schedule = [&](std::int32_t junction, int visited) {
    const auto found = branchesAt.find(junction);
    if (found == branchesAt.end()) return;
    for (int b : found->second) {
      if (b > visited) {
        if (inThisPass[b] == 0) {
          inThisPass[b] = 1;
          thisPass.push(b);
        }
      } else if (inNextPass[b] == 0) {
        inNextPass[b] = 1;
        nextPass.push_back(b);
      }
    }
  };
  schedule(reference, -1);
  while (!thisPass.empty()) {
    while (!thisPass.empty()) {
      const int b = thisPass.top();
      thisPass.pop();
      inThisPass[b] = 0;
      const PressureBranch& branch = branches[b];
      const auto from = known.find(branch.from);
      const auto to = known.find(branch.to);
      if ((from == known.end()) == (to == known.end())) continue;  // both or neither known
      const std::int64_t net = Thousandths(branch.drop) - Thousandths(branch.gain);
      std::int32_t reached;
      if (from != known.end()) {
        reached = branch.to;
        known.emplace(reached, from->second - net);
      } else {
        reached = branch.from;
        known.emplace(reached, to->second + net);
      }
      schedule(reached, b);
    }
    for (int b : nextPass) {
      inNextPass[b] = 0;
      inThisPass[b] = 1;
      thisPass.push(b);
    }
    nextPass.clear();
  }

  std::unordered_map<std::int32_t, double> pressures;
  pressures.reserve(known.size());
  for (const auto& [junction, thousandths] : known)
    pressures.emplace(junction, static_cast<double>(thousandths) / 1000.0);
  return pressures;
}

std::vector<PressureBranch> PressureBranchesOfRun(const std::vector<CBranch>& branches,
                                                  const std::vector<CFan>& fans) {
  // The fans' pressures on the branches the solver placed them on.
  std::unordered_map<std::uint64_t, std::size_t> firstWithEnds;
  firstWithEnds.reserve(branches.size());
  for (std::size_t b = 0; b < branches.size(); ++b)
    firstWithEnds.emplace(EndsKey(branches[b].m_nFrom, branches[b].m_nTo), b);
  std::unordered_map<std::size_t, double> fanPressure;
  for (const CFan& fan : fans) {
    if (fan.m_nFrom == 0 || fan.m_nTo == 0) continue;
    const auto found = firstWithEnds.find(EndsKey(fan.m_nFrom, fan.m_nTo));
    if (found != firstWithEnds.end()) fanPressure[found->second] += fan.m_dResultPressure;
  }

  std::vector<PressureBranch> walk;
  walk.reserve(branches.size());
  for (std::size_t b = 0; b < branches.size(); ++b) {
    const CBranch& branch = branches[b];
    if (branch.m_nBranchID == -1 || branch.m_nFrom <= 0 || branch.m_nTo <= 0) continue;
    if (IsOutOfRangeMark(branch)) continue;
    PressureBranch& step = walk.emplace_back();
    step.from = branch.m_nFrom;
    step.to = branch.m_nTo;
    step.drop = branch.m_dPressureDrop;
    const auto fan = fanPressure.find(b);
    if (fan != fanPressure.end())
      step.gain = fan->second * kFanPressureScale;
    else if (branch.m_nBooster != 0)
      step.gain = branch.m_dRegulatorOrBooster * kFanPressureScale;
  }
  return walk;
}

}  // namespace galv
