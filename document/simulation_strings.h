#pragma once
// Resource string ids of the simulation, its results, the contaminant calculation and the
// execution error list (texts in resources/strings_simulation.cpp). "%1" and "%2" are the
// inserts each text names.

namespace galv {

inline constexpr unsigned IDS_NO_BRANCHES_TO_SIMULATE = 805;
// Execution-error rows: "%1" the iteration limit; the others "%1" From and "%2" To.
inline constexpr unsigned IDS_ERROR_NOT_CONVERGED = 819;
inline constexpr unsigned IDS_ERROR_FAN_NOT_PLACED = 820;
inline constexpr unsigned IDS_ERROR_FIXED_JUNCTION = 821;
inline constexpr unsigned IDS_ERROR_NO_MESH_PATH = 822;
inline constexpr unsigned IDS_ERROR_BRANCH_NOT_IN_MESH = 823;
inline constexpr unsigned IDS_ERROR_BRANCH_LEFT_OUT = 824;
// The error list's one row when the last run left no errors.
inline constexpr unsigned IDS_NO_EXECUTION_ERRORS = 827;
// "%1" the junction.
inline constexpr unsigned IDS_JOIN_SHARED_OPENING = 857;
inline constexpr unsigned IDS_NO_REFERENCE_JUNCTION = 858;
// Contaminants: "%1" the least number of branches; "%1" the passes made.
inline constexpr unsigned IDS_CONTAMINANT_TOO_FEW_BRANCHES = 859;
inline constexpr unsigned IDS_CONTAMINANT_NO_SURFACE = 860;
inline constexpr unsigned IDS_CONTAMINANT_NO_SOURCE = 861;
inline constexpr unsigned IDS_CONTAMINANT_NOT_SETTLED = 862;
inline constexpr unsigned IDS_FAN_OFF_CURVE = 953;
// A run stopped before solving by a value the solver cannot use: "%1" From and "%2" To of the
// branch or fan; for a curve "%1" its name and "%2" its number.
inline constexpr unsigned IDS_RUN_BRANCH_RESISTANCE = 39601;
inline constexpr unsigned IDS_RUN_FIXED_QUANTITY = 39602;
inline constexpr unsigned IDS_RUN_START_QUANTITY = 39603;
inline constexpr unsigned IDS_RUN_FAN_PRESSURE = 39604;
inline constexpr unsigned IDS_RUN_FANS_IN_PARALLEL = 39605;
inline constexpr unsigned IDS_RUN_FAN_CURVE = 39606;
// What the status bar says while a run goes on, and after it ("%1" the iterations).
inline constexpr unsigned IDS_RUN_LOADING = 39621;
inline constexpr unsigned IDS_RUN_SOLVING = 39622;
inline constexpr unsigned IDS_RUN_WRITING = 39623;
inline constexpr unsigned IDS_RUN_DONE = 39624;
// A run whose model could not be read or whose results could not be written leads its message
// with this.
inline constexpr unsigned IDS_RUN_NOT_DONE = 39628;

}  // namespace galv
