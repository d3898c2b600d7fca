#include "tests/network/mine_network.h"

#include <algorithm>
#include <cmath>

#include "tests/support/csv_table.h"
#include "tests/support/fan_characteristic.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

MineNetwork LoadMineNetwork(const std::string& folder, double totalQuantity,
                            const std::string& method, int curvePoints) {
  const auto dir = TestDataDir() / "mine-networks" / folder;
  const CsvTable topology = CsvTable::Read(dir / "topology.csv");
  const CsvTable solutions = CsvTable::Read(dir / "solutions.csv");

  MineNetwork network;
  const int id = topology.Column("edge_id");
  const int from = topology.Column("from");
  const int to = topology.Column("to");
  const int r = topology.Column("r_N_s2_m8");
  const int adjust = topology.Column("adjust_r");
  const int fan = topology.Column("is_fan");
  const int a0 = topology.Column("a0_Pa");
  const int a1 = topology.Column("a1_Pa_s_m3");
  const int a2 = topology.Column("a2_Pa_s2_m6");
  std::map<int, std::pair<int, int>> ends;
  int highest = 0;
  for (int row = 0; row < topology.RowCount(); ++row) {
    const int f = static_cast<int>(topology.Number(row, from));
    const int t = static_cast<int>(topology.Number(row, to));
    network.model.Branch(f, t, topology.Number(row, r) + topology.Number(row, adjust));
    network.edgeIds.push_back(static_cast<int>(topology.Number(row, id)));
    ends[network.edgeIds.back()] = {f, t};
    highest = std::max({highest, f, t});
    if (topology.Number(row, fan) != 0.0) {
      network.model.Fan(f, t, 0.0,
                        SampleFanCharacteristic(topology.Number(row, a0), topology.Number(row, a1),
                                    topology.Number(row, a2), curvePoints));
    }
  }

  // The published flows; the nodes they do not balance are where air enters or leaves.
  std::map<int, double> imbalance;
  const int methodColumn = solutions.Column("method");
  const int edge = solutions.Column("edge_id");
  const int q = solutions.Column("q_m3_s");
  for (int row = 0; row < solutions.RowCount(); ++row) {
    if (solutions.Text(row, methodColumn) != method) continue;
    const int edgeId = static_cast<int>(solutions.Number(row, edge));
    const double flow = solutions.Number(row, q);
    network.published[edgeId] = flow;
    imbalance[ends[edgeId].first] -= flow;
    imbalance[ends[edgeId].second] += flow;
  }
  const int inlets = highest + 1;
  const int outlets = highest + 2;
  for (const auto& [node, net] : imbalance) {
    if (std::fabs(net) < 1e-6 * totalQuantity) continue;
    if (net < 0.0)
      network.model.Branch(inlets, node, 0.0);
    else
      network.model.Branch(node, outlets, 0.0);
  }
  network.model.FixedQuantity(outlets, inlets, 0.0, totalQuantity);
  return network;
}

}  // namespace galv::test
