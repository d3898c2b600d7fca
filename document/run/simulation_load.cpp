// A simulation run: loading its records and closing the network at the atmosphere.
#include <unordered_map>

#include "platform/text/format_string.h"
#include "document/simulation_input.h"
#include "document/simulation_run.h"
#include "document/simulation_strings.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/junction_constants.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/model_info_set.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

int SimulationRun::LoadBranches() {
  // The units the solver's requests are served in, for this run.
  units_ = model_->GetUnits();
  records_.branches.clear();
  leftOutBranches_.clear();
  fixedQByBranch_.clear();
  CBranchInputDataSet* branches = model_->GetBranchInputDataSet();
  if (branches == nullptr) return 1;
  // A fresh scan, so that the solver meets the branches in the table's order whatever the set
  // went through since it was opened.
  branches->Rescan();
  std::vector<std::int32_t> leftOut;
  branches->LoadBranches(records_.branches, &leftOut);
  leftOutBranchIds_.clear();
  leftOutBranchIds_.insert(leftOut.begin(), leftOut.end());
  for (const std::int32_t id : leftOut) {
    CError& report = leftOutBranches_.emplace_back();
    report.m_nKind = REPORT_BRANCH_LEFT_OUT;
    report.m_nID = id;
    branches->GetFromTo(id, report.m_nFrom, report.m_nTo);
  }

  // Fixed quantities and the previous flows, each table read once.
  std::unordered_map<std::int32_t, FixedQOfBranch> fixed;
  if (CFixedQDataSet* fixedQ = model_->GetFixedQDataSet()) fixedQ->LoadByBranch(fixed);
  CModelInfoSet* info = model_->GetModelInfoSet();
  const bool structureChanged = info != nullptr && info->IsModifiedMask4() != 0;
  std::unordered_map<std::int32_t, double> previous;
  if (!structureChanged)
    if (CBranchResultsSet* results = model_->GetBranchResultsSet())
      results->LoadQuantities(previous);
  for (CBranch& branch : records_.branches) {
    if (branch.m_nBranchID == -1) continue;
    const auto fixedQ = fixed.find(branch.m_nBranchID);
    if (fixedQ != fixed.end()) {
      branch.m_nType = BRANCH_TYPE_FIXED_QUANTITY;
      branch.m_dStartQuantity = fixedQ->second.quantity;
      fixedQByBranch_.emplace(branch.m_nBranchID, fixedQ->second.id);
    } else if (!structureChanged) {
      const auto flow = previous.find(branch.m_nBranchID);
      branch.m_dStartQuantity = flow != previous.end() ? flow->second : 0.0;
    }
  }
  if (CContaminantsDataSet* contaminants = model_->GetContaminantsDataSet())
    contaminants->LoadEmissionRates(records_.branches);
  return 1;
}

int SimulationRun::LoadFans() {
  records_.fans.clear();
  fanPointTables_.clear();
  CFanInputDataSet* fans = model_->GetFanInputDataSet();
  if (fans == nullptr) return 1;
  fans->LoadFans(records_.fans);
  CFanCurveSet* curves = model_->GetFanCurveSet();
  if (curves == nullptr) return 1;
  // Each curve's points are read once, however many fans share it, then combined per fan.
  std::unordered_map<std::int32_t, std::vector<CFanCurvePoint>> curvePoints;
  for (CFan& fan : records_.fans) {
    if (fan.m_nFanCurveID == -1) continue;
    auto [curve, added] = curvePoints.try_emplace(fan.m_nFanCurveID);
    if (added) {
      fanPointTables_.push_back(curves->GetPointTableName(fan.m_nFanCurveID));
      if (std::unique_ptr<CFanCurvePointTableSet> points =
              model_->GetFanCurvePointSet(fanPointTables_.back())) {
        CFan single;  // one fan in parallel and in series: the points as stored
        points->LoadCombinedCurve(single);
        curve->second = std::move(single.m_points);
      }
    }
    fan.m_points = curve->second;
    for (CFanCurvePoint& point : fan.m_points) {
      point.m_dPressure *= fan.m_nFansInSeries;
      point.m_dQuantity *= fan.m_nFansInParallel;
    }
  }
  return 1;
}

int SimulationRun::CheckJunctions() {
  surfaceStateChanges_.clear();
  // The junctions are read once a run (a run that took over the records of the run before
  // has them already).
  if (!junctionsTakenOver_ || !junctions_) {
    junctions_ = std::make_unique<JunctionRecords>();
    firstFreeJunction_ = 1;
    if (CJunctionDataSet* set = model_->GetJunctionDataSet()) {
      set->LoadJunctions(*junctions_);
      const std::int32_t free = set->NextFreeNumber(1);
      firstFreeJunction_ = free > 0 ? free : MAX_JUNCTION_NUMBER + 1;
    }
  }
  const JunctionRecords& junctions = *junctions_;
  const std::int32_t atmosphere =
      AtmosphereJunctionNumber(junctions, records_.branches, firstFreeJunction_);
  const AtmosphereClosure closure =
      CloseAtAtmosphere(records_.branches, junctions, atmosphere, [](std::int32_t junction) {
        const std::string text =
            FormatString1(LoadResString(IDS_JOIN_SHARED_OPENING), FormatInt(junction));
        return Host().MessageBox(text, MB_YESNO, IDS_JOIN_SHARED_OPENING) == IDYES;
      });
  surfaceStateChanges_ = closure.surfaceStates;
  if (closure.cancelled) {
    // Refused: nothing is solved, but the ends marked open before the refusal are written as
    // they were marked.
    WriteSurfaceStates();
    return 1;
  }
  if (input_) input_->atmosphereBranches = static_cast<std::size_t>(closure.extraBranches);
  return 0;
}

}  // namespace galv
