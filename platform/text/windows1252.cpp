/*
 * Converts Windows-1252 text to UTF-8 and finds the byte for a character, sharing one 32-entry
 * table for 0x80 to 0x9F: decoding indexes it, encoding searches it, and other bytes equal their
 * code points.
 */
#include "platform/text/windows1252.h"

#include <cstdint>

namespace galv {

namespace {

// The characters of bytes 0x80 to 0x9F; the others are the Latin-1 characters of their number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are enough, as no char16_t passed here is a surrogate: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char16_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char byte : bytes) {
    // Where char is signed, bytes from 0x80 up are negative and would miss the range test below.
    const auto b = static_cast<std::uint8_t>(byte);
    AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : static_cast<char16_t>(b));
  }
  return out;
}

int Windows1252ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  // A slot holding its own number is an unassigned byte and is skipped, so 0x81 gives -1 while
  // 0x20AC gives 0x80.
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == c && c != static_cast<char32_t>(0x80 + i)) return 0x80 + i;
  return -1;
}

}  // namespace galv
