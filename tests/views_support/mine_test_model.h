#pragma once
// Model files of the real mines of tests/data/mine-networks.
//
// MineTestModel: its junctions, every edge a branch of the edge's resistance, and a fan on every
// fan edge whose curve samples the edge's characteristic. The fans are in edge order.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/views_support/branch_test_model.h"

namespace galv::test {

// A real mine closed at the surface, added to a model: every edge a branch of the edge's
// resistance (the branches numbered as the edges are); the junctions where the published flows
// enter the network joined to a surface junction (the highest junction + 1) and those where they
// leave it to another (+ 2) by branches without resistance; and a fixed quantity of the network's
// total flow (m³/s) on a branch from the second back to the first, in place of the main fans.
struct ClosedMine {
  std::vector<std::int32_t> edgeBranches;  // in the data's order
  int inlets = 0;
  int outlets = 0;
  std::int32_t closingBranch = 0;
};
ClosedMine AddClosedMine(BranchTestModel& model, const std::string& folder, double totalQuantity);

class MineTestModel : public BranchTestModel {
 public:
  // folder: the network's folder under tests/data/mine-networks.
  explicit MineTestModel(const std::string& folder, int curvePoints = 8);

  const std::vector<std::int32_t>& Fans() const { return fans_; }

 private:
  std::vector<std::int32_t> fans_;
};

}  // namespace galv::test
