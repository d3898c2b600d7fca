#include "modeldb/junction_numbering.h"

namespace galv {

void JunctionNumbering::ClearUsed() {
  used_.clear();
  duplicates_ = false;
}

void JunctionNumbering::AddUsed(std::int32_t number, Bookmark row) {
  if (!used_.emplace(number, row).second) duplicates_ = true;
}

void JunctionNumbering::RemoveUsed(std::int32_t number) { used_.erase(number); }

std::optional<JunctionNumbering::Bookmark> JunctionNumbering::RowOf(std::int32_t number) const {
  auto it = used_.find(number);
  if (it == used_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::int32_t> JunctionNumbering::FirstFreeIn(std::int32_t from,
                                                           std::int32_t to) const {
  // Walks the used numbers beside the candidates: linear in the numbers passed, no look-ups.
  auto used = used_.lower_bound(from);
  for (std::int64_t candidate = from; candidate <= to; ++candidate) {
    const auto number = static_cast<std::int32_t>(candidate);
    if (used != used_.end() && used->first == number) {
      ++used;
      continue;
    }
    if (!IsGivenUp(number)) return number;
  }
  return std::nullopt;
}

std::int32_t JunctionNumbering::NextFree(std::int32_t start, std::int32_t max) const {
  if (start < 1 || start > max) start = 1;
  if (used_.empty()) {
    // Nothing in use: a given-up number still stays unused, so that restoring its junction
    // cannot meet a namesake.
    if (std::optional<std::int32_t> free = FirstFreeIn(start, max)) return *free;
    if (std::optional<std::int32_t> free = FirstFreeIn(1, start - 1)) return *free;
    return -1;
  }
  const std::int32_t smallest = used_.begin()->first;
  const std::int32_t largest = used_.rbegin()->first;
  if (start < smallest && !IsGivenUp(start)) return start;
  if (start > largest && !IsGivenUp(start)) return start;

  std::int64_t position = start;
  if (start <= largest) {
    if (std::optional<std::int32_t> free = FirstFreeIn(start, largest)) return *free;
    position = static_cast<std::int64_t>(largest) + 1;
  }
  if (position <= max) {
    // Above the largest number only given-up numbers are taken; the search does not wrap.
    for (std::int64_t candidate = position; candidate <= max; ++candidate)
      if (!IsGivenUp(static_cast<std::int32_t>(candidate)))
        return static_cast<std::int32_t>(candidate);
    return -1;
  }
  if (std::optional<std::int32_t> free = FirstFreeIn(1, start - 1)) return *free;
  return -1;
}

}  // namespace galv
