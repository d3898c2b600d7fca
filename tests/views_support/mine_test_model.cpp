#include "tests/views_support/mine_test_model.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "fancurves/fan_curve_point_table_set.h"
#include "fancurves/fan_curve_set.h"
#include "modeldb/fan_input_data_set.h"
#include "platform/text/number_text.h"
#include "tests/support/csv_table.h"
#include "tests/support/fan_characteristic.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

MineTestModel::MineTestModel(const std::string& folder, int curvePoints) {
  const CsvTable topology =
      CsvTable::Read(TestDataDir() / "mine-networks" / folder / "topology.csv");
  const int id = topology.Column("edge_id");
  const int from = topology.Column("from");
  const int to = topology.Column("to");
  const int r = topology.Column("r_N_s2_m8");
  const int adjust = topology.Column("adjust_r");
  const int fan = topology.Column("is_fan");
  const int a0 = topology.Column("a0_Pa");
  const int a1 = topology.Column("a1_Pa_s_m3");
  const int a2 = topology.Column("a2_Pa_s2_m6");
  int highest = 0;
  for (int row = 0; row < topology.RowCount(); ++row)
    highest = std::max({highest, static_cast<int>(topology.Number(row, from)),
                        static_cast<int>(topology.Number(row, to))});
  AddJunctions(1, highest);
  for (int row = 0; row < topology.RowCount(); ++row) {
    const std::int32_t branch = doc().AddBranch(static_cast<int>(topology.Number(row, from)),
                                                static_cast<int>(topology.Number(row, to)));
    EXPECT_GT(branch, 0);
    doc().GetDatabase()->Execute(
        "UPDATE BranchData SET Resistance = " +
        FormatRoundTrip(topology.Number(row, r) + topology.Number(row, adjust)) +
        " WHERE BranchID = " + FormatInt(branch));
    if (topology.Number(row, fan) == 0.0) continue;
    // A fan with its characteristic as a curve, named by its edge.
    const std::int32_t fanId = AddFan(branch, 0.0);
    const std::string edge = topology.Text(row, id);
    CFanInputDataSet& fans = *doc().GetFanInputDataSet();
    fans.FindFan(fanId);
    fans.Edit();
    fans.m_strDescription = "local fan of edge " + edge;
    fans.Update();
    const std::int32_t curve = doc().AssignFanCurve(fanId);
    EXPECT_GT(curve, 0);
    CFanCurveSet& curves = *doc().GetFanCurveSet();
    curves.FindCurve(curve);
    curves.Edit();
    curves.m_strName = "Edge " + edge;
    curves.Update();
    auto points = doc().GetFanCurvePointSet(curves.GetPointTableName(curve));
    if (points == nullptr) {
      ADD_FAILURE() << "no point table for curve " << curve;
      continue;
    }
    for (const auto& [quantity, pressure] :
         SampleFanCharacteristic(topology.Number(row, a0), topology.Number(row, a1),
                                 topology.Number(row, a2), curvePoints))
      points->AddPoint(pressure, quantity, 70.0, std::string());
    fans_.push_back(fanId);
  }
}

}  // namespace galv::test
