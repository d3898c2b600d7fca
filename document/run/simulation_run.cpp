#include "document/simulation_run.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/text/format_string.h"
#include "document/change_set.h"
#include "document/simulation_input.h"
#include "document/simulation_strings.h"
#include "fantables/fan_curve_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/model_info_set.h"
#include "network/network_solver.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

using Clock = std::chrono::steady_clock;

// Whether the set's table was written since (a set that cannot be opened counts as written).
bool TableWritten(const TableWrites& since, const CModelRecordset* set) {
  return set == nullptr || since.Touched(set->TableName());
}

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

bool SimulationRun::Execute(std::time_t stamp) {
  const Clock::time_point start = Clock::now();
  // What the run before left holds only for what was not written since that run ended; and it
  // is left to the next run only by a run that ends whole (a failure leaves nothing).
  SimulationCache& kept = model_->GetSimulationCache();
  previous_ = std::exchange(kept, SimulationCache{});
  next_ = SimulationCache{};
  CDaoDatabase* db = model_->GetDatabase();
  // The record of writes tells what was written since, also in a batch of another's around the
  // run (the model form's): should a batch that was open when the run before ended be rolled
  // back since, it answers everything.
  const TableWrites since = db != nullptr ? db->WritesSince(previous_.mark) : TableWrites::All();
  ForgetWritten(since);
  Host().SetStatusText(LoadResString(IDS_RUN_LOADING));
  if (!ReuseInput(since)) {
    LoadBranches();
    LoadFans();
    input_ = std::make_shared<SimulationInput>();
    input_->units = units_;
    KeepLoadedBranches();
    KeepLoadedFans();
  }
  if (!CheckRecords()) return false;
  if (CheckJunctions() != 0) return false;

  SimulationTimes times;
  const Clock::time_point loaded = Clock::now();
  times.load = SecondsBetween(start, loaded);
  Clock::time_point solved;
  {
    ChangeBatch batch(model_->GetChangeSet());
    WriteSurfaceStates();
    // The reports of this run: the branches the load left out, then the solver's.
    records_.reports = std::move(leftOutBranches_);
    leftOutBranches_.clear();
    Host().SetStatusText(LoadResString(IDS_RUN_SOLVING));
    {
      // The solver asks this run.
      CNetworkSolver solver(*this);
      solver.Solve();
    }
    solved = Clock::now();
    times.solve = SecondsBetween(loaded, solved);
    Host().SetStatusText(LoadResString(IDS_RUN_WRITING));
    WriteResults(stamp);
    // Results that cannot be written (a full disk) fail the run: nothing of it is kept.
    batch.Commit();
  }
  times.write = SecondsBetween(solved, Clock::now());
  if (db != nullptr) {
    KeepInput();
    next_.mark = db->TablesMark();
    kept = std::move(next_);
  }
  outcome_.reports = std::move(records_.reports);
  outcome_.iterations = records_.lastIterationCount;
  outcome_.times = times;
  Host().SetStatusText(
      FormatString1(LoadResString(IDS_RUN_DONE), FormatInt(records_.lastIterationCount)));
  return true;
}

void SimulationRun::WriteResults(std::time_t stamp) {
  WriteBranchResults();
  StoreContaminantResults();
  WriteFanResults();
  WriteExecutionErrors();
  CalcJunctionPressures();
  if (model_->IsRecalcResistances()) RecalcResistances();
  if (CModelInfoSet* info = model_->GetModelInfoSet()) {
    info->StampExecution(stamp);
    info->SetNumberOfIterations(records_.lastIterationCount);
  }
  // Results fresh, structure as solved: the batch's end stores status 0.
  ChangeSet& changes = model_->GetChangeSet();
  changes.SetPendingStatus(0);
  changes.Record(CHANGE_RESULTS, -1, -1, StatusBitsOfChange(CHANGE_RESULTS));
}

void SimulationRun::ForgetWritten(const TableWrites& since) {
  branchRowsWritten_ = {};
  if (since.IsAll()) {
    previous_ = SimulationCache{};
    return;
  }
  if (TableWritten(since, model_->GetBranchResultsSet())) previous_.branchResults = {};
  if (TableWritten(since, model_->GetContaminantsDataSet())) previous_.contaminants = {};
  // The resistances still stand but in the branch rows written since, which are looked at
  // alone; rows added or deleted, or more written than the record holds: every one is.
  if (CBranchInputDataSet* branches = model_->GetBranchInputDataSet())
    branchRowsWritten_ = since.RowsOf(branches->TableName());
  if (!branchRowsWritten_.known || !branchRowsWritten_.onlyChanges)
    previous_.resistancesStanding = false;
}

