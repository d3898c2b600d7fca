#include "network/result_values.h"

#include <cmath>

#include "platform/text/number_helpers.h"

namespace galv {

namespace {

constexpr double kHoursPerYear = 8760.0;
// Imperial units in metric ones: inches of water gauge to kPa (and thousandths of an inch to
// Pa); thousands of cfm to m³/s.
constexpr double kImperialPressure = 0.2491;
constexpr double kImperialQuantity = 0.4719;
// Horsepower of one thousand cfm against one inch of water gauge: 5.2 lb/ft² per inch, 33000
// ft·lb/min per hp.
constexpr double kImperialFanPower = 5200.0 / 33000.0;
// The same against a thousandth of an inch.
constexpr double kImperialBranchPower = kImperialFanPower / 1000.0;
// The orifice coefficient of a regulator, metric and imperial.
constexpr double kMetricOrifice = 1.2;
constexpr double kImperialOrifice = 48.8924;

bool Metric(int units) { return units == 1; }
double PressureToMetric(int units) { return Metric(units) ? 1.0 : kImperialPressure; }
double QuantityToMetric(int units) { return Metric(units) ? 1.0 : kImperialQuantity; }

// Yearly cost of the power q·p (in kW once both are metric, p in kPa) drawn through fans of the
// model's average efficiency; 0 when p is below `least` or the efficiency is not above 0.
double YearlyCost(const CostBasis& basis, double q, double pMetric, double least,
                  double hoursFactor) {
  if (pMetric < least || basis.avgFanEfficiency <= 0.0) return 0.0;
  const double cost = basis.costOfPower * QuantityToMetric(basis.units) * q * pMetric *
                      hoursFactor / (basis.avgFanEfficiency / 100.0);
  return RoundToPlaces(cost, 0);
}

}  // namespace

double BranchAirPowerLoss(int units, double q, double p) {
  const double P = std::fabs(p);
  const double Q = std::fabs(q);
  if (P < 0.5) return 0.0;
  // Pa·m³/s are W.
  const double power = Metric(units) ? Q * P / 1000.0 : Q * P * kImperialBranchPower;
  return RoundToPlaces(power, 2);
}

double BranchOperatingCost(const CostBasis& basis, double q, double p) {
  // Pa·m³/s are W: a year of them in kWh is 8.76 per W.
  return YearlyCost(basis, std::fabs(q), std::fabs(p) * PressureToMetric(basis.units), 0.5,
                    kHoursPerYear / 1000.0);
}

double BoosterOperatingCost(const CostBasis& basis, double q, double b) {
  return YearlyCost(basis, std::fabs(q), std::fabs(b) * PressureToMetric(basis.units), 0.005,
                    kHoursPerYear);
}

double BranchVelocity(int units, double q, double area, double parallelFactor, bool autoArea) {
  if (!(area > 0.0)) return 0.0;
  double velocity = (Metric(units) ? q : q * 1000.0) / area;
  if (!autoArea && parallelFactor > 0.0) velocity /= parallelFactor;
  return velocity;
}

double RegulatorOrificeArea(int units, double q, double r, double rho) {
  if (!(r > 0.0) || q == 0.0 || !(rho > 0.0)) return 0.0;
  const double k = Metric(units) ? kMetricOrifice : kImperialOrifice;
  return RoundToPlaces(k * q * std::sqrt(rho / (r * q * q)), 2);
}

double FanEfficiency(const CFan& fan, double q, double avgFanEfficiency) {
  const std::vector<CFanCurvePoint>& points = fan.m_points;
  if (points.empty()) return avgFanEfficiency;
  const double Q = std::fabs(q);
  double e =
      Q <= points.front().m_dQuantity ? points.front().m_dEfficiency : points.back().m_dEfficiency;
  for (std::size_t j = 0; j + 1 < points.size(); ++j) {
    const CFanCurvePoint& low = points[j];
    const CFanCurvePoint& high = points[j + 1];
    if (low.m_dQuantity <= Q && Q <= high.m_dQuantity) {
      const double width = high.m_dQuantity - low.m_dQuantity;
      e = width > 0.0 ? low.m_dEfficiency +
                            (high.m_dEfficiency - low.m_dEfficiency) * (Q - low.m_dQuantity) / width
                      : low.m_dEfficiency;
      break;
    }
  }
  return e > 0.0 ? e : avgFanEfficiency;
}

FanPower FanPowerAt(const CostBasis& basis, double q, double p, double e) {
  const double P = std::fabs(p);
  const double Q = std::fabs(q);
  FanPower power;
  const double air = P < 0.0005 ? 0.0 : (Metric(basis.units) ? Q * P : Q * P * kImperialFanPower);
  power.inputPower = e > 0.0 ? air / (e / 100.0) : 0.0;
  power.airPower = RoundToPlaces(air, 2);
  power.operatingCost =
      YearlyCost(basis, Q, P * PressureToMetric(basis.units), 0.005, kHoursPerYear);
  return power;
}

}  // namespace galv
