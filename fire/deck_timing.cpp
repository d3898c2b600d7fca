#include "fire/deck_timing.h"

#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr std::string_view kSeparators = " ,";

// The field at pos, read as the listing's tokens are (up to a blank), as a whole number of the
// range 0 to 999999.9, else 0.
int FieldValue(std::string_view card, std::size_t pos) {
  pos = card.find_first_not_of(' ', pos);
  if (pos == std::string_view::npos) return 0;
  const std::size_t end = card.find(' ', pos);
  const double value = Atof(card.substr(pos, end == std::string_view::npos ? end : end - pos));
  return value >= 0.0 && value <= 999999.9 ? static_cast<int>(value) : 0;
}

// The start of the field after the one at pos.
std::size_t NextField(std::string_view card, std::size_t pos) {
  pos = card.find_first_of(kSeparators, pos);
  if (pos == std::string_view::npos) return card.size();
  pos = card.find_first_not_of(kSeparators, pos);
  return pos == std::string_view::npos ? card.size() : pos;
}

}  // namespace

bool ReadDeckTiming(std::string_view deck, DeckTiming& timing) {
  while (!deck.empty()) {
    const std::size_t end = deck.find('\n');
    std::string_view line = deck.substr(0, end);
    deck.remove_prefix(end == std::string_view::npos ? deck.size() : end + 1);
    const std::size_t start = line.find_first_not_of(" \t\r\v\f");
    if (start == std::string_view::npos || line[start] == '$') continue;
    line.remove_prefix(start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t pos = 0;
    for (int field = 1; field < 10; ++field) pos = NextField(line, pos);
    timing.timeIncrement = FieldValue(line, pos);
    timing.timeSpan = FieldValue(line, NextField(line, pos));
    return true;
  }
  return false;
}

int MaxTimeIndex(int timeSpan, int timeIncrement) {
  return timeSpan * 60 / (timeIncrement < 1 ? 1 : timeIncrement);
}

}  // namespace galv
