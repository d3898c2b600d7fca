// The schematic view's fire results by time step: the result modes, the time-step commands kept
// within the run's steps, the result kinds that mark branches, and the bar's lists.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "document/change_records.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "fire/fire_dialog_data.h"
#include "fire/sorva_phase_data_set.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "networkviews/branch_values.h"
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
  // The bar lists the run's three steps, 15 s apart (the time increment is in seconds).
  EXPECT_EQ(window_.timeSteps, (std::pair<int, int>{3, 15}));
  // The bar's previous step is off at the first step; the menu's time steps are on at any step.
  EXPECT_FALSE(State(IDC_RESULT_PREVIOUS).enabled);
  EXPECT_TRUE(State(IDC_RESULT_NEXT).enabled);
  for (unsigned id :
       {ID_TIME_INDEX_FIRST, ID_TIME_INDEX_PREVIOUS, ID_TIME_INDEX_NEXT, ID_TIME_INDEX_LAST})
    EXPECT_TRUE(State(id).enabled) << id;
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
    EXPECT_EQ(view.Marks().timeIndex, c.expected) << c.id;
    EXPECT_EQ(window_.resultTime, c.expected) << c.id;
  }
  EXPECT_FALSE(State(IDC_RESULT_FIRST).enabled);
  EXPECT_TRUE(State(ID_TIME_INDEX_FIRST).enabled);
  view.OnCommand(ID_TIME_INDEX_LAST);
  EXPECT_FALSE(State(IDC_RESULT_LAST).enabled);
  EXPECT_FALSE(State(IDC_RESULT_NEXT).enabled);
  EXPECT_TRUE(State(ID_TIME_INDEX_NEXT).enabled);
  // Outside the time-step mode the commands leave the index alone.
  view.OnCommand(ID_FIRE_RESULT_MODE2);
  view.OnCommand(ID_TIME_INDEX_FIRST);
  EXPECT_EQ(view.Marks().timeIndex, 2);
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
  view.FireBrowsing().OnFireResultChosen(IDC_RESULT_MODE);
  EXPECT_EQ(view.Marks().fireResultMode, 1);
  // Position 2 is DeltaQ in the result modes and the fire-input resistance in mode 0.
  window_.resultKindSel = 2;
  view.FireBrowsing().OnFireResultChosen(IDC_RESULT_KIND);
  EXPECT_EQ(view.Settings().currentParam, ParamDeltaQ);
  window_.resultTime = 2;
  view.FireBrowsing().OnFireResultChosen(IDC_RESULT_TIME);
  EXPECT_EQ(view.Marks().timeIndex, 2);
  EXPECT_TRUE(Record(model_->east).fire.recirculation);
  window_.resultModeSel = 0;
  view.FireBrowsing().OnFireResultChosen(IDC_RESULT_MODE);
  EXPECT_EQ(view.Settings().currentParam, ParamFireResistance);
  // A junction value switches the relative pressures off.
  window_.resultParam = 1;
  view.FireBrowsing().OnFireResultChosen(IDC_RESULT_PARAM);
  EXPECT_TRUE(view.Marks().junctionValueShown);
  EXPECT_EQ(view.Settings().showRelPress, 0);
}

