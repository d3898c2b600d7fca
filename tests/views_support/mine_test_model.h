#pragma once
// A model file of a real mine from tests/data/mine-networks: its junctions, every edge a branch
// of the edge's resistance, and a fan on every fan edge whose curve samples the edge's
// characteristic. The fans are in edge order.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/views_support/branch_test_model.h"

namespace galv::test {

class MineTestModel : public BranchTestModel {
 public:
  // folder: the network's folder under tests/data/mine-networks.
  explicit MineTestModel(const std::string& folder, int curvePoints = 8);

  const std::vector<std::int32_t>& Fans() const { return fans_; }

 private:
  std::vector<std::int32_t> fans_;
};

}  // namespace galv::test
