#pragma once
// The lines of a fire kernel's listing, read one after another from the listing's text: each
// line whole, whatever its length, without its line end (a carriage return before the newline
// goes with it); every other byte, Ctrl-Z included, is part of the line.
//
// Tests: tests/fire/listing_parser_test.cpp.
#include <string_view>

namespace galv {

struct ListingLine {
  std::string_view text;  // without the line end
  bool newline = false;   // the line ended with a newline (the listing's last line may not)

  // The line's length with its newline, as a line read with its line end counts it.
  std::size_t LengthWithNewline() const { return text.size() + (newline ? 1 : 0); }
  bool Holds(std::string_view part) const { return text.find(part) != std::string_view::npos; }
};

class ListingLines {
 public:
  explicit ListingLines(std::string_view listing) : rest_(listing) {}

  // The next line; false at the end of the listing (line untouched).
  bool Next(ListingLine& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line.newline = end != std::string_view::npos;
    line.text = rest_.substr(0, line.newline ? end : rest_.size());
    rest_.remove_prefix(line.newline ? end + 1 : rest_.size());
    if (line.newline && !line.text.empty() && line.text.back() == '\r') line.text.remove_suffix(1);
    ++number_;
    return true;
  }
  // The number of the line last read (the first line is 1; 0 before any).
  int Number() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

}  // namespace galv
