#include "network/solver_fan_curves.h"

namespace galv {

void SolverFanCurves::Add(double fixedPressure, const std::vector<double>& quantities,
                          const std::vector<double>& pressures) {
  fixedPressure_.push_back(fixedPressure);
  if (quantities.size() >= 2 && pressures.size() == quantities.size()) {
    quantity_.insert(quantity_.end(), quantities.begin(), quantities.end());
    pressure_.insert(pressure_.end(), pressures.begin(), pressures.end());
  }
  curveStart_.push_back(static_cast<int>(quantity_.size()));
}

FanPressure SolverFanCurves::Evaluate(int fan, double q) const {
  const int first = curveStart_[fan];
  const int last = curveStart_[fan + 1] - 1;
  if (last < first) return {fixedPressure_[fan], 0.0};
  const double* qc = quantity_.data();
  const double* pc = pressure_.data();
  // Above the last point, and for a flow no point compares with, the last segment.
  int k = last;
  if (!(q > qc[last])) {
    for (int i = first + 1; i <= last; ++i) {
      if (q <= qc[i]) {
        k = i;
        break;
      }
    }
  }
  const double slope = (pc[k] - pc[k - 1]) / (qc[k] - qc[k - 1]);
  if (k == last && q > qc[last]) return {pc[last] + (q - qc[last]) * slope, slope};
  return {pc[k - 1] + (q - qc[k - 1]) * slope, slope};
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
  for (int b = 0; b < branchCount; ++b) start_[b + 1] += start_[b];
  fans_.resize(start_[branchCount]);
  std::vector<int> next(start_.begin(), start_.end() - 1);
  for (int f = 0; f < static_cast<int>(fanBranch.size()); ++f)
    if (fanBranch[f] >= 0) fans_[next[fanBranch[f]]++] = f;
}

}  // namespace galv
