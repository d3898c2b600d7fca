#pragma once
// The lines of a legacy text model, read from its bytes in one pass as the earlier program's
// text-mode reads saw them: a line ends with a line feed, a carriage return right before it
// belongs to the line end, and every other byte (a lone carriage return, Ctrl-Z, NUL) is an
// ordinary character. Cases: tests/importers/text_model_lines_test.cpp.
#include <cstddef>
#include <string_view>

namespace galv {

class TextModelLines {
 public:
  explicit TextModelLines(std::string_view bytes) : bytes_(bytes) {}

  // The rest of the current line, of any length, without its line end; false (line untouched)
  // when the file has no more characters.
  bool ReadLine(std::string_view& line);
  // A read into a character buffer of bufferSize: at most bufferSize - 1 characters of the
  // current line, its line feed counted as one of them. A line that fits is taken whole (line
  // end included); of a longer one the first bufferSize - 1 characters are taken and the rest
  // is what the next read sees. The text comes without its line end; false at the end of the
  // file.
  bool ReadBuffered(std::size_t bufferSize, std::string_view& text);

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // The number (from 1) of the line the last read took text from; 0 before the first read.
  long LineNumber() const { return lineNumber_; }

 private:
  // The end of the current line's text (a carriage return before the line feed excluded) and
  // the position after its line feed (the file's end when it has none).
  struct LineBounds {
    std::size_t textEnd;
    std::size_t next;
  };
  LineBounds CurrentLine() const;
  void Advance(std::size_t to, bool lineEnded);

  std::string_view bytes_;
  std::size_t pos_ = 0;
  long lineNumber_ = 0;
  bool atLineStart_ = true;
};

}  // namespace galv
