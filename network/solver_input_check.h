#pragma once
// What the solver cannot work with, found before it starts: a number that is not finite (an
// infinity or NaN spreads to every branch of every mesh, the run takes all its sweeps and then
// fails to store its results) or a fan curve without a slope between two of its points (two
// points of one quantity, or no fan in parallel, which puts every point at quantity 0).
//
// Tests: tests/network/solver_input_check_test.cpp.
#include <cstdint>
#include <optional>
#include <vector>

#include "network/branch_record.h"
#include "network/fan_record.h"

namespace galv {

struct SolverInputFault {
  enum Kind {
    kBranchResistance,  // a branch's resistance (index: the branch)
    kFixedQuantity,     // a fixed-quantity branch's quantity (index: the branch)
    kStartQuantity,     // the flow a branch starts from (index: the branch)
    kFanPressure,       // a running fan's fixed pressure (index: the fan)
    kFansInParallel,    // a running fan with a curve and fewer than 1 fan in parallel
    kCurve,             // a running fan's curve: two points of one quantity, or a point that is
                        // not finite (index: the fan; the curve is the fan's m_nFanCurveID)
  };
  Kind kind;
  std::size_t index;  // into the branches or the fans
};

// The first fault in the branches (in their order), then in the fans; nothing when there is
// none. A fan switched off is not looked at: the solver sees neither its pressure nor its curve.
// The fans' points are those the solver gets (combined for the fans in parallel and in series).
std::optional<SolverInputFault> FindSolverInputFault(const std::vector<CBranch>& branches,
                                                     const std::vector<CFan>& fans);

}  // namespace galv
