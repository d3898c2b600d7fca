#pragma once
// One run of the simulation: it loads the branches and fans of the model into the solver's
// records, closes the network at the atmosphere, solves it and writes every result. The whole
// run is one change batch and one transaction, opened only once the run goes ahead: a run stopped
// before (no branches, a value the solver cannot use, the user's No to joining a shared junction
// to the atmosphere) writes nothing. The views then receive one HINT_CHANGES batch holding
// CHANGE_RESULTS alone, and the model's status byte is 0 (results fresh).
//
// The run owns what belongs to it alone: the branch and fan records, what the load decides for
// the writers (the branches left out, the surface states of the atmosphere's closure, the fixed
// quantities by branch) and the reports and iteration count the solver hands back through the
// callback the run serves. It reaches the model only through what ISimulationModel gives
// (simulation_model.h). The document makes a run for the Execute Simulation command and drops
// it after; what a run that went ahead leaves behind (its reports, iteration count and stage
// times) outlives it as the document's last outcome, for the error list.
//
// Between runs the document keeps what the last one wrote (SimulationCache), and the database
// keeps a record of the writes to each table (platform/dao/table_writes.h). While a result table
// was not written since and the run has the same branches in the same order, a run writes only
// its rows where a column's value changed (every column but the key is compared: the computed
// numbers and what the row copies of its branch, such as its ends, description and row); the
// recalculation of the resistances, after the last one (which leaves them standing), looks only
// at the branch rows written since; and the run takes over what the last run loaded, with that
// run's flows as its starting ones, loading anew only the parts whose tables were written since
// (of the branches, only the rows written, when rows were only changed). The branch rows a run's
// recalculation wrote are read again into what it leaves, so that the run after a first run over
// stored resistances that do not follow from their inputs takes that over too. What the record
// cannot place (another model opened, a schema change, a table emptied at once, the rollback of
// a batch that was open when the last run ended) makes the run load and write everything; a
// batch of another's around the run (the model form's, which stores the form first) does not:
// the record tells what was written in it.
//
// Steps (in the command's order):
//   run/simulation_load.cpp    LoadBranches, LoadFans, CheckJunctions
//   run/simulation_check.cpp   CheckRecords
//   run/simulation_write.cpp   WriteBranchResults, StoreContaminantResults, WriteFanResults,
//                              WriteExecutionErrors
//   run/junction_pressures.cpp CalcJunctionPressures
//
// Tests: tests/document/simulation_run_test.cpp, tests/document/simulation_results_test.cpp,
// tests/document/simulation_errors_test.cpp, tests/document/simulation_input_check_test.cpp,
// tests/document/simulation_progress_test.cpp, tests/document/simulation_rerun_test.cpp.
#include <cstdint>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "document/simulation_model.h"
#include "network/atmosphere_closure.h"
#include "network/error_record.h"
#include "network/solver_protocol.h"
#include "network/solver_record_callback.h"

namespace galv {

// The seconds each stage of a run took: loading the records and closing the network, solving,
// writing the results (the batch's commit included).
struct SimulationTimes {
  double load = 0.0;
  double solve = 0.0;
  double write = 0.0;
};

// What a run that went ahead leaves behind.
struct SimulationOutcome {
  std::vector<CError> reports;  // the branches left out, then the solver's reports
  int iterations = 0;
  SimulationTimes times;
};

class SimulationRun : public ISolverCallback {
 public:
  explicit SimulationRun(std::unique_ptr<ISimulationModel> model) : model_(std::move(model)) {}
  SimulationRun(const SimulationRun&) = delete;
  SimulationRun& operator=(const SimulationRun&) = delete;

  // The command after its check for branches: the load, the checks, then in one batch the
  // surface states, the solve and every writer, stamped with `stamp`. True when the run went
  // ahead (Outcome() then holds what it left); false when it stopped before solving. A database
  // failure passes to the caller with the batch rolled back.
  bool Execute(std::time_t stamp);
  const SimulationOutcome& Outcome() const { return outcome_; }

