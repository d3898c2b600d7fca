#pragma once
// The junctions of a network as the solver numbers them: a list in first-seen order over the
// branch ends, each junction's branches in branch order, and every branch end as a list
// position.
#include <span>
#include <vector>

namespace galv {

class SolverJunctions {
 public:
  // from and to: the junction numbers at the ends of branches 0..n-1. The list starts with the
  // From junction of the first branch, then takes each branch's From and To junctions that are
  // not yet listed. Both ends are checked before either is added, so a loop branch at a junction
  // not yet listed lists that junction twice; look-ups always answer the first position.
  SolverJunctions(const std::vector<int>& from, const std::vector<int>& to);

  // J: the length of the list.
  int Count() const { return static_cast<int>(numbers_.size()); }
  int NumberAt(int position) const { return numbers_[position]; }
  // True for the second entry of a junction listed twice.
  bool IsRepeated(int position) const { return firstPosition_[position] != position; }

  int FromPosition(int branch) const { return fromPosition_[branch]; }
  int ToPosition(int branch) const { return toPosition_[branch]; }

  // The branches that end at the junction at this position, in branch order; a loop branch once.
  std::span<const int> BranchesAt(int position) const {
    const int first = firstPosition_[position];
    return {adjacency_.data() + adjacencyStart_[first],
            adjacency_.data() + adjacencyStart_[first + 1]};
  }

 private:
  std::vector<int> numbers_;
  std::vector<int> firstPosition_;  // per position: the first position with the same number
  std::vector<int> fromPosition_;
  std::vector<int> toPosition_;
  std::vector<int> adjacencyStart_;  // per position (+1 at the end); empty for repeated entries
  std::vector<int> adjacency_;
};

}  // namespace galv
