// The three-dimensional view's fire results by time step: the result modes with their
// result-kind lists, the time steps of the menu and the bar kept within the run's steps, the
// playback, the update rules of every fire command by state, the dialogs of the picked branch,
// and the fire effects the scene draws for a branch with fumes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/change_records.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "fire/fire_dialog_data.h"
#include "fire/sorva_result_sets.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "view3d/view3d_mesh.h"
#include "tests/support/sql_query.h"
#include "tests/view3d/view3d_fixture.h"
#include "tests/views_support/forwarding_main_frame.h"

namespace galv::test {
namespace {

class FireFeatureOff : public ForwardingMainFrame {
 public:
  bool IsSorvaEnabled() override { return false; }
};

class VisualFireTest : public VisualViewTest {
 protected:
  // A run of two time steps. The east drift (airway 2, [Length] 400 for a drawn length of 200)
  // holds the fume front 100 m from its From end and the fire in both; the raise (airway 4) has
  // fumes in step 2 only and is critical there.
  void SetUp() override {
    Phase(2, 1, 0.5, true, 100 / 0.3048, true, false);
    Phase(2, 2, 0.8, true, 100 / 0.3048, true, false);
    Phase(4, 1, 0.0, false, 0, false, false);
    Phase(4, 2, 0.2, false, 0, false, true);
    Doc().SetMiscInt("Max Time Index", 2, true);
    Doc().SetMiscInt("Sorva Time Incr", 15, true);
    Doc().GetDatabase()->Execute("UPDATE [BranchData] SET [Length] = 400 WHERE [BranchID] = " +
                                 FormatInt(model_->east));
  }
  void Phase(int airway, int step, double fumes, bool front, double positionFeet, bool heat,
             bool critical) {
    Doc().GetDatabase()->Execute(
        "INSERT INTO [SorvaPhaseData] ([AirwayID], [Time Index], [Airflow], [Fumes], [FFD Fume],"
        " [Is Fume Front], [FFD Position], [Is Heat Source], [Airway Critical Condition])"
        " VALUES (" +
        FormatInt(airway) + ", " + FormatInt(step) + ", 10, " + FormatRoundTrip(fumes) + ", " +
        FormatRoundTrip(fumes) + ", " + (front ? "1" : "0") + ", " + FormatRoundTrip(positionFeet) +
        ", " + (heat ? "1" : "0") + ", " + (critical ? "1" : "0") + ")");
  }
  ViewCommandState State(unsigned id) {
    ViewCommandState state;
    EXPECT_TRUE(visual_->OnUpdateCommand(id, state)) << id;
    return state;
  }
  const SceneBranch* Drawn(std::int32_t branch) {
    Frame();
    for (const SceneBranch& b : visual_->Scene())
      if (b.branchId == branch) return &b;
    return nullptr;
  }
  const BranchRecord& Record(std::int32_t branch) { return *visual_->Branches().Find(branch); }
};

TEST_F(VisualFireTest, TheModesTickRefillTheKindListAndShowItsPosition) {
  CVisualView& view = OpenVisual();
  EXPECT_TRUE(*State(ID_FIRE_RESULT_MODE0).checked);
  // Position 2 of the list: the fire-input resistance in mode 0, DeltaQ in the result modes.
  window3d_.resultKindSel = 2;
  struct Case {
    unsigned id;
    int mode, parameter, timeIndex;
  };
  for (const Case& c : {Case{ID_FIRE_RESULT_MODE1, 1, 22, 0}, Case{ID_FIRE_RESULT_MODE0, 0, 15, 0},
                        Case{ID_FIRE_RESULT_MODE2, 2, 22, 0}}) {
    ASSERT_TRUE(view.OnCommand(c.id));
    EXPECT_EQ(view.Fire().State().fireResultMode, c.mode) << c.id;
    EXPECT_EQ(window3d_.resultModeSel, c.mode) << c.id;
    EXPECT_EQ(window3d_.resultModes.back(), c.mode) << c.id;
    EXPECT_EQ(view.Settings().currentParam, c.parameter) << c.id;
    // Another mode leaves the time index where it is (the final results used to move it to the
    // last step).
    EXPECT_EQ(view.Fire().State().timeIndex, c.timeIndex) << c.id;
    for (unsigned other : {ID_FIRE_RESULT_MODE0, ID_FIRE_RESULT_MODE1, ID_FIRE_RESULT_MODE2})
      EXPECT_EQ(*State(other).checked, other == c.id) << c.id << " " << other;
  }
  // Time-step mode lists the run's three steps, 15 minutes apart.
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  EXPECT_EQ(window3d_.timeSteps, (std::pair<int, int>{3, 15}));
  EXPECT_EQ(window3d_.resultTime, 0);
  // The mode already in force changes nothing.
  const std::size_t refills = window3d_.resultModes.size();
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  EXPECT_EQ(window3d_.resultModes.size(), refills);
  // The bar's lists: another kind, another mode.
  window3d_.resultKindSel = 6;
  view.Fire().OnFireResultChosen(IDC_RESULT_KIND);
  EXPECT_EQ(view.Settings().currentParam, kVisualFumes);
  window3d_.resultModeSel = 0;
  view.Fire().OnFireResultChosen(IDC_RESULT_MODE);
  EXPECT_EQ(view.Fire().State().fireResultMode, 0);
  EXPECT_EQ(view.Settings().currentParam, 19);  // position 6 of the input kinds: methane production
}

// Fault guarded: the menu's time-index commands (33135 to 33138) moved the index without
// loading the step, past the last step and below 0; they now step as the bar's buttons do.
TEST_F(VisualFireTest, TimeStepsOfTheMenuAndTheBarStayWithinTheRunsStepsAndLoadThem) {
  CVisualView& view = OpenVisual();
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  struct Case {
    unsigned id;
    int expected;
  };
  for (const Case& c :
       {Case{ID_TIME_INDEX_PREVIOUS, 0}, Case{ID_TIME_INDEX_NEXT, 1}, Case{IDC_RESULT_NEXT, 2},
        Case{ID_TIME_INDEX_NEXT, 2}, Case{IDC_RESULT_LAST, 2}, Case{ID_TIME_INDEX_FIRST, 0},
        Case{ID_TIME_INDEX_LAST, 2}, Case{IDC_RESULT_PREVIOUS, 1}, Case{IDC_RESULT_FIRST, 0}}) {
    ASSERT_TRUE(view.OnCommand(c.id));
    EXPECT_EQ(view.Fire().State().timeIndex, c.expected) << c.id;
    EXPECT_EQ(window3d_.resultTime, c.expected) << c.id;
  }
  // A step loads its values.
  view.OnCommand(ID_TIME_INDEX_NEXT);
  EXPECT_DOUBLE_EQ(Record(model_->east).fire.fumes, 0.5);
  EXPECT_TRUE(Record(model_->east).fire.heatSource);
  EXPECT_DOUBLE_EQ(Record(model_->raise).fire.fumes, 0.0);
  view.OnCommand(IDC_RESULT_NEXT);
  EXPECT_DOUBLE_EQ(Record(model_->east).fire.fumes, 0.8);
  EXPECT_DOUBLE_EQ(Record(model_->raise).fire.fumes, 0.2);
  EXPECT_FALSE(view.State().pass.scenePrepared);
  // The time list of the bar.
  window3d_.resultModeSel = 1;
  window3d_.resultTime = 1;
  view.Fire().OnFireResultChosen(IDC_RESULT_TIME);
  EXPECT_EQ(view.Fire().State().timeIndex, 1);
  EXPECT_DOUBLE_EQ(Record(model_->east).fire.fumes, 0.5);
  // Outside the time-step mode the steps leave the index alone.
  view.OnCommand(ID_FIRE_RESULT_MODE0);
  view.OnCommand(ID_TIME_INDEX_NEXT);
  view.OnCommand(IDC_RESULT_FIRST);
  EXPECT_EQ(view.Fire().State().timeIndex, 1);
}

TEST_F(VisualFireTest, TheUpdateRulesOfTheFireCommandsByState) {
  CVisualView& view = OpenVisual();
  struct Case {
    const char* state;
    int mode, timeIndex;
    bool picked;
    unsigned id;
    bool enabled;
  };
  const Case cases[] = {
      {"fire input", 0, 0, false, ID_FIRE_RESULT_MODE1, true},
      {"fire input", 0, 0, false, ID_TIME_INDEX_NEXT, false},
      {"fire input", 0, 0, false, IDC_RESULT_NEXT, false},
      {"fire input", 0, 0, false, IDC_RESULT_PLAY, false},
      {"fire input", 0, 0, false, ID_SHOW_DELTA_Q, false},
      {"fire input", 0, 0, false, ID_SHOW_ROCK_TEMP, true},
      {"step 0", 1, 0, false, ID_TIME_INDEX_FIRST, true},
      {"step 0", 1, 0, false, IDC_RESULT_FIRST, false},
      {"step 0", 1, 0, false, IDC_RESULT_PREVIOUS, false},
      {"step 0", 1, 0, false, ID_TIME_INDEX_NEXT, true},
      {"step 0", 1, 0, false, IDC_RESULT_LAST, true},
      {"step 0", 1, 0, false, IDC_RESULT_PLAY, true},
      {"step 0", 1, 0, false, ID_SHOW_DELTA_Q, true},
      {"step 0", 1, 0, false, ID_SHOW_ROCK_TEMP, false},
      {"step 0", 1, 0, false, ID_SHOW_FUME_FRONT, true},
      {"last step", 1, 2, false, ID_TIME_INDEX_NEXT, true},
      {"last step", 1, 2, false, ID_TIME_INDEX_LAST, true},
      {"last step", 1, 2, false, IDC_RESULT_NEXT, false},
      {"last step", 1, 2, false, IDC_RESULT_LAST, false},
      {"last step", 1, 2, false, ID_TIME_INDEX_PREVIOUS, true},
      {"last step, raise picked", 1, 2, true, ID_SHOW_FUME_FRONT, true},
      {"last step, raise picked", 1, 2, true, ID_SHOW_HEAT_CONTAM, true},
      {"last step, raise picked", 1, 2, true, ID_BRANCH_CRITICAL_CONDITIONS, true},
      {"step 1, raise picked", 1, 1, true, ID_BRANCH_CRITICAL_CONDITIONS, true},
      {"final", 2, 2, false, ID_TIME_INDEX_PREVIOUS, false},
      {"final", 2, 2, false, ID_SHOW_FUMES, false},
      // No junction is ever picked in this view: the item does nothing, and is on.
      {"final", 2, 2, true, ID_JUNCTION_CRITICAL_CONDITIONS, true},
  };
  for (const Case& c : cases) {
    view.OnCommand(c.mode == 0   ? ID_FIRE_RESULT_MODE0
                   : c.mode == 1 ? ID_FIRE_RESULT_MODE1
                                 : ID_FIRE_RESULT_MODE2);
    if (c.mode == 1)
      while (view.Fire().State().timeIndex != c.timeIndex)
        view.OnCommand(view.Fire().State().timeIndex < c.timeIndex ? ID_TIME_INDEX_NEXT
                                                                   : ID_TIME_INDEX_PREVIOUS);
    ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = c.picked ? model_->raise : -1; });
    EXPECT_EQ(State(c.id).enabled, c.enabled) << c.state << ": " << c.id;
  }
  // The fire feature off: no mode to choose.
  FireFeatureOff off;
  EXPECT_FALSE(State(ID_FIRE_RESULT_MODE1).enabled);
}

