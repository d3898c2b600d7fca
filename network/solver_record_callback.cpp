/*
 * Answers the solver's requests from the run's records and writes its results back into them.
 * SolverCallback dispatches on the operation; the handlers turn 1-based indices into records
 * through Branch and Fan, and refuse the request before changing anything when there is no such
 * record. Results arrive rounded in the records, and the fixed-quantity result builds on the
 * branch result stored before it.
 */
#include "network/solver_record_callback.h"

#include <cmath>

#include "platform/text/number_helpers.h"

namespace galv {

namespace {

// Fan and booster pressures are kept in thousands of branch-pressure units.
constexpr double kFanPressureScale = 1000.0;

}  // namespace

// Const, yet it hands out a writable record, because records_ is a reference to arrays held
// elsewhere. The pointer is for use within one request, since resizing the array would invalidate
// it.
CBranch* SolverRecordCallback::Branch(int index) const {
  if (index < 1 || index > static_cast<int>(records_.branches.size())) return nullptr;
  return &records_.branches[index - 1];
}

CFan* SolverRecordCallback::Fan(int index) const {
  if (index < 1 || index > static_cast<int>(records_.fans.size())) return nullptr;
  return &records_.fans[index - 1];
}

int SolverRecordCallback::SolverCallback(SolverRequest* request) {
  if (request == nullptr) return 0;
  SolverRequest& r = *request;
  switch (r.m_nOp) {
    case SOLVER_GET_UNITS: r.m_nIndex = units_; return 1;
    case SOLVER_GET_BRANCH_COUNT: r.m_nIndex = static_cast<int>(records_.branches.size()); return 1;
    case SOLVER_GET_BRANCH: return GetBranch(r);
    case SOLVER_PUT_BRANCH_RESULT: return PutBranchResult(r);
    case SOLVER_PUT_FIXEDQ_RESULT: return PutFixedQuantityResult(r);
    case SOLVER_GET_FAN_COUNT: r.m_nIndex = static_cast<int>(records_.fans.size()); return 1;
    case SOLVER_GET_FAN: return GetFan(r);
    case SOLVER_GET_FAN_POINT: return GetFanPoint(r);
    case SOLVER_PUT_FAN_RESULT: return PutFanResult(r);
    case SOLVER_PUT_ITERATIONS: records_.lastIterationCount = r.m_nIndex; return 1;
    case SOLVER_ADD_ERROR: return AddReport(r);
    default: return 0;
  }
}

int SolverRecordCallback::GetBranch(SolverRequest& r) const {
  const CBranch* branch = Branch(r.m_nIndex);
  if (branch == nullptr) return 0;
  r.m_nFrom = branch->m_nFrom;
  r.m_nTo = branch->m_nTo;
  r.m_dResistance = branch->m_dCalculatedResistance;
  r.m_nKind = branch->m_nType;
  r.m_dQuantity = branch->m_dStartQuantity;
  return 1;
}

int SolverRecordCallback::GetFan(SolverRequest& r) const {
  const CFan* fan = Fan(r.m_nIndex);
  if (fan == nullptr) return 0;
  r.m_nFrom = fan->m_nFrom;
  r.m_nTo = fan->m_nTo;
  // A fan switched off reaches the solver as a fan without pressure or curve.
  const bool running = fan->m_nFanStatus == 0;
  // A fan pressure of 2.5 reaches the solver as 2500; PutFanResult divides by the same factor on
  // the way back.
  r.m_dPressure = running ? fan->m_dFanPressure * kFanPressureScale : 0.0;
  r.m_nPoints = running ? static_cast<int>(fan->m_points.size()) : 0;
  return 1;
}

int SolverRecordCallback::GetFanPoint(SolverRequest& r) const {
  const CFan* fan = Fan(r.m_nIndex);
  // The fan's status is not looked at here: for a fan switched off, it is the count of 0 from
  // GetFan that tells the caller to ask for no points.
  if (fan == nullptr || r.m_nKind < 1 || r.m_nKind > static_cast<int>(fan->m_points.size()))
    return 0;
  const CFanCurvePoint& point = fan->m_points[r.m_nKind - 1];
  r.m_dQuantity = point.m_dQuantity;
  r.m_dPressure = point.m_dPressure * kFanPressureScale;
  return 1;
}

// Stores the record's own ID and junctions instead of the solver's index, so the report can be
// read without the arrays' order. A bad index returns before the push and leaves no partial
// report.
int SolverRecordCallback::AddReport(const SolverRequest& r) {
  CError report;
  report.m_nKind = r.m_nKind;
  switch (r.m_nKind) {
    case SOLVER_ERR_FAN_NOT_PLACED: {
      const CFan* fan = Fan(r.m_nIndex);
      if (fan == nullptr) return 0;
      report.m_nID = fan->m_nFanID;
      report.m_nFrom = fan->m_nFrom;
      report.m_nTo = fan->m_nTo;
      break;
    }
    case SOLVER_ERR_FIXED_JUNCTION:
    case SOLVER_ERR_NO_MESH_PATH:
    case SOLVER_ERR_BRANCH_NOT_IN_MESH: {
      const CBranch* branch = Branch(r.m_nIndex);
      if (branch == nullptr) return 0;
      report.m_nID = branch->m_nBranchID;
      report.m_nFrom = branch->m_nFrom;
      report.m_nTo = branch->m_nTo;
      break;
    }
    default:
      report.m_nID = r.m_nIndex;  // a count
      break;
  }
  records_.reports.push_back(report);
  return 1;
}

int SolverRecordCallback::PutFanResult(const SolverRequest& r) {
  CFan* fan = Fan(r.m_nIndex);
  if (fan == nullptr) return 0;
  fan->m_dResultQuantity = RoundToPlaces(r.m_dQuantity, 2);
  fan->m_dResultPressure = RoundToPlaces(r.m_dPressure / kFanPressureScale, 3);
  // The protocol flags a point off the curve, the record one on it, so the value is inverted.
  fan->m_nOnCurve = r.m_nKind == 0 ? 1 : 0;
  return 1;
}

// Has to come before PutFixedQuantityResult for the same branch, which reads the rounded quantity
// stored here and may replace the pressure drop.
int SolverRecordCallback::PutBranchResult(const SolverRequest& r) {
  CBranch* branch = Branch(r.m_nIndex);
  if (branch == nullptr) return 0;
  branch->m_dQuantity = RoundToPlaces(r.m_dQuantity, 2);
  branch->m_dPressureDrop = RoundToPlaces(r.m_dPressure, 1);
  return 1;
}

// Works on the branch's own resistance R and its quantity Q as the branch result left it. A
// regulator adds resistance; when the resistance the loop asks for is not above R, the branch
// needs a booster instead. Booster pressures are kept in fan-pressure units, like fan pressures.
int SolverRecordCallback::PutFixedQuantityResult(const SolverRequest& r) {
  CBranch* branch = Branch(r.m_nIndex);
  if (branch == nullptr) return 0;
  const double R = branch->m_dCalculatedResistance;
  const double Q = branch->m_dQuantity;
  if (r.m_nKind == 1) {
    const double required = RoundToPlaces(r.m_dResistance, 5);
    if (required > R) {
      // Both outcomes set the flag, as it decides at the end whether the stored pressure drop is
      // replaced. With R 0.2 and 0.5 required, the regulator adds 0.3.
      branch->m_nBooster = 0;
      branch->m_dRegulatorOrBooster = required - R;
    } else {
      branch->m_nBooster = 1;
      // Q times its magnitude keeps the sign of the flow. With R 0.5, 0.2 required and Q 100, the
      // booster gives 0.3 * 10000 / 1000 = 3; with Q -100 it gives -3.
      branch->m_dRegulatorOrBooster =
          RoundToPlaces((R - required) * Q * std::fabs(Q) / kFanPressureScale, 3);
    }
  } else {
    branch->m_nBooster = 1;
    // Here the solver sends the booster pressure itself, so only the scale and the rounding are
    // applied.
    branch->m_dRegulatorOrBooster = RoundToPlaces(r.m_dPressure / kFanPressureScale, 3);
  }
  // The drop of a boosted branch is its own frictional drop R·Q².
  if (branch->m_nBooster == 1) branch->m_dPressureDrop = RoundToPlaces(R * Q * Q, 3);
  return 1;
}

}  // namespace galv
