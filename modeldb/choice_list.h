#pragma once
// The texts of a choice column: a Byte column whose stored number is the zero-based position of
// its text in the list. Texts become positions by exact, case-sensitive comparison with the
// entries in order (first match); a text in no entry is position -1, which a Byte column stores
// as 255. A stored number outside the list has no text: it shows as an empty text.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace galv {

// The value a choice column stores for a text that is in none of its entries.
inline constexpr std::uint8_t kNoChoice = 255;

class ChoiceList {
 public:
  ChoiceList();
  explicit ChoiceList(std::vector<std::string> entries);

  // The texts of the given resource strings, one entry per id in order. An id whose text the
  // resource module does not supply repeats the entry before it (an empty text when it is the
  // first), so that positions never shift.
  static ChoiceList FromResources(std::initializer_list<unsigned> stringIds);

  // Replaces the entries (lists that the document pushes in, such as group names).
  void Assign(std::vector<std::string> entries);

  size_t Size() const { return entries_->size(); }
  bool IsEmpty() const { return entries_->empty(); }
  const std::vector<std::string>& Entries() const { return *entries_; }
  // The entries as a shared, unchangeable list (for cell descriptions).
  const std::shared_ptr<const std::vector<std::string>>& Shared() const { return entries_; }

  // Position of the first entry equal to the text, -1 when none is.
  int IndexOf(std::string_view text) const;
  // The position as a Byte column stores it: 255 for a text in no entry.
  std::uint8_t ByteOf(std::string_view text) const;
  // The entry at a stored value; empty for a value outside the list.
  std::string TextOf(std::int64_t value) const;
  // The entries joined by "\n", without a trailing separator.
  std::string Joined() const;

 private:
  std::shared_ptr<const std::vector<std::string>> entries_;
};

}  // namespace galv
