/*
 * Packs the curves of all fans end to end in shared arrays, with curveStart_ marking where each
 * begins, and groups fans by branch in the same starts-and-items layout. A fan's index is the
 * position of its Add call.
 */
#include "network/solver_fan_curves.h"

namespace galv {

void SolverFanCurves::Add(double fixedPressure, const std::vector<double>& quantities,
                          const std::vector<double>& pressures) {
  fixedPressure_.push_back(fixedPressure);
  if (quantities.size() >= 2 && pressures.size() == quantities.size()) {
    quantity_.insert(quantity_.end(), quantities.begin(), quantities.end());
    pressure_.insert(pressure_.end(), pressures.begin(), pressures.end());
    slope_.push_back(0.0);  // before the first point: no segment
    bool rising = true;
    for (size_t k = 1; k < quantities.size(); ++k) {
      slope_.push_back((pressures[k] - pressures[k - 1]) / (quantities[k] - quantities[k - 1]));
      // Negated so that a NaN quantity also clears the flag and sends Evaluate to its
      // point-by-point search.
      if (!(quantities[k - 1] <= quantities[k])) rising = false;
    }
    rising_.push_back(rising);
  } else {
    rising_.push_back(false);
  }
  // Pushed even without a curve: two equal starts are how Evaluate and IsOffCurve recognise such a
  // fan.
  curveStart_.push_back(static_cast<int>(quantity_.size()));
}

bool SolverFanCurves::IsOffCurve(int fan, double q) const {
  const int first = curveStart_[fan];
  const int last = curveStart_[fan + 1] - 1;
  if (last < first) return false;
  return q < quantity_[first] || q > quantity_[last];
}

FansByBranch::FansByBranch(int branchCount, const std::vector<int>& fanBranch)
    : start_(branchCount + 1, 0) {
  for (int b : fanBranch)
    if (b >= 0) ++start_[b + 1];
  // Counts sit one place up, so summing gives starts: 2, 0, 1 becomes 0, 2, 2, 3.
  for (int b = 0; b < branchCount; ++b) start_[b + 1] += start_[b];
  fans_.resize(start_[branchCount]);
  std::vector<int> next(start_.begin(), start_.end() - 1);
  for (int f = 0; f < static_cast<int>(fanBranch.size()); ++f)
    if (fanBranch[f] >= 0) fans_[next[fanBranch[f]]++] = f;
}

}  // namespace galv
