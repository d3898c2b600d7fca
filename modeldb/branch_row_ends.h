#pragma once
// A branch's key and ends as its row stands in [Row] order (CBranchInputDataSet::
// LoadBranchEndsByRow): what ties a fire run's airways, numbered in that order, to the branches.
#include <cstdint>

namespace galv {

struct BranchRowEnds {
  std::int32_t id = -1;
  std::int32_t from = 0;
  std::int32_t to = 0;
  bool operator==(const BranchRowEnds&) const = default;
};

}  // namespace galv
