/*
 * Checks the two directions between Windows-1252 and Unicode against fixed tables, bytes to UTF-8
 * and one character to its byte, then joins them by sending each of the 256 byte values there and
 * back.
 */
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

TEST(Windows1252, TheByteOfACharacterIsFoundBackOrNone) {
  const struct {
    char32_t c;
    int byte;
  } cases[] = {
      {U'A', 0x41},        {U'\0', 0},        {U'\u20ac', 0x80}, {U'\u0178', 0x9f},
      {U'\u00e9', 0xe9},   {U'\u00a0', 0xa0}, {U'\u00ff', 0xff}, {U'\u0081', -1},
      {U'\u009d', -1},     {U'\u0080', -1},   {U'\u0100', -1},   {U'\u2603', -1},
      {U'\U0001F600', -1},
  };
  // The unary plus makes the char32_t a plain integer, so a failure prints the code point in hex.
  for (const auto& c : cases) EXPECT_EQ(Windows1252ByteOf(c.c), c.byte) << std::hex << +c.c;
  // Every byte the code page assigns comes back from its own character.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string utf8 = Windows1252ToUtf8(std::string(1, static_cast<char>(byte)));
    char32_t c = static_cast<unsigned char>(utf8[0]);
    if (utf8.size() == 2) c = ((c & 0x1F) << 6) | (utf8[1] & 0x3F);
    // Undoes the UTF-8 by hand: byte 0x80 arrives as E2 82 AC, so (2 << 12) | (2 << 6) | 0x2C =
    // 0x20AC.
    if (utf8.size() == 3) c = ((c & 0x0F) << 12) | ((utf8[1] & 0x3F) << 6) | (utf8[2] & 0x3F);
    // These five become control characters on the way out but have no way back, so -1 is expected.
    const bool unassigned =
        byte == 0x81 || byte == 0x8d || byte == 0x8f || byte == 0x90 || byte == 0x9d;
    EXPECT_EQ(Windows1252ByteOf(c), unassigned ? -1 : byte) << byte;
  }
}

}  // namespace
}  // namespace galv::test
