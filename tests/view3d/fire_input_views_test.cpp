// The fire input of a real fire run as the schematic and the 3-D view show it from their own
// load: opened straight after the run, opened on the model saved and opened again, and after a
// change that reloads their branches, Show: Fire input, Airflow gives every branch its airflow
// of the run; and a view showing a step of the results keeps showing it when it reads the model
// again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "document/galvwin_doc.h"
#include "document/model_dialog_data.h"
#include "document/undo_element.h"
#include "fire/fire_dialog_data.h"
#include "fire/fire_run_strings.h"
#include "modeldb/branch_data_dialog_data.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/template_dialog_data.h"
#include "document/model_tables.h"
#include "platform/resources/command_ids.h"
#include "networkviews/branch_values.h"
#include "tests/document/fire_run_fixture.h"
#include "tests/view3d/view3d_fixture.h"
#include "view3d/view3d_values.h"

namespace galv::test {
namespace {

// Where the views are opened: on the document that ran, or on the model saved and opened again.
enum class Opened { kAfterTheRun, kAfterReopening };
enum class ViewKind { kSchematic, kThreeD };

class FireInputViewsTest : public FireRunTest {
 protected:
  // The airflow of each branch's airway in the run (its [Row] position), in m3/s.
  std::map<std::int32_t, double> RunAirflows() {
    std::map<std::int32_t, double> airflows;
    for (int row = 1; row <= 3; ++row) {
      const auto branch = static_cast<std::int32_t>(
          Number("SELECT BranchID FROM BranchData WHERE [Row] = " + std::to_string(row)));
      airflows[branch] =
          Number("SELECT Airflow FROM SorvaCommonData WHERE AirwayID = " + std::to_string(row)) *
          0.472;
    }
    return airflows;
  }

  // The document the views open on: saved, closed and opened again when asked.
  CGalvwinDoc& Document(Opened opened) {
    if (opened == Opened::kAfterTheRun) return doc_;
    const std::filesystem::path saved = dir_ / "fire run.gmd";
    EXPECT_TRUE(doc_.OnSaveDocument(saved));
    doc_.OnCloseDocument();
    reopened_ = std::make_unique<CGalvwinDoc>();
    EXPECT_TRUE(OpenModel(*reopened_, saved));
    return *reopened_;
  }

  void OpenSchematic(CGalvwinDoc& doc) { schematic_ = OpenSchematicOn(doc, window_); }
  void OpenThreeD(CGalvwinDoc& doc) { visual_ = OpenVisualOn(doc, window3d_); }

  // The airflow texts a view writes beside its branches, Fire input with Airflow shown, as the
  // view's own value text gives them; and the texts the run's airflows give.
  std::map<std::int32_t, std::string> Shown(ViewKind kind) {
    std::map<std::int32_t, std::string> texts;
    if (kind == ViewKind::kSchematic) {
      EXPECT_EQ(schematic_->Marks().fireResultMode, 0);
      schematic_->Branches().ForEach([&](const BranchRecord& record) {
        std::string text;
        FormatBranchValue(record, ParamAirflow, ValueFormat{2}, text);
        texts[record.data.m_nBranchID] = text;
      });
    } else {
      EXPECT_EQ(visual_->Fire().State().fireResultMode, 0);
      ColumnDecimals decimals(1);
      visual_->Branches().ForEach([&](const BranchRecord& record) {
        texts[record.data.m_nBranchID] = FormatVisualBranchValue(ParamAirflow, record, decimals);
      });
    }
    return texts;
  }
  std::map<std::int32_t, std::string> Expected(ViewKind kind) {
    std::map<std::int32_t, std::string> texts;
    for (const auto& [branch, airflow] : RunAirflows()) {
      EXPECT_GT(airflow, 0.0) << branch;
      BranchRecord record;
      record.data.m_nBranchID = branch;
      record.fire.airflow = airflow;
      ColumnDecimals decimals(1);
      if (kind == ViewKind::kSchematic)
        FormatBranchValue(record, ParamAirflow, ValueFormat{2}, texts[branch]);
      else
        texts[branch] = FormatVisualBranchValue(ParamAirflow, record, decimals);
    }
    return texts;
  }

  // The fire values of the step a view shows: each branch's and each junction's.
  std::map<std::string, double> StepValues(ViewKind kind) {
    BranchRecordMap& branches =
        kind == ViewKind::kSchematic ? schematic_->Branches() : visual_->Branches();
    JunctionRecordMap& junctions =
        kind == ViewKind::kSchematic ? schematic_->Junctions() : visual_->Junctions();
    std::map<std::string, double> values;
    branches.ForEach([&](const BranchRecord& record) {
      const std::string branch = "branch " + std::to_string(record.data.m_nBranchID);
      values[branch + " airflow"] = record.fire.airflow;
      values[branch + " fumes"] = record.fire.fumes;
      values[branch + " average temperature"] = record.fire.averageTemperature;
      values[branch + " end temperature"] = record.fire.endTemperature;
    });
    for (const auto& [number, record] : junctions) {
      const std::string junction = "junction " + std::to_string(number);
      values[junction + " temperature"] = record.data.m_dTemperature;
      values[junction + " fumes"] = record.fireFumes;
    }
    return values;
  }

