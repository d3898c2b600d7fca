#pragma once
// The junction numbers of a model as the junction table keeps them in memory: every number in
// use with the row that has it, and the numbers given up since the model was opened or last
// saved. Look-ups by number and the search for the next free number use these instead of
// searching the table.
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>

namespace galv {

class JunctionNumbering {
 public:
  using Bookmark = std::int64_t;

  // ---- numbers in use ------------------------------------------------------------------------
  void ClearUsed();
  // Notes a row with that number. A number already noted keeps its first row; the second row
  // is remembered as a duplicate (see HasDuplicates).
  void AddUsed(std::int32_t number, Bookmark row);
  // Forgets the number (its row was deleted or renumbered).
  void RemoveUsed(std::int32_t number);
  std::optional<Bookmark> RowOf(std::int32_t number) const;
  bool IsUsed(std::int32_t number) const { return used_.count(number) != 0; }
  bool HasDuplicates() const { return duplicates_; }
  std::size_t UsedCount() const { return used_.size(); }
  // Calls visit(number, row) for every number in use, in number order, while it answers true.
  template <class Visit>
  void ForEachUsed(Visit&& visit) const {
    for (const auto& [number, row] : used_)
      if (!visit(number, row)) return;
  }

  // ---- numbers given up ----------------------------------------------------------------------
  // Numbers of deleted (or renumbered) junctions: not given to new junctions until cleared.
  void AddGivenUp(std::int32_t number) { givenUp_.insert(number); }
  bool IsGivenUp(std::int32_t number) const { return givenUp_.count(number) != 0; }
  void ClearGivenUp() { givenUp_.clear(); }

  // The number a new junction gets when the search starts at `start` (a start outside 1..max
  // counts as 1): the first number counting up from the start that no junction has and that
  // was not given up; past the largest number in use only the given-up numbers are skipped, and
  // only when the upward search runs past `max` does it wrap to 1 and count up to start - 1.
  // -1 when there is none.
  std::int32_t NextFree(std::int32_t start, std::int32_t max) const;

 private:
  // The first number in [from, to] that is neither used nor given up; nullopt when none.
  std::optional<std::int32_t> FirstFreeIn(std::int32_t from, std::int32_t to) const;

  std::map<std::int32_t, Bookmark> used_;  // sorted: the smallest and largest numbers at once
  std::unordered_set<std::int32_t> givenUp_;
  bool duplicates_ = false;
};

}  // namespace galv
