#include "platform/text/number_helpers.h"

#include <cmath>
#include <iterator>

#include "platform/text/number_text.h"

namespace galv {

double RoundToPlaces(double value, int places) {
  // The number the fixed form shows is the whole number nearest to value·10^places, over
  // 10^places. Where the product lies clearly off a half-way point that whole number follows
  // from the product as computed (it is within half a unit in the last place of the exact one),
  // and the division of two exact numbers is the double nearest to the decimal, as reading the
  // text gives it; only a product at or next to a half, or beyond the exact whole numbers, goes
  // through the text.
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (places >= 0 && places < static_cast<int>(std::size(kPowers)) && std::isfinite(value)) {
    const double scale = kPowers[places];
    const double scaled = value * scale;
    if (std::fabs(scaled) < 0x1p52) {
      const double below = std::floor(scaled);
      const double fraction = scaled - below;
      if (std::fabs(fraction - 0.5) > (std::fabs(scaled) + 1.0) * 0x1p-50) {
        const double whole = fraction < 0.5 ? below : below + 1.0;
        // A negative value that rounds to nothing shows as "-0".
        return std::copysign(whole, value) / scale;
      }
    }
  }
  return Atof(FormatFixed(value, places));
}

int RoundToInt(double value) { return static_cast<int>(value >= 0.0 ? value + 0.5 : value - 0.5); }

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
