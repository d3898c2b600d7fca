#pragma once
// The largest model the document's operations build: MAX_BRANCHES branches, MAX_FANS fans and
// MAX_TEMPLATES templates here, MAX_JUNCTIONS junctions numbered up to MAX_JUNCTION_NUMBER
// (modeldb/junction_constants.h). An operation that would pass a limit is refused before it
// changes anything.
#include "modeldb/junction_constants.h"

namespace galv {

inline constexpr long MAX_BRANCHES = 10000;
inline constexpr long MAX_FANS = 600;
inline constexpr long MAX_TEMPLATES = 50;

class CBranchInputDataSet;
// Refuses an addition of count branches that would pass MAX_BRANCHES (message 806 with the
// limit); true when it may go ahead.
bool RoomForBranches(CBranchInputDataSet& branches, long count);

}  // namespace galv
