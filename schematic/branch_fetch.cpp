/*
 * Gathers a branch's input data, its last simulation results and its gas figures into one record,
 * for the whole model or for a single branch. The input table is required, while missing results
 * or gas tables just leave those parts out. Results are merged into the loaded branch before it is
 * handed on.
 */
#include "schematic/branch_fetch.h"

#include <unordered_map>
#include <vector>

#include "document/model_document.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/contaminants_data_set.h"

namespace galv {

namespace {

// The results of the last run of one branch, its result flags OR-ed into its flags.
void MergeResults(CBranchResultsSet& results, CBranch& branch) {
  if (!results.FindBranch(branch.m_nBranchID)) return;
  branch.m_dQuantity = results.m_dQuantity;
  branch.m_dPressureDrop = results.m_dPressureDrop;
  branch.m_dAirPowerLoss = results.m_dAirPowerLoss;
  branch.m_dOperatingCost = results.m_dOperatingCost;
  branch.m_dVelocity = results.m_dVelocity;
  // OR-ing keeps the flags that came with the input data; an assignment would lose them.
  branch.m_nFlag |= results.m_nFlag;
}

// The contaminant calculation's results of the branch, when the table has a row for it.
void FetchGasValues(CContaminantsDataSet* gases, BranchRecord& record) {
  // Zeroed first, so a branch without a gas row does not keep figures from an earlier fetch.
  record.gasFlow = record.gasConcentration = 0.0;
  if (gases == nullptr || gases->IsEmptySet()) return;
  const std::int32_t id = record.data.m_nBranchID;
  if (!gases->GetGasFlowResult(id, record.gasFlow)) return;
  gases->GetGasConcentration(id, record.gasConcentration);
}

}  // namespace

bool FetchBranchData(ModelDocument& doc, BranchRecordMap& records) {
  // Cleared before the first check, so a failed fetch leaves no old records behind.
  records.Clear();
  CBranchInputDataSet* branches = doc.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return false;
  std::vector<CBranch> loaded;
  if (!branches->LoadBranchesByRow(loaded)) return false;
  if (CBranchResultsSet* results = doc.Tables().GetBranchResultsSet()) {
    std::unordered_map<std::int32_t, CBranch*> byId;
    byId.reserve(loaded.size());
    // The map points into loaded, which must not grow until the results are in. Of two rows with
    // one id, emplace keeps the first.
    for (CBranch& branch : loaded) byId.emplace(branch.m_nBranchID, &branch);
    results->LoadResults(byId);
  }
  CContaminantsDataSet* gases = doc.Tables().GetContaminantsDataSet();
  for (const CBranch& branch : loaded)
    if (BranchRecord* record = records.Add(branch)) FetchGasValues(gases, *record);
  return true;
}

bool FetchBranchRecord(ModelDocument& doc, std::int32_t branchId, CBranch& record) {
  CBranchInputDataSet* branches = doc.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return false;
  CBranch fresh;
  // The record's m_nSequence is an input here, so the caller must have set it. Loading into fresh
  // leaves the record untouched on failure.
  if (!branches->LoadBranchByRow(branchId, fresh, record.m_nSequence)) return false;
  if (CBranchResultsSet* results = doc.Tables().GetBranchResultsSet())
    MergeResults(*results, fresh);
  record = fresh;
  return true;
}

bool FetchBranchRecord(ModelDocument& doc, std::int32_t branchId, BranchRecord& record) {
  if (!FetchBranchRecord(doc, branchId, record.data)) return false;
  FetchGasValues(doc.Tables().GetContaminantsDataSet(), record);
  return true;
}

}  // namespace galv
