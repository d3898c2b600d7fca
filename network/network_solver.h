#pragma once
// The steady airflow of a ventilation network by the mesh (loop) method: a spanning tree of
// low-resistance branches, one mesh per remaining branch, start flows that carry every chord's
// start quantity, then Newton corrections of each mesh's circulation in turn until the mesh
// pressure residuals are small. Branches may hold a fixed quantity; fans give a fixed pressure
// or follow a curve.
//
// The solver reads everything it needs and reports every result through one ISolverCallback
// (the model document), with 1-based branch and fan indices. A run asks, in order: the units,
// the branches, the fans with their curve points; reports fans it cannot place and the topology
// reports; then sends the sweep count, each placed fan's operating point, each branch's flow and
// pressure drop, and the regulator or booster each fixed quantity needs.
#include <memory>
#include <vector>

#include "network/mesh_iteration.h"
#include "network/mesh_selection.h"
#include "network/solver_fan_curves.h"
#include "network/solver_junctions.h"
#include "network/solver_protocol.h"

namespace galv {

class CNetworkSolver {
 public:
  explicit CNetworkSolver(ISolverCallback& document);
  ~CNetworkSolver();
  CNetworkSolver(const CNetworkSolver&) = delete;
  CNetworkSolver& operator=(const CNetworkSolver&) = delete;

  // The whole solution: LoadNetwork, SelectMeshes, Iterate, ReportResults.
  void Solve();

  // The steps of Solve, for a caller that times or inspects them; each runs once, in order.
  void LoadNetwork();    // units, branches, fans and their places, the junctions
  void SelectMeshes();   // frees all-fixed junctions, chooses chords and meshes, reports
  void Iterate();        // start flows and sweeps
  void ReportResults();  // sweeps, fan operating points, branch results, fixed quantities

  // After the steps that make them.
  int GetBranchCount() const { return static_cast<int>(from_.size()); }
  int GetJunctionCount() const { return junctions_ ? junctions_->Count() : 0; }
  const MeshTable& GetMeshes() const { return meshes_; }
  // Per branch (0-based): its resistance, or FIXED_QUANTITY_KEY for a fixed quantity.
  const std::vector<double>& GetKeys() const { return key_; }
  int GetIterationCount() const { return iterations_; }
  // Per branch (0-based), signed.
  const std::vector<double>& GetFlows() const;
  // Per mesh, the correction the last sweep made (the start value 1.0 for a mesh never
  // corrected).
  const std::vector<double>& GetLastCorrections() const;

 private:
  SolverRequest& NewRequest(SolverOp op, int index);
  int Send();
  void LoadBranches();
  void LoadFans();
  void ReportFanResults();
  std::vector<double> ReportBranchResults();
  void ReportFixedQuantityResults(const std::vector<double>& pressureDrops);
  double FixedBranchPressure(int branch) const;

  ISolverCallback& document_;
  SolverRequest request_;
  int units_ = 1;

  // Per branch, 0-based.
  std::vector<int> from_;
  std::vector<int> to_;
  std::vector<double> key_;              // resistance, or FIXED_QUANTITY_KEY
  std::vector<double> fixedResistance_;  // the own resistance of a fixed-quantity branch
  std::vector<double> startQuantity_;

  // Per fan, 0-based.
  SolverFanCurves fans_;
  std::vector<int> fanFrom_;
  std::vector<int> fanTo_;
  std::vector<int> fanBranch_;  // -1: not placed
  std::unique_ptr<FansByBranch> fansByBranch_;

  std::unique_ptr<SolverJunctions> junctions_;
  MeshTable meshes_;
  std::unique_ptr<MeshIteration> iteration_;
  int iterations_ = 0;
};

}  // namespace galv
