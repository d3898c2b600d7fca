/*
 * Switches the whole process to a German locale before each test and restores the earlier one
 * afterwards.
 */
#include "tests/support/decimal_comma_locale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace galv::test {

void DecimalCommaLocale::SetUp() {
  const char* before = std::setlocale(LC_ALL, nullptr);
  // Kept as a copy, because a later setlocale call may overwrite the string it returned.
  saved_ = before ? before : "C";
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    GTEST_FAIL() << "the test locale de_DE.UTF-8 is not available (LOCPATH="
                 << (std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "") << ")";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  ASSERT_STREQ(probe, "1,5") << "the locale does not use a decimal comma";
}

void DecimalCommaLocale::TearDown() { std::setlocale(LC_ALL, saved_.c_str()); }

}  // namespace galv::test
