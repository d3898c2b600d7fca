#include <string>

#include <gtest/gtest.h>

#include "platform/text/windows1252.h"

namespace galv::test {
namespace {

TEST(Windows1252, EveryByteBecomesOneCharacter) {
  const struct {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"plain ASCII 0-9", "plain ASCII 0-9"},
      {std::string("\0\x1a\x7f", 3), std::string("\0\x1a\x7f", 3)},
      {"\x80", "\u20ac"},                                          // euro sign
      {"\x96\x97", "\u2013\u2014"},                                // dashes
      {"\x9f", "\u0178"},                                          // Y with diaeresis
      {"\x81\x8d\x8f\x90\x9d", "\u0081\u008d\u008f\u0090\u009d"},  // unassigned
      {"\xa0\xe9\xff", "\u00a0\u00e9\u00ff"},
  };
  for (const auto& c : cases) EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8);
}

}  // namespace
}  // namespace galv::test
