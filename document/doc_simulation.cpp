// The model document: the Execute Simulation command over a run of its own (simulation_run.h),
// the forwarders of the run's steps and the recalculate-resistances switch.
#include <ctime>

#include "platform/text/format_string.h"
#include "document/galvwin_doc.h"
#include "document/simulation_strings.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/model_info_set.h"
#include "platform/dao/dao.h"
#include "platform/host/host.h"

namespace galv {

void CGalvwinDoc::OnExecuteSimulation() {
  if (GetBranchCount() == 0) {
    AfxMessageBox(IDS_NO_BRANCHES_TO_SIMULATE, MB_OK | MB_ICONSTOP);
    return;
  }
  bool ran = false;
  {
    CWaitCursor wait;
    // The run and its records go whatever happens; what it leaves stays for the error list.
    m_pRun = std::make_unique<SimulationRun>(*this);
    struct EndRun {
      std::unique_ptr<SimulationRun>& run;
      ~EndRun() { run.reset(); }
    } end{m_pRun};
    try {
      ran = m_pRun->Execute(std::time(nullptr));
      if (ran) m_lastRun = m_pRun->Outcome();
    } catch (const CDaoException& e) {
      // The run's batch was rolled back: the model is as it was.
      AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
    }
  }
  // A run that went no further leaves no progress text behind.
  if (!ran) Host().SetStatusText(std::string());
  if (ran && GetErrorCount() > 0) OnErrorList();
}

SimulationRun& CGalvwinDoc::CurrentRun() {
  if (!m_pRun) m_pRun = std::make_unique<SimulationRun>(*this);
  return *m_pRun;
}

int CGalvwinDoc::LoadBranchesForSolver() { return CurrentRun().LoadBranches(); }
int CGalvwinDoc::LoadFansForSolver() { return CurrentRun().LoadFans(); }
int CGalvwinDoc::CheckJunctionsForSolver() { return CurrentRun().CheckJunctions(); }
int CGalvwinDoc::WriteBranchResults() { return CurrentRun().WriteBranchResults(); }
int CGalvwinDoc::StoreContaminantResults() { return CurrentRun().StoreContaminantResults(); }
int CGalvwinDoc::WriteFanResults() { return CurrentRun().WriteFanResults(); }
int CGalvwinDoc::WriteExecutionErrors() { return CurrentRun().WriteExecutionErrors(); }
void CGalvwinDoc::CalcJunctionPressures() { CurrentRun().CalcJunctionPressures(); }
int CGalvwinDoc::SolverCallback(SolverRequest* request) {
  return m_pRun ? m_pRun->SolverCallback(request) : 0;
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
