// The texts of a drawing: the export's Windows-1252 with \U+XXXX escapes, and the import's
// reading of them (and of UTF-8 drawings) back into the program's UTF-8.
#include "importers/dxf_text_codec.h"

#include <string>

#include <gtest/gtest.h>

namespace galv::test {
namespace {

TEST(DxfTextCodecTest, TheExportWritesTheCodePageAndEscapesWhatItCannotHold) {
  const struct {
    const char* name;
    std::string utf8;
    std::string written;
  } cases[] = {
      {"ASCII as it stands", "Main shaft 12", "Main shaft 12"},
      {"Latin-1 letters as one byte each", "caf\u00e9 Stra\u00dfe",
       "caf\xe9 Stra\xdf"
       "e"},
      {"the code page's own characters of 0x80 to 0x9F", "\u20ac \u2013 \u0178", "\x80 \x96 \x9f"},
      {"beyond the code page", "\u0141\u00f3d\u017a \u2603",
       "\\U+0141\xf3"
       "d\\U+017A \\U+2603"},
      {"the control characters the code page leaves unassigned", "\u0081\u009d",
       "\\U+0081\\U+009D"},
      {"beyond U+FFFF: its two halves", "\U0001F600!", "\\U+D83D\\U+DE00!"},
      {"a backslash that reads as an escape is one itself", "C:\\U+0041", "C:\\U+005CU+0041"},
      {"other backslashes as they stand", "a\\b \\U+12 \\U+12G4 \\u+0041",
       "a\\b \\U+12 \\U+12G4 \\u+0041"},
      {"a byte that is not UTF-8: its Windows-1252 character", "caf\xe9 \x80\x81",
       "caf\xe9 \x80\\U+0081"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EncodeDxfText(c.utf8), c.written);
    // What the import reads back from it, in an old drawing and in one of UTF-8 texts.
    const std::string back = IsWellFormedUtf8(c.utf8) ? c.utf8 : DecodeDxfText(c.utf8, false);
    EXPECT_EQ(DecodeDxfText(c.written, false), back);
    EXPECT_EQ(DecodeDxfText(EncodeDxfText(back), true), back);
  }
}

TEST(DxfTextCodecTest, TheImportReadsTheDrawingsCodePageOrUtf8AndDecodesEscapes) {
  const struct {
    const char* name;
    std::string bytes;
    bool utf8;
    std::string text;
  } cases[] = {
      {"an old drawing's bytes as Windows-1252",
       "Stra\xdf"
       "e \x80",
       false, "Stra\u00dfe \u20ac"},
      {"a UTF-8 drawing's as they stand",
       "Stra\xc3\x9f"
       "e",
       true, "Stra\u00dfe"},
      {"a UTF-8 drawing's text that is not UTF-8: as Windows-1252", "caf\xe9", true, "caf\u00e9"},
      {"escapes in either case of digits, in every version", "\\U+0141\\U+00e9", false,
       "\u0141\u00e9"},
      {"escapes in a UTF-8 drawing", "\\U+2603 \u00e9", true, "\u2603 \u00e9"},
      {"a surrogate pair is one character", "\\U+D83D\\U+DE00", false, "\U0001F600"},
      {"half a pair stays as written", "\\U+D83D!\\U+DE00", false, "\\U+D83D!\\U+DE00"},
      {"what is no escape stays", "\\U+12 \\U+XYZW \\U+", false, "\\U+12 \\U+XYZW \\U+"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeDxfText(c.bytes, c.utf8), c.text);
  }
}

// A NUL used to end up inside the label; the model's texts end at one.
TEST(DxfTextCodecTest, ATextEndsAtANulCharacter) {
  for (const bool utf8 : {false, true}) {
    EXPECT_EQ(DecodeDxfText(std::string("Main\0shaft", 10), utf8), "Main");
    EXPECT_EQ(DecodeDxfText(std::string("\0shaft", 6), utf8), "");
    EXPECT_EQ(DecodeDxfText("Main\\U+0000shaft", utf8), "Main");
  }
}

}  // namespace
}  // namespace galv::test
