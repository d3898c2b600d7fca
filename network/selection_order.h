#pragma once
// The order in which a selection sort by descending key leaves a list of items.
#include <vector>

namespace galv {

// Sorts the positions 0..n-1 of keys as a selection sort does: for each position i in turn, the
// first position from i on that holds the largest remaining key is swapped into position i.
// Such a sort is not stable (a swap can carry an item past others with its key), and the mesh
// choice depends on the order of equal keys, so the exact outcome matters; this finds it in
// O(n log n) instead of the sort's O(n^2). Keys must not be NaN.
std::vector<int> SelectionSortOrder(const std::vector<double>& keys);

}  // namespace galv
