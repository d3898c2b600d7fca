#pragma once
// The texts of a DXF drawing and the program's UTF-8.
//
// A drawing of a version before AC1021 writes its texts in the Windows code page that its header
// names ($DWGCODEPAGE; the export writes ANSI_1252), and a character the code page cannot hold as
// the escape \U+XXXX: four hexadecimal digits of its UTF-16 code unit, so that a character
// beyond U+FFFF takes two escapes (its surrogate pair). Readers decode the escapes in every
// version.
// Cases: tests/importers/dxf_text_codec_test.cpp.
#include <string>
#include <string_view>

namespace galv {

// A text (UTF-8) as the export writes it into its drawing: Windows-1252 bytes, and escapes for
// the characters beyond it. A backslash that would read as the start of an escape is written as
// one itself (\U+005C), so that the text reads back as it was. A byte that is not part of
// well-formed UTF-8 is taken as the Windows-1252 character of that byte.
std::string EncodeDxfText(std::string_view utf8);

// A text or layer name of a drawing as UTF-8: a drawing of UTF-8 texts (utf8) as it stands when
// well formed, otherwise its bytes as Windows-1252; then its escapes decoded (an escape of a
// surrogate without its partner stays as it is written). The text ends at a NUL character (a
// zero byte or \U+0000), as the label texts of the model are C texts that a NUL would end.
std::string DecodeDxfText(std::string_view bytes, bool utf8);

// Whether the bytes are well-formed UTF-8.
bool IsWellFormedUtf8(std::string_view bytes);

}  // namespace galv
