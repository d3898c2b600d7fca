#include "network/junction_pressures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <vector>

#include "network/solver_constants.h"

namespace galv {

namespace {

// Tenths of the branch-pressure unit in one branch-pressure unit, and in one fan-pressure unit
// (a thousand branch-pressure units).
constexpr double kDropTenths = 10.0;
constexpr double kFanTenths = 10000.0;
// Fan and booster pressures are kept in thousands of branch-pressure units.
constexpr double kFanPressureScale = 1000.0;

bool IsOutOfRangeMark(const CBranch& branch) {
  if (branch.m_dPressureDrop == -SOLVER_PRESSURE_LIMIT) return true;
  return branch.m_nBooster != 0 &&
         branch.m_dRegulatorOrBooster == SOLVER_PRESSURE_LIMIT / kFanPressureScale;
}

// The junction numbers of a walk at dense positions 0..n-1, so that the walk keeps its state in
// arrays: numbers in a span not much wider than their count (as a model numbers them) by a table
// indexed by number, any others through a hash map.
class JunctionPositions {
 public:
  JunctionPositions(const std::vector<PressureBranch>& branches, std::int32_t reference) {
    std::int64_t least = reference, most = reference;
    for (const PressureBranch& branch : branches) {
      least = std::min<std::int64_t>({least, branch.from, branch.to});
      most = std::max<std::int64_t>({most, branch.from, branch.to});
    }
    const std::int64_t span = most - least + 1;
    const auto ends = static_cast<std::int64_t>(2 * branches.size() + 1);
    if (span <= 4 * ends + 1024) {
      base_ = least;
      table_.assign(static_cast<std::size_t>(span), -1);
    } else {
      map_.reserve(static_cast<std::size_t>(ends));
    }
    numbers_.reserve(static_cast<std::size_t>(ends));
  }

  // The number's position, given it when it has none yet.
  int Add(std::int32_t number) {
    int& slot = table_.empty() ? map_.try_emplace(number, -1).first->second
                               : table_[static_cast<std::size_t>(number - base_)];
    if (slot < 0) {
      slot = static_cast<int>(numbers_.size());
      numbers_.push_back(number);
    }
    return slot;
  }

  std::size_t Count() const { return numbers_.size(); }
  std::int32_t Number(int position) const { return numbers_[static_cast<std::size_t>(position)]; }

 private:
  std::int64_t base_ = 0;
  std::vector<int> table_;
  std::unordered_map<std::int32_t, int> map_;
  std::vector<std::int32_t> numbers_;
};

}  // namespace

std::int64_t PressureTenths(double value, double scale) {
  const double tenths = std::trunc(value * scale);
  constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
  constexpr double kMost = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(tenths)) return 0;
  if (tenths <= kLeast) return std::numeric_limits<std::int32_t>::min();
  if (tenths >= kMost) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int64_t>(tenths);
}

