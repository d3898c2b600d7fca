#pragma once
// Closing a network at the atmosphere before it is solved. A mine network is open: air enters at
// portals and shafts and leaves at others. The solver needs closed loops, so every open end is
// joined by an extra branch without resistance to one free junction that stands for the
// atmosphere; the loops through it carry the flow between the openings.
//
// Open ends are first the branch ends at junctions marked in the atmosphere (the branch's end is
// then marked open in its surface state); when the model marks none, every dead end (a junction
// with one branch) is joined instead.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "network/branch_record.h"
#include "network/junction_record.h"

namespace galv {

// The junctions of the model by number (the junction table's records).
using JunctionRecords = std::unordered_map<std::int32_t, CJunction>;

// A branch whose surface state the closure changed: its position in the branch list and the
// new state.
struct SurfaceStateChange {
  std::size_t branch = 0;
  std::uint8_t state = SURFACE_STATE_NONE;
};

struct AtmosphereClosure {
  bool cancelled = false;
  int extraBranches = 0;  // appended at the end of the branch list
  std::vector<SurfaceStateChange> surfaceStates;
};

// The number of the junction that stands for the atmosphere: the least number from `start` on
// that no junction has and no branch end uses.
std::int32_t AtmosphereJunctionNumber(const JunctionRecords& junctions,
                                      const std::vector<CBranch>& branches, std::int32_t start);

// Branches attached to each junction, counted from the branch ends (a loop branch twice).
std::unordered_map<std::int32_t, int> CountBranchEnds(const std::vector<CBranch>& branches);

// Closes the network of `branches` (all of them real branches) at the atmosphere junction
// `atmosphere`, appending the extra branches (BranchID -1, resistance 0) and setting the surface
// states in the records. An in-atmosphere junction where more than one branch meets is joined
// once per branch end only when confirmJoin(junction) agrees; a refusal cancels the closure at
// once (no branch is added; the surface states of the ends marked open before it are in
// surfaceStates). Junctions without a record are not in the atmosphere.
AtmosphereClosure CloseAtAtmosphere(std::vector<CBranch>& branches,
                                    const JunctionRecords& junctions, std::int32_t atmosphere,
                                    const std::function<bool(std::int32_t junction)>& confirmJoin);

}  // namespace galv
