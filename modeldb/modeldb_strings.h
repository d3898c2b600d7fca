#pragma once
// Resource string ids shared by the model tables' recordsets (texts in the resource module).

namespace galv {

inline constexpr unsigned IDS_CHOICE_ON = 701;
inline constexpr unsigned IDS_CHOICE_OFF = 702;
inline constexpr unsigned IDS_CHOICE_YES = 722;    // also: the results are stale
inline constexpr unsigned IDS_CHOICE_NO = 723;     // also: the results are up to date

}  // namespace galv
