#pragma once
// The fire kernel's imperial units in the model's metric ones: the kernel reads and writes
// imperial values only, and its results are stored as it wrote them; they are converted where a
// metric model shows them.
namespace galv::kernel_units {

inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kCubicMetresPerSecondPerKcfm = 0.472;  // thousands of ft³/min
inline constexpr double kKPaPerInchWater = 0.249089;           // inches of water gauge
inline constexpr double kResistance = 1.1183;                  // the kernel's resistance unit
inline constexpr double kConductivity = 1.730734666;           // Btu/(h ft °F) in W/(m K)
inline constexpr double kDiffusivity = 0.000025806;            // ft²/h in m²/s
// A fire source's values: its flows (ft³/min per m³/s), its heat transfer (kW per Btu/min) and
// its heat production (the model's metric value per the kernel's).
inline constexpr double kCubicFeetPerMinutePerCubicMetrePerSecond = 2118.88;
inline constexpr double kKWPerBtuPerMinute = 0.0175842;
inline constexpr double kHeatProduction = 54.757;

inline double Celsius(double fahrenheit) { return (fahrenheit - 32.0) / 1.8; }

}  // namespace galv::kernel_units
