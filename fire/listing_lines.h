#pragma once
// The lines of a fire kernel's listing, read one after another from the listing's text in memory
// or from a file a piece at a time: each line without its line end (a carriage return before the
// newline goes with it); every other byte, Ctrl-Z included, is part of the line. Read from a
// file, the memory held is one piece of the file and the current line, never the file: a line
// longer than kLongestKeptLine keeps its first kLongestKeptLine bytes (no reader of the listing
// looks further into a line than 240 characters), the rest is passed over.
//
// Two reads: Next() answers the rest of the line (a row, read whole), NextSlice() at most
// kLineSlice characters of it, its newline counted, as a 240-character line buffer takes them:
// a longer line arrives in slices, each a line of its own without a newline but the last, and
// the next read of either kind goes on where the slice ended. Each read counts one line.
//
// Tests: tests/fire/listing_parser_test.cpp.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace galv {

struct ListingLine {
  std::string_view text;  // without the line end; valid until the next line is read
  bool newline = false;   // the line ended with a newline (the listing's last line may not)

  // The line's length with its newline, as a line read with its line end counts it.
  std::size_t LengthWithNewline() const { return text.size() + (newline ? 1 : 0); }
  bool Holds(std::string_view part) const { return text.find(part) != std::string_view::npos; }
};

// Fills buffer with the listing's next bytes, at most size: answers how many (0 at the end), or
// -1 to stop the reading there (a read that failed, or the user's Cancel).
using ListingFill = std::function<std::ptrdiff_t(char* buffer, std::size_t size)>;

class ListingLines {
 public:
  static constexpr std::size_t kLongestKeptLine = 64 * 1024;
  static constexpr std::size_t kPiece = 1024 * 1024;
  // The most characters, the newline counted, of one slice of a line.
  static constexpr std::size_t kLineSlice = 239;

  explicit ListingLines(std::string_view listing) : rest_(listing) {}
  explicit ListingLines(ListingFill fill) : fill_(std::move(fill)) {}

  // The next line, or the rest of the line a slice was cut from; false at the end of the listing
  // (line untouched).
  bool Next(ListingLine& line) {
    if (pending_) {
      line = rest_of_line_;
      pending_ = false;
      ++number_;
      return true;
    }
    if (fill_) return NextFromFile(line);
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line.newline = end != std::string_view::npos;
    line.text = rest_.substr(0, line.newline ? end : rest_.size());
    rest_.remove_prefix(line.newline ? end + 1 : rest_.size());
    Ended(line);
    return true;
  }
  // The next slice of at most kLineSlice characters with the newline; false at the end.
  bool NextSlice(ListingLine& line) {
    if (!Next(line)) return false;
    if (line.LengthWithNewline() > kLineSlice) {
      rest_of_line_.text = line.text.substr(kLineSlice);
      rest_of_line_.newline = line.newline;
      pending_ = true;
      line.text = line.text.substr(0, kLineSlice);
      line.newline = false;
    }
    return true;
  }
  // The number of the line last read (the first line is 1; 0 before any).
  int Number() const { return number_; }
  // The reading was stopped by the fill (not the listing's end).
  bool Stopped() const { return stopped_; }

 private:
  void Ended(ListingLine& line) {
    if (line.newline && !line.text.empty() && line.text.back() == '\r') line.text.remove_suffix(1);
    ++number_;
  }

  // 1. The line's bytes, in as many pieces of the file as it takes; what runs past the longest
  //    line kept is passed over.
  // 2. The line ends at its newline, or at the end of the file when it has a byte at all.
  bool NextFromFile(ListingLine& line) {
    // At the end the last line stays as it was read.
    if (begin_ == end_ && !Refill()) return false;
    line_.clear();
    bool any = false;
    for (;;) {
      if (begin_ == end_ && !Refill()) break;
      const char* start = buffer_.data() + begin_;
      const std::size_t available = end_ - begin_;
      const void* found = std::memchr(start, '\n', available);
      const std::size_t take =
          found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - start)
                           : available;
      if (line_.size() < kLongestKeptLine)
        line_.append(start, std::min(take, kLongestKeptLine - line_.size()));
      any = true;
      begin_ += take;
      if (found != nullptr) {
        ++begin_;
        line.text = line_;
        line.newline = true;
        Ended(line);
        return true;
      }
    }
    if (!any) return false;
    line.text = line_;
    line.newline = false;
    Ended(line);
    return true;
  }
  bool Refill() {
    if (atEnd_) return false;
    if (buffer_.size() < kPiece) buffer_.resize(kPiece);
    const std::ptrdiff_t got = fill_(buffer_.data(), buffer_.size());
    begin_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    if (got <= 0) {
      atEnd_ = true;
      stopped_ = got < 0;
      return false;
    }
    return true;
  }

  std::string_view rest_;
  ListingFill fill_;
  std::string buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::string line_;
  // What is left of a line after a slice (its text points into line_ or the listing).
  ListingLine rest_of_line_;
  bool pending_ = false;
  bool atEnd_ = false;
  bool stopped_ = false;
  int number_ = 0;
};

}  // namespace galv
