#pragma once
// Hand-made networks for the solver tests: record arrays built branch by branch, a callback
// target that logs every request the solver makes, and the checks every converged solution
// must pass.
#include <span>
#include <utility>
#include <vector>

#include "network/network_solver.h"
#include "network/solver_record_callback.h"

namespace galv::test {

// Builds the record arrays of a run. Indices answered are the protocol's 1-based ones.
class NetworkBuilder {
 public:
  int Branch(int from, int to, double resistance, double startQuantity = 0.0);
  int FixedQuantity(int from, int to, double resistance, double quantity);
  // A fan with a fixed pressure (kPa) and, optionally, a curve of (quantity, pressure kPa)
  // points.
  int Fan(int from, int to, double pressureKPa,
          const std::vector<std::pair<double, double>>& curve = {});

  SolverRecords records;
  int units = 1;
};

// Serves the solver from the records and keeps a copy of every request as the solver sent it
// (the unrounded values) and as the callback answered it.
class RecordingCallback : public ISolverCallback {
 public:
  RecordingCallback(SolverRecords& records, int units) : inner_(records, units) {}
  int SolverCallback(SolverRequest* request) override;

  std::vector<SolverRequest> sent;
  std::vector<SolverRequest> answered;

  // The (kind, index) of every report, in order.
  std::vector<std::pair<int, int>> Reports() const;
  // The requests of one operation, as sent.
  std::vector<SolverRequest> Sent(int op) const;
  // Unrounded quantity of branch `index` (1-based) as sent by the branch result.
  double Flow(int index) const;
  int Iterations() const;

 private:
  SolverRecordCallback inner_;
};

// Solves the builder's network: the callback log and the solver for inspection.
struct SolvedNetwork {
  explicit SolvedNetwork(NetworkBuilder& network)
      : callback(network.records, network.units), solver(callback) {
    solver.Solve();
  }
  RecordingCallback callback;
  CNetworkSolver solver;
};

// The fan's pressure (Pa) at flow q by linear interpolation of its curve, extrapolated along the
// end segments; a fan without a curve of two points gives its fixed pressure.
double FanPressureAt(const CFan& fan, double q);

// Per branch (0-based): the record of every fan placed on it, as the solver places them.
std::vector<std::vector<const CFan*>> FansOnBranches(const NetworkBuilder& network);

// The pressure residual of the mesh at the given flows (per branch, 0-based), from the model.
double MeshResidual(const NetworkBuilder& network,
                    const std::vector<std::vector<const CFan*>>& fans, std::span<const int> entries,
                    const std::vector<double>& flows);

// Checks a converged solution against the model independently of the solver's own numbers:
// every junction balances (unrounded, and the rounded results to their rounding), and every
// adjustable mesh's pressure residual, evaluated afresh at the flows the last sweep measured it
// at (before its own correction), is within the tolerance.
void ExpectSoundSolution(const NetworkBuilder& network, const SolvedNetwork& solved);

}  // namespace galv::test
