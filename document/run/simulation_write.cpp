// A simulation run: the result tables it writes from its solved records.
#include <algorithm>
#include <utility>
#include <vector>

#include "document/execution_error_rows.h"
#include "document/simulation_run.h"
#include "document/simulation_strings.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/error_set.h"
#include "modeldb/fan_results_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/model_info_set.h"
#include "network/result_values.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// Gathers the cost inputs shared by the branch, booster and fan formulas. Without a model info set
// only the units are filled in, and the cost of power and the fan efficiency keep the values
// CostBasis starts with.
CostBasis CostBasisOf(CModelInfoSet* info, int units) {
  CostBasis basis;
  basis.units = units;
  if (info != nullptr) {
    basis.costOfPower = info->GetCostOfPower();
    basis.avgFanEfficiency = info->GetAvgFanEfficiency();
  }
  return basis;
}

}  // namespace

// Works out the derived values on the solved records, writes a result row for each branch with a
// real id, then updates the fixed quantity rows. Returns 1 also when a table cannot be opened, so
// the return value does not tell whether rows were written.
int SimulationRun::WriteBranchResults() {
  CBranchResultsSet* results = model_->GetBranchResultsSet();
  if (results == nullptr) return 1;
  const int units = units_;
  const CostBasis basis = CostBasisOf(model_->GetModelInfoSet(), units);
  const double density = model_->GetAvgAirDensity();
  std::vector<CBranch*> solved;  // the atmosphere's branches have no results
  solved.reserve(records_.branches.size());
  for (CBranch& branch : records_.branches) {
    if (branch.m_nBranchID == -1) continue;
    // The derived values go into the record first, since both ways of writing the rows below take
    // the whole branch.
    branch.m_dAirPowerLoss = BranchAirPowerLoss(units, branch.m_dQuantity, branch.m_dPressureDrop);
    branch.m_dOperatingCost =
        BranchOperatingCost(basis, branch.m_dQuantity, branch.m_dPressureDrop);
    branch.m_dVelocity = BranchVelocity(units, branch.m_dQuantity, branch.m_dArea,
                                        branch.m_dParallelFactor, branch.m_byAutoArea != 0);
    solved.push_back(&branch);
  }
  std::vector<std::int32_t> ids;
  ResultValues values;
  ids.reserve(solved.size());
  values.numbers.reserve(solved.size() * CBranchResultsSet::WrittenColumns().size());
  values.texts.reserve(solved.size());
  for (const CBranch* branch : solved) {
    ids.push_back(branch->m_nBranchID);
    CBranchResultsSet::AppendWrittenValues(*branch, values);
  }
  // Stays empty unless the rows written are known below. KeepInput then keeps no input, and the
  // next run has nothing to compare with and writes the table whole.
  WrittenResultRows& written = next_.branchResults;
  // The rows of the run before, of the same branches in the same order: only the rows where a
  // column's value changed (a result, or what the row copies of the branch) are written.
  if (!previous_.branchResults.Empty() && previous_.branchResults.branchIds == ids &&
      UpdateResultRows(*results, CBranchResultsSet::WrittenColumns(), std::move(values),
                       previous_.branchResults) >= 0) {
    written = std::move(previous_.branchResults);
  } else {
    // Reached with no earlier rows, another list of branches or a negative result from the update.
    // Branches 1, 2, 3 after a run over 1, 2 differ in ids, so the table is emptied and filled
    // again.
    results->DeleteAll();
    results->AddResults(std::vector<const CBranch*>(solved.begin(), solved.end()));
    written.rowIds = RowIdsOfBranches(*results, ids, {});
    if (!written.rowIds.empty()) {
      written.branchIds = std::move(ids);
      written.values = std::move(values);
    }
  }

  CFixedQDataSet* fixedQ = model_->GetFixedQDataSet();
  if (fixedQ == nullptr) return 1;
  // Runs after the result values were taken from the records, since the booster case below
  // overwrites m_dOperatingCost. Done earlier, the branch's result row would carry the booster's
  // cost.
  for (CBranch* solvedBranch : solved) {
    CBranch& branch = *solvedBranch;
    if (branch.m_nType != BRANCH_TYPE_FIXED_QUANTITY ||
        (branch.m_nFlag & BRANCH_FLAG_FIXED_QUANTITY) == 0)
      continue;
    const auto row = fixedQByBranch_.find(branch.m_nBranchID);
    if (row == fixedQByBranch_.end()) continue;
    // Stays 0 for a branch with a booster; with m_nBooster at 0, m_dRegulatorOrBooster is read as
    // a regulator's figure.
    double orificeArea = 0.0;
    if (branch.m_nBooster == 0) {
      orificeArea =
          RegulatorOrificeArea(units, branch.m_dQuantity, branch.m_dRegulatorOrBooster, density);
    } else {
      // The fixed quantity's row carries the cost of its booster (the result row has the
      // branch's own).
      branch.m_dOperatingCost =
          BoosterOperatingCost(basis, branch.m_dQuantity, branch.m_dRegulatorOrBooster);
    }
    fixedQ->SetFromBranch(row->second, branch, orificeArea);
  }
  return 1;
}

