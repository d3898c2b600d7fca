#pragma once
// The largest model the document's operations build: MAX_BRANCHES branches here, MAX_JUNCTIONS
// junctions numbered up to MAX_JUNCTION_NUMBER (modeldb/junction_constants.h). An operation
// that would pass a limit is refused before it changes anything.
#include "modeldb/junction_constants.h"

namespace galv {

inline constexpr long MAX_BRANCHES = 10000;

}  // namespace galv
