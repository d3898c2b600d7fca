#pragma once
// Text forms of numbers as the C library writes and reads them, always with the "C" locale.
#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>

namespace galv {

// printf into a std::string under the "C" locale.
std::string StringPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string StringPrintfV(const char* format, va_list args);

// "%.*f": fixed notation with the given number of places.
std::string FormatFixed(double value, int places);

// "%.*g" with the given number of significant digits ("%.13g" is the grid's double form).
std::string FormatG(double value, int significantDigits);

// The 16-significant-digit form of name/value field lists: the shorter of fixed and exponent
// notation with no trailing zeros.
std::string FormatDouble16(double value);

// The shortest text that reads back as exactly the same double.
std::string FormatRoundTrip(double value);

// Decimal integer text.
std::string FormatInt(long long value);

// atol/atoi/atof: skip leading white space, read the longest valid prefix, 0 when there is none.
// Integers are 32-bit as in the model's Long columns; values beyond that range clamp to its ends.
int32_t Atol(std::string_view text);
// The same without the 32-bit clamp (C's atoll: the 64-bit ends), so that a caller can refuse a
// value its column cannot hold.
long long Atoll(std::string_view text);
int32_t Atoi(std::string_view text);
double Atof(std::string_view text);

}  // namespace galv
