// Texts of the simulation, its results, the contaminant calculation and the execution error list.
#include "document/simulation_strings.h"
#include "resources/string_table.h"

namespace {
// The texts for a fan or branch left out, and others like them, take the two ends as %1 and %2,
// but the fan curve text takes the curve's name and number. The misplaced fan text uses both
// markers twice, so every occurrence must be filled, not just the first. Texts opening with "The
// simulation was not run" tell of a refused run, while "left out" and "solved without" tell of one
// that went on, so code that changes from one to the other needs another text. Limits on
// iterations and passes come in as %1.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_RUN_LOADING, "Simulation: loading the network..."},
    {galv::IDS_RUN_SOLVING, "Simulation: solving the airflow..."},
    {galv::IDS_RUN_WRITING, "Simulation: writing the results..."},
    {galv::IDS_RUN_DONE, "Simulation complete after %1 iterations."},
    {galv::IDS_RUN_NOT_DONE,
     "The simulation was not run: no results were stored, and the model is as it was."},
    {galv::IDS_NO_BRANCHES_TO_SIMULATE, "The model has no branches: there is nothing to simulate."},
    {galv::IDS_ERROR_NOT_CONVERGED,
     "The airflow did not settle within %1 iterations; the results are those of the last "
     "iteration."},
    {galv::IDS_ERROR_FAN_NOT_PLACED,
     "The fan from %1 to %2 sits on no branch from %1 to %2 and was left out."},
    {galv::IDS_ERROR_FIXED_JUNCTION,
     "Every branch at a junction of the branch from %1 to %2 has a fixed quantity: this branch "
     "was solved without its fixed quantity."},
    {galv::IDS_ERROR_NO_MESH_PATH,
     "The branch from %1 to %2 closes no loop with the rest of the network."},
    {galv::IDS_ERROR_BRANCH_NOT_IN_MESH,
     "The branch from %1 to %2 lies in no loop of the network: its flow is not determined."},
    {galv::IDS_ERROR_BRANCH_LEFT_OUT,
     "The branch from %1 to %2 does not join two junctions and was left out of the simulation."},
    {galv::IDS_NO_EXECUTION_ERRORS, "The last simulation left no errors."},
    {galv::IDS_JOIN_SHARED_OPENING,
     "Junction %1 opens to the atmosphere and several branches meet there. Join each of them to "
     "the atmosphere and go on with the simulation?"},
    {galv::IDS_NO_REFERENCE_JUNCTION,
     "The model's reference junction does not exist: the relative junction pressures cannot be "
     "calculated."},
    {galv::IDS_CONTAMINANT_TOO_FEW_BRANCHES,
     "Contaminant concentrations need at least %1 branches with simulation results."},
    {galv::IDS_CONTAMINANT_NO_SURFACE,
     "No branch has its From end open to the atmosphere: fresh air has no way in, and the "
     "contaminant concentrations cannot be calculated."},
    {galv::IDS_CONTAMINANT_NO_SOURCE,
     "No branch has an emission rate at or above the threshold: there is no contaminant to "
     "spread."},
    {galv::IDS_CONTAMINANT_NOT_SETTLED,
     "The contaminant concentrations did not settle within %1 passes; the values of the last "
     "pass were stored."},
    {galv::IDS_FAN_OFF_CURVE,
     "At least one fan works outside its characteristic curve: see the fan results."},
    {galv::IDS_RUN_BRANCH_RESISTANCE,
     "The simulation was not run: the resistance of the branch from %1 to %2 is not a finite "
     "number."},
    {galv::IDS_RUN_FIXED_QUANTITY,
     "The simulation was not run: the fixed quantity of the branch from %1 to %2 is not a finite "
     "number."},
    {galv::IDS_RUN_START_QUANTITY,
     "The simulation was not run: the last airflow of the branch from %1 to %2 is not a finite "
     "number."},
    {galv::IDS_RUN_FAN_PRESSURE,
     "The simulation was not run: the pressure of the fan from %1 to %2 is not a finite number."},
    {galv::IDS_RUN_FANS_IN_PARALLEL,
     "The simulation was not run: the fan from %1 to %2 has a curve and fewer than 1 fan in "
     "parallel."},
    {galv::IDS_RUN_FAN_CURVE,
     "The simulation was not run: the fan curve \"%1\" (number %2) has two points with the same "
     "quantity, or a point that is not a finite number."},
};
// The unnamed namespace keeps kTable out of reach of other files, so only its constructor can make
// these rows known to the rest of the program. Removing the object because nothing refers to it
// would therefore take the rows away as well. The same namespace lets the other files of texts use
// the names kEntries and kTable again without a clash when the program is linked.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace
