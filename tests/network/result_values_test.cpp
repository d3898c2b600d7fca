#include "network/result_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace galv {
namespace {

CFan CurveFan() {
  CFan fan;
  fan.m_nFanCurveID = 3;
  // Quantity ascending; efficiencies in percent.
  fan.m_points = {{2.0, 10.0, 50.0, ""}, {1.8, 20.0, 70.0, ""}, {1.2, 40.0, 60.0, ""}};
  return fan;
}

TEST(ResultValuesTest, FanEfficiencyIsInterpolatedWithinItsSegment) {
  struct Case {
    double q;
    double expected;
  } cases[] = {
      {10.0, 50.0}, {15.0, 60.0},  {17.5, 65.0}, {20.0, 70.0},  // on the points and between
      {30.0, 65.0}, {-30.0, 65.0},                              // the flow's size counts
      {5.0, 50.0},  {55.0, 60.0},                               // beyond the ends: the end point's
  };
  const CFan fan = CurveFan();
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(FanEfficiency(fan, c.q, 65.0), c.expected) << "q " << c.q;
}

TEST(ResultValuesTest, FanEfficiencyFallsBackOnTheModelsAverage) {
  CFan noCurve;
  EXPECT_EQ(FanEfficiency(noCurve, 20.0, 72.5), 72.5);
  CFan withoutEfficiency = CurveFan();
  for (CFanCurvePoint& point : withoutEfficiency.m_points) point.m_dEfficiency = 0.0;
  EXPECT_EQ(FanEfficiency(withoutEfficiency, 20.0, 72.5), 72.5);
  CFan single = CurveFan();
  single.m_points.resize(1);
  EXPECT_EQ(FanEfficiency(single, 20.0, 72.5), 50.0);
}

TEST(ResultValuesTest, FanPowerAndCost) {
  const CostBasis metric{1, 0.1, 50.0};
  // 20 m³/s against 1.5 kPa: 30 kW of air, 40 kW at 75 %; a year of 30 kW through fans of
  // the average 50 % at 0.1 per kWh.
  const FanPower power = FanPowerAt(metric, -20.0, 1.5, 75.0);
  EXPECT_DOUBLE_EQ(power.airPower, 30.0);
  EXPECT_DOUBLE_EQ(power.inputPower, 40.0);
  EXPECT_DOUBLE_EQ(power.operatingCost, 52560.0);

  const CostBasis imperial{0, 0.1, 50.0};
  // 40 kcfm against 5 in.wg: 40 · 5 · 5200 / 33000 hp.
  const FanPower horsepower = FanPowerAt(imperial, 40.0, 5.0, 80.0);
  EXPECT_DOUBLE_EQ(horsepower.airPower, 31.52);
  EXPECT_NEAR(horsepower.inputPower, 40.0 * 5.0 * 5200.0 / 33000.0 / 0.8, 1e-9);
  EXPECT_DOUBLE_EQ(horsepower.operatingCost,
                   std::round(0.1 * 0.4719 * 40.0 * 5.0 * 0.2491 * 8760.0 / 0.5));

  // No pressure, no efficiency, no average efficiency: nothing divides by zero.
  const FanPower still = FanPowerAt(metric, 20.0, 0.0001, 0.0);
  EXPECT_EQ(still.airPower, 0.0);
  EXPECT_EQ(still.inputPower, 0.0);
  EXPECT_EQ(still.operatingCost, 0.0);
  EXPECT_EQ(FanPowerAt(CostBasis{1, 0.1, 0.0}, 20.0, 1.5, 0.0).operatingCost, 0.0);
}

TEST(ResultValuesTest, BranchPowerCostAndVelocity) {
  const CostBasis metric{1, 0.05, 65.0};
  EXPECT_DOUBLE_EQ(BranchAirPowerLoss(1, -20.0, 250.0), 5.0);
  EXPECT_DOUBLE_EQ(BranchAirPowerLoss(1, 20.0, 0.4), 0.0);  // below half a pascal
  EXPECT_DOUBLE_EQ(BranchAirPowerLoss(0, 100.0, 1000.0), 15.76);
  EXPECT_DOUBLE_EQ(BranchOperatingCost(metric, 20.0, -250.0),
                   std::round(0.05 * 20.0 * 250.0 * 8.76 / 0.65));
  EXPECT_DOUBLE_EQ(BoosterOperatingCost(metric, 10.0, -0.05),
                   std::round(0.05 * 10.0 * 0.05 * 8760.0 / 0.65));
  EXPECT_EQ(BoosterOperatingCost(metric, 10.0, 0.004), 0.0);

  EXPECT_DOUBLE_EQ(BranchVelocity(1, -20.0, 10.0, 2.0, false), -1.0);
  EXPECT_DOUBLE_EQ(BranchVelocity(1, 20.0, 10.0, 2.0, true), 2.0);
  EXPECT_DOUBLE_EQ(BranchVelocity(0, 20.0, 100.0, 1.0, false), 200.0);
  EXPECT_EQ(BranchVelocity(1, 20.0, 0.0, 1.0, false), 0.0);
  EXPECT_DOUBLE_EQ(BranchVelocity(1, 20.0, 10.0, 0.0, false), 2.0);  // no parallel factor
}

TEST(ResultValuesTest, RegulatorOrificeArea) {
  // 1.2 · Q · sqrt(ρ / (R · Q²)): 10 m³/s through 3.5 more Ns²/m⁸ at 1.2 kg/m³.
  EXPECT_DOUBLE_EQ(RegulatorOrificeArea(1, 10.0, 3.5, 1.2), 0.7);
  // Signed like the flow (it used to be made positive).
  EXPECT_DOUBLE_EQ(RegulatorOrificeArea(1, -10.0, 3.5, 1.2), -0.7);
  EXPECT_DOUBLE_EQ(RegulatorOrificeArea(0, 20.0, 2.0, 0.075),
                   std::round(48.8924 * std::sqrt(0.075 / 2.0) * 100.0) / 100.0);
  EXPECT_EQ(RegulatorOrificeArea(1, 10.0, 0.0, 1.2), 0.0);
  EXPECT_EQ(RegulatorOrificeArea(1, 0.0, 3.5, 1.2), 0.0);
  EXPECT_EQ(RegulatorOrificeArea(1, 10.0, -1.0, 1.2), 0.0);
}

}  // namespace
}  // namespace galv
