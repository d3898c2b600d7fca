#pragma once
// The solution algorithm written out step by step in its plainest form: linear look-ups, a
// selection sort, component labels relabelled one junction at a time, a depth-first walk per
// chord and a search over all fans at every mesh entry. Slow, but obviously the algorithm; the
// tests hold the solver to exactly the same requests.
#include "network/solver_protocol.h"

namespace galv::test {

void ReferenceSolve(ISolverCallback& callback);

}  // namespace galv::test
