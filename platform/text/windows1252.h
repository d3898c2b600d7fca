#pragma once
// Text of files written by the earlier generation of Windows programs: single bytes in the
// Windows-1252 code page. The program keeps every text as UTF-8.
#include <string>
#include <string_view>

namespace galv {

// Converts Windows-1252 bytes to UTF-8. Each byte becomes one character: ASCII stays as it is,
// 0x80-0x9F take the code page's punctuation and letters (the five bytes the code page leaves
// unassigned become the control characters of the same number, as Windows converts them), and
// 0xA0-0xFF are the Latin-1 characters of the same number.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace galv
