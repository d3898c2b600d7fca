#include "document/simulation_run.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/text/format_string.h"
#include "document/change_set.h"
#include "document/simulation_input.h"
#include "document/simulation_strings.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/model_info_set.h"
#include "network/network_solver.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

bool SimulationRun::Execute(std::time_t stamp) {
  const Clock::time_point start = Clock::now();
  // What the run before left holds only while the database stands where that run left it; and
  // it is left to the next run only by a run that ends whole (a failure leaves nothing).
  SimulationCache& kept = model_->GetSimulationCache();
  previous_ = std::exchange(kept, SimulationCache{});
  next_ = SimulationCache{};
  CDaoDatabase* db = model_->GetDatabase();
  // A run inside a batch of another's is committed, or rolled back, after it: it leaves nothing.
  const bool ownBatch = model_->GetChangeSet().BatchDepth() == 0;
  if (db == nullptr || !ownBatch || previous_.mark != db->WriteMark())
    previous_ = SimulationCache{};
  Host().SetStatusText(LoadResString(IDS_RUN_LOADING));
  if (!ReuseInput()) {
    LoadBranches();
    LoadFans();
    // Kept before the network is closed and solved (both change the records).
    input_ = std::make_shared<SimulationInput>();
    input_->units = units_;
    input_->branches = records_.branches;
    input_->leftOutBranches = leftOutBranches_;
    input_->leftOutBranchIds = leftOutBranchIds_;
    input_->fixedQByBranch = fixedQByBranch_;
    input_->fans = records_.fans;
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
  }
  times.write = SecondsBetween(solved, Clock::now());
  if (db != nullptr && ownBatch) {
    KeepInput();
    next_.mark = db->WriteMark();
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

void SimulationRun::RecalcResistances() {
  CBranchInputDataSet* branches = model_->GetBranchInputDataSet();
  if (branches == nullptr) return;
  // Nothing written since a recalculation that found every resistance standing: this one would
  // find them so too.
  if (previous_.resistancesStanding && previous_.resistanceUnits == units_) {
    next_.resistancesStanding = true;
    next_.resistanceUnits = units_;
    return;
  }
  CDaoDatabase* db = model_->GetDatabase();
  const DatabaseWriteMark before = db != nullptr ? db->WriteMark() : DatabaseWriteMark{};
  branches->RecalcAllResistances(units_);
  next_.resistancesStanding = db != nullptr && db->WriteMark() == before;
  resistancesWritten_ = !next_.resistancesStanding;
  next_.resistanceUnits = units_;
}

bool SimulationRun::ReuseInput() {
  if (!previous_.input || previous_.input->units != model_->GetUnits()) return false;
  // A structure changed since the last run starts from no flows: loaded anew.
  if (CModelInfoSet* info = model_->GetModelInfoSet())
    if (info->IsModifiedMask4() != 0) return false;
  input_ = std::move(previous_.input);
  const SimulationInput& input = *input_;
  units_ = input.units;
  records_.branches = input.branches;
  records_.fans = input.fans;
  leftOutBranches_ = input.leftOutBranches;
  leftOutBranchIds_ = input.leftOutBranchIds;
  fixedQByBranch_ = input.fixedQByBranch;
  junctions_ = std::make_unique<JunctionRecords>(input.junctions);
  firstFreeJunction_ = input.firstFreeJunction;
  junctionsTakenOver_ = true;
  return true;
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
  input_->junctions = *junctions_;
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
