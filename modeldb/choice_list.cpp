/*
 * Translates between the texts of a choice column and their stored positions. The entries sit in a
 * shared list that is not modified once built; a change swaps in a new list, so cell descriptions
 * holding the earlier one keep it intact.
 */
#include "modeldb/choice_list.h"

#include "platform/resources/resource_strings.h"

namespace galv {

// An empty list instead of a null pointer lets the other methods dereference entries_ without a
// test.
ChoiceList::ChoiceList() : entries_(std::make_shared<const std::vector<std::string>>()) {}

ChoiceList::ChoiceList(std::vector<std::string> entries)
    : entries_(std::make_shared<const std::vector<std::string>>(std::move(entries))) {}

ChoiceList ChoiceList::FromResources(std::initializer_list<unsigned> stringIds) {
  std::vector<std::string> entries;
  entries.reserve(stringIds.size());
  std::string text;  // one reused text: a missing string repeats the entry before it
  for (unsigned id : stringIds) {
    std::string loaded = LoadResString(id);
    // If the second of three ids has no text, the result is first, first, third.
    if (!loaded.empty()) text = std::move(loaded);
    entries.push_back(text);
  }
  return ChoiceList(std::move(entries));
}

void ChoiceList::Assign(std::vector<std::string> entries) {
  entries_ = std::make_shared<const std::vector<std::string>>(std::move(entries));
}

int ChoiceList::IndexOf(std::string_view text) const {
  for (size_t i = 0; i < entries_->size(); ++i)
    if ((*entries_)[i] == text) return static_cast<int>(i);
  return -1;
}

std::uint8_t ChoiceList::ByteOf(std::string_view text) const {
  const int index = IndexOf(text);
  // Position 255 would look the same as kNoChoice, so 254 is the last position that can be stored.
  return index < 0 || index > 254 ? kNoChoice : static_cast<std::uint8_t>(index);
}

std::string ChoiceList::TextOf(std::int64_t value) const {
  // The negative test must come before the cast, which would turn -1 into a huge unsigned number.
  if (value < 0 || static_cast<std::uint64_t>(value) >= entries_->size()) return std::string();
  return (*entries_)[static_cast<size_t>(value)];
}

std::string ChoiceList::Joined() const {
  std::string joined;
  for (size_t i = 0; i < entries_->size(); ++i) {
    if (i > 0) joined += '\n';
    joined += (*entries_)[i];
  }
  return joined;
}

}  // namespace galv