// The critical conditions of the current branch and junction: always on, each opening its dialog
// only where the step loaded has them, with what the run found.
TEST_F(SchematicViewFireTest, CriticalConditionsOfTheCurrentBranchAndJunction) {
  Doc().GetDatabase()->Execute(
      "UPDATE [SorvaPhaseData] SET [ACC FromID] = 3, [ACC ToID] = 5, [ACC CH4 Pct] = 1.5,"
      " [ACC Temperature] = 212 WHERE [AirwayID] = 4 AND [Time Index] = 1");
  Doc().GetDatabase()->Execute(
      "INSERT INTO [SorvaJunctionCritCondData] ([JunctionID], [Time Index], [CH4Pct],"
      " [FumesPct], [TempF]) VALUES (3, 1, 1.25, 0.5, 150)");
  CSchematicView& view = OpenView();
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  view.SetCurrentItemsForTest(model_->raise, 3);
  // Step 0: no conditions yet, nothing opens.
  EXPECT_TRUE(State(ID_BRANCH_CRITICAL_CONDITIONS).enabled);
  EXPECT_TRUE(State(ID_JUNCTION_CRITICAL_CONDITIONS).enabled);
  view.OnCommand(ID_BRANCH_CRITICAL_CONDITIONS);
  view.OnCommand(ID_JUNCTION_CRITICAL_CONDITIONS);
  EXPECT_TRUE(host_.dialogsShown.empty());

  view.OnCommand(ID_TIME_INDEX_NEXT);
  ASSERT_TRUE(State(ID_BRANCH_CRITICAL_CONDITIONS).enabled);
  ASSERT_TRUE(State(ID_JUNCTION_CRITICAL_CONDITIONS).enabled);
  host_.ExpectDialog<BranchCriticalDialogData>(IDD_BRANCH_CRITICAL_DATA,
                                               [](BranchCriticalDialogData& d) {
                                                 EXPECT_EQ(d.airway, 4);
                                                 EXPECT_EQ(d.from, 3);
                                                 EXPECT_EQ(d.to, 5);
                                                 EXPECT_DOUBLE_EQ(d.ch4Pct, 1.5);
                                                 // A metric model: in degrees Celsius.
                                                 EXPECT_NEAR(d.temperature, 100.0, 1e-9);
                                                 return static_cast<int>(IDOK);
                                               });
  int repaints = view.RepaintRequests();
  ASSERT_TRUE(view.OnCommand(ID_BRANCH_CRITICAL_CONDITIONS));
  EXPECT_GT(view.RepaintRequests(), repaints);
  host_.ExpectDialog<JunctionCriticalDialogData>(IDD_JUNCTION_CRITICAL_DATA,
                                                 [](JunctionCriticalDialogData& d) {
                                                   EXPECT_EQ(d.junction, 3);
                                                   EXPECT_DOUBLE_EQ(d.ch4Pct, 1.25);
                                                   // A metric model: the stored Fahrenheit, as the kernel wrote it.
                                                   EXPECT_DOUBLE_EQ(d.temperature, 150.0);
                                                   return static_cast<int>(IDOK);
                                                 });
  repaints = view.RepaintRequests();
  ASSERT_TRUE(view.OnCommand(ID_JUNCTION_CRITICAL_CONDITIONS));
  EXPECT_GT(view.RepaintRequests(), repaints);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  // A branch and a junction without conditions in the step: nothing opens.
  view.SetCurrentItemsForTest(model_->east, 2);
  EXPECT_TRUE(State(ID_BRANCH_CRITICAL_CONDITIONS).enabled);
  EXPECT_TRUE(State(ID_JUNCTION_CRITICAL_CONDITIONS).enabled);
  view.OnCommand(ID_BRANCH_CRITICAL_CONDITIONS);
  view.OnCommand(ID_JUNCTION_CRITICAL_CONDITIONS);
  EXPECT_EQ(host_.dialogsShown.size(), 2u);
}

