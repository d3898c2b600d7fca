#include "network/mesh_iteration.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "network/solver_constants.h"

namespace galv {

namespace {

// Start values of the per-mesh corrections; 90.0 marks a mesh never corrected.
constexpr double kFirstCorrection = 1.0;
constexpr double kNeverCorrected = 90.0;

}  // namespace

MeshIteration::MeshIteration(const MeshTable& meshes, const std::vector<double>& keys,
                             const SolverFanCurves& fans, const FansByBranch& fansByBranch)
    : meshes_(meshes),
      keys_(keys),
      fans_(fans),
      fansByBranch_(fansByBranch),
      flow_(keys.size(), 0.0),
      fanPressure_(fans.Count(), 0.0) {
  const int count = meshes.MeshCount();
  adjustable_.assign(count, 0);
  for (int m = 0; m < count; ++m)
    adjustable_[m] = !meshes.Entries(m).empty() && keys[meshes.chords[m]] != FIXED_QUANTITY_KEY;
  correction_.assign(count, kFirstCorrection);
  previousCorrection_.assign(count, kNeverCorrected);
  sum_.assign(count, 0.0);
  savedSum_.assign(count, 0.0);
}

void MeshIteration::Circulate(int mesh, double amount) {
  for (int e : meshes_.Entries(mesh)) {
    if (e > 0)
      flow_[e - 1] += amount;
    else
      flow_[-e - 1] += -amount;
  }
}

void MeshIteration::SetStartFlows(const std::vector<double>& startQuantities) {
  std::fill(flow_.begin(), flow_.end(), 0.0);
  for (int m = 0; m < meshes_.MeshCount(); ++m) {
    if (meshes_.Entries(m).empty()) continue;
    const int chord = meshes_.chords[m];
    Circulate(m, startQuantities[chord] - flow_[chord]);
  }
}

// The mesh's pressure residual at the current flows, positive when the drops exceed the fan
// pressures in the mesh's direction, and its derivative with respect to the mesh's circulation.
// Records each fan's pressure as evaluated.
double MeshIteration::Residual(int mesh, double& derivative) {
  double residual = 0.0;
  derivative = 0.0;
  for (int e : meshes_.Entries(mesh)) {
    const int b = std::abs(e) - 1;
    const double s = e > 0 ? 1.0 : -1.0;
    const double r = keys_[b];
    const double q = s * flow_[b];  // the flow in the mesh's direction
    double fanPressure = 0.0;
    double fanSlope = 0.0;
    for (int f : fansByBranch_.At(b)) {
      const FanPressure fan = fans_.Evaluate(f, flow_[b]);
      fanPressure_[f] = fan.pressure;
      fanPressure += fan.pressure;
      fanSlope += fan.slope;
    }
    residual += r * q * std::fabs(q) - s * fanPressure;
    derivative += 2.0 * std::fabs(r * q) - fanSlope;
  }
  return residual;
}

// A residual that is not a number must not pass for convergence: it sticks.
void MeshIteration::KeepLargest(double residual, double& largest) {
  const double size = std::fabs(residual);
  if (size > largest || std::isnan(size)) largest = size;
}

double MeshIteration::Sweep() {
  double largestResidual = 0.0;
  for (int m = 0; m < meshes_.MeshCount(); ++m) {
    if (!adjustable_[m]) continue;
    previousCorrection_[m] = correction_[m];
    double derivative = 0.0;
    const double residual = Residual(m, derivative);
    KeepLargest(residual, largestResidual);
    // Without a slope to go by (no flow and no curve fan on the mesh, or no resistance) a mesh
    // that a pressure drives gets a unit push; one that nothing drives is balanced as it stands
    // and is left alone rather than given a circulation that nothing maintains.
    double correction;
    if (derivative == 0.0)
      correction = residual == 0.0 ? 0.0 : kFirstCorrection;
    else
      correction = -residual / derivative;
    correction_[m] = correction;
    Circulate(m, correction);
  }
  return largestResidual;
}

double MeshIteration::LargestResidualNow() {
  double largestResidual = 0.0;
  double derivative = 0.0;
  for (int m = 0; m < meshes_.MeshCount(); ++m)
    if (adjustable_[m]) KeepLargest(Residual(m, derivative), largestResidual);
  return largestResidual;
}

bool MeshIteration::AnyMeshCorrected() const {
  for (int m = 0; m < meshes_.MeshCount(); ++m)
    if (previousCorrection_[m] != kNeverCorrected && !meshes_.Entries(m).empty()) return true;
  return false;
}

// Every second sweep of a four-sweep cycle takes the pair sums of the corrections; at the start
// of each cycle the change of these sums between cycles gives one factor by which all
// adjustable meshes are pushed on along their latest pair sums.
void MeshIteration::Accelerate(int iterations) {
  const int phase = iterations % 4;
  const int count = meshes_.MeshCount();
  if (phase == 3) {
    for (int m = 0; m < count; ++m) sum_[m] = previousCorrection_[m] + correction_[m];
  } else if (phase == 1 && iterations > 1) {
    double numerator = 0.0;
    double denominator = 0.0;
    for (int m = 0; m < count; ++m) {
      savedSum_[m] = sum_[m];
      sum_[m] = previousCorrection_[m] + correction_[m];
      const double change = sum_[m] - savedSum_[m];
      numerator += change * sum_[m];
      denominator += change * change;
    }
    if (denominator <= SOLVER_ACCELERATION_FLOOR) denominator = SOLVER_ACCELERATION_FLOOR;
    const double factor = -numerator / denominator;
    for (int m = 0; m < count; ++m)
      if (adjustable_[m]) Circulate(m, factor * sum_[m]);
  }
}

int MeshIteration::Run(double tolerance) {
  int iterations = 0;
  for (;;) {
    const double largestResidual = Sweep();
    ++iterations;
    if (iterations > SOLVER_MAX_ITERATIONS) break;
    // A sweep measures each residual before its own correction, and later corrections in the
    // sweep move the flows of earlier meshes: the result is accepted only when the residuals
    // at the flows it reports are within the tolerance too.
    if (largestResidual <= tolerance && LargestResidualNow() <= tolerance) break;
    if (!AnyMeshCorrected()) break;
    Accelerate(iterations);
  }
  return iterations;
}

}  // namespace galv
