/*
 * Loads a mine network's edges and its published flows from tables, and checks how well flows
 * balance at the junctions. ReadMineTopology and ReadPublishedFlows read separate files of the
 * same folder; UnbalancedJunctions joins their results by edge id.
 */
#include "tests/support/mine_topology.h"

#include <algorithm>
#include <cmath>

#include "tests/support/csv_table.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

namespace {
CsvTable ReadMineFile(const std::string& folder, const char* file) {
  return CsvTable::Read(TestDataDir() / "mine-networks" / folder / file);
}
}  // namespace

MineTopology ReadMineTopology(const std::string& folder) {
  const CsvTable table = ReadMineFile(folder, "topology.csv");
  // Columns are looked up by header name once, so their order in the file does not matter.
  const int id = table.Column("edge_id");
  const int from = table.Column("from");
  const int to = table.Column("to");
  const int r = table.Column("r_N_s2_m8");
  const int adjust = table.Column("adjust_r");
  const int fan = table.Column("is_fan");
  const int a0 = table.Column("a0_Pa");
  const int a1 = table.Column("a1_Pa_s_m3");
  const int a2 = table.Column("a2_Pa_s2_m6");
  MineTopology topology;
  for (int row = 0; row < table.RowCount(); ++row) {
    MineEdge edge;
    edge.id = static_cast<int>(table.Number(row, id));
    edge.from = static_cast<int>(table.Number(row, from));
    edge.to = static_cast<int>(table.Number(row, to));
    edge.resistance = table.Number(row, r) + table.Number(row, adjust);
    edge.fan = table.Number(row, fan) != 0.0;
    // Other edges keep their coefficients at 0, and those cells are not read.
    if (edge.fan) {
      edge.a0 = table.Number(row, a0);
      edge.a1 = table.Number(row, a1);
      edge.a2 = table.Number(row, a2);
    }
    // The maximum starts from the default 0 and covers both ends of each edge.
    topology.highestJunction = std::max({topology.highestJunction, edge.from, edge.to});
    topology.edges.push_back(edge);
  }
  return topology;
}

std::map<int, double> ReadPublishedFlows(const std::string& folder, const std::string& method) {
  const CsvTable table = ReadMineFile(folder, "solutions.csv");
  const int methodColumn = table.Column("method");
  const int edge = table.Column("edge_id");
  const int q = table.Column("q_m3_s");
  std::map<int, double> flows;
  for (int row = 0; row < table.RowCount(); ++row) {
    if (table.Text(row, methodColumn) != method) continue;
    // One method's rows are kept; if an edge id repeats among them, the last row wins.
    flows[static_cast<int>(table.Number(row, edge))] = table.Number(row, q);
  }
  return flows;
}

std::map<int, double> UnbalancedJunctions(const MineTopology& topology,
                                          const std::map<int, double>& flows, double tolerance) {
  std::map<int, double> net;
  for (const MineEdge& edge : topology.edges) {
    const auto flow = flows.find(edge.id);
    // An edge without a flow adds nothing to either junction.
    if (flow == flows.end()) continue;
    // Flow leaves from and arrives at to. With 5 from 1 to 2 and 3 from 2 to 3, the nets are -5, 2
    // and 3.
    net[edge.from] -= flow->second;
    net[edge.to] += flow->second;
  }
  // Drops junctions whose inflow and outflow cancel up to rounding, which leaves the places where
  // air enters or leaves.
  std::erase_if(net,
                [tolerance](const auto& entry) { return std::fabs(entry.second) < tolerance; });
  return net;
}

}  // namespace galv::test