// The fume-front and heat items: always on; each opens its dialog where the run has the branch's
// row (the fume front at the view's time index, in whatever result mode), else nothing and no
// message.
TEST_F(SchematicViewFireTest, FumeFrontAndHeatDataOpenOnlyWhereTheRunHasTheirRow) {
  Doc().GetDatabase()->Execute(
      "INSERT INTO [SorvaFumeFrontData] ([AirwayID], [From], [Time Index], [Position], [Temp])"
      " VALUES (2, 2, 2, 100, 212)");
  Doc().GetDatabase()->Execute(
      "INSERT INTO [SorvaHeatContamParamData] ([AirwayID], [FixedHeat]) VALUES (2, 2500)");
  CSchematicView& view = OpenView();
  view.SetCurrentItemsForTest(model_->east, -1);
  struct Case {
    const char* state;
    unsigned mode;  // the result-mode command
    int steps;      // next steps taken
    std::int32_t branch;
    unsigned command;
    unsigned dialog;  // 0: nothing opens
  };
  const Case cases[] = {
      {"fire input", ID_FIRE_RESULT_MODE0, 0, model_->east, ID_SHOW_FUME_FRONT, 0},
      {"fire input", ID_FIRE_RESULT_MODE0, 0, model_->east, ID_SHOW_HEAT_CONTAM,
       IDD_HEAT_CONTAM_DATA},
      {"step 1", ID_FIRE_RESULT_MODE1, 1, model_->east, ID_SHOW_FUME_FRONT, 0},
      {"step 2", ID_FIRE_RESULT_MODE1, 2, model_->east, ID_SHOW_FUME_FRONT, IDD_FUME_FRONT_DATA},
      {"final at step 0", ID_FIRE_RESULT_MODE2, 0, model_->east, ID_SHOW_FUME_FRONT, 0},
      {"final at step 2", ID_FIRE_RESULT_MODE2, 2, model_->east, ID_SHOW_FUME_FRONT,
       IDD_FUME_FRONT_DATA},
      {"step 2, no source", ID_FIRE_RESULT_MODE1, 2, model_->raise, ID_SHOW_HEAT_CONTAM, 0},
  };
  for (const Case& c : cases) {
    view.OnCommand(ID_FIRE_RESULT_MODE0);
    view.OnCommand(ID_FIRE_RESULT_MODE1);
    view.OnCommand(ID_TIME_INDEX_FIRST);
    for (int i = 0; i < c.steps; ++i) view.OnCommand(ID_TIME_INDEX_NEXT);
    view.OnCommand(c.mode);
    ASSERT_EQ(view.Marks().timeIndex, c.steps) << c.state;
    view.SetCurrentItemsForTest(c.branch, -1);
    ASSERT_TRUE(State(c.command).enabled) << c.state;
    host_.messages.clear();
    host_.dialogsShown.clear();
    if (c.dialog == IDD_FUME_FRONT_DATA)
      host_.ExpectDialog<FumeFrontDialogData>(IDD_FUME_FRONT_DATA, [](FumeFrontDialogData& d) {
        EXPECT_EQ(d.airway, 2);
        EXPECT_NEAR(d.position, 30.48, 1e-9);
        return static_cast<int>(IDOK);
      });
    if (c.dialog == IDD_HEAT_CONTAM_DATA)
      host_.ExpectDialog<HeatContamDialogData>(IDD_HEAT_CONTAM_DATA, [](HeatContamDialogData& d) {
        // The stored 2500 Btu/min as the kernel wrote it, on this metric model too.
        EXPECT_DOUBLE_EQ(d.fixedHeat, 2500.0);
        return static_cast<int>(IDOK);
      });
    ASSERT_TRUE(view.OnCommand(c.command));
    EXPECT_EQ(host_.UnusedDialogs(), 0u) << c.state;
    EXPECT_EQ(host_.dialogsShown.size(), c.dialog != 0 ? 1u : 0u) << c.state;
    EXPECT_TRUE(host_.messages.empty()) << c.state;
  }
  // No current branch: nothing opens, nothing is said.
  host_.dialogsShown.clear();
  view.SetCurrentItemsForTest(-1, -1);
  ASSERT_TRUE(State(ID_SHOW_FUME_FRONT).enabled);
  view.OnCommand(ID_SHOW_HEAT_CONTAM);
  view.OnCommand(ID_SHOW_FUME_FRONT);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(host_.dialogsShown.empty());
}

// A fire run ended (from any window): the view shows the fire input from step 0 and the bar lists
// the run's steps (its time list used to keep the steps of before the run, and Next then left
// the time box blank).
TEST_F(SchematicViewFireTest, AFireRunResetsTheViewAndFillsTheBarWithItsSteps) {
  CSchematicView& view = OpenView();
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  view.OnCommand(ID_TIME_INDEX_NEXT);
  // The run took five steps of 30 s.
  Doc().SetMiscInt("Max Time Index", 5, true);
  Doc().SetMiscInt("Sorva Time Incr", 30, true);
  window_.resultModes.clear();
  Doc().UpdateAllViews(nullptr, HINT_FIRE_RUN, nullptr);
  EXPECT_EQ(view.Marks().fireResultMode, 0);
  EXPECT_EQ(view.Marks().timeIndex, 0);
  EXPECT_EQ(window_.resultModeSel, 0);
  EXPECT_EQ(window_.resultModes, std::vector<int>{0});
  EXPECT_EQ(window_.timeSteps, (std::pair<int, int>{6, 30}));
  EXPECT_EQ(window_.resultTime, 0);
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  view.OnCommand(ID_TIME_INDEX_LAST);
  EXPECT_EQ(view.Marks().timeIndex, 5);
  EXPECT_EQ(window_.resultTime, 5);
}

