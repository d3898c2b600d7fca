// The word readers of the kernel's listing: plain words, fixed-width columns, and numbers with
// their ranges.
#include <clocale>
#include <limits>

#include <gtest/gtest.h>

#include "fire/listing_tokens.h"

namespace galv::test {
namespace {

TEST(ListingTokensTest, WordsAreSeparatedByBlanksOnly) {
  struct Case {
    const char* line;
    int start;
    const char* word;
    int end;
  };
  const Case cases[] = {
      {"   12 34", 0, "12", 5},    // blanks before the word are passed over
      {"   12 34", 5, "34", 8},    // the last word ends at the line's end
      {"abc", 0, "abc", 3},        //
      {"     ", 0, "", 5},         // only blanks: an empty word
      {"", 0, "", 0},              //
      {"a\tb c", 0, "a\tb", 3},    // a tab is part of the word
      {"x\x1A y", 0, "x\x1A", 2},  // so is Ctrl-Z
      {"12", 7, "", 7},            // a position past the end reads nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string word = "old";
    int pos = c.start;
    EXPECT_EQ(NextToken(c.line, word, pos), 1);
    EXPECT_EQ(word, c.word);
    EXPECT_EQ(pos, c.end);
  }
}

TEST(ListingTokensTest, AWidthCutsTheWordAfterTheCharacterAtTheLimit) {
  struct Case {
    const char* line;
    int start;
    int width;
    const char* word;
    int end;
  };
  const Case cases[] = {
      {"    1     2", 0, 5, "1", 5},    // right-aligned in its width
      {"12345678", 0, 5, "123456", 6},  // cut after position start + width
      {"12345678", 6, 5, "78", 8},      // the next column reads the rest of the word
      {"   123456", 0, 5, "123", 6},    // leading blanks use the width up,
      {"       12345", 0, 5, "", 7},    // and are passed over past the limit: no word
      {"  12345", 0, 5, "1234", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " from " + std::to_string(c.start));
    std::string word;
    int pos = c.start;
    EXPECT_EQ(NextTokenInWidth(c.line, word, pos, c.width), 1);
    EXPECT_EQ(word, c.word);
    EXPECT_EQ(pos, c.end);
  }
}

TEST(ListingTokensTest, NumbersOutsideTheirRangeLeaveTheValueAlone) {
  struct Case {
    const char* word;
    int min, max;
    int answer;
    int value;  // the value after the read (7 before it)
  };
  const Case cases[] = {
      {"12", 1, 9999, 1, 12},
      {"1", 1, 9999, 1, 1},  // ranges are inclusive
      {"9999", 1, 9999, 1, 9999},
      {"10000", 1, 9999, 0, 7},
      {"0", 1, 9999, 0, 7},
      {"-3", -5, 5, 1, -3},
      // Mended fault: a word was read by its leading digits ("12abc" as 12, "abc" as 0).
      {"12abc", 1, 9999, 0, 7},  // a number is read whole, or not at all
      {"abc", 1, 9999, 0, 7},
      {"abc", 0, 9, 0, 7},
      {"", 0, 9, 0, 7},  // an empty word is no 0
      {"0x7f", 0, 9999, 0, 7},
      {"99999999999999999999999", 1, 9999, 0, 7},  // a huge number is out of range
      {"-99999999999999999999999", -9999, 9999, 0, 7},
      {"12.9", 1, 9999, 0, 7},  // no whole number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    std::string word;
    int pos = 0;
    int value = 7;
    EXPECT_EQ(ParseIntToken(c.word, pos, word, value, c.min, c.max), c.answer);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(word, c.word);
  }
}

TEST(ListingTokensTest, DecimalNumbersAreReadWhateverTheLocale) {
  struct Case {
    const char* word;
    double min, max;
    int answer;
    double value;  // after the read (-1 before it)
  };
  const double kMax = 99999.9;
  const Case cases[] = {
      {"123.4", -kMax, kMax, 1, 123.4},
      {"99999.9", -kMax, kMax, 1, 99999.9},
      {"99999.95", -kMax, kMax, 0, -1.0},
      {"-1.5e2", -kMax, kMax, 1, -150.0},
      {"12.", -kMax, kMax, 1, 12.0},
      {".5", -kMax, kMax, 1, 0.5},
      // Mended fault: a word was read by its prefix: "1X010.0" was 1 (an airflow of 0.001).
      {"1X010.0", -kMax, kMax, 0, -1.0},
      {"1,5", -kMax, kMax, 0, -1.0},  // a comma is no decimal point
      {"1.5D+02", -kMax, kMax, 0, -1.0},
      {"1e999", -kMax, kMax, 0, -1.0},  // infinite
      {"nan", -kMax, kMax, 0, -1.0},    // not a number: in no range
      {"-inf", -1e308, 1e308, 0, -1.0},
      {"x", 0.0, kMax, 0, -1.0},
      {"", 0.0, kMax, 0, -1.0},
  };
  // A decimal-comma locale when the machine has one: the listing's numbers keep their point.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    std::string word;
    int pos = 0;
    double value = -1.0;
    EXPECT_EQ(ParseDoubleToken(c.word, pos, word, value, c.min, c.max), c.answer);
    EXPECT_EQ(value, c.value);
  }
  std::string word;
  int pos = 0;
  double value = 0.0;
  EXPECT_EQ(ParseDoubleTokenInWidth("   12.50007", pos, 5, word, value, 0.0, 100.0), 1);
  EXPECT_EQ(word, "12.");
  EXPECT_EQ(value, 12.0);
  std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(ListingTokensTest, AWordThatIsNoNumberSaysWhy) {
  struct Case {
    const char* word;
    ListingNumber why;
  };
  const Case cases[] = {
      {"12.5", ListingNumber::kRead},        {"", ListingNumber::kNoNumber},
      {"AIRWAY", ListingNumber::kNoNumber},  {"-----", ListingNumber::kNoNumber},
      {"(CFM)", ListingNumber::kNoNumber},   {"nan", ListingNumber::kNotANumber},
      {"inf", ListingNumber::kNotANumber},   {"1X010.0", ListingNumber::kNotANumber},
      {"12abc", ListingNumber::kNotANumber}, {"1e999", ListingNumber::kOutOfRange},
      {"100.5", ListingNumber::kOutOfRange}, {"-0.5", ListingNumber::kOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    double value = -1.0;
    EXPECT_EQ(ReadListingDouble(c.word, value, 0.0, 100.0), c.why);
    EXPECT_EQ(value, c.why == ListingNumber::kRead ? 12.5 : -1.0);
  }
  long long whole = 7;
  EXPECT_EQ(ReadListingInt("12.9", whole, 0, 100), ListingNumber::kNotANumber);
  EXPECT_EQ(ReadListingInt("99999999999999999999", whole, 0, 100), ListingNumber::kOutOfRange);
  EXPECT_EQ(ReadListingInt("nan", whole, 0, 100), ListingNumber::kNotANumber);
  EXPECT_EQ(ReadListingInt("AIRWAY", whole, 0, 100), ListingNumber::kNoNumber);
  EXPECT_EQ(whole, 7);
}

}  // namespace
}  // namespace galv::test
