/*
 * Builds ventilation models from a network folder's topology, through the document's own
 * operations. AddClosedMine adds a network to a model that exists already and closes it with a
 * fixed quantity in place of fans; the MineTestModel constructor fills its own document and gives
 * each fan edge a fan with a sampled curve. Both go through the edges in the topology's order,
 * which the returned or stored ids keep.
 */
#include "tests/views_support/mine_test_model.h"

#include <string>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_set.h"
#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/fan_input_data_set.h"
#include "platform/text/number_text.h"
#include "tests/support/fan_characteristic.h"
#include "tests/support/mine_topology.h"

namespace galv::test {

namespace {
// A branch without resistance (the cell keeps its default: there is no change to answer).
std::int32_t Link(BranchTestModel& model, int from, int to) {
  const std::int32_t id = model.AddBranch(from, to);
  model.SetCell(id, "Resistance", "0");
  return id;
}
}  // namespace

ClosedMine AddClosedMine(BranchTestModel& model, const std::string& folder, double totalQuantity) {
  const MineTopology topology = ReadMineTopology(folder);
  ClosedMine mine;
  for (const MineEdge& edge : topology.edges) {
    mine.edgeBranches.push_back(model.AddResistance(edge.from, edge.to, edge.resistance));
  }
  // Two numbers above the network's own: with a highest junction of 40, the inlets meet at 41 and
  // the outlets at 42.
  mine.inlets = topology.highestJunction + 1;
  mine.outlets = topology.highestJunction + 2;
  // The tolerance grows with the network: a total of 200 m³/s gives 0.0002 m³/s.
  for (const auto& [node, net] :
       UnbalancedJunctions(topology, ReadPublishedFlows(folder, "loop"), 1e-6 * totalQuantity)) {
    // The sign sets the direction of the link: a negative net is supplied from the inlet junction,
    // any other drains to the outlet junction.
    if (net < 0.0)
      Link(model, mine.inlets, node);
    else
      Link(model, node, mine.outlets);
  }
  mine.closingBranch = Link(model, mine.outlets, mine.inlets);
  // The batch stays open until the function returns, so it spans both the adding of the fixed
  // quantity and the setting of its value.
  CUpdateBatch batch(model.doc());
  const std::int32_t fixedQ = model.doc().Fans().AddFixedQToBranch(mine.closingBranch, 0);
  model.doc().Fans().SetFixedQCellText("Fixed Quantity", fixedQ, FormatRoundTrip(totalQuantity));
  return mine;
}

MineTestModel::MineTestModel(const std::string& folder, int curvePoints) {
  const MineTopology topology = ReadMineTopology(folder);
  // The junctions come first because the branches below refer to them by number.
  AddJunctions(1, topology.highestJunction);
  for (const MineEdge& edge : topology.edges) {
    const std::int32_t branch = doc().Branches().AddBranch(edge.from, edge.to);
    EXPECT_GT(branch, 0);
    // AddBranch takes only the two junctions, so the resistance is written to the branch's row
    // afterwards.
    doc().GetDatabase()->Execute(
        "UPDATE BranchData SET Resistance = " + FormatRoundTrip(edge.resistance) +
        " WHERE BranchID = " + FormatInt(branch));
    if (!edge.fan) continue;
    // A fan with its characteristic as a curve, named by its edge.
    const std::int32_t fanId = AddFan(branch, 0.0);
    CFanInputDataSet& fans = *doc().Tables().GetFanInputDataSet();
    // Edit and Update name no fan, so the set must first be placed on the right record; the same
    // holds for the curve below.
    fans.FindFan(fanId);
    fans.Edit();
    fans.m_strDescription = "local fan of edge " + std::to_string(edge.id);
    fans.Update();
    const std::int32_t curve = doc().FanCurves().AssignFanCurve(fanId);
    EXPECT_GT(curve, 0);
    CFanCurveSet& curves = *doc().Tables().GetFanCurveSet();
    curves.FindCurve(curve);
    curves.Edit();
    curves.m_strName = "Edge " + std::to_string(edge.id);
    curves.Update();
    auto points = doc().GetFanCurvePointSet(curves.GetPointTableName(curve));
    if (points == nullptr) {
      ADD_FAILURE() << "no point table for curve " << curve;
      continue;
    }
    for (const auto& [quantity, pressure] :
         SampleFanCharacteristic(edge.a0, edge.a1, edge.a2, curvePoints))
      points->AddPoint(pressure, quantity, 70.0, std::string());
    fans_.push_back(fanId);
  }
}

}  // namespace galv::test
