/*
 * Translates texts between UTF-8 and the bytes and escapes that a drawing holds. Encoding takes
 * one character at a time and writes a byte, one escape or a surrogate pair; decoding first brings
 * the whole input to UTF-8 and then replaces the escapes. Both directions share Utf8SequenceLength
 * as the test of well-formed input and EscapeAt as the test of an escape, so the encoder protects
 * just those backslashes that the decoder would act on.
 */
#include "importers/dxf_text_codec.h"

#include <cstdint>
#include <optional>

#include "platform/text/windows1252.h"

namespace galv {

namespace {

constexpr std::string_view kEscapeStart = "\\U+";
constexpr std::size_t kEscapeLength = 7;  // \U+ and four digits

// The length of the well-formed UTF-8 sequence at text[i], or 0 when none starts there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // The narrower bounds on the second byte refuse overlong forms (after E0 and F0), surrogates
    // (after ED) and values above U+10FFFF (after F4).
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length test comes first, so the second byte is read only when the whole sequence fits in
  // the text.
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return length;
}

// The character of a well-formed sequence.
char32_t Utf8Character(std::string_view text, std::size_t i, std::size_t length) {
  const auto byte = [&](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[k]));
  };
  if (length == 1) return byte(i);
  // The lead byte keeps 5, 4 or 3 payload bits, by length; each following byte adds 6. The length
  // must come from Utf8SequenceLength, as nothing is checked here.
  char32_t c = byte(i) & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The code unit of the escape at text[i], when one stands there.
std::optional<char32_t> EscapeAt(std::string_view text, std::size_t i) {
  // The first test keeps the unsigned subtraction from wrapping round.
  if (i > text.size() || text.size() - i < kEscapeLength ||
      text.substr(i, kEscapeStart.size()) != kEscapeStart)
    return std::nullopt;
  char32_t unit = 0;
  for (std::size_t k = kEscapeStart.size(); k < kEscapeLength; ++k) {
    const int digit = HexDigit(text[i + k]);
    if (digit < 0) return std::nullopt;
    unit = unit * 16 + static_cast<char32_t>(digit);
  }
  return unit;
}

// Writes the low 16 bits alone, so a character beyond U+FFFF must be split by the caller.
void AppendEscape(std::string& out, char32_t unit) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += kEscapeStart;
  for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(unit >> shift) & 0xF];
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The escapes of a UTF-8 text decoded.
std::string DecodeEscapes(std::string_view text) {
  if (text.find(kEscapeStart) == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<char32_t> unit = EscapeAt(text, i);
    if (!unit) {
      out += text[i++];
      continue;
    }
    if (IsHighSurrogate(*unit)) {
      const std::optional<char32_t> low = EscapeAt(text, i + kEscapeLength);
      if (low && IsLowSurrogate(*low)) {
        // Each half carries 10 bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = U+1F600.
        AppendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
        i += 2 * kEscapeLength;
        continue;
      }
    }
    if (IsHighSurrogate(*unit) || IsLowSurrogate(*unit)) {
      // Half a character: kept as written.
      out += text.substr(i, kEscapeLength);
    } else {
      AppendUtf8(out, *unit);
    }
    // After an unpaired high surrogate this steps over its own escape alone, so the escape behind
    // it is still decoded.
    i += kEscapeLength;
  }
  return out;
}

}  // namespace

bool IsWellFormedUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string EncodeDxfText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8SequenceLength(utf8, i);
    char32_t c = 0;
    if (length == 0) {
      // Not UTF-8: the byte's own Windows-1252 character.
      const std::string character = Windows1252ToUtf8(utf8.substr(i, 1));
      c = Utf8Character(character, 0, character.size());
      i += 1;
    } else {
      c = Utf8Character(utf8, i, length);
      i += length;
    }
    // The index has already moved past the backslash, hence i - 1. The text \U+0041 goes out as
    // \U+005CU+0041, and the decoder, which does not rescan its output, gives back \U+0041.
    if (c == '\\' && EscapeAt(utf8, i - 1)) {
      AppendEscape(out, c);
      continue;
    }
    const int byte = Windows1252ByteOf(c);
    if (byte >= 0) {
      out += static_cast<char>(byte);
    } else if (c < 0x10000) {
      AppendEscape(out, c);
    } else {
      // The reverse of the pairing in DecodeEscapes: U+1F600 less 0x10000 is 0xF600, which splits
      // into 0x3D and 0x200, so D83D and DE00.
      AppendEscape(out, 0xD800 + ((c - 0x10000) >> 10));
      AppendEscape(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::string DecodeDxfText(std::string_view bytes, bool utf8) {
  // One malformed sequence sends the whole text through Windows-1252, whereas EncodeDxfText falls
  // back byte by byte. The conversion precedes the escapes because DecodeEscapes appends UTF-8.
  std::string text = utf8 && IsWellFormedUtf8(bytes) ? DecodeEscapes(bytes)
                                                     : DecodeEscapes(Windows1252ToUtf8(bytes));
  // Searched after decoding, so that a NUL written as an escape is found too.
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return text;
}

}  // namespace galv
