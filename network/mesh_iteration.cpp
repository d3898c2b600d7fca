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

// A residual that is not a number must not pass for convergence: it sticks.
inline void KeepLargest(double residual, double& largest) {
  const double size = std::fabs(residual);
  if (size > largest || std::isnan(size)) largest = size;
}

}  // namespace

MeshIteration::MeshIteration(const MeshTable& meshes, const std::vector<double>& keys,
                             const SolverFanCurves& fans, const FansByBranch& fansByBranch)
    : meshes_(meshes),
      keys_(keys),
      fans_(fans),
      fansByBranch_(fansByBranch),
      layout_(meshes, keys, fansByBranch),
      flow_(keys.size(), 0.0),
      fanPressure_(fans.Count(), 0.0) {
  const int count = meshes.MeshCount();
  correction_.assign(count, kFirstCorrection);
  previousCorrection_.assign(count, kNeverCorrected);
  sum_.assign(count, 0.0);
  savedSum_.assign(count, 0.0);
}

MeshIteration::SweepArrays MeshIteration::Arrays() {
  return {layout_.branch.data(), layout_.signedKey.data(), layout_.circulated.data(), flow_.data()};
}

// The drops r q |q| of the entries [first, end) and their derivative 2 |r q|, added in entry
// order: the loop the sweeps spend their time in. With the signed resistance the terms are those
// of the entry's sign and resistance, bit for bit.
[[gnu::always_inline]] inline void MeshIteration::AddDrops(const SweepArrays& a, int first, int end,
                                                           double& residual, double& derivative) {
  double sumResidual = residual;
  double sumDerivative = derivative;
#pragma GCC unroll 4
  for (int i = first; i < end; ++i) {
    const double f = a.flow[a.branch[i]];
    const double rq = a.signedKey[i] * f;
    sumResidual += rq * std::fabs(f);
    sumDerivative += 2.0 * std::fabs(rq);
  }
  residual = sumResidual;
  derivative = sumDerivative;
}

// Adds the amount to the flow of every branch the mesh passes From to To, takes it from every
// branch it passes the other way.
[[gnu::always_inline]] inline void MeshIteration::CirculateOver(const SweepArrays& a, int mesh,
                                                                double amount) const {
  const int backward = layout_.backwardStart[mesh];
  const int end = meshes_.entryStart[mesh + 1];
#pragma GCC unroll 4
  for (int i = meshes_.entryStart[mesh]; i < backward; ++i) a.flow[a.circulated[i]] += amount;
  const double against = -amount;
#pragma GCC unroll 4
  for (int i = backward; i < end; ++i) a.flow[a.circulated[i]] += against;
}

void MeshIteration::Circulate(int mesh, double amount) { CirculateOver(Arrays(), mesh, amount); }

void MeshIteration::SetStartFlows(const std::vector<double>& startQuantities) {
  std::fill(flow_.begin(), flow_.end(), 0.0);
  for (int m = 0; m < meshes_.MeshCount(); ++m) {
    if (meshes_.Entries(m).empty()) continue;
    const int chord = meshes_.chords[m];
    Circulate(m, startQuantities[chord] - flow_[chord]);
  }
}

// The terms of an entry whose branch carries fans (k: its place in the layout's fan entries):
// its drop less the fans' pressures in the mesh's direction and its derivative less their
// slopes. Records each fan's pressure as evaluated.
[[gnu::always_inline]] inline MeshIteration::EntryTerms MeshIteration::FanEntryTerms(int k) {
  const int b = layout_.branch[layout_.fanEntries[k]];
  const double s = layout_.fanEntrySign[k];
  const double r = keys_[b];
  const double q = s * flow_[b];
  double fanPressure = 0.0;
  double fanSlope = 0.0;
  for (int f : fansByBranch_.At(b)) {
    const FanPressure fan = fans_.Evaluate(f, flow_[b]);
    fanPressure_[f] = fan.pressure;
    fanPressure += fan.pressure;
    fanSlope += fan.slope;
  }
  return {r * q * std::fabs(q) - s * fanPressure, 2.0 * std::fabs(r * q) - fanSlope};
}

// The mesh's pressure residual at the current flows, positive when the drops exceed the fan
// pressures in the mesh's direction, and its derivative with respect to the mesh's circulation,
// each summed in entry order. A mesh without fans is one plain run.
[[gnu::always_inline]] inline double MeshIteration::Residual(const SweepArrays& a, int mesh,
                                                             double& derivative) {
  if (layout_.fanEntryStart[mesh] != layout_.fanEntryStart[mesh + 1])
    return ResidualWithFans(a, mesh, derivative);
  double residual = 0.0;
  double slope = 0.0;
  AddDrops(a, meshes_.entryStart[mesh], meshes_.entryStart[mesh + 1], residual, slope);
  derivative = slope;
  return residual;
}

// The same for a mesh with fans: plain runs between the entries with fans.
double MeshIteration::ResidualWithFans(const SweepArrays& a, int mesh, double& derivative) {
  double residual = 0.0;
  double slope = 0.0;
  int first = meshes_.entryStart[mesh];
  for (int k = layout_.fanEntryStart[mesh]; k < layout_.fanEntryStart[mesh + 1]; ++k) {
    const int entry = layout_.fanEntries[k];
    AddDrops(a, first, entry, residual, slope);
    const EntryTerms terms = FanEntryTerms(k);
    residual += terms.drop;
    slope += terms.slope;
    first = entry + 1;
  }
  AddDrops(a, first, meshes_.entryStart[mesh + 1], residual, slope);
  derivative = slope;
  return residual;
}

double MeshIteration::Sweep() {
  const SweepArrays a = Arrays();
  double largestResidual = 0.0;
  for (int m : layout_.adjustable) {
    previousCorrection_[m] = correction_[m];
    double derivative = 0.0;
    const double residual = Residual(a, m, derivative);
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
    CirculateOver(a, m, correction);
  }
  return largestResidual;
}

// Only an adjustable mesh is ever corrected; a correction of exactly the mark counts as none.
bool MeshIteration::AnyMeshCorrected() const {
  for (int m : layout_.adjustable)
    if (previousCorrection_[m] != kNeverCorrected) return true;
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
    const SweepArrays a = Arrays();
    for (int m : layout_.adjustable) CirculateOver(a, m, factor * sum_[m]);
  }
}

int MeshIteration::Run(double tolerance) {
  int iterations = 0;
  for (;;) {
    const double largestResidual = Sweep();
    ++iterations;
    if (iterations > SOLVER_MAX_ITERATIONS) break;
    // Another sweep only while the largest residual a sweep measured (each before its mesh's
    // correction) is above the tolerance and a mesh is left to adjust. A residual that is not a
    // number is never within the tolerance: the run goes on to the limit rather than passing a
    // result that is no number for a converged one.
    if (largestResidual <= tolerance) break;
    if (!AnyMeshCorrected()) break;
    Accelerate(iterations);
  }
  return iterations;
}

}  // namespace galv
