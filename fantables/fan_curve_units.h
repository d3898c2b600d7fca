#pragma once
// The units of fan curves: quantities in m³/s (metric) or thousands of cfm (imperial),
// pressures in kPa or inches water gauge, air densities in kg/m³ or lb/ft³, input power in kW
// or hp. The factors, and the largest imperial values a curve point may hold.
namespace galv::fan_units {

inline constexpr double kPressureFactor = 0.249089;  // in. water gauge to kPa
inline constexpr double kQuantityFactor = 0.472;     // kcfm to m³/s
inline constexpr double kDensityFactor = 16.0185;    // lb/ft³ to kg/m³
inline constexpr double kMaxImperialPressure = 100.0;
inline constexpr double kMaxImperialQuantity = 10000.0;
// kcfm times in. water gauge to horsepower (5.2 x 1000 / 33000).
inline constexpr double kImperialPowerFactor = 0.1575757575757576;

}  // namespace galv::fan_units
