/*
 * Checks the conversions between numbers and text against literal results, against the C library's
 * snprintf, and by reading written text back. One table drives the parsing test, each text going
 * through both integer readers and the floating-point one. The last two tests run on the
 * DecimalCommaLocale fixture, where a point must still be written and read.
 */
#include "platform/text/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/number_helpers.h"
#include "tests/support/decimal_comma_locale.h"

namespace galv {
namespace {

TEST(NumberText, WritesTheCLibraryForms) {
  EXPECT_EQ(FormatFixed(2.5, 2), "2.50");
  // Rounding to zero keeps the sign.
  EXPECT_EQ(FormatFixed(-0.04, 1), "-0.0");
  EXPECT_EQ(FormatG(0.1, 13), "0.1");
  EXPECT_EQ(FormatG(1234567.125, 13), "1234567.125");
  EXPECT_EQ(FormatDouble16(1.0 / 3.0), "0.3333333333333333");
  EXPECT_EQ(FormatDouble16(1e-5), "1e-05");
  EXPECT_EQ(FormatDouble16(1e-20), "9.999999999999999e-21");  // 16 digits do not always round-trip
  EXPECT_EQ(FormatInt(-2147483648LL), "-2147483648");
  EXPECT_EQ(StringPrintf("%d-%s-%.3f", 7, "x", 1.0), "7-x-1.000");
}

// The fixed form is the C library's "%.*f" for any value and number of places: halfway values
// (rounded as their exact binary value lies), negative zero, the largest and smallest, not a
// number and the infinities, places beyond the buffer of short texts and below zero.
TEST(NumberText, TheFixedFormIsTheCLibrarysForAnyValue) {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                1.5,
                                2.5,
                                -2.5,
                                0.125,
                                2.675,
                                1.005,
                                0.045,
                                99999.995,
                                -0.0049,
                                1e-7,
                                123456789.123456789,
                                1e15 + 0.3,
                                1e22,
                                1e300,
                                -1e300,
                                5e-324,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::quiet_NaN()};
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> spread(-20000.0, 20000.0);
  for (int i = 0; i < 2000; ++i) values.push_back(spread(random));
  // Whole numbers over 8 are exact in binary, so some are true ties: 1/8 is 0.125, halfway at two
  // places.
  for (int i = 0; i < 200; ++i) values.push_back(std::round(spread(random)) / 8.0);  // exact halves
  for (double value : values)
    for (int places : {-1, 0, 1, 2, 3, 6, 17, 40, 70}) {
      // Room for the longest text: the largest double has 309 digits, and with the point and 70
      // places makes 380 characters.
      char expected[2048];
      // A negative precision counts as none given, so -1 writes six places.
      std::snprintf(expected, sizeof expected, "%.*f", places, value);
      EXPECT_EQ(FormatFixed(value, places), expected) << places << " places of " << value;
    }
}

TEST(NumberText, RoundTripFormReadsBackExactly) {
  for (double v : {0.1, 1.0 / 3.0, 2.675, -1e-300, 123456789.123456789, 5e-324}) {
    // Compared without a tolerance: the text must carry enough digits to give back the same
    // double, down to the smallest subnormal.
    EXPECT_EQ(Atof(FormatRoundTrip(v)), v) << FormatRoundTrip(v);
  }
}

TEST(NumberText, LongTextsAreNotCut) {
  std::string s = FormatFixed(1e300, 5);
  // 1e300 has 301 digits before the point; the point and five places add 6.
  EXPECT_EQ(s.size(), 301u + 6u);
  EXPECT_EQ(Atof(s), 1e300);
}

struct ParseCase {
  const char* text;
  // Expected from both Atol and Atoi, so the two must agree, also on overflow.
  int32_t asLong;
  double asDouble;
};
// Found by googletest through the namespace, so a failing case is shown by its text.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class PrefixParsing : public testing::TestWithParam<ParseCase> {};
TEST_P(PrefixParsing, ReadsTheLongestValidPrefix) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(Atol(c.text), c.asLong) << c.text;
  EXPECT_EQ(Atoi(c.text), c.asLong) << c.text;
  EXPECT_EQ(Atof(c.text), c.asDouble) << c.text;
}
// The integer readers stop at the first character that cannot continue an integer, so "1e3" gives
// 1 but 1000.0 as a double. No digits give 0, and values beyond 32 bits stop at the nearest limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefixParsing,
    testing::Values(ParseCase{"12", 12, 12.0}, ParseCase{"  -7xyz", -7, -7.0},
                    ParseCase{"3.75", 3, 3.75}, ParseCase{"", 0, 0.0}, ParseCase{"abc", 0, 0.0},
                    ParseCase{"+5", 5, 5.0}, ParseCase{"1e3", 1, 1000.0}, ParseCase{"2,5", 2, 2.0},
                    ParseCase{"99999999999", 2147483647, 99999999999.0},
                    ParseCase{"-99999999999", -2147483647 - 1, -99999999999.0}));

using test::DecimalCommaLocale;

// The printf family takes its decimal mark from the current C locale, which must not reach these
// texts.
TEST_F(DecimalCommaLocale, WritingKeepsThePoint) {
  EXPECT_EQ(FormatFixed(1.5, 2), "1.50");
  EXPECT_EQ(FormatG(0.25, 13), "0.25");
  EXPECT_EQ(FormatDouble16(2.5), "2.5");
  EXPECT_EQ(StringPrintf("%.3f", 1.0), "1.000");
}

TEST_F(DecimalCommaLocale, ReadingKeepsThePoint) {
  EXPECT_EQ(Atof("1.5"), 1.5);
  // The comma ends the number, so only the 1 is read.
  EXPECT_EQ(Atof("1,5"), 1.0);
  // The double nearest 2.675 lies just below it, so two places give 2.67, not 2.68.
  EXPECT_EQ(RoundToPlaces(2.675, 2), 2.67);
  EXPECT_EQ(RoundToPlaces(1234.56789, 3), 1234.568);
}

}  // namespace
}  // namespace galv
