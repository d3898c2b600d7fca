/*
 * Reads a number from text first and tests it against its column afterwards, so a value that does
 * not fit ends in an exception, not in a return value.
 */
#include "modeldb/checked_numbers.h"

#include <cmath>

#include "platform/dao/dao_exception.h"
#include "platform/text/number_text.h"

namespace galv {

double ReadFiniteNumber(std::string_view text) {
  const double value = Atof(text);
  // Text without a leading number reads as 0, which is finite and passes.
  if (!std::isfinite(value)) ThrowDaoError(dao_error::kNumericOverflow);
  return value;
}

std::int64_t ReadWholeNumber(std::string_view text, std::int64_t low, std::int64_t high) {
  const long long value = Atoll(text);
  // Both bounds are allowed: for 0 to 255, "255" is returned and "256" throws.
  if (value < low || value > high) ThrowDaoError(dao_error::kNumericOverflow);
  return value;
}

}  // namespace galv
