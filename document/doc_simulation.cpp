// The model document: the Execute Simulation command, the solver's callback and the
// recalculate-resistances switch.
#include <chrono>
#include <ctime>

#include "platform/text/format_string.h"
#include "document/galvwin_doc.h"
#include "document/simulation_strings.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/model_info_set.h"
#include "network/network_solver.h"
#include "platform/dao/dao.h"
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

void CGalvwinDoc::OnExecuteSimulation() {
  if (GetBranchCount() == 0) {
    AfxMessageBox(IDS_NO_BRANCHES_TO_SIMULATE, MB_OK | MB_ICONSTOP);
    return;
  }
  bool ran = false;
  {
    CWaitCursor wait;
    // The branch and fan records go whatever happens; the reports stay for the error list.
    struct RecordsRelease {
      CGalvwinDoc& doc;
      ~RecordsRelease() { doc.ClearRunRecords(); }
    } release{*this};
    try {
      ran = RunSimulation(std::time(nullptr));
    } catch (const CDaoException& e) {
      // The run's batch was rolled back: the model is as it was.
      AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
    }
  }
  // A run that went no further leaves no progress text behind.
  if (!ran) Host().SetStatusText(std::string());
  if (ran && GetErrorCount() > 0) OnErrorList();
}

bool CGalvwinDoc::RunSimulation(std::time_t stamp) {
  const Clock::time_point start = Clock::now();
  Host().SetStatusText(LoadResString(IDS_RUN_LOADING));
  LoadBranchesForSolver();
  LoadFansForSolver();
  if (!CheckRecordsForSolver()) return false;
  if (CheckJunctionsForSolver() != 0) return false;

  SimulationTimes times;
  const Clock::time_point loaded = Clock::now();
  times.load = SecondsBetween(start, loaded);
  // A run that fails leaves the tables as they were, and so the reports they were written from.
  std::vector<CError> previousReports = m_solver.reports;
  const int previousIterations = m_solver.lastIterationCount;
  Clock::time_point solved;
  try {
    CUpdateBatch batch(*this);
    WriteSurfaceStates();
    // The reports of this run: the branches the load left out, then the solver's.
    m_solver.reports = std::move(m_leftOutBranches);
    m_leftOutBranches.clear();
    Host().SetStatusText(LoadResString(IDS_RUN_SOLVING));
    {
      CNetworkSolver solver(*this);
      solver.Solve();
    }
    solved = Clock::now();
    times.solve = SecondsBetween(loaded, solved);
    Host().SetStatusText(LoadResString(IDS_RUN_WRITING));
    WriteResults(stamp);
  } catch (...) {
    m_solver.reports = std::move(previousReports);
    m_solver.lastIterationCount = previousIterations;
    throw;
  }
  times.write = SecondsBetween(solved, Clock::now());
  m_lastSimulationTimes = times;
  Host().SetStatusText(
      FormatString1(LoadResString(IDS_RUN_DONE), FormatInt(m_solver.lastIterationCount)));
  return true;
}

void CGalvwinDoc::WriteResults(std::time_t stamp) {
  WriteBranchResults();
  StoreContaminantResults();
  WriteFanResults();
  WriteExecutionErrors();
  CalcJunctionPressures();
  if (m_bRecalcResistances)
    if (CBranchInputDataSet* branches = GetBranchInputDataSet())
      branches->RecalcAllResistances(m_nSolverUnits);
  if (CModelInfoSet* info = GetModelInfoSet()) {
    info->StampExecution(stamp);
    info->SetNumberOfIterations(m_solver.lastIterationCount);
  }
  // Results fresh, structure as solved: the batch's end stores status 0.
  SetPendingStatus(0);
  RecordChange(CHANGE_RESULTS, -1, -1);
}

void CGalvwinDoc::WriteSurfaceStates() {
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  if (branches == nullptr) return;
  for (const SurfaceStateChange& change : m_surfaceStateChanges)
    branches->SetSurfaceState(m_solver.branches[change.branch].m_nBranchID, change.state);
}

void CGalvwinDoc::ClearRunRecords() {
  std::vector<CBranch>().swap(m_solver.branches);
  std::vector<CFan>().swap(m_solver.fans);
  m_leftOutBranches.clear();
  m_leftOutBranchIds.clear();
  m_surfaceStateChanges.clear();
  m_fixedQByBranch.clear();
}

int CGalvwinDoc::SolverCallback(SolverRequest* request) {
  return SolverRecordCallback(m_solver, m_nSolverUnits).SolverCallback(request);
}

int CGalvwinDoc::IsModifiedSinceSimulation() {
  CModelInfoSet* info = GetModelInfoSet();
  return info != nullptr ? info->IsModifiedMask2() : 0;
}

void CGalvwinDoc::OnRecalcResistances() {
  if (m_bRecalcResistances) {
    m_bRecalcResistances = false;
    return;
  }
  if (CBranchInputDataSet* branches = GetBranchInputDataSet()) {
    CUpdateBatch batch(*this);  // one transaction; it records no change
    branches->RecalcAllResistances(GetUnits());
  }
  UpdateAllViews(nullptr, HINT_RELOAD_MAPS, nullptr);
  m_bRecalcResistances = true;
}

}  // namespace galv
