/*
 * Drives one solution by exchanging requests with the document: it loads the network, picks the
 * meshes, iterates the flows and sends the results back. One request object carries both questions
 * and answers, so a reply must be copied out before the next request is made. Each step leaves its
 * data in members that the following steps read without checking, which makes their order binding.
 * The branch keys link them: the value that marks a fixed quantity is matched exactly, and mesh
 * selection may replace it with a resistance.
 */
#include "network/network_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "network/branch_record.h"
#include "network/solver_constants.h"
#include "network/branch_ends_key.h"

namespace galv {

namespace {

// A value as the nearest single-precision number gives it (beyond that range, an infinity of its
// sign).
double SinglePrecision(double value) {
  // Converting a double beyond the float range is undefined in C++, so such values are caught
  // before the cast; 1e39 becomes positive infinity.
  if (std::fabs(value) > std::numeric_limits<float>::max())
    return std::copysign(std::numeric_limits<double>::infinity(), value);
  return static_cast<double>(static_cast<float>(value));
}

}  // namespace

CNetworkSolver::CNetworkSolver(ISolverCallback& document) : document_(document) {}

CNetworkSolver::~CNetworkSolver() = default;

// Clears every field first, so nothing from the previous exchange leaks into this one. The
// returned reference is to the shared request, for filling in further fields before Send.
SolverRequest& CNetworkSolver::NewRequest(SolverOp op, int index) {
  request_ = SolverRequest{};
  request_.m_nOp = op;
  request_.m_nIndex = index;
  return request_;
}

int CNetworkSolver::Send() { return document_.SolverCallback(&request_); }

void CNetworkSolver::Solve() {
  LoadNetwork();
  SelectMeshes();
  Iterate();
  ReportResults();
}

void CNetworkSolver::LoadNetwork() {
  NewRequest(SOLVER_GET_UNITS, 0);
  Send();
  units_ = request_.m_nIndex;
  LoadBranches();
  LoadFans();
  junctions_ = std::make_unique<SolverJunctions>(from_, to_);
}

void CNetworkSolver::LoadBranches() {
  NewRequest(SOLVER_GET_BRANCH_COUNT, 0);
  Send();
  // The count comes back in the index field, which went out as 0; a negative count is taken as no
  // branches.
  const int n = std::max(0, request_.m_nIndex);
  from_.resize(n);
  to_.resize(n);
  key_.resize(n);
  fixedResistance_.assign(n, 0.0);
  startQuantity_.resize(n);
  for (int b = 0; b < n; ++b) {
    NewRequest(SOLVER_GET_BRANCH, b + 1);
    Send();
    from_[b] = request_.m_nFrom;
    to_[b] = request_.m_nTo;
    startQuantity_[b] = request_.m_dQuantity;
    if (request_.m_nKind == BRANCH_TYPE_FIXED_QUANTITY) {
      // The marker takes the place of the resistance in the key, so the real resistance is kept
      // aside for mesh selection and the result reports.
      key_[b] = FIXED_QUANTITY_KEY;
      fixedResistance_[b] = request_.m_dResistance;
    } else {
      key_[b] = request_.m_dResistance;
    }
  }
}

// A fan sits on the first branch (in branch order) with its From and To, in that direction.
void CNetworkSolver::LoadFans() {
  // emplace leaves an existing entry alone, which is what makes the first branch win: with
  // branches 0 and 2 both running 4 to 7, a fan from 4 to 7 lands on 0.
  std::unordered_map<std::uint64_t, int> branchByEnds;
  branchByEnds.reserve(from_.size());
  for (int b = 0; b < static_cast<int>(from_.size()); ++b)
    branchByEnds.emplace(EndsKey(from_[b], to_[b]), b);

  NewRequest(SOLVER_GET_FAN_COUNT, 0);
  Send();
  const int count = std::max(0, request_.m_nIndex);
  fanFrom_.resize(count);
  fanTo_.resize(count);
  fanBranch_.assign(count, -1);
  std::vector<double> quantities;
  std::vector<double> pressures;
  for (int f = 0; f < count; ++f) {
    NewRequest(SOLVER_GET_FAN, f + 1);
    Send();
    fanFrom_[f] = request_.m_nFrom;
    fanTo_[f] = request_.m_nTo;
    // Saved now because the point requests below overwrite the shared request.
    const double fixedPressure = request_.m_dPressure;
    // A single point is no curve: the fan gives its fixed pressure.
    const int points = request_.m_nPoints >= 2 ? request_.m_nPoints : 0;
    quantities.resize(points);
    pressures.resize(points);
    for (int k = 0; k < points; ++k) {
      // The index names the fan, and the kind field carries the 1-based point number.
      NewRequest(SOLVER_GET_FAN_POINT, f + 1).m_nKind = k + 1;
      Send();
      pressures[k] = request_.m_dPressure;
      quantities[k] = request_.m_dQuantity;
    }
    // Added even when the fan cannot be placed, so that index f means the same fan here and in the
    // per-fan arrays.
    fans_.Add(fixedPressure, quantities, pressures);

    // A zero junction number at either end leaves the fan unplaced without a lookup.
    if (fanFrom_[f] != 0 && fanTo_[f] != 0) {
      const auto found = branchByEnds.find(EndsKey(fanFrom_[f], fanTo_[f]));
      if (found != branchByEnds.end()) fanBranch_[f] = found->second;
    }
    if (fanBranch_[f] < 0) {
      NewRequest(SOLVER_ADD_ERROR, f + 1).m_nKind = SOLVER_ERR_FAN_NOT_PLACED;
      Send();
    }
  }
  fansByBranch_ = std::make_unique<FansByBranch>(static_cast<int>(from_.size()), fanBranch_);
}

void CNetworkSolver::SelectMeshes() {
  std::vector<SolverReport> reports;
  // The keys are passed to be modified: a freed branch comes back with its resistance and is
  // treated as an ordinary branch from here on.
  meshes_ = SelectSolverMeshes(*junctions_, key_, fixedResistance_, reports);
  for (const SolverReport& report : reports) {
    NewRequest(SOLVER_ADD_ERROR, report.index).m_nKind = report.kind;
    Send();
  }
}

void CNetworkSolver::Iterate() {
  iteration_ = std::make_unique<MeshIteration>(meshes_, key_, fans_, *fansByBranch_);
  iteration_->SetStartFlows(startQuantity_);
  iterations_ = iteration_->Run(units_ == 1 ? SOLVER_TOLERANCE_METRIC : SOLVER_TOLERANCE_IMPERIAL);
}

const std::vector<double>& CNetworkSolver::GetFlows() const {
  // An empty vector with static lifetime lets the getter return a valid reference before Iterate
  // has run.
  static const std::vector<double> kNone;
  return iteration_ ? iteration_->Flows() : kNone;
}

const std::vector<double>& CNetworkSolver::GetLastCorrections() const {
  static const std::vector<double> kNone;
  return iteration_ ? iteration_->Corrections() : kNone;
}

void CNetworkSolver::ReportResults() {
  NewRequest(SOLVER_PUT_ITERATIONS, iterations_);
  Send();
  ReportFanResults();
  // The inner call runs first, so all branch results are sent before the fixed-quantity ones,
  // which reuse its pressure drops.
  ReportFixedQuantityResults(ReportBranchResults());
}

void CNetworkSolver::ReportFanResults() {
  const std::vector<double>& flow = iteration_->Flows();
  std::vector<double>& fanPressure = iteration_->FanPressures();
  for (int f = 0; f < fans_.Count(); ++f) {
    if (fanBranch_[f] < 0) continue;
    const double q = flow[fanBranch_[f]];
    // Stores the pressure at the final flow in the iteration's own array, where
    // FixedBranchPressure reads it; the fan results must therefore come before the branch results.
    fanPressure[f] = fans_.Evaluate(f, q).pressure;
    SolverRequest& request = NewRequest(SOLVER_PUT_FAN_RESULT, f + 1);
    request.m_nFrom = fanFrom_[f];
    request.m_nTo = fanTo_[f];
    request.m_nKind = fans_.IsOffCurve(f, q) ? 1 : 0;
    // The operating point travels in single precision.
    request.m_dPressure = SinglePrecision(fanPressure[f]);
    request.m_dQuantity = SinglePrecision(q);
    Send();
  }
}

// The pressure a fixed-quantity branch must absorb (positive) or supply (negative) to close the
// loop of its mesh: minus the rest of the loop's drops net of its fans.
double CNetworkSolver::FixedBranchPressure(int branch) const {
  const int mesh = meshes_.meshOfChord[branch];
  if (mesh < 0) return 0.0;
  const auto entries = meshes_.Entries(mesh);
  if (entries.empty()) return 0.0;
  const std::vector<double>& flow = iteration_->Flows();
  const std::vector<double>& fanPressure = iteration_->FanPressures();
  double loop = 0.0;
  // Starts at 1 because entry 0 is the chord itself, whose pressure is being sought. If the rest
  // is +2 with a drop of 300 and a fan of 50, then -3 with a drop of 100, the sum is 250 - 100 =
  // 150 and the result is -150.
  for (size_t i = 1; i < entries.size(); ++i) {
    const int b = std::abs(entries[i]) - 1;
    const double s = entries[i] > 0 ? 1.0 : -1.0;
    double fans = 0.0;
    for (int f : fansByBranch_->At(b)) fans += fanPressure[f];
    loop += s * (key_[b] * flow[b] * std::fabs(flow[b]) - fans);
  }
  return -loop;
}

std::vector<double> CNetworkSolver::ReportBranchResults() {
  const std::vector<double>& flow = iteration_->Flows();
  const int n = GetBranchCount();
  std::vector<double> pressureDrop(n);
  for (int b = 0; b < n; ++b) {
    const bool fixed = key_[b] == FIXED_QUANTITY_KEY;
    // Multiplying by the absolute flow keeps the sign of the flow: resistance 2 at flow -4 gives
    // -32.
    double p = fixed ? FixedBranchPressure(b) : key_[b] * flow[b] * std::fabs(flow[b]);
    if (p >= SOLVER_PRESSURE_LIMIT || p <= -SOLVER_PRESSURE_LIMIT) p = -SOLVER_PRESSURE_LIMIT;
    pressureDrop[b] = p;
    SolverRequest& request = NewRequest(SOLVER_PUT_BRANCH_RESULT, b + 1);
    request.m_nFrom = from_[b];
    request.m_nTo = to_[b];
    request.m_dQuantity = flow[b];
    request.m_dResistance = fixed ? fixedResistance_[b] : key_[b];
    request.m_dPressure = p;
    Send();
  }
  return pressureDrop;
}

// A fixed quantity needs a regulator when the pressure it must absorb has the sign of its flow
// (the resistance required is the pressure over Q·|Q|), else a booster.
void CNetworkSolver::ReportFixedQuantityResults(const std::vector<double>& pressureDrops) {
  const std::vector<double>& flow = iteration_->Flows();
  for (int b = 0; b < GetBranchCount(); ++b) {
    const double q = flow[b];
    const double p = pressureDrops[b];
    // Skips freed branches, whose key is no longer the marker, flows too small to divide by, and
    // branches with no pressure to make up, such as those without a mesh.
    if (key_[b] != FIXED_QUANTITY_KEY || std::fabs(q) < SOLVER_MINIMUM_FIXED_FLOW || p == 0.0)
      continue;
    SolverRequest& request = NewRequest(SOLVER_PUT_FIXEDQ_RESULT, b + 1);
    request.m_nFrom = from_[b];
    request.m_nTo = to_[b];
    request.m_dQuantity = q;
    // The resistance or pressure travels in single precision.
    if (q * p >= 0.0) {
      // Both signs cancel in the quotient: a flow of -5 with a pressure of -50 gives -50 / -25 =
      // 2.
      request.m_nKind = 1;
      request.m_dResistance = SinglePrecision(p / (q * std::fabs(q)));
    } else {
      // The booster also has to overcome the branch's own resistance: flow 5, pressure -50 and
      // resistance 2 give 50 + 50 = 100. At the limit value the limit itself is sent, without that
      // drop.
      request.m_nKind = 0;
      request.m_dPressure =
          SinglePrecision(p == -SOLVER_PRESSURE_LIMIT ? SOLVER_PRESSURE_LIMIT
                                                      : fixedResistance_[b] * q * std::fabs(q) - p);
    }
    Send();
  }
}

}  // namespace galv
