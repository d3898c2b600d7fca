#include "tests/document/simulation_fixture.h"

#include "fancurves/fan_curve_point_table_set.h"
#include "fancurves/fan_curve_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/junction_constants.h"
#include "modeldb/junction_data_set.h"
#include "platform/text/number_text.h"
#include "tests/support/branch_model_files.h"

namespace galv::test {

void SimulationTest::SetUp() {
  DocumentTest::SetUp();
  std::filesystem::remove(model_);
  CreateBranchModelFile(model_);
  // A metric model: air density 1.2 kg/m³, power at 0.05 per kWh through fans of 65 %.
  BeforeOpening(
      "UPDATE ModelInfo SET Units = 1, [Avg Air Density] = 1.2, [Cost of Power] = 0.05, "
      "[Avg Fan Efficiency] = 65, [Reference Junction] = 1");
}

void SimulationTest::Open() {
  {
    CDaoDatabase db;
    db.Open(model_);
    for (const std::string& sql : beforeOpening_) db.Execute(sql);
    db.Close();
  }
  ASSERT_TRUE(OpenModel(doc_, model_));
  doc_.AddView(&view_);
}

void SimulationTest::Junctions(std::initializer_list<int> numbers) {
  CJunctionDataSet& junctions = *doc_.GetJunctionDataSet();
  for (int number : numbers)
    ASSERT_EQ(junctions.AddJunction(number, COORD_UNSET, COORD_UNSET, COORD_UNSET, -1), number);
}

void SimulationTest::OpenToAtmosphere(int junction) {
  ASSERT_EQ(doc_.GetJunctionDataSet()->SetInAtmosphere(junction, true), 1);
}

std::int32_t SimulationTest::Branch(int from, int to, double resistance, double area) {
  CBranchInputDataSet& branches = *doc_.GetBranchInputDataSet();
  return branches.AddRecord([&] {
    branches.m_nFrom = from;
    branches.m_nTo = to;
    branches.m_byType = BRANCH_TYPE_RESISTANCE;
    branches.m_dResistance = resistance;
    branches.m_dCalculatedResistance = resistance;
    branches.m_byAutoArea = 0;
    branches.m_dArea = area;
    branches.m_nRow = static_cast<std::int32_t>(branches.GetRecordCount()) + 1;
  });
}

std::int32_t SimulationTest::Fan(std::int32_t branch, double pressureKPa) {
  std::int32_t from = 0, to = 0;
  doc_.GetBranchInputDataSet()->GetFromTo(branch, from, to);
  CFanInputDataSet& fans = *doc_.GetFanInputDataSet();
  const std::int32_t fan = fans.AddRecord([&] {
    fans.m_nBranchID = branch;
    fans.m_nFrom = from;
    fans.m_nTo = to;
    fans.m_dFanPressure = pressureKPa;
    fans.m_nFanStatus = 0;
    fans.m_nRow = static_cast<std::int32_t>(fans.GetRecordCount()) + 1;
  });
  doc_.SetBranchFlagBits(branch, BRANCH_FLAG_FAN, true);
  return fan;
}

void SimulationTest::Curve(std::int32_t fan, std::initializer_list<CFanCurvePoint> points) {
  CFanCurveSet& curves = *doc_.GetFanCurveSet();
  std::string table;
  const std::int32_t curve = curves.AddNamedCurve(table, "measured", "test curve", "Axial");
  ASSERT_TRUE(doc_.CreateFanCurvePointTable(table));
  CFan record;
  record.m_points = points;
  doc_.GetFanCurvePointSet(table)->ReplaceWithFanPoints(record);
  doc_.GetFanInputDataSet()->SetFanCurveID(fan, curve);
}

std::int32_t SimulationTest::FixedQuantity(std::int32_t branch, double quantity) {
  std::int32_t from = 0, to = 0;
  doc_.GetBranchInputDataSet()->GetFromTo(branch, from, to);
  CFixedQDataSet& fixed = *doc_.GetFixedQDataSet();
  const std::int32_t id = fixed.AddRecord([&] {
    fixed.m_nBranchID = branch;
    fixed.m_nFrom = from;
    fixed.m_nTo = to;
    fixed.m_dFixedQuantity = quantity;
    fixed.m_nRow = static_cast<std::int32_t>(fixed.GetRecordCount()) + 1;
  });
  doc_.SetBranchFlagBits(branch, BRANCH_FLAG_FIXED_QUANTITY, true);
  return id;
}

double SimulationTest::Number(const std::string& sql) { return Atof(Text(sql)); }

long SimulationTest::Count(const std::string& table) {
  return Atol(Text("SELECT COUNT(*) FROM [" + table + "]"));
}

double SimulationTest::Result(const std::string& table, const std::string& column,
                              const std::string& key, long id) {
  return Number("SELECT [" + column + "] FROM [" + table + "] WHERE [" + key +
                "] = " + FormatInt(id));
}

}  // namespace galv::test
