/*
 * Pins down the edge cases of the rounding helpers and of the two checks on typed numbers.
 * RoundToPlaces is held to the result of writing a value with FormatFixed and reading it back with
 * Atof, over chosen, random and half-way values. The string checks run as parameterised suites
 * that share one case type.
 */
#include "platform/text/number_helpers.h"

#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/number_text.h"

namespace galv {
namespace {

TEST(RoundToPlaces, RoundsTheStoredBinaryValue) {
  EXPECT_EQ(RoundToPlaces(2.675, 2), 2.67);  // 2.675 is stored just below the half
  EXPECT_EQ(RoundToPlaces(1.005, 2), 1.0);
  EXPECT_EQ(RoundToPlaces(0.125, 2), 0.12);  // exact half: the C library rounds to even
  EXPECT_EQ(RoundToPlaces(123.456789, 5), 123.45679);
  // The carry runs through every digit and adds a new one.
  EXPECT_EQ(RoundToPlaces(99999.99999, 0), 100000.0);
}

TEST(RoundToPlaces, KeepsTheSignOfNegativeZero) {
  double r = RoundToPlaces(-0.04, 1);
  EXPECT_EQ(r, 0.0);
  // Negative zero compares equal to 0.0, so only the sign bit shows that the sign was kept.
  EXPECT_TRUE(std::signbit(r));
}

TEST(RoundToPlaces, HandlesTheLargestValues) {
  // Doubles this large are whole numbers, so there is nothing to round and the value must come
  // back unchanged.
  EXPECT_EQ(RoundToPlaces(1e300, 5), 1e300);
  EXPECT_EQ(RoundToPlaces(-1e300, 5), -1e300);
}

// The rounding works the number out without text wherever it safely can: it must give the
// number the text gives, to the bit, also next to every half-way point and for the sign of zero.
TEST(RoundToPlaces, GivesExactlyWhatTheFixedTextReadsBackAs) {
  // A constant seed repeats the same engine sequence on each run, so a failure can be reproduced.
  std::mt19937_64 random(11);
  // Among these, 4503599627370495.5 is 2^52 - 0.5, the largest double with a fractional part, and
  // 0.49999999999999994 is the double just below one half: adding 0.5 to it and taking the floor
  // would give 1 instead of 0.
  std::vector<double> values = {0.0,
                                -0.0,
                                0.125,
                                -0.125,
                                2.675,
                                1.005,
                                1e-300,
                                -1e-300,
                                4503599627370495.5,
                                1e15,
                                -1e15,
                                1e17,
                                0.49999999999999994,
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-12, 12);
  std::uniform_int_distribution<long long> whole(-99999999, 99999999);
  for (int i = 0; i < 20000; ++i) {
    values.push_back(unit(random) * std::pow(10.0, exponent(random)));
    // Half-way points of every number of places and their neighbours.
    const double half = (static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, i % 9);
    // For example, 267 with i % 9 == 2 gives 267.5 / 100 = 2.675, a half-way point for two places.
    // The neighbours are one representable step above and below it, where a rounding shortcut is
    // likeliest to pick the wrong side.
    values.insert(values.end(), {half, std::nextafter(half, 1e300), std::nextafter(half, -1e300)});
  }
  for (double value : values) {
    for (int places = 0; places <= 8; ++places) {
      const double expected = Atof(FormatFixed(value, places));
      const double actual = RoundToPlaces(value, places);
      // Comparing bytes tells 0.0 from -0.0, which == would not. NaN has its own branch because
      // its bit pattern may differ between the two routes.
      ASSERT_TRUE(std::memcmp(&expected, &actual, sizeof expected) == 0 ||
                  (std::isnan(expected) && std::isnan(actual)))
          << std::setprecision(17) << value << " to " << places << " places: " << actual
          << " where the text reads " << expected;
    }
  }
}

TEST(RoundToInt, RoundsHalfAwayFromZero) {
  // An exact half moves away from zero here, whereas RoundToPlaces takes 0.125 to the even 0.12.
  EXPECT_EQ(RoundToInt(2.5), 3);
  EXPECT_EQ(RoundToInt(-2.5), -3);
  EXPECT_EQ(RoundToInt(-0.4), 0);
  EXPECT_EQ(RoundToInt(2.49), 2);
  EXPECT_EQ(RoundToInt(-2.51), -3);
}

struct StringCase {
  const char* text;
  bool allowMinus;
  bool expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StringCase; without it a failing case would be printed as raw bytes.
void PrintTo(const StringCase& c, std::ostream* os) {
  *os << '"' << c.text << '"' << (c.allowMinus ? " minus allowed" : "");
}

class IsIntegerStringTest : public testing::TestWithParam<StringCase> {};
TEST_P(IsIntegerStringTest, Decides) {
  const StringCase& c = GetParam();
  EXPECT_EQ(IsIntegerString(c.text, c.allowMinus), c.expected) << '"' << c.text << '"';
}
// A whole number must be complete: a lone minus and the empty string fail, as do a plus sign,
// blanks and leading zeros. "-0" passes when a minus is allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsIntegerStringTest,
    testing::Values(StringCase{"12", false, true}, StringCase{"-12", true, true},
                    StringCase{"-12", false, false}, StringCase{"+12", true, false},
                    StringCase{"012", true, false}, StringCase{"-", true, false},
                    StringCase{"", true, false}, StringCase{"0", false, true},
                    StringCase{"-0", true, true}, StringCase{"-012", true, false},
                    StringCase{"1.0", true, false}, StringCase{"1e5", true, false},
                    StringCase{" 1", true, false}, StringCase{"1 ", true, false}));

class IsNumberStringTest : public testing::TestWithParam<StringCase> {};
TEST_P(IsNumberStringTest, Decides) {
  const StringCase& c = GetParam();
  EXPECT_EQ(IsNumberString(c.text, c.allowMinus), c.expected) << '"' << c.text << '"';
}
// Unfinished entries pass here, unlike in the integer check: "-", "." and "5." are accepted,
// though the empty string is not. A leading zero may stand alone or directly before the point, so
// "0.25" passes while "00.5" and "05" fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsNumberStringTest,
    testing::Values(StringCase{"-", true, true}, StringCase{"-0", true, true},
                    StringCase{".", false, true}, StringCase{"1.2.3", true, false},
                    StringCase{"1e5", true, false}, StringCase{"00.5", true, false},
                    StringCase{"05", true, false}, StringCase{"0", false, true},
                    StringCase{"0.25", false, true}, StringCase{".5", false, true},
                    StringCase{"5.", false, true}, StringCase{"-5.5", false, false},
                    StringCase{"-5.5", true, true}, StringCase{"", true, false},
                    StringCase{"1,5", true, false}, StringCase{"5-", true, false},
                    StringCase{" 5", true, false}));

}  // namespace
}  // namespace galv