void SimulationRun::RecalcResistances() {
  CBranchInputDataSet* branches = model_->GetBranchInputDataSet();
  if (branches == nullptr) return;
  const bool standing = previous_.resistancesStanding && previous_.resistanceUnits == units_;
  // Nothing written since a recalculation that found every resistance standing: this one would
  // find them so too.
  if (standing && branchRowsWritten_.rows.empty()) {
    next_.resistancesStanding = true;
    next_.resistanceUnits = units_;
    return;
  }
  CDaoDatabase* db = model_->GetDatabase();
  const TableWritesMark before = db != nullptr ? db->TablesMark() : TableWritesMark{};
  const int done = standing ? branches->RecalcResistancesOfRows(branchRowsWritten_.rows, units_)
                            : branches->RecalcAllResistances(units_);
  // The recalculation stores each value as it works it out from the row's inputs: a second one
  // would store nothing, until inputs are written.
  next_.resistancesStanding = db != nullptr && done != 0;
  next_.resistanceUnits = units_;
  if (db == nullptr) {
    resistancesWritten_ = true;
    return;
  }
  // The records this run loaded stand for the branch table again once the rows the
  // recalculation wrote are read anew (a first run over stored resistances that do not follow
  // from their inputs writes every row).
  if (db->WriteMark() != before.mark)
    resistancesWritten_ =
        !RereadWrittenBranches(db->WritesSince(before).RowsOf(branches->TableName()));
}

bool SimulationRun::ReuseInput(const TableWrites& since) {
  if (!previous_.input || previous_.input->units != model_->GetUnits()) return false;
  // A structure changed since the last run starts from no flows: loaded anew.
  if (CModelInfoSet* info = model_->GetModelInfoSet())
    if (info->IsModifiedMask4() != 0) return false;
  input_ = std::move(previous_.input);
  const SimulationInput& input = *input_;
  units_ = input.units;
  // The branches take the fixed quantities, the last flows and the emission rates too: loaded
  // anew when one of those tables was written, or branch rows were added or deleted; else only
  // the branch rows written since are read again.
  if (TableWritten(since, model_->GetFixedQDataSet()) ||
      TableWritten(since, model_->GetBranchResultsSet()) ||
      TableWritten(since, model_->GetContaminantsDataSet()) || !ReloadBranchRows()) {
    LoadBranches();
    KeepLoadedBranches();
  } else {
    records_.branches.reserve(input.branches.size() + input.atmosphereBranches);
    records_.branches.assign(input.branches.begin(), input.branches.end());
    leftOutBranches_ = input.leftOutBranches;
    leftOutBranchIds_ = input.leftOutBranchIds;
    fixedQByBranch_ = input.fixedQByBranch;
  }
  // The fans: loaded anew when a fan, a curve or one of the point tables read was written.
  bool fansWritten = TableWritten(since, model_->GetFanInputDataSet()) ||
                     TableWritten(since, model_->GetFanCurveSet());
  for (const std::string& table : input.fanPointTables)
    fansWritten = fansWritten || since.Touched(table);
  if (fansWritten) {
    LoadFans();
    KeepLoadedFans();
  } else {
    records_.fans = input.fans;
  }
  // The junctions: read again by CheckJunctions when their table was written. A run only reads
  // them: they move over, and back when the run ends whole (KeepInput).
  if (!TableWritten(since, model_->GetJunctionDataSet())) {
    junctions_ = std::make_unique<JunctionRecords>(std::move(input_->junctions));
    firstFreeJunction_ = input.firstFreeJunction;
    junctionsTakenOver_ = true;
  }
  return true;
}

bool SimulationRun::ReloadBranchRows() {
  const TableRowWrites& rows = branchRowsWritten_;
  if (!rows.known || !rows.onlyChanges || rows.rows.size() > kMostRowsReadAlone) return false;
  return ReloadBranchRowsOf(rows.rows);
}

bool SimulationRun::RereadWrittenBranches(const TableRowWrites& rows) {
  if (!input_) return false;
  if (rows.known && rows.onlyChanges && rows.rows.size() <= kMostRowsReadAlone)
    return ReloadBranchRowsOf(rows.rows);
  // Read whole (also when the record of writes no longer holds which rows were written): the
  // same branches in the same order, each with its ends and row, else the records are not kept.
  CBranchInputDataSet* set = model_->GetBranchInputDataSet();
  if (set == nullptr) return false;
  std::vector<CBranch> loaded;
  std::vector<std::int32_t> leftOut;
  set->LoadBranches(loaded, &leftOut);
  std::vector<CBranch>& branches = input_->branches;
  if (loaded.size() != branches.size() || leftOut.size() != input_->leftOutBranchIds.size())
    return false;
  for (std::size_t b = 0; b < loaded.size(); ++b) {
    const CBranch& before = branches[b];
    const CBranch& branch = loaded[b];
    if (branch.m_nBranchID != before.m_nBranchID || branch.m_nRow != before.m_nRow ||
        branch.m_nFrom != before.m_nFrom || branch.m_nTo != before.m_nTo)
      return false;
  }
  for (std::size_t b = 0; b < loaded.size(); ++b) TakeReadBranch(branches[b], loaded[b]);
  return true;
}

