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

  // The fan's pressure and slope at flow q (in the branch's direction: a fan pushes From to To).
  FanPressure Evaluate(int fan, double q) const;

  // True when the fan has a curve and q lies below its first or above its last point.
  bool IsOffCurve(int fan, double q) const;

 private:
  std::vector<double> fixedPressure_;
  std::vector<int> curveStart_{0};
  std::vector<double> quantity_;
  std::vector<double> pressure_;
};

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
