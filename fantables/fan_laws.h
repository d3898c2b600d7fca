#pragma once
// The arithmetic of fan curves as pure functions: the motor input power of a point, the fan
// laws that move a curve to another air density and supply frequency, and the conversion of
// point values and densities between the unit systems (1 metric, 0 imperial; see
// fan_curve_units.h). Tests: tests/fancurves/fan_laws_test.cpp.
#include <cstdint>

namespace galv {

// The fan laws need a density that is a finite number above 0 ...
bool IsFanLawDensity(double density);
// ... and a frequency above 0.
bool IsFanLawFrequency(std::int32_t frequency);
// The message refusing a density or frequency (IDS_DENSITY_NOT_POSITIVE,
// IDS_FREQUENCY_NOT_POSITIVE), or 0 when both serve.
unsigned FanLawValuesRefusal(double density, std::int32_t frequency);

// Motor input power of a point: quantity x pressure / (efficiency / 100), in kW from m³/s and
// kPa (units 1), times 0.1575757575757576 for hp from kcfm and in. w.g. (units 0). 0 when the
// quantity, the pressure or the efficiency is 0.
double FanInputPower(double quantity, double pressure, double efficiency, int units);

// The fan laws, moving a point measured at density d0 and frequency f0 to d1 and f1: the
// quantity Q x (f1 / f0), the pressure P x (d1 / d0) x (f1² / f0²). Only for values that pass
// IsFanLawDensity and IsFanLawFrequency.
double FanLawQuantity(double quantity, std::int32_t f0, std::int32_t f1);
double FanLawPressure(double pressure, double d0, double d1, std::int32_t f0, std::int32_t f1);

// A point's quantity and pressure in the other unit system than fromUnits: into metric
// x 0.472 (2 places) and x 0.249089 (3 places); into imperial / 0.472 (2 places, at most
// 10000) and / 0.249089 (3 places, at most 100), each limit adding 1 to *clamps.
double ConvertPointQuantity(double quantity, int fromUnits, int* clamps);
double ConvertPointPressure(double pressure, int fromUnits, int* clamps);
// An air density in the other unit system than fromUnits: into metric x 16.0185 (2 places),
// into imperial / 16.0185 (3 places), so that 0.075 lb/ft³ and 1.2 kg/m³ meet.
double ConvertAirDensity(double density, int fromUnits);

}  // namespace galv
