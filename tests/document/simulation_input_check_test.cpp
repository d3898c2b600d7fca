// A run whose model holds a value the solver cannot use stops before it solves, with a message
// that names the branch, fan or curve. Each used to run all its sweeps with NaN in every branch
// and then fail to store the results ("... cannot contain a Null value").
#include "document/simulation_strings.h"
#include "tests/document/simulation_fixture.h"

namespace galv::test {
namespace {

class SimulationInputCheckTest : public SimulationTest {
 protected:
  // 1 -> 2 (R 0.5) and 2 -> 3 (R 2) with a fan of 1 kPa and a curve.
  void BuildLine() {
    Junctions({1, 2, 3});
    first_ = Branch(1, 2, 0.5);
    second_ = Branch(2, 3, 2.0);
    fan_ = Fan(second_, 1.0);
    Curve(fan_, {{1.5, 10.0, 70.0, ""}, {0.5, 30.0, 70.0, ""}});
  }

  void Sql(const std::string& sql) { doc_.GetDatabase()->Execute(sql); }
  std::int32_t CurveOf() {
    return static_cast<std::int32_t>(Number("SELECT FanCurveID FROM FanData"));
  }

  std::int32_t first_ = 0, second_ = 0, fan_ = 0;
};

struct InputCase {
  const char* name;
  bool fixedQuantity;  // the first branch carries one
  std::string sql;     // spoils the model; "#" stands for the curve's point table
  unsigned message;
  const char* named;  // a text the message holds
};

TEST_F(SimulationInputCheckTest, ARunStopsBeforeSolvingAndNamesWhatItCannotUse) {
  const InputCase cases[] = {
      {"an infinite resistance", false,
       "UPDATE BranchData SET [Calculated Resistance] = 9e999 WHERE [From] = 1",
       IDS_RUN_BRANCH_RESISTANCE, "from 1 to 2"},
      {"an infinite fan pressure, the fan without its curve", false,
       "UPDATE FanData SET [Fan Pressure] = -9e999, FanCurveID = -1", IDS_RUN_FAN_PRESSURE,
       "from 2 to 3"},
      {"no fan in parallel", false, "UPDATE FanData SET [Fans in Parallel] = 0",
       IDS_RUN_FANS_IN_PARALLEL, "from 2 to 3"},
      {"two curve points of one quantity", false, "UPDATE [#] SET Quantity = 10", IDS_RUN_FAN_CURVE,
       "\"Axial\""},
      {"an infinite fixed quantity", true, "UPDATE FixedQData SET [Fixed Quantity] = 9e999",
       IDS_RUN_FIXED_QUANTITY, "from 1 to 2"},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    BuildLine();
    if (c.fixedQuantity) FixedQuantity(first_, 5.0);
    std::string sql = c.sql;
    if (const size_t mark = sql.find('#'); mark != std::string::npos)
      sql.replace(mark, 1, "FanCurvePointTable" + std::to_string(CurveOf()));
    Sql(sql);
    view_.events.clear();
    host_.messages.clear();
    doc_.OnExecuteSimulation();
    ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{c.message});
    EXPECT_NE(host_.messages[0].text.find(c.named), std::string::npos) << host_.messages[0].text;
    EXPECT_EQ(Count("BranchResults"), 0);
    EXPECT_EQ(Count("FanResults"), 0);
    EXPECT_EQ(Text("SELECT [Number of Iterations] FROM ModelInfo"), "0");
    EXPECT_TRUE(view_.events.empty());
    EXPECT_TRUE(errorList_.opened.empty());
    doc_.RemoveView(&view_);
    doc_.CloseDatabase();
  }
}

}  // namespace
}  // namespace galv::test
