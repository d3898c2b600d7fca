/*
 * Works out fan input power, moves curve points by the fan laws and converts values between the
 * unit systems. The functions keep no state; a limited conversion reports only through the
 * caller's counter. The fan law functions divide by d0 and f0 unchecked, so the values have to
 * pass FanLawValuesRefusal first.
 */
#include "fantables/fan_laws.h"

#include <cmath>

#include "fantables/fan_curve_strings.h"
#include "fantables/fan_curve_units.h"
#include "platform/text/number_helpers.h"

namespace galv {

using namespace fan_units;

bool IsFanLawDensity(double density) { return std::isfinite(density) && density > 0.0; }

bool IsFanLawFrequency(std::int32_t frequency) { return frequency > 0; }

unsigned FanLawValuesRefusal(double density, std::int32_t frequency) {
  if (!IsFanLawDensity(density)) return IDS_DENSITY_NOT_POSITIVE;
  if (!IsFanLawFrequency(frequency)) return IDS_FREQUENCY_NOT_POSITIVE;
  return 0;
}

double FanInputPower(double quantity, double pressure, double efficiency, int units) {
  // Efficiency 0 would divide by zero below. Otherwise 100 kcfm at 4 in. w.g. and 70 % gives 400 /
  // 0.7 x 0.15758, about 90 hp.
  if (quantity == 0.0 || pressure == 0.0 || efficiency == 0.0) return 0.0;
  double power = quantity * pressure / (efficiency / 100.0);
  if (units == 0) power *= kImperialPowerFactor;
  return power;
}

double FanLawQuantity(double quantity, std::int32_t f0, std::int32_t f1) {
  // The cast keeps the fraction: 60 / 50 in integers would be 1, not 1.2.
  return quantity * (static_cast<double>(f1) / f0);
}

double FanLawPressure(double pressure, double d0, double d1, std::int32_t f0, std::int32_t f1) {
  // Squared as double, since a 32-bit product overflows above 46340.
  const double f0Squared = static_cast<double>(f0) * f0;
  const double f1Squared = static_cast<double>(f1) * f1;
  return pressure * (d1 / d0) * (f1Squared / f0Squared);
}

namespace {

double ConvertLimited(double value, double factor, int places, double imperialCeiling,
                      int fromUnits, int* clamps) {
  if (fromUnits == 0) return RoundToPlaces(value * factor, places);
  double converted = RoundToPlaces(value / factor, places);
  // Compared after rounding: 30 kPa becomes 120.439, is cut to 100 and counted once.
  if (converted > imperialCeiling) {
    converted = imperialCeiling;
    if (clamps != nullptr) ++*clamps;
  }
  return converted;
}

}  // namespace

double ConvertPointQuantity(double quantity, int fromUnits, int* clamps) {
  return ConvertLimited(quantity, kQuantityFactor, 2, kMaxImperialQuantity, fromUnits, clamps);
}

double ConvertPointPressure(double pressure, int fromUnits, int* clamps) {
  return ConvertLimited(pressure, kPressureFactor, 3, kMaxImperialPressure, fromUnits, clamps);
}

double ConvertAirDensity(double density, int fromUnits) {
  return fromUnits == 0 ? RoundToPlaces(density * kDensityFactor, 2)
                        : RoundToPlaces(density / kDensityFactor, 3);
}

}  // namespace galv
