#pragma once
// Resource string ids shared by the model tables' recordsets (texts in the resource module).

namespace galv {

// The on/off list: position 0 is off, position 1 on, as the switch columns store them.
inline constexpr unsigned IDS_CHOICE_OFF = 701;
inline constexpr unsigned IDS_CHOICE_ON = 702;
inline constexpr unsigned IDS_CHOICE_YES = 722;  // also: the results are stale
inline constexpr unsigned IDS_CHOICE_NO = 723;   // also: the results are up to date

// "None": no symbol, or a fan without a curve.
inline constexpr unsigned IDS_NONE = 721;

}  // namespace galv