TEST_F(VisualFireTest, ThePlaybackStepsOnAtEveryFrameUpToTheLastStep) {
  CVisualView& view = OpenVisual();
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  ASSERT_TRUE(view.OnCommand(IDC_RESULT_PLAY));
  EXPECT_TRUE(view.FirePlayback());
  EXPECT_TRUE(view.Settings().animation);
  EXPECT_TRUE(*State(IDC_RESULT_PLAY).checked);
  for (int expected : {1, 2, 2}) {
    Frame();
    EXPECT_EQ(view.Fire().State().timeIndex, expected);
    EXPECT_EQ(window3d_.resultTime, expected);
  }
  view.OnCommand(IDC_RESULT_PLAY);
  EXPECT_FALSE(view.FirePlayback());
  view.OnCommand(ID_TIME_INDEX_FIRST);
  Frame();
  EXPECT_EQ(view.Fire().State().timeIndex, 0);
}

TEST_F(VisualFireTest, TheDialogsOfThePickedBranch) {
  CVisualView& view = OpenVisual();
  // The final results at the run's last step.
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  view.OnCommand(ID_TIME_INDEX_LAST);
  view.OnCommand(ID_FIRE_RESULT_MODE2);
  ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = model_->raise; });
  int shown = 0;
  host_.ExpectDialog<BranchCriticalDialogData>(IDD_BRANCH_CRITICAL_DATA,
                                               [&](BranchCriticalDialogData& d) {
                                                 ++shown;
                                                 EXPECT_EQ(d.airway, 4);
                                                 return 1;
                                               });
  ASSERT_TRUE(view.OnCommand(ID_BRANCH_CRITICAL_CONDITIONS));
  EXPECT_EQ(shown, 1);
  // A branch that is not critical opens nothing; neither does the junction item.
  ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = model_->north; });
  view.OnCommand(ID_BRANCH_CRITICAL_CONDITIONS);
  view.OnCommand(ID_JUNCTION_CRITICAL_CONDITIONS);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(shown, 1);
}

