#include "platform/dao/dynaset_keyset.h"

namespace galv {

void DynasetKeyset::Clear() {
  keys_.clear();
  deleted_.clear();
  positions_.clear();
  positionsMade_ = true;
  live_ = 0;
}

void DynasetKeyset::Reserve(size_t count) {
  keys_.reserve(count);
  deleted_.reserve(count);
}

const std::unordered_map<int64_t, size_t>& DynasetKeyset::Positions() const {
  if (!positionsMade_) {
    positions_.clear();
    positions_.reserve(keys_.size());
    // A key met again (a row id a later row took over) names its last place, as Append leaves it.
    for (size_t i = 0; i < keys_.size(); ++i) positions_[keys_[i]] = i;
    positionsMade_ = true;
  }
  return positions_;
}

void DynasetKeyset::AppendTaken(int64_t key) {
  keys_.push_back(key);
  deleted_.push_back(0);
  ++live_;
  positionsMade_ = false;
}

void DynasetKeyset::Append(int64_t key) {
  Positions();
  auto [it, added] = positions_.emplace(key, keys_.size());
  if (!added) {
    // A table without an AutoNumber key may give the row id of a deleted row to a new row: the
    // old place stays a deleted hole and the key now names the new row at the end.
    if (!deleted_[it->second]) return;
    it->second = keys_.size();
  }
  keys_.push_back(key);
  deleted_.push_back(0);
  ++live_;
}

std::optional<size_t> DynasetKeyset::PositionOf(int64_t key) const {
  const auto& positions = Positions();
  auto it = positions.find(key);
  if (it == positions.end()) return std::nullopt;
  return it->second;
}

void DynasetKeyset::MarkDeleted(size_t position) {
  if (deleted_[position]) return;
  deleted_[position] = 1;
  --live_;
}

ptrdiff_t DynasetKeyset::NextLive(ptrdiff_t from) const {
  if (from < 0) from = 0;
  for (ptrdiff_t i = from; i < static_cast<ptrdiff_t>(keys_.size()); ++i)
    if (!deleted_[static_cast<size_t>(i)]) return i;
  return kNone;
}

ptrdiff_t DynasetKeyset::PrevLive(ptrdiff_t from) const {
  if (from >= static_cast<ptrdiff_t>(keys_.size())) from = static_cast<ptrdiff_t>(keys_.size()) - 1;
  for (ptrdiff_t i = from; i >= 0; --i)
    if (!deleted_[static_cast<size_t>(i)]) return i;
  return kNone;
}

}  // namespace galv
