#pragma once
// Resource string ids of the unit conversion command (texts in
// resources/strings_unit_conversion.cpp). Values limited by a conversion are reported with
// IDS_VALUES_LIMITED (fantables/fan_curve_strings.h), which the fan-curve exchange shares.

namespace galv {

// Convert the model into the other unit system? (Yes/No)
inline constexpr unsigned IDS_CONVERT_UNITS_QUESTION = 869;
// The model was converted.
inline constexpr unsigned IDS_UNITS_CONVERTED = 879;
// The conversion failed and nothing was changed ("%1": the engine's description).
inline constexpr unsigned IDS_UNIT_CONVERSION_FAILED = 39600;

}  // namespace galv