std::unordered_map<std::int32_t, double> WalkJunctionPressures(
    const std::vector<PressureBranch>& branches, std::int32_t reference, int mostPasses) {
  const std::size_t count = branches.size();
  JunctionPositions positions(branches, reference);
  const int origin = positions.Add(reference);
  std::vector<int> fromAt(count), toAt(count);
  for (std::size_t b = 0; b < count; ++b) {
    fromAt[b] = positions.Add(branches[b].from);
    toAt[b] = positions.Add(branches[b].to);
  }
  // The branches at each junction, in list order (a loop branch once).
  const std::size_t junctions = positions.Count();
  std::vector<int> firstAt(junctions + 1, 0);
  for (std::size_t b = 0; b < count; ++b) {
    ++firstAt[static_cast<std::size_t>(fromAt[b]) + 1];
    if (toAt[b] != fromAt[b]) ++firstAt[static_cast<std::size_t>(toAt[b]) + 1];
  }
  for (std::size_t j = 0; j < junctions; ++j) firstAt[j + 1] += firstAt[j];
  std::vector<int> branchesAt(static_cast<std::size_t>(firstAt[junctions]));
  {
    std::vector<int> next(firstAt.begin(), firstAt.end() - 1);
    for (std::size_t b = 0; b < count; ++b) {
      branchesAt[static_cast<std::size_t>(next[static_cast<std::size_t>(fromAt[b])]++)] =
          static_cast<int>(b);
      if (toAt[b] != fromAt[b])
        branchesAt[static_cast<std::size_t>(next[static_cast<std::size_t>(toAt[b])]++)] =
            static_cast<int>(b);
    }
  }
  std::vector<std::int64_t> tenths(junctions, 0);
  std::vector<char> known(junctions, 0);
  known[static_cast<std::size_t>(origin)] = 1;

  // The branches still to visit in this pass (each after the one that made its end known) and
  // in the next one (those before it); each at most once in either. This pass takes its
  // branches smallest first, and every branch added to it lies after the one being visited.
  std::priority_queue<int, std::vector<int>, std::greater<int>> thisPass;
  std::vector<int> nextPass;
  constexpr unsigned char kInThisPass = 1, kInNextPass = 2;
  std::vector<unsigned char> passes(count, 0);
  const auto schedule = [&](int junction, int visited) {
    const auto j = static_cast<std::size_t>(junction);
    for (int i = firstAt[j]; i < firstAt[j + 1]; ++i) {
      const int b = branchesAt[static_cast<std::size_t>(i)];
      const auto slot = static_cast<std::size_t>(b);
      if (b > visited) {
        if ((passes[slot] & kInThisPass) == 0) {
          passes[slot] |= kInThisPass;
          thisPass.push(b);
        }
      } else if ((passes[slot] & kInNextPass) == 0) {
        passes[slot] |= kInNextPass;
        nextPass.push_back(b);
      }
    }
  };
  schedule(origin, -1);
  for (int pass = 1; pass <= mostPasses && !thisPass.empty(); ++pass) {
    while (!thisPass.empty()) {
      const int b = thisPass.top();
      thisPass.pop();
      passes[static_cast<std::size_t>(b)] &= static_cast<unsigned char>(~kInThisPass);
      const auto from = static_cast<std::size_t>(fromAt[b]);
      const auto to = static_cast<std::size_t>(toAt[b]);
      if (known[from] == known[to]) continue;  // both or neither known
      const PressureBranch& branch = branches[b];
      const std::int64_t net = branch.drop - branch.gain;
      std::size_t reached;
      if (known[from] != 0) {
        reached = to;
        tenths[to] = tenths[from] - net;
      } else {
        reached = from;
        tenths[from] = tenths[to] + net;
      }
      known[reached] = 1;
      schedule(static_cast<int>(reached), b);
    }
    for (int b : nextPass) {
      passes[static_cast<std::size_t>(b)] = kInThisPass;
      thisPass.push(b);
    }
    nextPass.clear();
  }

  std::unordered_map<std::int32_t, double> pressures;
  pressures.reserve(junctions);
  for (std::size_t j = 0; j < junctions; ++j)
    if (known[j] != 0)
      pressures.emplace(positions.Number(static_cast<int>(j)),
                        static_cast<double>(tenths[j]) / kDropTenths);
  return pressures;
}

std::vector<PressureBranch> PressureBranchesOfRun(const std::vector<CBranch>& branches,
                                                  const std::vector<CFan>& fans) {
  // The operating pressure of the first fan of each branch.
  std::unordered_map<std::int32_t, double> fanPressure;
  for (const CFan& fan : fans) fanPressure.try_emplace(fan.m_nBranchID, fan.m_dResultPressure);

  std::vector<PressureBranch> walk;
  walk.reserve(branches.size());
  for (const CBranch& branch : branches) {
    if (branch.m_nBranchID == -1 || branch.m_nFrom <= 0 || branch.m_nTo <= 0) continue;
    if (IsOutOfRangeMark(branch)) continue;
    PressureBranch& step = walk.emplace_back();
    step.from = branch.m_nFrom;
    step.to = branch.m_nTo;
    step.drop = PressureTenths(branch.m_dPressureDrop, kDropTenths);
    if ((branch.m_nFlag & BRANCH_FLAG_FAN) != 0) {
      const auto fan = fanPressure.find(branch.m_nBranchID);
      if (fan != fanPressure.end()) step.gain = PressureTenths(fan->second, kFanTenths);
    } else if (branch.m_nBooster == 1) {
      step.gain = PressureTenths(branch.m_dRegulatorOrBooster, kFanTenths);
    }
  }
  return walk;
}

}  // namespace galv