  // The branches: every branch joining two junctions (a branch with an end that is no junction
  // is left out and reported), a fixed quantity's branch typed BRANCH_TYPE_FIXED_QUANTITY and
  // starting from its quantity, every other branch from its previous result unless the
  // network's structure changed since, with its emission rate. 1.
  int LoadBranches();
  // The fans with their curves (points combined for fans in parallel and in series). 1.
  int LoadFans();
  // Looks through the loaded branches and fans for a value the solver cannot use (an infinite
  // or NaN number, a curve without a slope between two points: network/solver_input_check.h);
  // shows the message that names the first such branch, fan or curve and answers false. True
  // when there is none.
  bool CheckRecords();
  // Closes the network at the atmosphere (see CloseAtAtmosphere in network/atmosphere_closure.h)
  // through the junction that no junction and no branch end uses; the surface states it decides
  // are written by the run. Asks message 857 for an in-atmosphere junction where several
  // branches meet; 1 when the user answered No (the run stops; the surface states decided before
  // the answer are written then, outside any batch), else 0.
  int CheckJunctions();
  // The writers, in their order; each answers 1.
  int WriteBranchResults();
  int StoreContaminantResults();
  int WriteFanResults();
  int WriteExecutionErrors();
  // Relative pressures of every junction from the reference junction, by the run's branches:
  // To = From - drop + the pressure of a fan or booster on the branch; 99999.9 for a junction
  // that no chain of branches joins to the reference. Nothing with fewer than 3 junctions or 3
  // branches; message 858 and every relative pressure 0 when the reference junction is missing.
  void CalcJunctionPressures();

  // The solver's requests, served from the run's records in the units of the load.
  int SolverCallback(SolverRequest* request) override;
  const SolverRecords& Records() const { return records_; }
  // The loaded records handed over (the fire front end's deck is written from them); the run's
  // own arrays are left empty.
  SolverRecords TakeRecords() { return std::exchange(records_, SolverRecords{}); }

 private:
  void WriteSurfaceStates();
  // Drops what the run before left for each table written since (everything when the record of
  // writes cannot tell), and notes the branch rows written since.
  void ForgetWritten(const TableWrites& since);
  // Every branch resistance recalculated from its inputs, unless the last run's recalculation
  // left them standing: then only those of the branch rows written since, if any. The rows it
  // writes are read again into what this run loaded (RereadWrittenBranches).
  void RecalcResistances();
  // The records of the run before taken over (true), when the network's structure stands: each
  // part whose tables were written since is loaded anew (the branch rows written since alone,
  // when rows were only changed); else nothing is done (false).
  bool ReuseInput(const TableWrites& since);
  // The taken-over branch records of the rows written since read again; false when that cannot
  // stand for a load of every branch (a row added, deleted, moved in the table's order or given
  // other ends; more rows written than the record holds or than are read one by one).
  bool ReloadBranchRows();
  // The loaded branch records of the rows the run's recalculation of the resistances wrote read
  // again (one by one, or the whole table past a few hundred rows), so that they stand for the
  // table for the next run; false as for ReloadBranchRows.
  bool RereadWrittenBranches(const TableRowWrites& rows);
  // The records of those rows read and put in the place of input_'s; false as above.
  bool ReloadBranchRowsOf(std::span<const std::int64_t> rowIds);
  // A branch's record as read again put in the place of the kept one, with what the load took
  // from the other tables (its type, starting quantity and emission rate) kept.
  static void TakeReadBranch(CBranch& kept, CBranch& read);
  // Each row read alone costs a look-up: past a few hundred the table is read whole for less.
  static constexpr std::size_t kMostRowsReadAlone = 512;
  // What this run loaded, put in input_.
  void KeepLoadedBranches();
  void KeepLoadedFans();
  // What this run loaded, kept for the next one (with the surface states and flows this run
  // wrote), unless the run wrote into what it loaded.
  void KeepInput();
  // Every writer, the stamp and the status, inside the run's batch.
  void WriteResults(std::time_t stamp);

  std::unique_ptr<ISimulationModel> model_;
  SolverRecords records_;
  int units_ = 1;
  std::vector<CError> leftOutBranches_;                            // reports of branches left out
  std::unordered_set<std::int32_t> leftOutBranchIds_;              // the keys of those branches
  std::vector<SurfaceStateChange> surfaceStateChanges_;            // positions in records_.branches
  std::unordered_map<std::int32_t, std::int32_t> fixedQByBranch_;  // FixedQID by BranchID
  std::vector<std::string> fanPointTables_;                        // the curves' point tables
  SimulationOutcome outcome_;
  // What the run before left (less what was written since), and what this run leaves for the
  // next; only a whole run that went ahead, in a batch of its own, leaves anything.
  SimulationCache previous_;
  SimulationCache next_;
  // The branch rows written since the run before.
  TableRowWrites branchRowsWritten_;
  // What this run loaded (or took over from the run before), and whether the run wrote into
  // the branch table's resistances since (the load is then not kept).
  std::shared_ptr<SimulationInput> input_;
  bool resistancesWritten_ = false;
  // The junctions the closure looks at and the first free junction number, once loaded; taken
  // over from the run before with its records (else each CheckJunctions reads them).
  std::unique_ptr<JunctionRecords> junctions_;
  bool junctionsTakenOver_ = false;
  std::int32_t firstFreeJunction_ = 1;
};

}  // namespace galv
