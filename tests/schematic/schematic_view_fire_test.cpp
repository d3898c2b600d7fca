// The schematic view's fire results by time step: the result modes, the time-step commands kept
// within the run's steps, the result kinds that mark branches, and the bar's lists.
#include <string>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "schematic/branch_values.h"
#include "tests/schematic/schematic_fixture.h"

namespace galv::test {
namespace {

class SchematicViewFireTest : public SchematicViewTest {
 protected:
  // A run of two time steps: the east drift (airway 2) has its air running backwards in step
  // 1 and recirculating in step 2; the raise (airway 4) is critical in both.
  void SetUp() override {
    Phase(2, 1, 12.5, "Yes", "No", "No");
    Phase(2, 2, 8.0, "No", "Yes", "No");
    Phase(4, 1, 3.0, "No", "No", "Yes");
    Phase(4, 2, 3.0, "No", "No", "Yes");
    Doc().SetMiscInt("Max Time Index", 2, true);
    Doc().SetMiscInt("Sorva Time Incr", 15, true);
  }
  void Phase(int airway, int step, double airflow, const char* backflow, const char* recirculation,
             const char* critical) {
    Doc().GetDatabase()->Execute(
        "INSERT INTO [SorvaPhaseData] ([AirwayID], [Time Index], [Airflow], [Airway Backflow],"
        " [Airway Recirculation], [Airway Critical Condition]) VALUES (" +
        FormatInt(airway) + ", " + FormatInt(step) + ", " + FormatRoundTrip(airflow) + ", " +
        (std::string(backflow) == "Yes" ? "1" : "0") + ", " +
        (std::string(recirculation) == "Yes" ? "1" : "0") + ", " +
        (std::string(critical) == "Yes" ? "1" : "0") + ")");
  }
  SchematicCommandState State(unsigned id) {
    SchematicCommandState state;
    EXPECT_TRUE(view_->OnUpdateCommand(id, state)) << id;
    return state;
  }
  const BranchRecord& Record(std::int32_t branch) { return *view_->Branches().Find(branch); }
};

TEST_F(SchematicViewFireTest, TheModesTickAndOnlyTheTimeStepModeSteps) {
  CSchematicView& view = OpenView();
  EXPECT_TRUE(*State(ID_FIRE_RESULT_MODE0).checked);
  for (unsigned id : {ID_TIME_INDEX_FIRST, ID_TIME_INDEX_NEXT, IDC_RESULT_NEXT})
    EXPECT_FALSE(State(id).enabled) << id;
  ASSERT_TRUE(view.OnCommand(ID_FIRE_RESULT_MODE1));
  EXPECT_TRUE(*State(ID_FIRE_RESULT_MODE1).checked);
  EXPECT_FALSE(*State(ID_FIRE_RESULT_MODE0).checked);
  EXPECT_EQ(window_.resultModeSel, 1);
  EXPECT_EQ(window_.resultModes.back(), 1);
  // The bar lists the run's three steps, 15 minutes apart.
  EXPECT_EQ(window_.timeSteps, (std::pair<int, int>{3, 15}));
  EXPECT_FALSE(State(ID_TIME_INDEX_PREVIOUS).enabled);
  EXPECT_TRUE(State(ID_TIME_INDEX_NEXT).enabled);
}

// The time-step commands used to move the index past the run's steps (or below 0), showing no
// results at all.
TEST_F(SchematicViewFireTest, TimeStepsStayWithinTheRunsSteps) {
  CSchematicView& view = OpenView();
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  struct Case {
    unsigned id;
    int expected;
  };
  for (const Case& c :
       {Case{ID_TIME_INDEX_PREVIOUS, 0}, Case{ID_TIME_INDEX_NEXT, 1}, Case{IDC_RESULT_NEXT, 2},
        Case{ID_TIME_INDEX_NEXT, 2}, Case{ID_TIME_INDEX_FIRST, 0}, Case{ID_TIME_INDEX_LAST, 2},
        Case{IDC_RESULT_PREVIOUS, 1}, Case{IDC_RESULT_FIRST, 0}}) {
    ASSERT_TRUE(view.OnCommand(c.id));
    EXPECT_EQ(view.timeIndex, c.expected) << c.id;
    EXPECT_EQ(window_.resultTime, c.expected) << c.id;
  }
  EXPECT_FALSE(State(ID_TIME_INDEX_FIRST).enabled);
  view.OnCommand(ID_TIME_INDEX_LAST);
  EXPECT_FALSE(State(ID_TIME_INDEX_LAST).enabled);
  EXPECT_FALSE(State(ID_TIME_INDEX_NEXT).enabled);
  // Outside the time-step mode the commands leave the index alone.
  view.OnCommand(ID_FIRE_RESULT_MODE2);
  view.OnCommand(ID_TIME_INDEX_FIRST);
  EXPECT_EQ(view.timeIndex, 2);
}

TEST_F(SchematicViewFireTest, AStepLoadsItsValuesAndTheResultKindMarksItsBranches) {
  CSchematicView& view = OpenView();
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  ASSERT_TRUE(view.OnCommand(IDC_RESULT_KIND2));  // the airways with backflow
  view.OnCommand(ID_TIME_INDEX_NEXT);
  EXPECT_TRUE(Record(model_->east).fire.backflow);
  EXPECT_TRUE(Record(model_->east).view.marked);
  EXPECT_FALSE(Record(model_->raise).view.marked);
  // Metric model: the kernel's thousands of cubic feet a minute in cubic metres a second.
  EXPECT_NEAR(Record(model_->east).fire.airflow, 12.5 * 0.472, 1e-6);
  const int repaints = view.RepaintRequests();
  view.OnCommand(ID_TIME_INDEX_NEXT);
  EXPECT_GT(view.RepaintRequests(), repaints);
  EXPECT_FALSE(Record(model_->east).fire.backflow);
  EXPECT_FALSE(Record(model_->east).view.marked);
  struct Case {
    unsigned kind;
    bool east, raise;
  };
  for (const Case& c : {Case{IDC_RESULT_KIND3, true, false}, Case{IDC_RESULT_KIND1, false, true},
                        Case{IDC_RESULT_KIND0, false, false}}) {
    view.OnCommand(c.kind);
    EXPECT_EQ(Record(model_->east).view.marked, c.east) << c.kind;
    EXPECT_EQ(Record(model_->raise).view.marked, c.raise) << c.kind;
  }
  // Step 0 clears every mark.
  view.OnCommand(IDC_RESULT_KIND1);
  view.OnCommand(ID_TIME_INDEX_FIRST);
  EXPECT_FALSE(Record(model_->raise).view.marked);
}

TEST_F(SchematicViewFireTest, TheBarsListsChooseModeKindStepAndJunctionValue) {
  CSchematicView& view = OpenView();
  window_.resultModeSel = 1;
  view.OnFireResultChosen(IDC_RESULT_MODE);
  EXPECT_EQ(view.fireResultMode, 1);
  // Position 2 is DeltaQ in the result modes and the fire-input resistance in mode 0.
  window_.resultKindSel = 2;
  view.OnFireResultChosen(IDC_RESULT_KIND);
  EXPECT_EQ(view.Settings().currentParam, ParamDeltaQ);
  window_.resultTime = 2;
  view.OnFireResultChosen(IDC_RESULT_TIME);
  EXPECT_EQ(view.timeIndex, 2);
  EXPECT_TRUE(Record(model_->east).fire.recirculation);
  window_.resultModeSel = 0;
  view.OnFireResultChosen(IDC_RESULT_MODE);
  EXPECT_EQ(view.Settings().currentParam, ParamFireResistance);
  // A junction value switches the relative pressures off.
  window_.resultParam = 1;
  view.OnFireResultChosen(IDC_RESULT_PARAM);
  EXPECT_TRUE(view.junctionValueShown);
  EXPECT_EQ(view.Settings().showRelPress, 0);
}

}  // namespace
}  // namespace galv::test
