#include "platform/text/number_helpers.h"

#include <cmath>

#include <gtest/gtest.h>

namespace galv {
namespace {

TEST(RoundToPlaces, RoundsTheStoredBinaryValue) {
  EXPECT_EQ(RoundToPlaces(2.675, 2), 2.67);  // 2.675 is stored just below the half
  EXPECT_EQ(RoundToPlaces(1.005, 2), 1.0);
  EXPECT_EQ(RoundToPlaces(0.125, 2), 0.12);  // exact half: the C library rounds to even
  EXPECT_EQ(RoundToPlaces(123.456789, 5), 123.45679);
  EXPECT_EQ(RoundToPlaces(99999.99999, 0), 100000.0);
}

TEST(RoundToPlaces, KeepsTheSignOfNegativeZero) {
  double r = RoundToPlaces(-0.04, 1);
  EXPECT_EQ(r, 0.0);
  EXPECT_TRUE(std::signbit(r));
}

TEST(RoundToPlaces, HandlesTheLargestValues) {
  EXPECT_EQ(RoundToPlaces(1e300, 5), 1e300);
  EXPECT_EQ(RoundToPlaces(-1e300, 5), -1e300);
}

TEST(RoundToInt, RoundsHalfAwayFromZero) {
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
void PrintTo(const StringCase& c, std::ostream* os) {
  *os << '"' << c.text << '"' << (c.allowMinus ? " minus allowed" : "");
}

class IsIntegerStringTest : public testing::TestWithParam<StringCase> {};
TEST_P(IsIntegerStringTest, Decides) {
  const StringCase& c = GetParam();
  EXPECT_EQ(IsIntegerString(c.text, c.allowMinus), c.expected) << '"' << c.text << '"';
}
INSTANTIATE_TEST_SUITE_P(Cases, IsIntegerStringTest,
                         testing::Values(StringCase{"12", false, true},
                                         StringCase{"-12", true, true},
                                         StringCase{"-12", false, false},
                                         StringCase{"+12", true, false},
                                         StringCase{"012", true, false},
                                         StringCase{"-", true, false},
                                         StringCase{"", true, false},
                                         StringCase{"0", false, true},
                                         StringCase{"-0", true, true},
                                         StringCase{"-012", true, false},
                                         StringCase{"1.0", true, false},
                                         StringCase{"1e5", true, false},
                                         StringCase{" 1", true, false},
                                         StringCase{"1 ", true, false}));

class IsNumberStringTest : public testing::TestWithParam<StringCase> {};
TEST_P(IsNumberStringTest, Decides) {
  const StringCase& c = GetParam();
  EXPECT_EQ(IsNumberString(c.text, c.allowMinus), c.expected) << '"' << c.text << '"';
}
INSTANTIATE_TEST_SUITE_P(Cases, IsNumberStringTest,
                         testing::Values(StringCase{"-", true, true},
                                         StringCase{"-0", true, true},
                                         StringCase{".", false, true},
                                         StringCase{"1.2.3", true, false},
                                         StringCase{"1e5", true, false},
                                         StringCase{"00.5", true, false},
                                         StringCase{"05", true, false},
                                         StringCase{"0", false, true},
                                         StringCase{"0.25", false, true},
                                         StringCase{".5", false, true},
                                         StringCase{"5.", false, true},
                                         StringCase{"-5.5", false, false},
                                         StringCase{"-5.5", true, true},
                                         StringCase{"", true, false},
                                         StringCase{"1,5", true, false},
                                         StringCase{"5-", true, false},
                                         StringCase{" 5", true, false}));

}  // namespace
}  // namespace galv
