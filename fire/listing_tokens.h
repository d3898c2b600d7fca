#pragma once
// The word readers of the fire kernel's listing. A listing row is read word by word from a
// position that each reader advances; only the blank separates words (a tab is part of a word).
// Numbers are read without regard to the process locale, as the C library's atoi and atof read
// them: the longest number at the start of the word, 0 when there is none.
//
// The fixed-width readers serve the listing's right-aligned columns: the limit (entry position +
// width) is fixed on entry, blanks before the word are skipped whatever the limit, and the word
// takes characters up to the character at the limit, so that a word running past it is cut there
// and the next column starts with the rest of it.
//
// Tests: tests/fire/listing_tokens_test.cpp.
#include <string>
#include <string_view>

namespace galv {

// The next word of line from pos into token (empty when only blanks remain); pos ends on the
// blank after the word, or at the end of the line. 1.
int NextToken(std::string_view line, std::string& token, int& pos);
// The same, taking characters only while the position is not past pos-on-entry + width. 1.
int NextTokenInWidth(std::string_view line, std::string& token, int& pos, int width);

// The next word as an integer: 1 with value set when it lies in min..max, else 0 with value
// unchanged. token keeps the word either way.
int ParseIntToken(std::string_view line, int& pos, std::string& token, int& value, int min,
                  int max);
int ParseIntTokenInWidth(std::string_view line, int& pos, int width, std::string& token,
                         int& value, int min, int max);
// The same for a decimal number (a value that is not a number, such as NaN, is never in range).
int ParseDoubleToken(std::string_view line, int& pos, std::string& token, double& value,
                     double min, double max);
int ParseDoubleTokenInWidth(std::string_view line, int& pos, int width, std::string& token,
                            double& value, double min, double max);

}  // namespace galv
