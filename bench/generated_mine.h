#pragma once
// A generated mine of the largest size the solver is built for, shared by the benchmarks of the
// solver and of the simulation on a stored model: 8,000 branches, 4,000 junctions, 50 fans with
// curves, 100 fixed quantities. Branch i (0-based) has BranchID i + 1; junction 1 is the surface.
#include "network/solver_record_callback.h"

namespace galv {

SolverRecords GenerateMine();

}  // namespace galv
