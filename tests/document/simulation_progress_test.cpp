// What the status bar says while a simulation runs, and after it.
#include <string>
#include <vector>

#include "document/simulation_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/simulation_fixture.h"

namespace galv::test {
namespace {

class SimulationProgressTest : public SimulationTest {
 protected:
  // 1 -> 2 with a fan, 2 -> 3 -> 4 and back to 1 through 4 -> 1; junction 2 opens to the
  // atmosphere where two branches meet, so that the run asks before it goes on.
  void BuildLoop() {
    Junctions({1, 2, 3, 4});
    const std::int32_t fan = Branch(1, 2, 0.5);
    Fan(fan, 1.0);
    Branch(2, 3, 1.0);
    Branch(3, 4, 1.0);
    Branch(4, 1, 1.0);
  }
};

TEST_F(SimulationProgressTest, EachStageOfARunIsShownAndTheEndWithItsIterations) {
  Open();
  BuildLoop();
  host_.statusTexts.clear();
  doc_.OnExecuteSimulation();
  const std::vector<std::string> expected = {
      LoadResString(IDS_RUN_LOADING), LoadResString(IDS_RUN_SOLVING),
      LoadResString(IDS_RUN_WRITING),
      "Simulation complete after " + std::to_string(doc_.GetLastRun().iterations) + " iterations."};
  EXPECT_EQ(host_.statusTexts, expected);
  EXPECT_GT(doc_.GetLastRun().iterations, 0);
  EXPECT_EQ(host_.waitDepth, 0);
}

TEST_F(SimulationProgressTest, ARunThatStopsLeavesNoProgressBehind) {
  Open();
  BuildLoop();
  OpenToAtmosphere(2);
  host_.statusTexts.clear();
  host_.Answer(IDNO);
  doc_.OnExecuteSimulation();
  ASSERT_FALSE(host_.statusTexts.empty());
  EXPECT_EQ(host_.statusTexts.front(), LoadResString(IDS_RUN_LOADING));
  EXPECT_EQ(host_.statusTexts.back(), "");
  EXPECT_EQ(host_.UnusedAnswers(), 0u);
  EXPECT_EQ(Count("BranchResults"), 0);
}

}  // namespace
}  // namespace galv::test
