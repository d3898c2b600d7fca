#pragma once
// The real mine networks with published solutions (copies in tests/data), mapped onto a
// model: every edge a branch with its resistance plus its added regulating resistance, fan
// edges carrying their quadratic characteristic sampled into curve points; the nodes where air
// enters or leaves joined at two surface junctions by branches without resistance, and a
// fixed-quantity branch from the outlets' junction back to the inlets' one carrying the total.
#include <map>
#include <string>

#include "tests/network/solver_test_support.h"

namespace galv::test {

struct MineNetwork {
  NetworkBuilder model;             // branches 1..m are the edges in file order
  std::vector<int> edgeIds;         // per edge branch (0-based): the edge id
  std::map<int, double> published;  // edge id to the published flow, m3/s
};

// folder: the network's folder under tests/data/mine-networks; totalQuantity: the network's total
// flow (m3/s) from the data's README; method: the published solution to compare with.
MineNetwork LoadMineNetwork(const std::string& folder, double totalQuantity,
                            const std::string& method = "loop", int curvePoints = 12);

}  // namespace galv::test
