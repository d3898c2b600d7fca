#pragma once
// The limits and marks of junctions shared by the junction table, the document and the
// calculations.
#include <cmath>
#include <cstdint>

#include "network/junction_record.h"

namespace galv {

// New junctions are numbered 1 to MAX_JUNCTION_NUMBER; a model holds at most MAX_JUNCTIONS.
inline constexpr std::int32_t MAX_JUNCTION_NUMBER = 10000;
inline constexpr std::int32_t MAX_JUNCTIONS = 7000;

// The value callers and field lists pass for an unknown coordinate; it is never stored.
inline constexpr std::int32_t COORD_UNSET = 1000000001;

// The relative pressure of a junction the pressure calculation cannot reach.
inline constexpr double NO_JUNCTION_PRESSURE = 99999.9;

// All three coordinate bits of [Junction Flag].
inline constexpr std::uint8_t JUNCTION_XYZ_KNOWN =
    JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN | JUNCTION_Z_KNOWN;

// The temperature a new junction gets: 23.9 °C in a metric model, 75 °F in an imperial one.
inline constexpr double kMetricJunctionTemperature = 23.9;
inline constexpr double kImperialJunctionTemperature = 75.0;
inline double DefaultJunctionTemperature(int units) {
  return units == 1 ? kMetricJunctionTemperature : kImperialJunctionTemperature;
}

// Whether a coordinate argument means "unknown": its value truncated to a whole number is
// COORD_UNSET (1000000001.7 is unknown too).
inline bool IsCoordUnset(double value) {
  return std::trunc(value) == static_cast<double>(COORD_UNSET);
}

// The flag bit of axis 1 (X), 2 (Y) or 3 (Z); 0 for any other axis.
inline std::uint8_t AxisBit(int axis) {
  switch (axis) {
    case 1: return JUNCTION_X_KNOWN;
    case 2: return JUNCTION_Y_KNOWN;
    case 3: return JUNCTION_Z_KNOWN;
    default: return 0;
  }
}

}  // namespace galv
