#pragma once
// The rows of the execution error list: which report makes a row and with which text, and the
// row that a run which did not settle puts first. The run writes the rows
// (SimulationRun::WriteExecutionErrors) and the error list finds a row's branch
// (ExecutionErrorBranch) by the same rules.
//
// Tests: tests/document/simulation_errors_test.cpp.
#include "document/simulation_strings.h"
#include "network/error_record.h"
#include "network/solver_constants.h"
#include "network/solver_protocol.h"

namespace galv {

// The text of the row a report makes; 0 for a report that makes none (the solver's counts).
inline unsigned ErrorRowText(int kind) {
  switch (kind) {
    case SOLVER_ERR_FAN_NOT_PLACED: return IDS_ERROR_FAN_NOT_PLACED;
    case SOLVER_ERR_FIXED_JUNCTION: return IDS_ERROR_FIXED_JUNCTION;
    case SOLVER_ERR_NO_MESH_PATH: return IDS_ERROR_NO_MESH_PATH;
    case SOLVER_ERR_BRANCH_NOT_IN_MESH: return IDS_ERROR_BRANCH_NOT_IN_MESH;
    case REPORT_BRANCH_LEFT_OUT: return IDS_ERROR_BRANCH_LEFT_OUT;
    default: return 0;
  }
}

// A run that did not settle opens the list with a row of its own.
inline bool HasIterationRow(int iterations) { return iterations > SOLVER_MAX_ITERATIONS; }

}  // namespace galv
