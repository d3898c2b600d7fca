// Lines of a legacy text model: line ends, bytes that are ordinary characters, and reads into a
// character buffer that take only part of a longer line.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "importers/text_model_lines.h"

namespace galv::test {
namespace {

// One read: a whole line (buffer 0) or a buffered one; no text when it finds the file's end.
struct Read {
  std::size_t buffer;
  std::optional<std::string> text;
  long line;
};

struct LinesCase {
  const char* name;
  std::string bytes;
  std::vector<Read> reads;
};

TEST(TextModelLines, ReadsLinesAsTextModeReadsSawThem) {
  const std::string controls(
      "\x1a"
      "a\0b\nc\n",
      7);
  const LinesCase cases[] = {
      {"LF", "a\nbc\n", {{0, "a", 1}, {0, "bc", 2}, {0, {}, 2}}},
      {"CR LF", "a\r\nbc\r\n", {{0, "a", 1}, {0, "bc", 2}, {0, {}, 2}}},
      {"no line end at the end", "a\nbc", {{0, "a", 1}, {0, "bc", 2}, {0, {}, 2}}},
      {"empty lines", "\n\r\n", {{0, "", 1}, {0, "", 2}, {0, {}, 2}}},
      {"empty file", "", {{0, {}, 0}, {5, {}, 0}}},
      {"a lone CR stays", "a\rb\n", {{0, "a\rb", 1}}},
      {"only the CR before the LF goes", "a\r\r\n", {{0, "a\r", 1}}},
      {"Ctrl-Z and NUL are ordinary",
       controls,
       {{0,
         std::string("\x1a"
                     "a\0b",
                     4),
         1},
        {0, "c", 2},
        {0, {}, 2}}},
      {"a line that fits the buffer with its LF", "abc\nd\n", {{5, "abc", 1}, {5, "d", 2}}},
      {"a line whose LF does not fit", "abcd\nd\n", {{5, "abcd", 1}, {5, "", 1}, {5, "d", 2}}},
      {"the same with CR LF", "abcd\r\nd\r\n", {{5, "abcd", 1}, {5, "", 1}, {5, "d", 2}}},
      {"a longer line is split",
       "abcdefghij\nk\n",
       {{5, "abcd", 1}, {5, "efgh", 1}, {5, "ij", 1}, {5, "k", 2}}},
      {"the rest of a split line read whole",
       "abcdefghij\nk\n",
       {{5, "abcd", 1}, {0, "efghij", 1}, {0, "k", 2}}},
      {"no LF at the end of the file", "abcd", {{5, "abcd", 1}, {5, {}, 1}}},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextModelLines lines(c.bytes);
    for (const Read& read : c.reads) {
      std::string_view text = "untouched";
      const bool got =
          read.buffer == 0 ? lines.ReadLine(text) : lines.ReadBuffered(read.buffer, text);
      EXPECT_EQ(got, read.text.has_value());
      EXPECT_EQ(std::string(text), read.text.value_or("untouched"));
      EXPECT_EQ(lines.LineNumber(), read.line);
    }
  }
}

}  // namespace
}  // namespace galv::test