void SimulationRun::TakeReadBranch(CBranch& kept, CBranch& read) {
  // What the load takes from the other tables, which were not written since.
  read.m_nType = kept.m_nType;
  read.m_dStartQuantity = kept.m_dStartQuantity;
  read.m_dEmissionRate = kept.m_dEmissionRate;
  kept = std::move(read);
}

bool SimulationRun::ReloadBranchRowsOf(std::span<const std::int64_t> rowIds) {
  if (rowIds.empty()) return true;
  CBranchInputDataSet* set = model_->GetBranchInputDataSet();
  if (set == nullptr) return false;
  std::vector<CBranch> loaded;
  if (!set->LoadBranchRows(rowIds, loaded)) return false;
  std::vector<CBranch>& branches = input_->branches;
  std::unordered_map<std::int32_t, std::size_t> positions;
  positions.reserve(branches.size());
  for (std::size_t b = 0; b < branches.size(); ++b)
    if (!positions.emplace(branches[b].m_nBranchID, b).second) return false;  // a key used twice
  std::vector<std::size_t> at;
  at.reserve(loaded.size());
  for (const CBranch& branch : loaded) {
    const auto position = positions.find(branch.m_nBranchID);
    if (position == positions.end()) return false;
    // The branch keeps its place in the table's order ([Row], then the key) and its ends; the
    // network's shape otherwise changed: loaded anew.
    const CBranch& before = branches[position->second];
    if (branch.m_nRow != before.m_nRow || branch.m_nFrom != before.m_nFrom ||
        branch.m_nTo != before.m_nTo)
      return false;
    at.push_back(position->second);
  }
  for (std::size_t i = 0; i < loaded.size(); ++i) TakeReadBranch(branches[at[i]], loaded[i]);
  return true;
}

void SimulationRun::KeepLoadedBranches() {
  // Kept before the network is closed and solved (both change the records).
  input_->branches = records_.branches;
  input_->leftOutBranches = leftOutBranches_;
  input_->leftOutBranchIds = leftOutBranchIds_;
  input_->fixedQByBranch = fixedQByBranch_;
}

void SimulationRun::KeepLoadedFans() {
  input_->fans = records_.fans;
  input_->fanPointTables = fanPointTables_;
}

void SimulationRun::KeepInput() {
  // Loaded records stand for the tables only when the run wrote nothing they were read from
  // but the surface states and the flows, which are carried over here; the flows are those of
  // the rows this run's results hold.
  if (!input_ || resistancesWritten_ || next_.branchResults.Empty() || !junctions_) return;
  if (input_->branches.size() > records_.branches.size()) return;
  // A branch key used twice reads its flow from the first of its rows: loaded anew.
  std::vector<std::int32_t> keys = next_.branchResults.branchIds;
  std::sort(keys.begin(), keys.end());
  if (std::adjacent_find(keys.begin(), keys.end()) != keys.end()) return;
  for (const SurfaceStateChange& change : surfaceStateChanges_)
    if (change.branch < input_->branches.size())
      input_->branches[change.branch].m_bySurfaceState = change.state;
  for (std::size_t b = 0; b < input_->branches.size(); ++b) {
    CBranch& branch = input_->branches[b];
    if (branch.m_nBranchID == -1 || fixedQByBranch_.count(branch.m_nBranchID) != 0) continue;
    branch.m_dStartQuantity = records_.branches[b].m_dQuantity;
  }
  input_->junctions = std::move(*junctions_);
  junctions_.reset();
  input_->firstFreeJunction = firstFreeJunction_;
  next_.input = std::move(input_);
}

void SimulationRun::WriteSurfaceStates() {
  CBranchInputDataSet* branches = model_->GetBranchInputDataSet();
  if (branches == nullptr) return;
  for (const SurfaceStateChange& change : surfaceStateChanges_)
    branches->SetSurfaceState(records_.branches[change.branch].m_nBranchID, change.state);
}

int SimulationRun::SolverCallback(SolverRequest* request) {
  return SolverRecordCallback(records_, units_).SolverCallback(request);
}

}  // namespace galv
