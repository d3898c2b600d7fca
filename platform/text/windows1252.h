#pragma once
// Text of legacy files: their bytes are Windows-1252 characters; the program keeps UTF-8.
#include <string>
#include <string_view>

namespace galv {

// Each byte becomes the character Windows-1252 gives it, written as UTF-8 (one character per
// byte, so the text keeps its length in characters). The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number,
// as the system's conversion gives them.
std::string Windows1252ToUtf8(std::string_view bytes);

// The byte of Windows-1252 that stands for the character c, or -1 when the code page holds no
// such character. The five unassigned bytes are not given for their control characters: readers
// of the code page refuse them.
int Windows1252ByteOf(char32_t c);

}  // namespace galv
