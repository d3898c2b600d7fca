/*
 * Builds small ventilation models for simulation tests and reads back what a run left in the
 * database. SetUp prepares the model's settings and Open writes them to the file, then opens it in
 * doc_, which the other helpers share. Open therefore comes first, and a branch must exist before
 * a fan or fixed quantity, whose row copies the branch's ends. The ids returned by Branch and Fan
 * are what later calls and checks use.
 */
#include "tests/document/simulation_fixture.h"

#include <memory>

#include "document/fan_area.h"
#include "document/model_tables.h"
#include "document/simulation_run.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/junction_constants.h"
#include "modeldb/junction_data_set.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"

namespace galv::test {

void SimulationTest::SetUp() {
  DocumentTest::SetUp();
  // A metric model: air density 1.2 kg/m³, power at 0.05 per kWh through fans of 65 %.
  BeforeOpening(
      "UPDATE ModelInfo SET Units = 1, [Avg Air Density] = 1.2, [Cost of Power] = 0.05, "
      "[Avg Fan Efficiency] = 65, [Reference Junction] = 1");
}

void SimulationTest::Open() {
  {
    // The statements run in list order, so of two that set the same column the later one wins. The
    // database is closed before the document opens the same file.
    CDaoDatabase db;
    db.Open(model_);
    for (const std::string& sql : beforeOpening_) db.Execute(sql);
    db.Close();
  }
  // A failed ASSERT leaves only this function: the view is not added, but the calling test goes
  // on.
  ASSERT_TRUE(OpenModel(doc_, model_));
  doc_.AddView(&view_);
}

void SimulationTest::Junctions(std::initializer_list<int> numbers) {
  CJunctionDataSet& junctions = *doc_.Tables().GetJunctionDataSet();
  for (int number : numbers)
    ASSERT_EQ(junctions.AddJunction(number, COORD_UNSET, COORD_UNSET, COORD_UNSET, -1), number);
}

void SimulationTest::OpenToAtmosphere(int junction) {
  ASSERT_EQ(doc_.Tables().GetJunctionDataSet()->SetInAtmosphere(junction, true), 1);
}

// The ends are not checked here, so a test can pass 0, a junction it never added, to get a branch
// that the run leaves out.
std::int32_t SimulationTest::Branch(int from, int to, double resistance, double area) {
  CBranchInputDataSet& branches = *doc_.Tables().GetBranchInputDataSet();
  return branches.AddRecord([&] {
    branches.m_nFrom = from;
    branches.m_nTo = to;
    branches.m_byType = BRANCH_TYPE_RESISTANCE;
    branches.m_dResistance = resistance;
    branches.m_dCalculatedResistance = resistance;
    branches.m_byAutoArea = 0;
    branches.m_dArea = area;
    // A record count of 3 gives row 4.
    branches.m_nRow = static_cast<std::int32_t>(branches.GetRecordCount()) + 1;
  });
}

namespace {

// A row of the fan or fixed-quantity table on the branch, with the branch's ends and the next row
// number (assign sets the rest), and the branch's flag bit.
template <class Set, class Assign>
std::int32_t AddOnBranch(CGalvwinDoc& doc, Set& set, std::int32_t branch, std::int32_t flagBit,
                         Assign&& assign) {
  std::int32_t from = 0, to = 0;
  doc.Tables().GetBranchInputDataSet()->GetFromTo(branch, from, to);
  // assign runs last, inside the callback that fills the record, so its values are in place along
  // with the common fields.
  const std::int32_t id = set.AddRecord([&] {
    set.m_nBranchID = branch;
    set.m_nFrom = from;
    set.m_nTo = to;
    set.m_nRow = static_cast<std::int32_t>(set.GetRecordCount()) + 1;
    assign();
  });
  doc.Fans().SetBranchFlagBits(branch, flagBit, true);
  return id;
}

}  // namespace

std::int32_t SimulationTest::Fan(std::int32_t branch, double pressureKPa) {
  CFanInputDataSet& fans = *doc_.Tables().GetFanInputDataSet();
  return AddOnBranch(doc_, fans, branch, BRANCH_FLAG_FAN, [&] {
    fans.m_dFanPressure = pressureKPa;
    fans.m_nFanStatus = 0;
  });
}

void SimulationTest::Curve(std::int32_t fan, std::initializer_list<CFanCurvePoint> points) {
  GiveFanCurve(doc_, fan, points);
}

std::int32_t SimulationTest::FixedQuantity(std::int32_t branch, double quantity) {
  CFixedQDataSet& fixed = *doc_.Tables().GetFixedQDataSet();
  return AddOnBranch(doc_, fixed, branch, BRANCH_FLAG_FIXED_QUANTITY,
                     [&] { fixed.m_dFixedQuantity = quantity; });
}

std::vector<CBranch> SimulationTest::LoadedBranches() {
  // The command's own run, asked only for its load.
  const std::unique_ptr<SimulationRun> run = doc_.NewSimulationRun();
  // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_EQ(run->LoadBranches(), 1);
  return run->TakeRecords().branches;
}

double SimulationTest::Number(const std::string& sql) { return Atof(Text(sql)); }

long SimulationTest::Count(const std::string& table) {
  return Atol(Text("SELECT COUNT(*) FROM [" + table + "]"));
}

double SimulationTest::Result(const std::string& table, const std::string& column,
                              const std::string& key, long id) {
  // Table T, column C, key K and id 7 give SELECT [C] FROM [T] WHERE [K] = 7; the brackets allow
  // names with spaces.
  return Number("SELECT [" + column + "] FROM [" + table + "] WHERE [" + key +
                "] = " + FormatInt(id));
}

}  // namespace galv::test
