#include "network/solver_input_check.h"

#include <cmath>

namespace galv {

namespace {

std::optional<SolverInputFault> BranchFault(const CBranch& branch, std::size_t index) {
  if (!std::isfinite(branch.m_dCalculatedResistance))
    return SolverInputFault{SolverInputFault::kBranchResistance, index};
  if (!std::isfinite(branch.m_dStartQuantity))
    return SolverInputFault{branch.m_nType == BRANCH_TYPE_FIXED_QUANTITY
                                ? SolverInputFault::kFixedQuantity
                                : SolverInputFault::kStartQuantity,
                            index};
  return std::nullopt;
}

// Whether the solver can interpolate the curve: finite points in strictly rising quantity (the
// order the points are read in), so that no slope divides by zero.
bool CurveHasSlopes(const std::vector<CFanCurvePoint>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!std::isfinite(points[i].m_dQuantity) || !std::isfinite(points[i].m_dPressure))
      return false;
    if (i > 0 && !(points[i].m_dQuantity > points[i - 1].m_dQuantity)) return false;
  }
  return true;
}

std::optional<SolverInputFault> FanFault(const CFan& fan, std::size_t index) {
  if (fan.m_nFanStatus != 0) return std::nullopt;
  if (!std::isfinite(fan.m_dFanPressure))
    return SolverInputFault{SolverInputFault::kFanPressure, index};
  // A curve of fewer than two points leaves the fan at its fixed pressure.
  if (fan.m_points.size() < 2) return std::nullopt;
  if (fan.m_nFansInParallel < 1) return SolverInputFault{SolverInputFault::kFansInParallel, index};
  if (!CurveHasSlopes(fan.m_points)) return SolverInputFault{SolverInputFault::kCurve, index};
  return std::nullopt;
}

}  // namespace

std::optional<SolverInputFault> FindSolverInputFault(const std::vector<CBranch>& branches,
                                                     const std::vector<CFan>& fans) {
  for (std::size_t i = 0; i < branches.size(); ++i)
    if (auto fault = BranchFault(branches[i], i)) return fault;
  for (std::size_t i = 0; i < fans.size(); ++i)
    if (auto fault = FanFault(fans[i], i)) return fault;
  return std::nullopt;
}

}  // namespace galv
