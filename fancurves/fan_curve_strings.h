#pragma once
// Resource string ids of the fan-curve tables (texts in resources/strings_fancurves.cpp).

namespace galv {

// A curve names its point table in a form the program does not write ("%1": the name).
inline constexpr unsigned IDS_POINT_TABLE_NAME_REFUSED = 39210;
// A curve whose header names another curve's point table ("%1" the curve, "%2" the table).
inline constexpr unsigned IDS_CURVE_NAMES_OTHER_TABLE = 39211;
// Two points of a curve with the same quantity: the curve would have no slope between them.
inline constexpr unsigned IDS_CURVE_QUANTITY_TWICE = 815;

}  // namespace galv
