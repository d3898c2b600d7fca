#pragma once
// What a simulation run loaded from the model for its solver (simulation_run.h), kept for the
// next run, in three parts that a later run takes over or loads anew each by itself: the branch
// records as loaded (before the network was closed at the atmosphere), the branches left out and
// their reports, the fixed quantities by branch; the fans with their curves, and the point
// tables those were read from; the junctions the closure looks at with the first free junction
// number. A run that reuses the branches sets each branch's starting quantity from the run
// before.
//
// Tests: tests/document/simulation_rerun_test.cpp.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "network/atmosphere_closure.h"
#include "network/branch_record.h"
#include "network/error_record.h"
#include "network/fan_record.h"

namespace galv {

struct SimulationInput {
  int units = 1;
  std::vector<CBranch> branches;
  std::vector<CError> leftOutBranches;
  std::unordered_set<std::int32_t> leftOutBranchIds;
  std::unordered_map<std::int32_t, std::int32_t> fixedQByBranch;
  std::vector<CFan> fans;
  std::vector<std::string> fanPointTables;
  JunctionRecords junctions;
  std::int32_t firstFreeJunction = 1;
  // The branches the last closure at the atmosphere added to these: a run that takes the
  // branches over copies them with room for those, so that closing the network does not move
  // every record into fresh memory.
  std::size_t atmosphereBranches = 0;
};

}  // namespace galv
