#pragma once
// The word readers of the fire kernel's listing. A listing row is read word by word from a
// position that each reader advances; only the blank separates words (a tab is part of a word).
// Numbers are read without regard to the process locale, and whole: a word is a number only when
// every character of it belongs to the number ("1X010.0" is none, nor is "12abc", "nan", "inf" or
// a value beyond what a double holds), never its leading digits alone.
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

// What a word is, read as a number.
enum class ListingNumber {
  kRead,        // a number, whole, within its range
  kNoNumber,    // empty, or nothing of a number at its start ("AIRWAY", "----", "(CFM)")
  kNotANumber,  // begins as a number but is none whole ("1X010.0", "12.9" for a whole number),
                // or is no finite number ("nan", "inf")
  kOutOfRange,  // a number beyond what the column (or the machine) holds ("1e999")
};

// Reads the whole word as a number (a decimal one; an integer for the Int form) into value,
// which is set only when the answer is kRead.
ListingNumber ReadListingInt(std::string_view word, long long& value, long long min, long long max);
ListingNumber ReadListingDouble(std::string_view word, double& value, double min, double max);

// The next word of line from pos into token (empty when only blanks remain); pos ends on the
// blank after the word, or at the end of the line. 1.
int NextToken(std::string_view line, std::string& token, int& pos);
// The same, taking characters only while the position is not past pos-on-entry + width. 1.
int NextTokenInWidth(std::string_view line, std::string& token, int& pos, int width);

// The next word as an integer: 1 with value set when it is a whole number in min..max, else 0
// with value unchanged. token keeps the word either way; how it was read goes to `read` when
// given.
int ParseIntToken(std::string_view line, int& pos, std::string& token, int& value, int min, int max,
                  ListingNumber* read = nullptr);
int ParseIntTokenInWidth(std::string_view line, int& pos, int width, std::string& token, int& value,
                         int min, int max, ListingNumber* read = nullptr);
// The same for a decimal number (a value that is not a number, such as NaN, is never in range).
int ParseDoubleToken(std::string_view line, int& pos, std::string& token, double& value, double min,
                     double max, ListingNumber* read = nullptr);
int ParseDoubleTokenInWidth(std::string_view line, int& pos, int width, std::string& token,
                            double& value, double min, double max, ListingNumber* read = nullptr);

}  // namespace galv
