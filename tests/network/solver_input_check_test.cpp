// The values the solver cannot use, found before a run solves.
#include "network/solver_input_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace galv::test {
namespace {

// The two values arithmetic cannot recover from; the cases plant them one at a time in otherwise
// sound records.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Branch i runs from junction i + 1 to i + 2, an open chain 1-2-3-4. Every case gets a fresh copy,
// so what one spoils cannot reach the next.
std::vector<CBranch> Branches() {
  std::vector<CBranch> branches(3);
  for (int i = 0; i < 3; ++i) {
    branches[i].m_nFrom = i + 1;
    branches[i].m_nTo = i + 2;
    branches[i].m_dCalculatedResistance = 0.5;
  }
  return branches;
}

// Fan 0 has no points and stands for a fan at fixed pressure; fan 1 carries a curve of three
// points, so the curve cases spoil fan 1.
std::vector<CFan> Fans() {
  std::vector<CFan> fans(2);
  // Points as pressure, quantity, efficiency, in rising quantity.
  fans[1].m_points = {{1.0, 10.0, 70.0, ""}, {0.5, 20.0, 70.0, ""}, {0.1, 30.0, 70.0, ""}};
  return fans;
}

// An empty kind means that no fault may be found, and the index is then not looked at. Otherwise
// the index is the zero-based place in the branches or in the fans, whichever the kind speaks of.
struct Case {
  const char* name;
  void (*spoil)(std::vector<CBranch>&, std::vector<CFan>&);
  std::optional<SolverInputFault::Kind> kind;
  std::size_t index;
};

TEST(SolverInputCheck, FindsTheFirstValueTheSolverCannotUse) {
  const Case cases[] = {
      {"nothing wrong", [](auto&, auto&) {}, std::nullopt, 0},
      {"infinite resistance", [](auto& b, auto&) { b[1].m_dCalculatedResistance = kInf; },
       SolverInputFault::kBranchResistance, 1},
      {"NaN resistance", [](auto& b, auto&) { b[2].m_dCalculatedResistance = kNaN; },
       SolverInputFault::kBranchResistance, 2},
      {"infinite fixed quantity",
       [](auto& b, auto&) {
         // The type decides the kind reported: an unusable start quantity on a branch left at its
         // default type is expected as kStartQuantity, as in the next case.
         b[0].m_nType = BRANCH_TYPE_FIXED_QUANTITY;
         b[0].m_dStartQuantity = -kInf;
       },
       SolverInputFault::kFixedQuantity, 0},
      {"NaN start flow", [](auto& b, auto&) { b[1].m_dStartQuantity = kNaN; },
       SolverInputFault::kStartQuantity, 1},
      {"infinite fan pressure", [](auto&, auto& f) { f[0].m_dFanPressure = kInf; },
       SolverInputFault::kFanPressure, 0},
      {"two points of one quantity", [](auto&, auto& f) { f[1].m_points[2].m_dQuantity = 20.0; },
       SolverInputFault::kCurve, 1},
      {"quantities falling", [](auto&, auto& f) { f[1].m_points[0].m_dQuantity = 25.0; },
       SolverInputFault::kCurve, 1},
      {"a NaN point", [](auto&, auto& f) { f[1].m_points[1].m_dPressure = kNaN; },
       SolverInputFault::kCurve, 1},
      {"no fan in parallel",
       [](auto&, auto& f) {
         // With all three quantities at 0 the curve does not rise either, so the expected kind
         // also pins that the parallel count is reported ahead of the curve.
         f[1].m_nFansInParallel = 0;
         for (CFanCurvePoint& point : f[1].m_points) point.m_dQuantity = 0.0;
       },
       SolverInputFault::kFansInParallel, 1},
      // The solver sees neither the pressure nor the curve of a fan switched off, and a curve of
      // one point leaves a fan at its fixed pressure.
      {"a fan switched off",
       [](auto&, auto& f) {
         f[1].m_nFanStatus = 1;
         f[1].m_points[2].m_dQuantity = 20.0;
         f[1].m_dFanPressure = kNaN;
       },
       std::nullopt, 0},
      {"a curve of one point",
       [](auto&, auto& f) {
         // Without a usable curve the parallel count of 0 must not be reported either.
         f[1].m_points.resize(1);
         f[1].m_nFansInParallel = 0;
       },
       std::nullopt, 0},
      {"the branches first",
       [](auto& b, auto& f) {
         // Fan 0 has the lower index, yet branch 2 must be the one reported.
         f[0].m_dFanPressure = kNaN;
         b[2].m_dCalculatedResistance = kInf;
       },
       SolverInputFault::kBranchResistance, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CBranch> branches = Branches();
    std::vector<CFan> fans = Fans();
    c.spoil(branches, fans);
    const std::optional<SolverInputFault> fault = FindSolverInputFault(branches, fans);
    // Fatal on purpose: the lines below dereference both optionals, which is only allowed once
    // they agree.
    ASSERT_EQ(fault.has_value(), c.kind.has_value());
    if (!fault) continue;
    EXPECT_EQ(fault->kind, *c.kind);
    EXPECT_EQ(fault->index, c.index);
  }
}

}  // namespace
}  // namespace galv::test
