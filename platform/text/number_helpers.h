#pragma once
// Rounding of stored values and validation of numbers typed into cells.
#include <string_view>

namespace galv {

// An ASCII digit, whatever the process locale.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number a "%.*f" printout of the value shows, as reading that text back gives it: the
// stored number is exactly what a decimal printout of it shows. The exact binary value is
// rounded, so 2.675 (stored just below) rounds to 2.67.
double RoundToPlaces(double value, int places);

// Half away from zero, then truncation toward zero.
int RoundToInt(double value);

// A whole number with an optional leading '-' (when allowed) and no leading zeros ("0" and "-0"
// are whole numbers, "007" is not).
bool IsIntegerString(std::string_view text, bool allowMinus);

// A decimal number with at most one point, which may stand first or last; no leading zero
// unless a point follows it. A lone '-' counts as a number when a minus is allowed.
bool IsNumberString(std::string_view text, bool allowMinus);

}  // namespace galv
