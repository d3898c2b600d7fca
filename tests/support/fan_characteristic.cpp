/*
 * Samples a quadratic pressure curve at even flow steps, converting Pa to kPa.
 */
#include "tests/support/fan_characteristic.h"

#include <cmath>

namespace galv::test {

std::vector<std::pair<double, double>> SampleFanCharacteristic(double a0, double a1, double a2,
                                                               int points) {
  double last = 0.0;
  // The larger root when a2 is negative: 1000, 0 and -10 give -200 / -20 = 10.
  if (a2 < 0.0) last = (-a1 - std::sqrt(a1 * a1 - 4.0 * a2 * a0)) / (2.0 * a2);
  // Written as a negation so that NaN also falls back to 100.
  if (!(last > 0.0)) last = 100.0;
  std::vector<std::pair<double, double>> curve;
  for (int k = 0; k < points; ++k) {
    const double q = last * k / (points - 1);
    curve.emplace_back(q, (a0 + a1 * q + a2 * q * q) / 1000.0);
  }
  return curve;
}

}  // namespace galv::test
