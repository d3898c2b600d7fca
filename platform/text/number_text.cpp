#include "platform/text/number_text.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/text/c_locale.h"

namespace galv {

std::string StringPrintfV(const char* format, va_list args) {
  CLocaleScope cLocale;
  char small[256];
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return std::string();
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::vector<char> big(static_cast<size_t>(n) + 1);
  std::vsnprintf(big.data(), big.size(), format, args);
  return std::string(big.data(), static_cast<size_t>(n));
}

std::string StringPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = StringPrintfV(format, args);
  va_end(args);
  return s;
}

std::string FormatFixed(double value, int places) {
  // std::to_chars writes what "%.*f" writes (rounded exactly, a point whatever the locale)
  // without the switch to the "C" locale; printf takes places below zero (its six) and a text
  // too long for the buffer.
  if (places >= 0) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, places);
    if (r.ec == std::errc()) return std::string(buf, r.ptr);
  }
  return StringPrintf("%.*f", places, value);
}

std::string FormatG(double value, int significantDigits) {
  return StringPrintf("%.*g", significantDigits, value);
}

std::string FormatDouble16(double value) { return FormatG(value, 16); }

std::string FormatRoundTrip(double value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string FormatInt(long long value) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

namespace {

// strtoll/strtod need a terminated string; field texts are short, so a local copy is cheap.
std::string Terminated(std::string_view text) { return std::string(text); }

int32_t ClampToInt32(long long v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace

long long Atoll(std::string_view text) {
  std::string s = Terminated(text);
  return strtoll_l(s.c_str(), nullptr, 10, CLocale());
}

int32_t Atol(std::string_view text) { return ClampToInt32(Atoll(text)); }

int32_t Atoi(std::string_view text) { return Atol(text); }

double Atof(std::string_view text) {
  std::string s = Terminated(text);
  return strtod_l(s.c_str(), nullptr, CLocale());
}

}  // namespace galv
