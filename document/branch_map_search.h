#pragma once
// Look-ups in the maps of branch records that the schematic and 3-D views keep (key to CBranch,
// held by value or by pointer), in the map's own order.
#include "network/branch_record.h"

namespace galv {

namespace branch_map_detail {
inline const CBranch& Deref(const CBranch& branch) { return branch; }
template <class Pointer>
const CBranch& Deref(const Pointer& branch) {
  return *branch;
}
}  // namespace branch_map_detail

// The Sequence of the first record whose BranchID is key; 0 when none (also for an empty map).
template <class Map>
int FindInMapByKey(int key, const Map& map) {
  for (const auto& entry : map) {
    const CBranch& branch = branch_map_detail::Deref(entry.second);
    if (branch.m_nBranchID == key) return branch.m_nSequence;
  }
  return 0;
}

// The BranchID of the first record whose Sequence is key; 0 when none.
template <class Map>
int FindInMapByValue(int key, const Map& map) {
  for (const auto& entry : map) {
    const CBranch& branch = branch_map_detail::Deref(entry.second);
    if (branch.m_nSequence == key) return branch.m_nBranchID;
  }
  return 0;
}

}  // namespace galv
