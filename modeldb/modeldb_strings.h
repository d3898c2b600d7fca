#pragma once
// Resource string ids shared by the model tables' recordsets (texts in the resource module).

namespace galv {

inline constexpr unsigned IDS_CHOICE_ON = 701;
inline constexpr unsigned IDS_CHOICE_OFF = 702;
inline constexpr unsigned IDS_CHOICE_YES = 722;    // also: the results are stale
inline constexpr unsigned IDS_CHOICE_NO = 723;     // also: the results are up to date

// Which ends of a branch open to the atmosphere ([Surface State] 0, 1, 2).
inline constexpr unsigned IDS_SURFACE_NONE = 703;
inline constexpr unsigned IDS_SURFACE_FROM_OPEN = 711;
inline constexpr unsigned IDS_SURFACE_TO_OPEN = 712;
// "None": no symbol, or a fan without a curve.
inline constexpr unsigned IDS_NONE = 721;
// Flag text of a branch that carries a fan.
inline constexpr unsigned IDS_FLAG_FAN = 750;

}  // namespace galv
