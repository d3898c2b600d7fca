#pragma once
// Numbers read from text (a typed cell, a grid row, a field list, an undo log) for a column that
// must hold them: the C library's prefix reading, refused with the engine's range message (3349)
// when the column could not hold the value, instead of a value wrapped, clamped, infinite or NaN.
#include <cstdint>
#include <string_view>

namespace galv {

// atof's value; 3349 for an infinity or NaN ("inf", "nan", 1e999).
double ReadFiniteNumber(std::string_view text);

// atoll's value; 3349 outside [low, high].
std::int64_t ReadWholeNumber(std::string_view text, std::int64_t low, std::int64_t high);

}  // namespace galv
