// The field readers of a text model's record lines.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "importers/text_record_line.h"

namespace galv::test {
namespace {

// A record line is read field by field from the left, and the readers share one position and one
// fault flag. Reading past the last field gives empty texts, still counts as success and leaves
// the record faultless, so a line with too few fields is no error here.
TEST(TextRecordLine, FieldsRunToTheNextCommaAndAreNotTrimmed) {
  TextRecordLine record(" a ,,b");
  std::string_view field;
  const char* expected[] = {" a ", "", "b", "", ""};
  for (const char* text : expected) {
    EXPECT_TRUE(record.ReadCsvField(field));
    EXPECT_EQ(field, text);
  }
  EXPECT_FALSE(record.IsFaulty());
}

// Numbers are read as far as they parse, with 0 when nothing parses, and only then checked against
// the range. So an empty field passes in 0 to 20 but fails in 1 to 4, 3.9 becomes 3, and too many
// digits stop at 2147483647. A failed read leaves the caller's number as it was.
TEST(TextRecordLine, NumberReadersKeepToTheirRange) {
  struct Case {
    const char* field;
    bool integer;
    double minimum, maximum;
    bool inRange;
    double value;  // the output when in range; 99 (unchanged) otherwise
  };
  const Case cases[] = {
      {"12", true, 0, 20, true, 12},
      {" 12abc", true, 0, 20, true, 12},
      {"", true, 0, 20, true, 0},
      {"", true, 1, 4, false, 99},
      {"abc", true, 1, 4, false, 99},
      {"21", true, 0, 20, false, 99},
      {"-1", true, 0, 20, false, 99},
      {"3.9", true, 0, 20, true, 3},
      {"99999999999", true, 0, 2147483647, true, 2147483647},
      {"65636", true, 0, 65635, false, 99},
      {"0.1", false, 0.1, 10, true, 0.1},
      {"0.09", false, 0.1, 10, false, 99},
      {"1e1", false, 0.1, 10, true, 10},
      {"nan", false, -1e9, 1e9, false, 99},
      {"inf", false, -1e9, 1e9, false, 99},
  };
  for (const Case& c : cases) {
    TextRecordLine record(c.field);
    std::string_view text;
    bool ok = false;
    double value = 99;
    if (c.integer) {
      std::int32_t number = 99;
      ok = record.ReadCsvInt(text, number, static_cast<std::int32_t>(c.minimum),
                             static_cast<std::int32_t>(c.maximum));
      value = number;
    } else {
      ok = record.ReadCsvDouble(text, value, c.minimum, c.maximum);
    }
    EXPECT_EQ(ok, c.inRange) << c.field;
    EXPECT_EQ(value, c.value) << c.field;
    // The text is handed out even when the number is refused.
    EXPECT_EQ(text, c.field);
    EXPECT_EQ(record.IsFaulty(), !c.inRange) << c.field;
  }
}

TEST(TextRecordLine, PassedNumbersKeepTheirTextUnlessNoColumnCanStoreThem) {
  TextRecordLine record("  7.50x,nan,-1e400,abc");
  TextFieldList fields;
  EXPECT_EQ(record.PassDouble(fields, "A", 0, 10), 7.5);
  EXPECT_FALSE(record.IsFaulty());
  EXPECT_EQ(record.PassDouble(fields, "B", 0, 10, 4.0), 4.0);  // the preset
  // As an integer, -1e400 stops at the e; as a double it overflows, so 0 is stored.
  record.PassInt(fields, "C", -5, 5);  // reads -1, in range, but the column would read -inf
  record.PassInt(fields, "D", 0, 5);
  EXPECT_EQ(fields.values, (std::vector<std::string>{"  7.50x", "0", "0", "abc"}));
  EXPECT_TRUE(record.IsFaulty());
}

TEST(TextRecordLine, TextsAreCutToTheirLimitAndConvertedToUtf8) {
  TextRecordLine record("abcdef,caf\xe9,\x93quoted\x94");
  std::string_view text;
  EXPECT_FALSE(record.ReadCsvString(text, 4));
  EXPECT_EQ(text, "abcd");
  EXPECT_TRUE(record.IsFaulty());
  // The limit counts characters before conversion: this text fits 4 although it takes 5 bytes in
  // UTF-8.
  EXPECT_EQ(record.UseString(4), "caf\u00e9");
  EXPECT_EQ(record.UseString(10), "\u201cquoted\u201d");
}

// Both ends of the window belong to it: 5 and 6 characters pass, 4 and 7 do not.
TEST(TextRecordLine, LineLengthOutsideTheWindowMarksTheRecord) {
  for (const auto& [line, faulty] : {std::pair{"1234", true}, std::pair{"12345", false},
                                     std::pair{"123456", false}, std::pair{"1234567", true}}) {
    TextRecordLine record(line);
    record.CheckLength(5, 6);
    EXPECT_EQ(record.IsFaulty(), faulty) << line;
  }
}

}  // namespace
}  // namespace galv::test
