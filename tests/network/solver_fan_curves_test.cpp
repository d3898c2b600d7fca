// A fan's pressure and slope on its curve, bit for bit as the plain rule gives them: the segment
// that ends at the first point after the curve's first at or above the flow, the last segment
// above the curve and for a flow no point compares with. Curves whose quantities never fall
// find their segment another way than curves whose quantities fall somewhere, so both kinds are
// held to the plain rule at every point, between points and beyond both ends.
#include "network/solver_fan_curves.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace galv::test {
namespace {

FanPressure PlainRule(const std::vector<double>& qc, const std::vector<double>& pc, double q) {
  const size_t last = qc.size() - 1;
  size_t k = last;
  if (!(q > qc[last])) {
    for (size_t i = 1; i <= last; ++i) {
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

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct CurveCase {
  const char* name;
  std::vector<double> quantities;
  std::vector<double> pressures;
};

TEST(SolverFanCurves, EveryCurveFollowsThePlainSegmentRule) {
  const CurveCase cases[] = {
      {"two points", {0.0, 50.0}, {2.0, 0.5}},
      {"eight rising points",
       {0, 10, 20, 30, 40, 50, 60, 70},
       {3, 2.9, 2.7, 2.4, 2, 1.5, 0.9, 0.2}},
      {"a repeated quantity", {0, 10, 10, 20, 30}, {3, 2.5, 2.4, 2, 1}},
      {"negative quantities", {-20, -5, 0, 15}, {0.1, 0.8, 1.0, 0.4}},
      {"falling quantities", {40, 30, 20, 10}, {1, 2, 3, 4}},
      {"a quantity that falls back", {0, 10, 30, 20, 40}, {3, 2.5, 2, 2.2, 1}},
  };
  for (const CurveCase& c : cases) {
    SolverFanCurves fans;
    fans.Add(0.7, c.quantities, c.pressures);
    std::vector<double> flows = {std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(), -1e6, 1e6};
    for (size_t i = 0; i < c.quantities.size(); ++i) {
      const double q = c.quantities[i];
      flows.insert(flows.end(),
                   {q, std::nextafter(q, -1e300), std::nextafter(q, 1e300), q - 3.25, q + 3.25});
    }
    for (double q : flows) {
      const FanPressure expected = PlainRule(c.quantities, c.pressures, q);
      const FanPressure actual = fans.Evaluate(0, q);
      EXPECT_TRUE(SameBits(actual.pressure, expected.pressure) &&
                  SameBits(actual.slope, expected.slope))
          << c.name << " at q = " << q << ": " << actual.pressure << "/" << actual.slope
          << " where the rule gives " << expected.pressure << "/" << expected.slope;
    }
  }
}

TEST(SolverFanCurves, FanWithoutACurveGivesItsFixedPressure) {
  SolverFanCurves fans;
  fans.Add(1.5, {}, {});
  fans.Add(0.8, {10.0}, {2.0});  // one point is no curve
  fans.Add(0.0, {0.0, 10.0}, {1.0, 0.0});
  for (double q : {-5.0, 0.0, 7.0}) {
    EXPECT_EQ(fans.Evaluate(0, q).pressure, 1.5);
    EXPECT_EQ(fans.Evaluate(0, q).slope, 0.0);
    EXPECT_EQ(fans.Evaluate(1, q).pressure, 0.8);
  }
  // The curves of later fans are their own.
  EXPECT_DOUBLE_EQ(fans.Evaluate(2, 5.0).pressure, 0.5);
}

}  // namespace
}  // namespace galv::test
