#pragma once
// The real mine networks with published solutions (copies in tests/data/mine-networks), as their
// files give them: the edges of the topology and the published flows. The tests map them onto a
// solver model or onto a model file in ways of their own.
#include <map>
#include <string>
#include <vector>

namespace galv::test {

struct MineEdge {
  int id = 0;
  int from = 0;
  int to = 0;
  double resistance = 0.0;  // the edge's resistance plus its added regulating resistance
  bool fan = false;
  double a0 = 0.0, a1 = 0.0, a2 = 0.0;  // a fan edge's quadratic characteristic
};

struct MineTopology {
  std::vector<MineEdge> edges;  // in file order
  int highestJunction = 0;
};

// folder: the network's folder under tests/data/mine-networks.
MineTopology ReadMineTopology(const std::string& folder);

// Edge id to the flow (m3/s) published by the given method.
std::map<int, double> ReadPublishedFlows(const std::string& folder, const std::string& method);

// The junctions the flows leave unbalanced by more than the tolerance, with their net outflow:
// below 0 where air enters the network, above 0 where it leaves.
std::map<int, double> UnbalancedJunctions(const MineTopology& topology,
                                          const std::map<int, double>& flows, double tolerance);

}  // namespace galv::test
