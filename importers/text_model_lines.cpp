#include "importers/text_model_lines.h"

#include <cstring>

namespace galv {

TextModelLines::LineBounds TextModelLines::CurrentLine() const {
  const char* begin = bytes_.data() + pos_;
  const auto* feed = static_cast<const char*>(std::memchr(begin, '\n', bytes_.size() - pos_));
  if (feed == nullptr) return {bytes_.size(), bytes_.size()};
  std::size_t end = static_cast<std::size_t>(feed - bytes_.data());
  const std::size_t next = end + 1;
  if (end > pos_ && bytes_[end - 1] == '\r') --end;
  return {end, next};
}

void TextModelLines::Advance(std::size_t to, bool lineEnded) {
  if (atLineStart_) ++lineNumber_;
  pos_ = to;
  atLineStart_ = lineEnded;
}

bool TextModelLines::ReadLine(std::string_view& line) {
  if (AtEnd()) return false;
  const LineBounds bounds = CurrentLine();
  line = bytes_.substr(pos_, bounds.textEnd - pos_);
  Advance(bounds.next, true);
  return true;
}

bool TextModelLines::ReadBuffered(std::size_t bufferSize, std::string_view& text) {
  if (AtEnd() || bufferSize < 2) return false;
  const std::size_t room = bufferSize - 1;
  const LineBounds bounds = CurrentLine();
  const std::size_t length = bounds.textEnd - pos_;
  const bool hasFeed = bounds.next > bounds.textEnd;
  if (length + (hasFeed ? 1 : 0) <= room) {
    text = bytes_.substr(pos_, length);
    Advance(bounds.next, true);
    return true;
  }
  // Only part of the line fits. When its text fits exactly, the line feed is left for the next
  // read, which then sees an empty line (a carriage return before it goes with the line end).
  const std::size_t taken = length < room ? length : room;
  text = bytes_.substr(pos_, taken);
  Advance(pos_ + taken, false);
  return true;
}

}  // namespace galv