// The picked branch's fume-front and heat items where the run has no row of it: nothing opens and
// nothing is said, in the fire input as at a step.
TEST_F(VisualFireTest, FumeFrontAndHeatDataOfABranchWithoutThemOpenNothing) {
  CVisualView& view = OpenVisual();
  ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = model_->raise; });
  view.OnCommand(ID_SHOW_FUME_FRONT);
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  view.OnCommand(ID_TIME_INDEX_NEXT);
  view.OnCommand(ID_SHOW_FUME_FRONT);
  view.OnCommand(ID_SHOW_HEAT_CONTAM);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(host_.dialogsShown.empty());
}

// A fire run ended: fire input from step 0, the bar with the run's steps; and the view puts its
// own choices back on the shared bar when it becomes active.
TEST_F(VisualFireTest, AFireRunResetsTheViewAndActivationShowsItsChoicesOnTheBar) {
  CVisualView& view = OpenVisual();
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  view.OnCommand(ID_TIME_INDEX_NEXT);
  Doc().SetMiscInt("Max Time Index", 4, true);
  Doc().SetMiscInt("Sorva Time Incr", 30, true);
  Doc().UpdateAllViews(nullptr, HINT_FIRE_RUN, nullptr);
  EXPECT_EQ(view.Fire().State().fireResultMode, 0);
  EXPECT_EQ(view.Fire().State().timeIndex, 0);
  EXPECT_EQ(window3d_.resultModeSel, 0);
  EXPECT_EQ(window3d_.timeSteps, (std::pair<int, int>{5, 30}));
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  view.OnCommand(ID_TIME_INDEX_LAST);
  EXPECT_EQ(window3d_.resultTime, 4);
  window3d_.resultModeSel = 0;
  window3d_.timeSteps = {1, 1};
  window3d_.resultTime = 0;
  view.OnActivate();
  EXPECT_EQ(window3d_.resultModeSel, 1);
  EXPECT_EQ(window3d_.timeSteps, (std::pair<int, int>{5, 30}));
  EXPECT_EQ(window3d_.resultTime, 4);
}