  std::unique_ptr<CGalvwinDoc> reopened_;
  RecordingSchematicWindow window_;
  RecordingVisualWindow window3d_;
  std::unique_ptr<CSchematicView> schematic_;
  std::unique_ptr<CVisualView> visual_;
};

struct OpenedCase {
  const char* name;
  Opened opened;
  ViewKind view;
};

void PrintTo(const OpenedCase& c, std::ostream* out) { *out << c.name; }

class FireInputOpenedViewsTest : public FireInputViewsTest,
                                 public ::testing::WithParamInterface<OpenedCase> {};

// Mended fault: a view opened after a fire run (straight after it, or on the model saved and
// opened again) showed 0.0 for the fire input on every branch until Airflow was chosen again.
TEST_P(FireInputOpenedViewsTest, AViewOpenedAfterARunShowedZeroFireInput) {
  const OpenedCase& c = GetParam();
  RunWithAFireSource();
  const std::map<std::int32_t, std::string> expected = Expected(c.view);
  CGalvwinDoc& doc = Document(c.opened);
  if (c.view == ViewKind::kSchematic)
    OpenSchematic(doc);
  else
    OpenThreeD(doc);
  EXPECT_EQ(Shown(c.view), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Views, FireInputOpenedViewsTest,
    ::testing::Values(
        OpenedCase{"SchematicAfterTheRun", Opened::kAfterTheRun, ViewKind::kSchematic},
        OpenedCase{"ThreeDAfterTheRun", Opened::kAfterTheRun, ViewKind::kThreeD},
        OpenedCase{"SchematicReopened", Opened::kAfterReopening, ViewKind::kSchematic},
        OpenedCase{"ThreeDReopened", Opened::kAfterReopening, ViewKind::kThreeD}),
    [](const ::testing::TestParamInfo<OpenedCase>& info) { return std::string(info.param.name); });

// Mended fault: after New Template from Branch (and any change that reloads the branches) the
// views showed 0.0 for the fire input on every branch.
TEST_F(FireInputViewsTest, AReloadOfTheBranchesShowedZeroFireInput) {
  RunWithAFireSource();
  CGalvwinDoc& doc = Document(Opened::kAfterReopening);
  OpenSchematic(doc);
  OpenThreeD(doc);
  schematic_->SetCurrentItemsForTest(schematic_->Branches().AtPlace(0)->data.m_nBranchID, -1);
  host_.ExpectDialog<CTemplateDataDlgData>(IDD_TEMPLATE_DATA,
                                           [](CTemplateDataDlgData&) { return IDOK; });
  ASSERT_TRUE(schematic_->OnCommand(ID_TEMPLATE_FROM_BRANCH));
  EXPECT_EQ(Shown(ViewKind::kSchematic), Expected(ViewKind::kSchematic));
  EXPECT_EQ(Shown(ViewKind::kThreeD), Expected(ViewKind::kThreeD));
  // The branches reloaded as a change of the model's branches reloads them.
  doc.UpdateAllViews(nullptr, HINT_RELOAD_MAPS);
  EXPECT_EQ(Shown(ViewKind::kSchematic), Expected(ViewKind::kSchematic));
  EXPECT_EQ(Shown(ViewKind::kThreeD), Expected(ViewKind::kThreeD));
}

class FireStepReloadTest : public FireInputViewsTest,
                           public ::testing::WithParamInterface<ViewKind> {};

// Mended fault: a schematic showing Final Results (or a step of Results by time step) showed
// the fire input on its branches and junctions after the model was read again in full; the 3-D
// view kept its branches' step but lost its junctions' when it read them after the branches.
TEST_P(FireStepReloadTest, AFullReloadShowedTheFireInputInsteadOfTheStep) {
  const ViewKind kind = GetParam();
  RunWithAFireSource();
  if (kind == ViewKind::kSchematic)
    OpenSchematic(doc_);
  else
    OpenThreeD(doc_);
  const std::map<std::string, double> input = StepValues(kind);
  // The final results of the run's last step (a mode chosen keeps the time index).
  for (unsigned id : {ID_FIRE_RESULT_MODE1, ID_TIME_INDEX_LAST, ID_FIRE_RESULT_MODE2}) {
    const bool chosen =
        kind == ViewKind::kSchematic ? schematic_->OnCommand(id) : visual_->OnCommand(id);
    ASSERT_TRUE(chosen) << id;
  }
  const std::map<std::string, double> step = StepValues(kind);
  ASSERT_NE(step, input) << "the run's last step shows the same values as its input";
  doc_.UpdateAllViews(nullptr, HINT_RELOAD_MAPS);
  EXPECT_EQ(StepValues(kind), step);
}

INSTANTIATE_TEST_SUITE_P(Views, FireStepReloadTest,
                         ::testing::Values(ViewKind::kSchematic, ViewKind::kThreeD),
                         [](const ::testing::TestParamInfo<ViewKind>& info) {
                           return std::string(info.param == ViewKind::kSchematic ? "Schematic"
                                                                                 : "ThreeD");
                         });

// A view showing Results by time step, a result kind chosen on the bar, at a step of the run:
// the step it came to.
int ShowResultsByTimeStep(CSchematicView* schematic, RecordingSchematicWindow& window,
                          CVisualView* visual, RecordingVisualWindow& window3d, int kindPosition,
                          int step) {
  FireBrowsing& browsing = schematic != nullptr ? schematic->FireBrowsing() : visual->Fire();
  EXPECT_TRUE(browsing.OnCommand(ID_FIRE_RESULT_MODE1));
  window.resultKindSel = window3d.resultKindSel = kindPosition;
  browsing.OnFireResultChosen(IDC_RESULT_KIND);
  browsing.OnCommand(ID_TIME_INDEX_FIRST);
  for (int i = 0; i < step; ++i) browsing.OnCommand(ID_TIME_INDEX_NEXT);
  return browsing.State().timeIndex;
}

// The fire-input kinds a run ends on: a result kind the fire input lists too, and one it does not.
struct RunEndCase {
  const char* name;
  ViewKind view;
  int kindPosition;  // in the result kinds of Results by time step
  const char* run;   // how the stand-in kernel runs: to its end, or stopping early
  int parameter;     // shown after the run
  int firePosition;  // the bar's position then, in the fire input's kinds
};

void PrintTo(const RunEndCase& c, std::ostream* out) { *out << c.name; }

class FireRunEndViewsTest : public FireInputViewsTest,
                            public ::testing::WithParamInterface<RunEndCase> {};

// Mended fault: after a fire run a view showing Avg Temp at a step of the run before showed
// "Fire input, Branches show: None" on the bar, and yet drew the average temperatures of that
// step (the schematic) or 20.00 (the 3-D view). The bar and the picture name the same thing
// after a run, with the values of this run that a view opened now shows.
TEST_P(FireRunEndViewsTest, AfterARunTheBarAndThePictureShowTheSameThing) {
  const RunEndCase& c = GetParam();
  RunWithAFireSource();
  if (c.view == ViewKind::kSchematic)
    OpenSchematic(doc_);
  else
    OpenThreeD(doc_);
  ASSERT_EQ(
      ShowResultsByTimeStep(schematic_.get(), window_, visual_.get(), window3d_, c.kindPosition, 3),
      3);
  const int shownBefore = c.view == ViewKind::kSchematic ? schematic_->Settings().currentParam
                                                         : visual_->Settings().currentParam;
  ASSERT_NE(shownBefore, ParamNone);
  Run(c.run);
  host_.messages.clear();
  const int kindSelection =
      c.view == ViewKind::kSchematic ? window_.resultKindSel : window3d_.resultKindSel;
  EXPECT_EQ(kindSelection, c.firePosition);
  // What each branch shows, and what a view opened now shows at that place of the bar.
  RecordingSchematicWindow freshWindow;
  RecordingVisualWindow freshWindow3d;
  std::map<std::int32_t, std::string> shown, fresh;
  if (c.view == ViewKind::kSchematic) {
    EXPECT_EQ(schematic_->Marks().fireResultMode, 0);
    EXPECT_EQ(schematic_->Settings().currentParam, c.parameter);
    const std::unique_ptr<CSchematicView> opened = OpenSchematicOn(doc_, freshWindow);
    freshWindow.resultKindSel = c.firePosition;
    opened->FireBrowsing().OnFireResultChosen(IDC_RESULT_KIND);
    EXPECT_EQ(opened->Settings().currentParam, c.parameter);
    for (auto [view, texts] :
         {std::pair{schematic_.get(), &shown}, std::pair{opened.get(), &fresh}})
      view->Branches().ForEach([&, texts = texts, view = view](const BranchRecord& record) {
        FormatBranchValue(record, view->Settings().currentParam, ValueFormat{2},
                          (*texts)[record.data.m_nBranchID]);
      });
  } else {
    EXPECT_EQ(visual_->Fire().State().fireResultMode, 0);
    EXPECT_EQ(visual_->Settings().currentParam, c.parameter);
    const std::unique_ptr<CVisualView> opened = OpenVisualOn(doc_, freshWindow3d);
    freshWindow3d.resultKindSel = c.firePosition;
    opened->Fire().OnFireResultChosen(IDC_RESULT_KIND);
    EXPECT_EQ(opened->Settings().currentParam, c.parameter);
    ColumnDecimals decimals(1);
    for (auto [view, texts] : {std::pair{visual_.get(), &shown}, std::pair{opened.get(), &fresh}})
      view->Branches().ForEach([&, texts = texts, view = view](const BranchRecord& record) {
        (*texts)[record.data.m_nBranchID] =
            FormatVisualBranchValue(view->Settings().currentParam, record, decimals);
      });
  }
  EXPECT_EQ(shown, fresh);
}

INSTANTIATE_TEST_SUITE_P(
    Views, FireRunEndViewsTest,
    ::testing::Values(
        RunEndCase{"SchematicAvgTempFullRun", ViewKind::kSchematic, 4, "full", ParamNone, 0},
        RunEndCase{"SchematicAvgTempRunStoppedEarly", ViewKind::kSchematic, 4, "quasi", ParamNone,
                   0},
        RunEndCase{"ThreeDAvgTempFullRun", ViewKind::kThreeD, 4, "full", ParamNone, 0},
        RunEndCase{"ThreeDAvgTempRunStoppedEarly", ViewKind::kThreeD, 4, "quasi", ParamNone, 0},
        RunEndCase{"SchematicAirflowRunStoppedEarly", ViewKind::kSchematic, 3, "quasi",
                   ParamAirflow, 3},
        RunEndCase{"ThreeDAirflowFullRun", ViewKind::kThreeD, 3, "full", ParamAirflow, 3}),
    [](const ::testing::TestParamInfo<RunEndCase>& info) { return std::string(info.param.name); });

// Mended fault: a branch edited (Edit Branch..., its rock temperature changed) while the schematic
// showed a step of the results lost its value of the step in the schematic, which read its record
// alone with the fire input; the 3-D view, which read every branch again, kept it. Both views keep
// the step's values, whichever view's menu edited the branch.
TEST_F(FireInputViewsTest, ABranchEditedWhileAStepIsShownKeepsTheStepsValues) {
  RunWithAFireSource();
  OpenSchematic(doc_);
  OpenThreeD(doc_);
  const auto burning =
      static_cast<std::int32_t>(Number("SELECT BranchID FROM BranchData WHERE [From] = 2"));
  const std::string key = "branch " + std::to_string(burning) + " average temperature";
  double rockTemperature = 30.0;
  for (const char* menu : {"the schematic's", "the 3-D view's"}) {
    SCOPED_TRACE(menu);
    // Results by time step, Avg Temp, step 3 in both views.
    ASSERT_EQ(ShowResultsByTimeStep(schematic_.get(), window_, nullptr, window3d_, 4, 3), 3);
    ASSERT_EQ(ShowResultsByTimeStep(nullptr, window_, visual_.get(), window3d_, 4, 3), 3);
    const std::map<std::string, double> step = StepValues(ViewKind::kSchematic);
    ASSERT_EQ(StepValues(ViewKind::kThreeD), step);
    ASSERT_NE(step.at(key), 0.0);
    rockTemperature += 5.0;
    host_.ExpectDialog<CBranchDataDlgData>(IDD_BRANCH_DATA, [&](CBranchDataDlgData& d) {
      d.avgRockTemperature = rockTemperature;
      return static_cast<int>(IDOK);
    });
    if (std::string(menu) == "the schematic's") {
      schematic_->SetCurrentItemsForTest(burning, -1);
      ASSERT_TRUE(schematic_->OnCommand(ID_EDIT_BRANCH));
    } else {
      ChangeState(*visual_, [&](VisualViewState& s) { s.pickedBranch = burning; });
      ASSERT_TRUE(visual_->OnCommand(ID_EDIT_BRANCH));
    }
    ASSERT_DOUBLE_EQ(Number("SELECT [Avg Rock Temperature] FROM BranchData WHERE BranchID = " +
                            std::to_string(burning)),
                     rockTemperature);
    EXPECT_EQ(StepValues(ViewKind::kSchematic), step);
    EXPECT_EQ(StepValues(ViewKind::kThreeD), step);
    // Back to the fire input, as the next road starts.
    schematic_->OnCommand(ID_FIRE_RESULT_MODE0);
    visual_->OnCommand(ID_FIRE_RESULT_MODE0);
  }
}

}  // namespace
}  // namespace galv::test
