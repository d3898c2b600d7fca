/*
 * Numbers the junctions in one pass over the branch ends, then builds their branch lists by
 * counting, summing the counts into starts and filling. Branches 1-2 and 2-3 give junctions 1, 2,
 * 3 and starts 0, 1, 3, 4.
 */
#include "network/solver_junctions.h"

#include <unordered_map>

namespace galv {

SolverJunctions::SolverJunctions(const std::vector<int>& from, const std::vector<int>& to) {
  const int n = static_cast<int>(from.size());
  std::unordered_map<int, int> positionOf;
  positionOf.reserve(2 * static_cast<size_t>(n));
  auto add = [&](int number) {
    const int position = static_cast<int>(numbers_.size());
    numbers_.push_back(number);
    // An existing entry is left alone by emplace, so a repeated number gets the position of its
    // first entry.
    firstPosition_.push_back(positionOf.emplace(number, position).first->second);
  };
  if (n > 0) add(from[0]);
  for (int b = 0; b < n; ++b) {
    const bool fromListed = positionOf.contains(from[b]);
    const bool toListed = positionOf.contains(to[b]);
    if (!fromListed) add(from[b]);
    if (!toListed) add(to[b]);
  }

  fromPosition_.resize(n);
  toPosition_.resize(n);
  const int count = Count();
  adjacencyStart_.assign(count + 1, 0);
  for (int b = 0; b < n; ++b) {
    fromPosition_[b] = positionOf.at(from[b]);
    toPosition_[b] = positionOf.at(to[b]);
    ++adjacencyStart_[fromPosition_[b] + 1];
    // A loop branch is counted once and must be filled once below, or the lists would not match
    // their starts.
    if (toPosition_[b] != fromPosition_[b]) ++adjacencyStart_[toPosition_[b] + 1];
  }
  for (int j = 0; j < count; ++j) adjacencyStart_[j + 1] += adjacencyStart_[j];
  adjacency_.resize(adjacencyStart_[count]);
  std::vector<int> next(adjacencyStart_.begin(), adjacencyStart_.end() - 1);
  for (int b = 0; b < n; ++b) {
    adjacency_[next[fromPosition_[b]]++] = b;
    if (toPosition_[b] != fromPosition_[b]) adjacency_[next[toPosition_[b]]++] = b;
  }
}

}  // namespace galv
