// Contaminant concentrations from the last run's airflow, stored through the document.
#include "document/model_tables.h"
#include "document/settings_names.h"
#include "document/simulation_strings.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/text/number_text.h"
#include "tests/document/simulation_fixture.h"

namespace galv::test {
namespace {

using Records = std::vector<std::vector<int>>;

class ContaminantCalculationTest : public SimulationTest {
 protected:
  // The intake 1 -> 2 with the fan (1 open to the atmosphere), the air dividing at 2 between
  // 2 -> 3 (R 1) and 2 -> 4 (R 3), then 3 -> 5 and 4 -> 5 to the exhaust 5, also open.
  void BuildAndRun() {
    Open();
    Junctions({1, 2, 3, 4, 5});
    OpenToAtmosphere(1);
    OpenToAtmosphere(5);
    host_.Answer(IDYES);
    host_.Answer(IDYES);
    intake_ = Branch(1, 2, 0.5);
    Fan(intake_, 1.0);
    roadA_ = Branch(2, 3, 1.0);
    roadB_ = Branch(2, 4, 3.0);
    exhaustA_ = Branch(3, 5, 1.0);
    exhaustB_ = Branch(4, 5, 1.0);
    doc_.OnExecuteSimulation();
    ASSERT_EQ(Count("Contaminants"), 5);
    view_.events.clear();
    host_.messages.clear();
  }

  void SetRate(std::int32_t branch, double rate) {
    doc_.GetDatabase()->Execute("UPDATE Contaminants SET [Emission Rate] = " +
                                FormatDouble16(rate) + " WHERE BranchID = " + FormatInt(branch));
    doc_.Tables().GetContaminantsDataSet()->Rescan();
  }
  double Quantity(std::int32_t branch) {
    return Result("Contaminants", "Quantity", "BranchID", branch);
  }
  double Gas(std::int32_t branch) {
    return Result("Contaminants", "Gas Flow Result", "BranchID", branch);
  }

  std::int32_t intake_ = 0, roadA_ = 0, roadB_ = 0, exhaustA_ = 0, exhaustB_ = 0;
};

TEST_F(ContaminantCalculationTest, GasFromTheIntakeDividesByFlowAndGathersAgain) {
  BuildAndRun();
  SetRate(intake_, 0.2);
  SetRate(roadB_, 0.05);
  EXPECT_EQ(doc_.CalculateContaminants(), 1);
  EXPECT_TRUE(host_.messages.empty());
  // The air leaving junction 2 (as stored, to two places).
  const double total = Quantity(roadA_) + Quantity(roadB_);
  EXPECT_DOUBLE_EQ(Gas(intake_), 0.2);
  EXPECT_NEAR(Gas(roadA_), 0.2 * Quantity(roadA_) / total, 1e-12);
  EXPECT_NEAR(Gas(roadB_), 0.05 + 0.2 * Quantity(roadB_) / total, 1e-12);
  EXPECT_NEAR(Gas(exhaustA_), Gas(roadA_), 1e-12);
  EXPECT_NEAR(Gas(exhaustB_), Gas(roadB_), 1e-12);
  // The concentration follows the gas flow and the air.
  const double concentration = Result("Contaminants", "Gas Concentration", "BranchID", exhaustA_);
  EXPECT_NEAR(concentration, 100.0 * Gas(exhaustA_) / (Gas(exhaustA_) + Quantity(exhaustA_)), 1e-5);
  // One batch with its one record; the threshold setting was added with its default.
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].records, (Records{{CHANGE_CONTAMINANT_RESULTS, -1, -1}}));
  double threshold = 0.0;
  ASSERT_TRUE(doc_.GetMiscDouble(settings::kContaminantThreshold, threshold, false));
  EXPECT_EQ(threshold, 0.005);
}

// The calculation goes over the junctions in number order, numbering their rows 1, 2, 3 ... on
// the way (it used to leave the rows as they were); a calculation stopped by its checks leaves
// them alone.
TEST_F(ContaminantCalculationTest, TheJunctionRowsAreNumberedInNumberOrder) {
  BuildAndRun();
  doc_.GetDatabase()->Execute("UPDATE JunctionData SET Row = 10 - [Junction Number]");
  doc_.Tables().GetJunctionDataSet()->Rescan();
  const std::string rows =
      "SELECT group_concat(Row) FROM (SELECT Row FROM JunctionData ORDER BY "
      "[Junction Number])";
  SetRate(intake_, 0.001);
  EXPECT_EQ(doc_.CalculateContaminants(), -3);
  EXPECT_EQ(Text(rows), "9,8,7,6,5");
  SetRate(intake_, 0.2);
  EXPECT_EQ(doc_.CalculateContaminants(), 1);
  EXPECT_EQ(Text(rows), "1,2,3,4,5");
}

TEST_F(ContaminantCalculationTest, MissingSurfaceOrSourceStopsBeforeWriting) {
  BuildAndRun();
  // Every rate below the threshold.
  SetRate(intake_, 0.001);
  EXPECT_EQ(doc_.CalculateContaminants(), -3);
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_CONTAMINANT_NO_SOURCE});
  // No branch opens to the atmosphere at its From end.
  SetRate(intake_, 0.2);
  doc_.GetDatabase()->Execute("UPDATE Contaminants SET [Surface State] = 2");
  doc_.Tables().GetContaminantsDataSet()->Rescan();
  EXPECT_EQ(doc_.CalculateContaminants(), -2);
  EXPECT_EQ(host_.MessageIds().back(), IDS_CONTAMINANT_NO_SURFACE);
  EXPECT_EQ(Text("SELECT SUM([Gas Flow Result]) FROM Contaminants"), "0.0");
  EXPECT_TRUE(view_.events.empty());
}

TEST_F(ContaminantCalculationTest, TooFewBranchesToCalculate) {
  Open();
  Junctions({1, 2, 3});
  OpenToAtmosphere(1);
  Fan(Branch(1, 2, 0.5), 1.0);
  Branch(2, 3, 1.0);
  doc_.OnExecuteSimulation();
  view_.events.clear();
  EXPECT_EQ(doc_.CalculateContaminants(), -1);
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_CONTAMINANT_TOO_FEW_BRANCHES});
  EXPECT_NE(host_.messages[0].text.find('3'), std::string::npos);
  EXPECT_TRUE(view_.events.empty());
}

}  // namespace
}  // namespace galv::test
