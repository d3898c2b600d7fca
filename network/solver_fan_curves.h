#pragma once
// The fans as the solver sees them: each a fixed pressure, or a curve of two or more points
// (quantities ascending) on which the pressure is interpolated linearly, and extrapolated along
// the first or last segment outside it. Pressures in branch-pressure units.
#include <span>
#include <vector>

namespace galv {

struct FanPressure {
  double pressure = 0.0;
  double slope = 0.0;  // dp/dq
};

class SolverFanCurves {
 public:
  // Adds the next fan. A curve of fewer than two points is no curve: the fan gives its fixed
  // pressure whatever the flow.
  void Add(double fixedPressure, const std::vector<double>& quantities,
           const std::vector<double>& pressures);

  int Count() const { return static_cast<int>(fixedPressure_.size()); }
  int PointCount(int fan) const { return curveStart_[fan + 1] - curveStart_[fan]; }

  // The fan's pressure and slope at flow q (in the branch's direction: a fan pushes From to To):
  // on the segment that ends at the first point after the curve's first that lies at or above
  // q; above the last point, and for a flow no point compares with, on the last segment.
  FanPressure Evaluate(int fan, double q) const;

  // True when the fan has a curve and q lies below its first or above its last point.
  bool IsOffCurve(int fan, double q) const;

 private:
  std::vector<double> fixedPressure_;
  std::vector<int> curveStart_{0};
  std::vector<double> quantity_;
  std::vector<double> pressure_;
  // Per point after a curve's first: the slope of the segment that ends there, worked out once
  // rather than at every evaluation.
  std::vector<double> slope_;
  // Per fan: a curve whose quantities never fall, on which the first point at or above a flow
  // is found by counting the points below it, without a branch per point.
  std::vector<char> rising_;
};

// In the header: the sweeps evaluate a fan at every entry of its branch.
inline FanPressure SolverFanCurves::Evaluate(int fan, double q) const {
  const int first = curveStart_[fan];
  const int last = curveStart_[fan + 1] - 1;
  if (last < first) return {fixedPressure_[fan], 0.0};
  const double* qc = quantity_.data();
  int k = last;
  if (rising_[fan]) {
    k = first + 1;
    for (int i = first + 1; i < last; ++i) k += !(q <= qc[i]);
  } else if (!(q > qc[last])) {
    for (int i = first + 1; i <= last; ++i) {
      if (q <= qc[i]) {
        k = i;
        break;
      }
    }
  }
  const double slope = slope_[k];
  const int from = k == last && q > qc[last] ? last : k - 1;
  return {pressure_[from] + (q - qc[from]) * slope, slope};
}

// The placed fans of every branch, in fan order, so that a branch's fans are listed once rather
// than searched for at every use.
class FansByBranch {
 public:
  // fanBranch: per fan, the 0-based branch that carries it, or -1 when it sits on none.
  FansByBranch(int branchCount, const std::vector<int>& fanBranch);
  std::span<const int> At(int branch) const {
    return {fans_.data() + start_[branch], fans_.data() + start_[branch + 1]};
  }

 private:
  std::vector<int> start_;
  std::vector<int> fans_;
};

}  // namespace galv