// Writes the contaminant rows in the way WriteBranchResults writes its own, except that the rows
// of left-out branches are spared. A successful update returns early, past the delete and the
// insert.
int SimulationRun::StoreContaminantResults() {
  CContaminantsDataSet* contaminants = model_->GetContaminantsDataSet();
  if (contaminants == nullptr) return 1;
  std::vector<const CBranch*> rows;
  std::vector<std::int32_t> ids;
  ResultValues values;
  rows.reserve(records_.branches.size());
  ids.reserve(records_.branches.size());
  values.numbers.reserve(records_.branches.size() * CContaminantsDataSet::WrittenColumns().size());
  values.texts.reserve(records_.branches.size());
  for (const CBranch& branch : records_.branches) {
    if (branch.m_nBranchID == -1) continue;
    rows.push_back(&branch);
    ids.push_back(branch.m_nBranchID);
    CContaminantsDataSet::AppendWrittenValues(branch, values);
  }
  // A branch left out of the run (an end not drawn yet) keeps its row and the rate typed into it.
  std::vector<std::int32_t> kept(leftOutBranchIds_.begin(), leftOutBranchIds_.end());
  // Sorted so that the comparison with passedOver ignores the order the load gave: 7, 3 and 3, 7
  // both become 3, 7.
  std::sort(kept.begin(), kept.end());
  WrittenResultRows& written = next_.contaminants;
  // The rows of the run before, of the same branches in the same order, and the rows kept for
  // the same branches left out: only the rows where a column's value changed are written.
  if (!previous_.contaminants.Empty() && previous_.contaminants.branchIds == ids &&
      previous_.contaminants.passedOver == kept &&
      UpdateResultRows(*contaminants, CContaminantsDataSet::WrittenColumns(), std::move(values),
                       previous_.contaminants) >= 0) {
    written = std::move(previous_.contaminants);
    return 1;
  }
  contaminants->DeleteAllExcept(leftOutBranchIds_);
  contaminants->AddContaminants(rows);
  written.rowIds = RowIdsOfBranches(*contaminants, ids, kept);
  if (!written.rowIds.empty()) {
    written.branchIds = std::move(ids);
    written.values = std::move(values);
    written.passedOver = std::move(kept);
  }
  return 1;
}

// Unlike the branch results, these rows are deleted and written anew on each run, with no
// comparison to the run before.
int SimulationRun::WriteFanResults() {
  CFanResultsSet* results = model_->GetFanResultsSet();
  if (results == nullptr) return 1;
  results->DeleteAll();
  const CostBasis basis = CostBasisOf(model_->GetModelInfoSet(), units_);
  bool offCurve = false;
  for (CFan& fan : records_.fans) {
    const double efficiency = FanEfficiency(fan, fan.m_dResultQuantity, basis.avgFanEfficiency);
    const FanPower power =
        FanPowerAt(basis, fan.m_dResultQuantity, fan.m_dResultPressure, efficiency);
    fan.m_dAirPower = power.airPower;
    fan.m_dInputPower = power.inputPower;
    fan.m_dOperatingCost = power.operatingCost;
    // A fan without a positive id gets its power and cost but no row, and it can still raise the
    // message below.
    if (fan.m_nFanID > 0) results->AddResult(&fan);
    if (fan.m_nOnCurve == 0) offCurve = true;
  }
  if (offCurve) AfxMessageBox(IDS_FAN_OFF_CURVE, MB_OK | MB_ICONSTOP);
  return 1;
}

// Rewrites the error table from the run's reports, with the row for a run that did not converge
// ahead of them. It has to run before Execute moves records_.reports into the outcome.
int SimulationRun::WriteExecutionErrors() {
  CErrorSet* errors = model_->GetErrorSet();
  if (errors == nullptr) return 1;
  errors->DeleteAll();
  if (HasIterationRow(records_.lastIterationCount))
    errors->AddError(
        0, FormatString1(LoadResString(IDS_ERROR_NOT_CONVERGED), FormatInt(SOLVER_MAX_ITERATIONS)));
  for (const CError& report : records_.reports) {
    // A text id of 0 means this kind of report gets no row; it still reaches the run's outcome.
    const unsigned text = ErrorRowText(report.m_nKind);
    if (text != 0)
      errors->AddError(report.m_nKind, FormatString2(LoadResString(text), FormatInt(report.m_nFrom),
                                                     FormatInt(report.m_nTo)));
  }
  return 1;
}

}  // namespace galv
