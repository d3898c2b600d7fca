#pragma once
// Resource string ids of the fan-curve tables (texts in resources/strings_fancurves.cpp).

namespace galv {

// A curve names its point table in a form the program does not write ("%1": the name).
inline constexpr unsigned IDS_POINT_TABLE_NAME_REFUSED = 39210;

}  // namespace galv
