#pragma once
// The quadratic fan characteristics of the mine networks in tests/data (a0 + a1 q + a2 q^2, in
// Pa with q in m^3/s) sampled into curve points.
#include <utility>
#include <vector>

namespace galv::test {

// The characteristic sampled at `points` equal steps from no flow to free delivery (where it
// falls to zero; 100 m^3/s when it never does): (quantity m^3/s, pressure kPa) pairs.
std::vector<std::pair<double, double>> SampleFanCharacteristic(double a0, double a1, double a2,
                                                               int points);

}  // namespace galv::test
