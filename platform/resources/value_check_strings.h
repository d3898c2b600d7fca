#pragma once
// Resource ids of the messages that refuse a typed value, shared by the grids and the dialogs
// (texts in resources/strings_tableviews.cpp). "%1" and "%2" are the inserts each text names.

namespace galv {

// Checks of a typed value: not a number; a real out of range ("%1" minimum, "%2" maximum); not
// a whole number; a whole number out of range (the same inserts); a text too long ("%1" the
// greatest length).
inline constexpr unsigned IDS_VALUE_NOT_A_NUMBER = 809;
inline constexpr unsigned IDS_VALUE_OUT_OF_RANGE = 810;
inline constexpr unsigned IDS_VALUE_NOT_AN_INTEGER = 811;
inline constexpr unsigned IDS_INTEGER_OUT_OF_RANGE = 812;
inline constexpr unsigned IDS_TEXT_TOO_LONG = 813;

}  // namespace galv
