// The model document: the Execute Simulation command over a run of its own (simulation_run.h),
// the model a run sees and the recalculate-resistances switch.
#include <ctime>
#include <memory>
#include <string_view>
#include <utility>

#include "document/branch_area.h"
#include "platform/text/format_string.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/simulation_strings.h"
#include "document/simulation_model.h"
#include "document/update_batch.h"
#include "fantables/fan_curve_point_table_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/model_info_set.h"
#include "platform/dao/dao.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

// The model a simulation run sees: the document's settings, tables and change set.
class DocumentSimulationModel final : public ISimulationModel {
 public:
  DocumentSimulationModel(CGalvwinDoc& doc, SimulationCache& cache) : doc_(doc), cache_(cache) {}

  int GetUnits() override { return doc_.GetUnits(); }
  double GetAvgAirDensity() override { return doc_.GetAvgAirDensity(); }
  std::int32_t GetReferenceJunction() override { return doc_.GetReferenceJunction(); }
  bool IsRecalcResistances() override { return doc_.IsRecalcResistances(); }

  CModelInfoSet* GetModelInfoSet() override { return doc_.Tables().GetModelInfoSet(); }
  CBranchInputDataSet* GetBranchInputDataSet() override {
    return doc_.Tables().GetBranchInputDataSet();
  }
  CJunctionDataSet* GetJunctionDataSet() override { return doc_.Tables().GetJunctionDataSet(); }
  CFixedQDataSet* GetFixedQDataSet() override { return doc_.Tables().GetFixedQDataSet(); }
  CFanInputDataSet* GetFanInputDataSet() override { return doc_.Tables().GetFanInputDataSet(); }
  CFanCurveSet* GetFanCurveSet() override { return doc_.Tables().GetFanCurveSet(); }
  std::unique_ptr<CFanCurvePointTableSet> GetFanCurvePointSet(std::string_view tableName) override {
    return doc_.GetFanCurvePointSet(tableName);
  }
  CBranchResultsSet* GetBranchResultsSet() override { return doc_.Tables().GetBranchResultsSet(); }
  CFanResultsSet* GetFanResultsSet() override { return doc_.Tables().GetFanResultsSet(); }
  CContaminantsDataSet* GetContaminantsDataSet() override {
    return doc_.Tables().GetContaminantsDataSet();
  }
  CErrorSet* GetErrorSet() override { return doc_.Tables().GetErrorSet(); }

  ChangeSet& GetChangeSet() override { return doc_.GetChangeSet(); }
  CDaoDatabase* GetDatabase() override { return doc_.GetDatabase(); }
  SimulationCache& GetSimulationCache() override { return cache_; }

 private:
  CGalvwinDoc& doc_;
  SimulationCache& cache_;
};

}  // namespace

std::unique_ptr<SimulationRun> CGalvwinDoc::NewSimulationRun() {
  return std::make_unique<SimulationRun>(
      std::make_unique<DocumentSimulationModel>(*this, simulationCache_));
}

void CGalvwinDoc::OnExecuteSimulation() {
  bool ran = false;
  {
    // A fault met on the way to the stored results (the model not read, the results not written)
    // is told as a run not done.
    FaultReportStore notRun(LoadResString(IDS_RUN_NOT_DONE));
    // A branch table that cannot be read has said so: the model is not known to be empty.
    CBranchInputDataSet* branches = Tables().GetBranchInputDataSet();
    if (branches == nullptr) return;
    if (branches->GetRecordCount() == 0) {
      AfxMessageBox(IDS_NO_BRANCHES_TO_SIMULATE, MB_OK | MB_ICONSTOP);
      return;
    }
    CWaitCursor wait;
    // The run and its records go whatever happens; what it leaves stays for the error list.
    const std::unique_ptr<SimulationRun> run = NewSimulationRun();
    try {
      ran = run->Execute(std::time(nullptr));
      if (ran) {
        // Inside a batch of another's (the form's, stored before the run) the results are
        // written with that batch: its rollback brings the run before back as the last one, and
        // takes the run's word that it completed off the status bar.
        if (CDaoDatabase* db = GetDatabase())
          db->AtRollback([this, before = m_lastRun]() mutable {
            m_lastRun = std::move(before);
            Host().SetStatusText(std::string());
          });
        m_lastRun = run->Outcome();
      }
    } catch (const CDaoException& e) {
      // The run's batch was rolled back: the model is as it was.
      ReportDatabaseFault(e);
    }
  }
  // A run that went no further leaves no progress text behind.
  if (!ran) Host().SetStatusText(std::string());
  if (ran && GetErrorCount() > 0) OnErrorList();
}

void CGalvwinDoc::OnRecalcResistances() {
  if (m_bRecalcResistances) {
    m_bRecalcResistances = false;
    return;
  }
  if (CBranchInputDataSet* branches = Tables().GetBranchInputDataSet()) {
    CUpdateBatch batch(*this);  // one transaction; it records no change
    branches->RecalcAllResistances(GetUnits());
    if (!batch.End()) return;
  }
  UpdateAllViews(nullptr, HINT_RELOAD_MAPS, nullptr);
  m_bRecalcResistances = true;
}

}  // namespace galv
