#pragma once
// The rows of a dynaset: the row keys in the recordset's order, taken when it opens or
// requeries, with the rows added through it at the end. A deleted row keeps its place, marked,
// so that positions stay stable; a map from key to position answers "where is row k" at once.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace galv {

class DynasetKeyset {
 public:
  static constexpr ptrdiff_t kNone = -1;

  void Clear();
  void Reserve(size_t count);
  // Appends a row; a key already present as a live row is not added twice.
  void Append(int64_t key);
  // Appends a row of a fresh take, whose keys are all different: no look-up needed.
  void AppendTaken(int64_t key);

  size_t Size() const { return keys_.size(); }
  size_t LiveCount() const { return live_; }
  int64_t KeyAt(size_t position) const { return keys_[position]; }
  bool IsDeletedAt(size_t position) const { return deleted_[position] != 0; }

  // Position of a key, or nothing when the key is not in the set.
  std::optional<size_t> PositionOf(int64_t key) const;
  // Marks the row at that position deleted (once).
  void MarkDeleted(size_t position);

  // The first live position at or after `from` (from may be negative), kNone when none.
  ptrdiff_t NextLive(ptrdiff_t from) const;
  // The last live position at or before `from` (from may be past the end), kNone when none.
  ptrdiff_t PrevLive(ptrdiff_t from) const;

 private:
  // The positions of the keys, made when a look-up first needs them after a take.
  const std::unordered_map<int64_t, size_t>& Positions() const;

  std::vector<int64_t> keys_;
  std::vector<unsigned char> deleted_;
  mutable std::unordered_map<int64_t, size_t> positions_;
  mutable bool positionsMade_ = true;
  size_t live_ = 0;
};

}  // namespace galv
