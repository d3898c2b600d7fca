#include "platform/text/number_helpers.h"

#include "platform/text/number_text.h"

namespace galv {

double RoundToPlaces(double value, int places) { return Atof(FormatFixed(value, places)); }

int RoundToInt(double value) {
  return static_cast<int>(value >= 0.0 ? value + 0.5 : value - 0.5);
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool IsIntegerString(std::string_view text, bool allowMinus) {
  if (text.empty()) return false;
  size_t i = 0;
  if (allowMinus && text[0] == '-') {
    if (text.size() == 1) return false;
    i = 1;
  }
  if (text[i] == '0' && i + 1 < text.size()) return false;
  for (; i < text.size(); ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

bool IsNumberString(std::string_view text, bool allowMinus) {
  if (text.empty()) return false;
  size_t i = 0;
  if (allowMinus && text[0] == '-') i = 1;
  if (i == text.size()) return true;
  if (text[i] == '0') {
    if (i + 1 == text.size()) return true;
    if (text[i + 1] != '.') return false;
  }
  bool seenPoint = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.') {
      if (seenPoint) return false;
      seenPoint = true;
    } else if (!IsDigit(c)) {
      return false;
    }
  }
  return true;
}

}  // namespace galv