// Choosing another result mode, from the menu or the bar's mode list, leaves the time index where
// it is: the final results show the values of the step it names, as results by time step do
// there (the final results used to move the index to the run's last step, and results by time
// step to clamp it).
TEST_F(SchematicViewFireTest, ChoosingAResultModeLeavesTheTimeIndexWhereItIs) {
  CSchematicView& view = OpenView();
  window_.resultKindSel = 3;  // the airflow, in every mode
  struct Case {
    const char* road;
    int browsed;  // the step Results by Time Step showed before, -1 for none
  };
  for (const Case& c :
       {Case{"straight after opening", -1}, Case{"after step 1", 1}, Case{"after step 0", 0}}) {
    SCOPED_TRACE(c.road);
    view.OnCommand(ID_FIRE_RESULT_MODE0);
    double airflow = 0.0;
    if (c.browsed >= 0) {
      view.OnCommand(ID_FIRE_RESULT_MODE1);
      view.OnCommand(ID_TIME_INDEX_FIRST);
      for (int i = 0; i < c.browsed; ++i) view.OnCommand(ID_TIME_INDEX_NEXT);
      airflow = Record(model_->east).fire.airflow;
    }
    const int index = view.Marks().timeIndex;
    ASSERT_EQ(index, std::max(c.browsed, 0));
    ASSERT_TRUE(State(ID_FIRE_RESULT_MODE2).enabled);
    ASSERT_TRUE(view.OnCommand(ID_FIRE_RESULT_MODE2));
    EXPECT_EQ(view.Marks().fireResultMode, 2);
    EXPECT_EQ(view.Marks().timeIndex, index);
    if (c.browsed >= 0) {
      EXPECT_DOUBLE_EQ(Record(model_->east).fire.airflow, airflow);
    }
    EXPECT_EQ(view.Display().ParameterStatus().find("TimeIndex") != std::string::npos, index > 0)
        << view.Display().ParameterStatus();
  }
  // The bar's mode list alike, to the final results and back to results by time step.
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  view.OnCommand(ID_TIME_INDEX_LAST);
  ASSERT_EQ(view.Marks().timeIndex, 2);
  view.OnCommand(ID_TIME_INDEX_PREVIOUS);
  window_.resultModeSel = 2;
  view.FireBrowsing().OnFireResultChosen(IDC_RESULT_MODE);
  EXPECT_EQ(view.Marks().fireResultMode, 2);
  EXPECT_EQ(view.Marks().timeIndex, 1);
  window_.resultModeSel = 1;
  view.FireBrowsing().OnFireResultChosen(IDC_RESULT_MODE);
  EXPECT_EQ(view.Marks().fireResultMode, 1);
  EXPECT_EQ(view.Marks().timeIndex, 1);
}

// The bar is shared by the schematics of every model: the view puts its own mode, kind, steps,
// step and junction value back when its window becomes active.
TEST_F(SchematicViewFireTest, TheBarShowsTheViewsOwnChoicesAgain) {
  CSchematicView& view = OpenView();
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  window_.resultKindSel = 6;  // fumes
  view.FireBrowsing().OnFireResultChosen(IDC_RESULT_KIND);
  view.OnCommand(ID_TIME_INDEX_NEXT);
  window_.resultParam = 2;
  view.FireBrowsing().OnFireResultChosen(IDC_RESULT_PARAM);
  // Another model's schematic had the bar meanwhile.
  window_.resultModeSel = 2;
  window_.resultKindSel = 0;
  window_.timeSteps = {1, 1};
  window_.resultTime = 0;
  window_.resultParam = 0;
  view.FireBrowsing().ShowFireResultBar();
  EXPECT_EQ(window_.resultModeSel, 1);
  EXPECT_EQ(window_.resultModes.back(), 1);
  EXPECT_EQ(window_.resultKindSel, 6);
  EXPECT_EQ(window_.timeSteps, (std::pair<int, int>{3, 15}));
  EXPECT_EQ(window_.resultTime, 1);
  EXPECT_EQ(window_.resultParam, 2);
}

}  // namespace
}  // namespace galv::test
