#pragma once
// Resource string ids of the fan, fixed-quantity and result tables (texts in
// resources/strings_fan_tables.cpp; 720 is the shared "not available" text).

namespace galv {

// Fans in parallel and in series of a fan without a curve: the counts do not apply.
inline constexpr unsigned IDS_FAN_COUNTS_NOT_APPLICABLE = 720;
// The fan data dialog's text for a fan that has a curve.
inline constexpr unsigned IDS_FAN_CURVE_DEFINED = 724;
// A fan's status (0 runs, 1 switched off) and, for a fan result, whether the operating point
// lies on the curve (1) or outside it (2).
inline constexpr unsigned IDS_FAN_ON = 726;
inline constexpr unsigned IDS_FAN_OFF = 727;
// Fans in parallel below 1 typed into a cell or a dialog.
inline constexpr unsigned IDS_FANS_IN_PARALLEL_BELOW_ONE = 39610;
// Result flags of a fixed-quantity branch: balanced by a booster, or by a regulator.
inline constexpr unsigned IDS_RESULT_FLAG_BOOSTER = 753;
inline constexpr unsigned IDS_RESULT_FLAG_REGULATOR = 754;

}  // namespace galv
