/*
 * Turns a mine's topology and published flows into one closed circuit for the solver, edges first
 * and surface branches after them.
 */
#include "tests/network/mine_network.h"

#include "tests/support/fan_characteristic.h"
#include "tests/support/mine_topology.h"

namespace galv::test {

MineNetwork LoadMineNetwork(const std::string& folder, double totalQuantity,
                            const std::string& method, int curvePoints) {
  const MineTopology topology = ReadMineTopology(folder);
  MineNetwork network;
  for (const MineEdge& edge : topology.edges) {
    network.model.Branch(edge.from, edge.to, edge.resistance);
    network.edgeIds.push_back(edge.id);
    if (edge.fan)
      network.model.Fan(edge.from, edge.to, 0.0,
                        SampleFanCharacteristic(edge.a0, edge.a1, edge.a2, curvePoints));
  }

  // The published flows; the nodes they do not balance are where air enters or leaves.
  network.published = ReadPublishedFlows(folder, method);
  // Numbers above the highest junction cannot collide with a mine node: 50 gives 51 and 52.
  const int inlets = topology.highestJunction + 1;
  const int outlets = topology.highestJunction + 2;
  // The tolerance scales with the total: 0.001 m3/s for a total of 1000.
  for (const auto& [node, net] :
       UnbalancedJunctions(topology, network.published, 1e-6 * totalQuantity)) {
    // A negative net means the edges carry more air away from the node than to it, so the inlets
    // supply it.
    if (net < 0.0)
      network.model.Branch(inlets, node, 0.0);
    else
      network.model.Branch(node, outlets, 0.0);
  }
  network.model.FixedQuantity(outlets, inlets, 0.0, totalQuantity);
  return network;
}

}  // namespace galv::test
