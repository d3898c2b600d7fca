/*
 * Keeps branch records in the order they were added, with a hash index from id to place. Removal
 * empties a place so the other indexes stay right, and packing later closes the gaps. Each record
 * has its own heap allocation, so pointers handed out survive growth and packing, while place
 * numbers don't survive packing. A separate function turns a junction's coordinates into a view
 * point.
 */
#include "networkviews/network_records.h"

#include <utility>

#include "document/schematic_planes.h"

namespace galv {

void BranchRecordMap::Clear() {
  places_.clear();
  index_.clear();
}

BranchRecord* BranchRecordMap::Add(CBranch branch) {
  // The index takes the place the record is about to fill, so this must run before the push; a
  // duplicate id leaves both containers untouched.
  const auto [it, added] = index_.emplace(branch.m_nBranchID, places_.size());
  if (!added) return nullptr;
  places_.push_back(std::make_unique<BranchRecord>());
  places_.back()->data = std::move(branch);
  return places_.back().get();
}

BranchRecord* BranchRecordMap::Find(int branchId) {
  const auto found = index_.find(branchId);
  return found == index_.end() ? nullptr : places_[found->second].get();
}

const BranchRecord* BranchRecordMap::Find(int branchId) const {
  const auto found = index_.find(branchId);
  return found == index_.end() ? nullptr : places_[found->second].get();
}

std::size_t BranchRecordMap::PlaceOf(int branchId) const {
  const auto found = index_.find(branchId);
  return found == index_.end() ? places_.size() : found->second;
}

bool BranchRecordMap::Remove(int branchId) {
  const auto found = index_.find(branchId);
  if (found == index_.end()) return false;
  // Destroys the record, so pointers to it dangle. With 17 places, 9 records left keep the gaps, 8
  // trigger packing (16 < 17).
  places_[found->second].reset();
  index_.erase(found);
  // Empty places are packed away once they are half of all.
  if (places_.size() > 16 && index_.size() * 2 < places_.size()) Pack();
  return true;
}

void BranchRecordMap::Pack() {
  std::size_t kept = 0;
  for (std::size_t place = 0; place < places_.size(); ++place) {
    if (!places_[place]) continue;
    // Must precede the move, which can empty this place. The id comes from the record itself, so
    // it must still be the one it was added under.
    index_[places_[place]->data.m_nBranchID] = kept;
    places_[kept++] = std::move(places_[place]);
  }
  places_.resize(kept);
}

std::optional<LogicalPoint> JunctionAxisPoint(const CJunction& junction, int axisView) {
  const auto [first, second] = PlaneAxes(axisView);
  const double coordinates[3] = {junction.m_dXCoord, junction.m_dYCoord, junction.m_dZCoord};
  const std::uint8_t bits[3] = {JUNCTION_X_KNOWN, JUNCTION_Y_KNOWN, JUNCTION_Z_KNOWN};
  LogicalPoint point;
  for (int i = 0; i < 2; ++i) {
    // PlaneAxes counts axes from 1, the arrays from 0.
    const int axis = (i == 0 ? first : second) - 1;
    if ((junction.m_byJunctionFlag & bits[axis]) == 0) return std::nullopt;
    if (coordinates[axis] == COORD_UNSET) return std::nullopt;
    const std::int64_t value = static_cast<std::int64_t>(coordinates[axis] + 0.5);
    (i == 0 ? point.x : point.y) = value;
  }
  return point;
}

}  // namespace galv
