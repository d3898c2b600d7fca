#include "modeldb/branch_resistance.h"

#include "platform/text/number_helpers.h"

namespace galv {

namespace {

// Divides by the parallel factor twice, one division after the other (not by its square), so
// that stored results keep their last digits.
double PerParallel(double value, double parallelFactor) {
  return value / parallelFactor / parallelFactor;
}

// The type's formula; empty when its inputs are not usable.
std::optional<double> Formula(const BranchResistanceInputs& in, int units) {
  const double pf = in.parallelFactor;
  const bool pfUsable = pf > 0.0;
  const double shock = in.shockEntry ? in.shockResistance : 0.0;
  switch (in.type) {
    case 0:
      if (!pfUsable) return std::nullopt;
      return PerParallel(shock + in.resistance, pf);
    case 1:
      if (!(in.pressureDrop > 0.0 && in.quantity > 0.0) || !pfUsable) return std::nullopt;
      return in.pressureDrop / in.quantity / in.quantity / pf / pf + PerParallel(shock, pf);
    case 2: {
      if (!(in.kFactor > 0.0 && in.length > 0.0 && in.area > 0.0 && in.perimeter > 0.0))
        return std::nullopt;
      // With the area taken from the profile the parallel factor is already in area and
      // perimeter; otherwise it divides.
      if (!in.autoArea && !pfUsable) return std::nullopt;
      double r = (in.equivalentLength + in.length) * in.kFactor * in.perimeter / in.area / in.area /
                 in.area;
      if (units == 0) r /= kImperialKFactorDivisor;
      if (!in.autoArea) r = PerParallel(r, pf);
      if (in.shockEntry) {
        if (in.autoArea)
          r += in.shockResistance;
        else if (pfUsable)
          r += PerParallel(in.shockResistance, pf);
      }
      return r;
    }
    case 3:
      if (!(in.rPerL > 0.0 && in.length > 0.0) || !pfUsable) return std::nullopt;
      return (in.equivalentLength + in.length) * in.rPerL / 1000.0 / pf / pf +
             PerParallel(shock, pf);
    default: return std::nullopt;
  }
}

}  // namespace

double CalculateResistance(const BranchResistanceInputs& in, int units) {
  double r = in.current;
  if (in.type >= 0 && in.type <= 3) {
    const std::optional<double> computed = Formula(in, units);
    if (!computed)
      r = 0.0;
    else if (*computed > kMaxCalculatedResistance)  // also an overflow to infinity
      r = kMaxCalculatedResistance;
    else
      r = RoundToPlaces(*computed, kResistancePlaces);
  }
  return r > kMaxCalculatedResistance ? kMaxCalculatedResistance : r;
}

std::optional<double> ShockResistance(double shockLossFactor, double airDensity, double area,
                                      int units) {
  if (!(area > 0.0)) return std::nullopt;
  double r = shockLossFactor * airDensity / (2.0 * area * area);
  if (units != 1) r *= kImperialShockFactor;
  return r;
}

}  // namespace galv
