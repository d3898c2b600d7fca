/*
 * Builds small networks for the solver tests, records the traffic between solver and callback, and
 * judges a finished solution without relying on the solver's own arithmetic. A test adds branches
 * and fans through the builder, runs the solver against a recording callback and then either
 * queries the recorded requests or calls the soundness check. That check works from the model
 * alone: flows must balance at every junction, and the pressures around each adjustable mesh must
 * cancel within the solver's tolerance.
 */
#include "tests/network/solver_test_support.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "network/solver_constants.h"

namespace galv::test {

// Returns the branch's index counted from 1, as requests use it. IDs start at 101, and those of
// fans at 501, so neither is easily mistaken for an index.
int NetworkBuilder::Branch(int from, int to, double resistance, double startQuantity) {
  CBranch branch;
  branch.m_nBranchID = static_cast<int>(records.branches.size()) + 101;
  branch.m_nFrom = from;
  branch.m_nTo = to;
  branch.m_dCalculatedResistance = resistance;
  branch.m_dStartQuantity = startQuantity;
  records.branches.push_back(branch);
  return static_cast<int>(records.branches.size());
}

int NetworkBuilder::FixedQuantity(int from, int to, double resistance, double quantity) {
  const int index = Branch(from, to, resistance, quantity);
  records.branches.back().m_nType = BRANCH_TYPE_FIXED_QUANTITY;
  return index;
}

// The curve is given as quantity and pressure, the reverse of the order in a CFanCurvePoint's
// initializer list. An empty curve leaves the fan at its fixed pressure.
int NetworkBuilder::Fan(int from, int to, double pressureKPa,
                        const std::vector<std::pair<double, double>>& curve) {
  CFan fan;
  fan.m_nFanID = static_cast<int>(records.fans.size()) + 501;
  fan.m_nFrom = from;
  fan.m_nTo = to;
  fan.m_dFanPressure = pressureKPa;
  for (const auto& [q, p] : curve) {
    CFanCurvePoint point;
    point.m_dQuantity = q;
    point.m_dPressure = p;
    fan.m_points.push_back(point);
  }
  if (!curve.empty()) fan.m_nFanCurveID = 1;
  records.fans.push_back(fan);
  return static_cast<int>(records.fans.size());
}

int RecordingCallback::SolverCallback(SolverRequest* request) {
  // Copied before the call because the inner callback writes its answers into the same request;
  // the copy after the call keeps those.
  sent.push_back(*request);
  const int answer = inner_.SolverCallback(request);
  answered.push_back(*request);
  return answer;
}

std::vector<std::pair<int, int>> RecordingCallback::Reports() const {
  std::vector<std::pair<int, int>> reports;
  for (const SolverRequest& r : sent)
    if (r.m_nOp == SOLVER_ADD_ERROR) reports.emplace_back(r.m_nKind, r.m_nIndex);
  return reports;
}

std::vector<SolverRequest> RecordingCallback::Sent(int op) const {
  std::vector<SolverRequest> requests;
  for (const SolverRequest& r : sent)
    if (r.m_nOp == op) requests.push_back(r);
  return requests;
}

// The flow as the solver sent it, before the records round it. A missing result marks the test as
// failed but lets it carry on with 0.
double RecordingCallback::Flow(int index) const {
  for (const SolverRequest& r : sent)
    if (r.m_nOp == SOLVER_PUT_BRANCH_RESULT && r.m_nIndex == index) return r.m_dQuantity;
  ADD_FAILURE() << "no result for branch " << index;
  return 0.0;
}

int RecordingCallback::Iterations() const {
  for (const SolverRequest& r : sent)
    if (r.m_nOp == SOLVER_PUT_ITERATIONS) return r.m_nIndex;
  ADD_FAILURE() << "no iteration count";
  return -1;
}

// Pressure in Pa at flow q, from records in kPa. The segment ends at the first point at or above
// q, and the outer segments are extended beyond the curve. With points (0, 2), (10, 1) and (20,
// 0.5), a flow of 15 moves k to 2, the slope is -0.05 and the result 1000 · (1 + 5 · -0.05) = 750.
double FanPressureAt(const CFan& fan, double q) {
  if (fan.m_nFanStatus != 0) return 0.0;
  const auto& points = fan.m_points;
  if (points.size() < 2) return fan.m_dFanPressure * 1000.0;
  size_t k = 1;
  while (k + 1 < points.size() && q > points[k].m_dQuantity) ++k;
  const CFanCurvePoint& a = points[k - 1];
  const CFanCurvePoint& b = points[k];
  const double slope = (b.m_dPressure - a.m_dPressure) / (b.m_dQuantity - a.m_dQuantity);
  return 1000.0 * (a.m_dPressure + (q - a.m_dQuantity) * slope);
}

// A fan goes to the first branch with the same ends in the same direction, so a later parallel
// branch gets none, and a fan without a match or with an end at 0 is left out. The pointers refer
// into the network's fans and last only as long as that vector is unchanged.
std::vector<std::vector<const CFan*>> FansOnBranches(const NetworkBuilder& network) {
  const auto& branches = network.records.branches;
  std::vector<std::vector<const CFan*>> fans(branches.size());
  for (const CFan& fan : network.records.fans) {
    if (fan.m_nFrom == 0 || fan.m_nTo == 0) continue;
    for (size_t b = 0; b < branches.size(); ++b) {
      if (branches[b].m_nFrom == fan.m_nFrom && branches[b].m_nTo == fan.m_nTo) {
        fans[b].push_back(&fan);
        break;
      }
    }
  }
  return fans;
}

// An entry is a branch index from 1 whose sign tells which way the mesh runs through it. The
// branch's drop carries the sign of its flow, so R = 0.5 at -10 gives -50 along the branch and +50
// for a mesh running against it. Fan pressures count the opposite way.
double MeshResidual(const NetworkBuilder& network,
                    const std::vector<std::vector<const CFan*>>& fans, std::span<const int> entries,
                    const std::vector<double>& flows) {
  double residual = 0.0;
  for (int e : entries) {
    const size_t b = static_cast<size_t>(std::abs(e) - 1);
    const double s = e > 0 ? 1.0 : -1.0;
    const double r = network.records.branches[b].m_dCalculatedResistance;
    residual += s * r * flows[b] * std::fabs(flows[b]);
    for (const CFan* fan : fans[b]) residual -= s * FanPressureAt(*fan, flows[b]);
  }
  return residual;
}

void ExpectSoundSolution(const NetworkBuilder& network, const SolvedNetwork& solved) {
  const auto& branches = network.records.branches;
  const std::vector<double>& flow = solved.solver.GetFlows();
  ASSERT_EQ(flow.size(), branches.size());
  ASSERT_LE(solved.solver.GetIterationCount(), SOLVER_MAX_ITERATIONS) << "did not converge";

  // Starts at 1 so that the margin below does not shrink to nothing in a network where hardly any
  // air moves.
  double largestFlow = 1.0;
  for (double q : flow) largestFlow = std::max(largestFlow, std::fabs(q));
  struct Balance {
    double exact = 0.0;
    double rounded = 0.0;
    int degree = 0;
  };
  // A branch from a junction to itself is taken off and added at the same entry, so it cancels,
  // though it raises the degree by 2.
  std::map<int, Balance> junctions;
  for (size_t b = 0; b < branches.size(); ++b) {
    Balance& from = junctions[branches[b].m_nFrom];
    Balance& to = junctions[branches[b].m_nTo];
    from.exact -= flow[b];
    to.exact += flow[b];
    from.rounded -= branches[b].m_dQuantity;
    to.rounded += branches[b].m_dQuantity;
    ++from.degree;
    ++to.degree;
  }
  for (const auto& [number, balance] : junctions) {
    EXPECT_LE(std::fabs(balance.exact), 1e-9 * largestFlow * balance.degree)
        << "junction " << number;
    // Rounding to two places shifts each branch by up to 0.005, so a junction where three branch
    // ends meet may be out by 0.015.
    EXPECT_LE(std::fabs(balance.rounded), 0.005 * balance.degree + 1e-9) << "junction " << number;
  }

  const auto fans = FansOnBranches(network);
  const double tolerance = network.units == 1 ? SOLVER_TOLERANCE_METRIC : SOLVER_TOLERANCE_IMPERIAL;
  const MeshTable& meshes = solved.solver.GetMeshes();
  // The run stopped after a sweep that measured every adjustable mesh's residual, each before
  // that mesh's own correction, within the tolerance. The flows each mesh was measured at are the
  // final ones less the corrections of the sweep from that mesh on: taken off again mesh by mesh
  // from the last, each residual is found afresh from the model at them.
  const std::vector<double>& corrections = solved.solver.GetLastCorrections();
  ASSERT_EQ(corrections.size(), static_cast<std::size_t>(meshes.MeshCount()));
  std::vector<double> measuredAt = flow;
  // Must run from the last mesh to the first. If two meshes share a branch that ends at 10 after
  // corrections of +0.2 and then -0.1, the second was measured at 10.1 and the first at 9.9.
  for (int m = meshes.MeshCount() - 1; m >= 0; --m) {
    const CBranch& chord = branches[meshes.chords[m]];
    // A chord of fixed quantity keeps its flow, so the pressures around its mesh need not cancel;
    // that gap is what a regulator or booster makes up.
    if (meshes.Entries(m).empty() || chord.m_nType == BRANCH_TYPE_FIXED_QUANTITY) continue;
    for (int e : meshes.Entries(m))
      measuredAt[static_cast<std::size_t>(std::abs(e) - 1)] -=
          (e > 0 ? 1.0 : -1.0) * corrections[m];
    const double residual = MeshResidual(network, fans, meshes.Entries(m), measuredAt);
    EXPECT_LE(std::fabs(residual), tolerance + 1e-6) << "mesh " << m + 1;
  }
}

}  // namespace galv::test
