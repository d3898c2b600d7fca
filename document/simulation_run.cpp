#include "document/simulation_run.h"

#include <chrono>
#include <utility>

#include "platform/text/format_string.h"
#include "document/change_set.h"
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
  Host().SetStatusText(LoadResString(IDS_RUN_LOADING));
  LoadBranches();
  LoadFans();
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
  if (model_->IsRecalcResistances())
    if (CBranchInputDataSet* branches = model_->GetBranchInputDataSet())
      branches->RecalcAllResistances(units_);
  if (CModelInfoSet* info = model_->GetModelInfoSet()) {
    info->StampExecution(stamp);
    info->SetNumberOfIterations(records_.lastIterationCount);
  }
  // Results fresh, structure as solved: the batch's end stores status 0.
  ChangeSet& changes = model_->GetChangeSet();
  changes.SetPendingStatus(0);
  changes.Record(CHANGE_RESULTS, -1, -1, StatusBitsOfChange(CHANGE_RESULTS));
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