TEST_F(VisualFireTest, ABranchWithFumesIsDrawnWithItsEnvelopeSmokeAndFlamesAfterStepZero) {
  CVisualView& view = OpenVisual();
  view.OnCommand(ID_FIRE_RESULT_MODE1);
  auto fumeTriangles = [](const MeshBatch& lit) {
    std::size_t count = 0;
    for (const MeshVertex& v : lit.triangles) count += v.r == 153 && v.g == 153 && v.b == 153;
    return count / 3;
  };
  auto decorate = [&](const SceneBranch& b, MeshBatch& lit, MeshBatch& unlit) {
    AppendDecorations(lit, unlit, b, DecorationStyle{false, view.Settings().currentParam},
                      SceneMotion{}, view.Frame().particles);
  };
  // Step 0: no fire effects anywhere.
  Frame();
  for (const SceneBranch& b : view.Scene()) {
    EXPECT_FALSE(b.fire) << b.branchId;
    MeshBatch lit, unlit;
    decorate(b, lit, unlit);
    EXPECT_EQ(fumeTriangles(lit), 0u) << b.branchId;
  }
  view.OnCommand(ID_TIME_INDEX_NEXT);
  const SceneBranch* east = Drawn(model_->east);
  ASSERT_NE(east, nullptr);
  EXPECT_TRUE(east->fire);
  EXPECT_TRUE(east->fumeFront);
  EXPECT_TRUE(east->heatSource);
  // 100 m of the airway's 400 laid onto the 200 drawn.
  EXPECT_NEAR(east->firePosition, 50, 1e-3);
  MeshBatch lit, unlit;
  decorate(*east, lit, unlit);
  EXPECT_GT(fumeTriangles(lit), 0u);
  std::size_t flames = 0, smoke = 0;
  for (std::size_t i = 0; i + 2 < unlit.triangles.size(); i += 3) {
    const MeshVertex& v = unlit.triangles[i];
    flames += v.r == 255 && v.b == 0 && v.g != 255;
    smoke += v.r == v.g && v.g == v.b;
  }
  EXPECT_EQ(flames, 1000u);
  EXPECT_EQ(smoke, 999u);
  // Fault guarded: records made again (after a run, say) lost the step's values, and the
  // fumes with them, while the bar still showed the step.
  view.GetDoc().UpdateAllViews(nullptr, HINT_RELOAD_BRANCHES);
  EXPECT_TRUE(Drawn(model_->east)->fire);
  // The raise has no fumes in step 1: nothing; in step 2 the envelope over its whole length
  // (no front), without smoke or flames.
  EXPECT_FALSE(Drawn(model_->raise)->fire);
  view.OnCommand(ID_TIME_INDEX_NEXT);
  const SceneBranch* raise = Drawn(model_->raise);
  ASSERT_TRUE(raise->fire);
  EXPECT_FALSE(raise->fumeFront);
  EXPECT_FLOAT_EQ(raise->firePosition, raise->length);
  // Back to step 0, and fire input at a later step: no effects.
  view.OnCommand(ID_TIME_INDEX_FIRST);
  EXPECT_FALSE(Drawn(model_->east)->fire);
  view.OnCommand(ID_TIME_INDEX_LAST);
  EXPECT_TRUE(Drawn(model_->east)->fire);
  view.OnCommand(ID_FIRE_RESULT_MODE0);
  EXPECT_FALSE(Drawn(model_->east)->fire);
}

