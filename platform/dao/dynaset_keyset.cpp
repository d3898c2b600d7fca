#include "platform/dao/dynaset_keyset.h"

namespace galv {

void DynasetKeyset::Clear() {
  keys_.clear();
  deleted_.clear();
  positions_.clear();
  live_ = 0;
}

void DynasetKeyset::Reserve(size_t count) {
  keys_.reserve(count);
  deleted_.reserve(count);
  positions_.reserve(count);
}

void DynasetKeyset::Append(int64_t key) {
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
  auto it = positions_.find(key);
  if (it == positions_.end()) return std::nullopt;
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
