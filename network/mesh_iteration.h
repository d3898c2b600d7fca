#pragma once
// The iteration of a solution: start flows that satisfy continuity, then sweeps that correct the
// circulation of each adjustable mesh in turn by a Newton step on its pressure balance, with an
// extrapolation of the corrections every fourth sweep, until the largest mesh residual a sweep
// measured is within the tolerance, nothing is left to adjust, or the sweep count passes its
// limit.
#include <vector>

#include "network/mesh_selection.h"
#include "network/mesh_sweep_layout.h"
#include "network/solver_fan_curves.h"

namespace galv {

class MeshIteration {
 public:
  // keys: per branch, its resistance or FIXED_QUANTITY_KEY (fixed meshes are not adjusted).
  MeshIteration(const MeshTable& meshes, const std::vector<double>& keys,
                const SolverFanCurves& fans, const FansByBranch& fansByBranch);

  // Every mesh with entries sends its chord's start quantity round its loop, so every chord
  // carries its start quantity and every tree branch the sum of the loops through it.
  void SetStartFlows(const std::vector<double>& startQuantities);

  // Sweeps until converged, nothing is left to adjust, or the limit; answers the sweeps made.
  int Run(double tolerance);

  // Per branch (0-based), signed: positive From to To.
  const std::vector<double>& Flows() const { return flow_; }
  // Per mesh, the correction of the last sweep that corrected it.
  const std::vector<double>& Corrections() const { return correction_; }
  // Per fan, the pressure it gave at its last evaluation.
  std::vector<double>& FanPressures() { return fanPressure_; }

 private:
  // The arrays a sweep reads and writes, as plain pointers held in locals, so that the stores
  // into the flows do not make every entry reload them.
  struct SweepArrays {
    const int* branch;
    const double* signedKey;
    const int* circulated;
    double* flow;
  };
  SweepArrays Arrays();
  static void AddDrops(const SweepArrays& a, int first, int end, double& residual,
                       double& derivative);
  void CirculateOver(const SweepArrays& a, int mesh, double amount) const;
  struct EntryTerms {
    double drop;   // added to the residual
    double slope;  // added to its derivative
  };
  EntryTerms FanEntryTerms(int k);
  double Residual(const SweepArrays& a, int mesh, double& derivative);
  double ResidualWithFans(const SweepArrays& a, int mesh, double& derivative);
  double Sweep();
  bool AnyMeshCorrected() const;
  void Accelerate(int iterations);
  void Circulate(int mesh, double amount);

  const MeshTable& meshes_;
  const std::vector<double>& keys_;
  const SolverFanCurves& fans_;
  const FansByBranch& fansByBranch_;
  const MeshSweepLayout layout_;

  std::vector<double> flow_;
  std::vector<double> fanPressure_;
  std::vector<double> correction_;
  std::vector<double> previousCorrection_;
  std::vector<double> sum_;
  std::vector<double> savedSum_;
};

}  // namespace galv