// The Airway labels are the branches' places in [Row] order, whatever numbers the fire run the
// model keeps gave their airways, and also once the run no longer fits the branches.
TEST_F(VisualFireTest, TheAirwayLabelsAreTheBranchesPlacesInRowOrder) {
  CDaoDatabase& db = *Doc().GetDatabase();
  const std::vector<std::string> ids =
      QueryColumn(db, "SELECT [BranchID] FROM [BranchData] ORDER BY [Row]");
  ASSERT_GE(ids.size(), 3u);
  // The run numbered the airways backwards.
  for (std::size_t i = 0; i < ids.size(); ++i)
    db.Execute("INSERT INTO [SorvaCommonData] ([AirwayID], [From], [To]) SELECT " +
               FormatInt(static_cast<int>(ids.size() - i)) +
               ", [From], [To] FROM [BranchData] WHERE [BranchID] = " + ids[i]);
  Doc().Tables().GetSorvaCommonDataSet()->Requery();
  CVisualView& view = OpenVisual();
  ASSERT_TRUE(view.OnCommand(ID_SHOW_AIRWAY));
  ASSERT_EQ(view.Settings().currentParam, kVisualAirway);
  auto expectPlaces = [&](const char* when) {
    Frame();
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const BranchRecord* record = view.Branches().Find(std::stoi(ids[i]));
      ASSERT_NE(record, nullptr) << when;
      EXPECT_EQ(record->view.valueText, FormatInt(static_cast<int>(i + 1)))
          << when << ", branch " << ids[i];
    }
  };
  expectPlaces("numbered by the run");
  // A branch turned round: the run no longer fits the branches.
  db.Execute("UPDATE [BranchData] SET [From] = [To], [To] = [From] WHERE [BranchID] = " + ids[0]);
  view.ReloadBranches();
  expectPlaces("the run not fitting");
}

TEST(VisualFirePosition, TheFrontIsLaidOntoTheDrawnTubeAndKeptOnIt) {
  struct Case {
    double feet, airwayLength;
    bool metric;
    float drawn, expected;
  };
  for (const Case& c : {Case{100 / 0.3048, 400, true, 200, 50}, Case{100, 400, false, 200, 50},
                        Case{100, 0, false, 200, 100}, Case{900, 400, false, 200, 200},
                        Case{-10, 400, false, 200, 0}}) {
    BranchFireValues fire;
    fire.fumeFrontPosition = c.feet;
    CBranch branch;
    branch.m_dLength = c.airwayLength;
    EXPECT_NEAR(FirePosition(fire, branch, c.metric, c.drawn), c.expected, 1e-3) << c.feet;
  }
}

}  // namespace
}  // namespace galv::test
