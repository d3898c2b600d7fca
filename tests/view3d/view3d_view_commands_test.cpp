// The commands of the three-dimensional view with their ticks and enabling: parameters, axes,
// colour and group modes, display switches, bars, undo, and the settings' dialogs; which of them
// write the model's settings.
#include <sqlite3.h>

#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/library_area.h"
#include "document/model_tables.h"
#include "document/template_area.h"
#include "document/update_batch.h"
#include "platform/resources/command_ids.h"
#include "document/template_choice_dialog_data.h"
#include "modeldb/misc_data_set.h"
#include "networkviews/view_dialog_data.h"
#include "platform/dao/fault_reports.h"
#include "tests/support/file_faults.h"
#include "tests/view3d/view3d_fixture.h"

namespace galv::test {
namespace {

using VisualCommandsTest = VisualViewTest;

ViewCommandState StateOf(CVisualView& view, unsigned id) {
  ViewCommandState state;
  EXPECT_TRUE(view.OnUpdateCommand(id, state)) << id;
  return state;
}

TEST_F(VisualCommandsTest, ParametersTickByTheOnesTheyTest) {
  CVisualView& view = OpenVisual();
  view.OnCommand(ID_VISUAL_SHOW_AIR_POWER_LOSS);
  EXPECT_EQ(view.Settings().currentParam, 3);
  EXPECT_FALSE(view.State().pass.scenePrepared);
  view.OnCommand(ID_SHOW_AIRFLOW);
  EXPECT_EQ(view.Settings().currentParam, 16);
  // Air power loss tests the parameter shown, which a fire parameter leaves.
  EXPECT_TRUE(*StateOf(view, ID_SHOW_AIRFLOW).checked);
  EXPECT_TRUE(*StateOf(view, ID_VISUAL_SHOW_AIR_POWER_LOSS).checked);
  EXPECT_FALSE(*StateOf(view, ID_VISUAL_SHOW_QUANTITY).checked);
  // The second id of a command acts as the first.
  view.OnCommand(33157);
  EXPECT_EQ(view.Settings().currentParam, 0);
  // "Two Parameters" is on in the menu, unticked (no command of this view sets parameter 11),
  // and choosing either of its items changes nothing.
  for (unsigned id : {ID_VISUAL_SHOW_PARAM11, 33159u}) {
    const ViewCommandState twoParameters = StateOf(view, id);
    EXPECT_TRUE(twoParameters.enabled) << id;
    EXPECT_FALSE(*twoParameters.checked) << id;
    const int invalidations = window3d_.invalidations;
    EXPECT_TRUE(view.OnCommand(id)) << id;
    EXPECT_EQ(view.Settings().currentParam, 0) << id;
    EXPECT_EQ(window3d_.invalidations, invalidations) << id;
  }
  // Outside the fire results by time step their parameters are greyed and do nothing; the fire
  // inputs' are not.
  const ViewCommandState deltaQ = StateOf(view, ID_SHOW_DELTA_Q);
  EXPECT_FALSE(deltaQ.enabled);
  EXPECT_FALSE(*deltaQ.checked);
  view.OnCommand(ID_SHOW_DELTA_Q);
  EXPECT_EQ(view.Settings().currentParam, 0);
  EXPECT_TRUE(StateOf(view, ID_SHOW_ROCK_TEMP).enabled);
  view.OnCommand(ID_SHOW_ROCK_TEMP);
  EXPECT_EQ(view.Settings().currentParam, 18);
  // No time step outside that mode; the fume front is on without a picked branch (it then opens
  // nothing).
  EXPECT_FALSE(StateOf(view, ID_TIME_INDEX_NEXT).enabled);
  EXPECT_TRUE(StateOf(view, ID_SHOW_FUME_FRONT).enabled);
}

// Delete Branches is on whatever is selected; with nothing selected or picked it asks nothing and
// deletes nothing. Fault guarded: the printing items were on in the view's menu with no printout,
// and did nothing when chosen.
TEST_F(VisualCommandsTest, DeleteIsAlwaysOnAndPrintingIsOff) {
  CVisualView& view = OpenVisual();
  EXPECT_TRUE(StateOf(view, ID_DELETE_BRANCHES).enabled);
  const int branches = view.GetDoc().Branches().GetBranchCount();
  const int invalidations = window3d_.invalidations;
  EXPECT_TRUE(view.OnCommand(ID_DELETE_BRANCHES));
  EXPECT_EQ(view.GetDoc().Branches().GetBranchCount(), branches);
  EXPECT_EQ(window3d_.invalidations, invalidations);
  ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = model_->shaft; });
  EXPECT_TRUE(StateOf(view, ID_DELETE_BRANCHES).enabled);
  ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = -1; });
  view.SelectedBranches()[model_->north] = true;
  EXPECT_TRUE(StateOf(view, ID_DELETE_BRANCHES).enabled);
  for (unsigned id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PAGE_SETUP})
    EXPECT_FALSE(StateOf(view, id).enabled) << id;
}

// Reverse Branches with Negative Flow is greyed here, current results or not, and reverses nothing
// when it reaches the view.
TEST_F(VisualCommandsTest, ReversingTheBranchesOfNegativeFlowIsGreyedAndReversesNothing) {
  BranchTestModel model;
  const BranchTestModel::Loop loop = model.AddFanLoop();
  model.doc().OnExecuteSimulation();
  RecordingVisualWindow window;
  std::unique_ptr<CVisualView> view = OpenVisualOn(model.doc(), window);
  ASSERT_EQ(model.doc().IsModifiedSinceSimulation(), 0);
  ASSERT_EQ(model.Field(loop.reversed, "From"), "1");
  EXPECT_FALSE(StateOf(*view, ID_REVERSE_NEGATIVE_BRANCHES).enabled);
  const int invalidations = window.invalidations;
  view->OnCommand(ID_REVERSE_NEGATIVE_BRANCHES);
  EXPECT_EQ(model.Field(loop.reversed, "From"), "1");
  EXPECT_EQ(model.Field(loop.reversed, "To"), "3");
  EXPECT_EQ(window.invalidations, invalidations);
  view->SetWindow(nullptr);
}

TEST_F(VisualCommandsTest, SymbolsAreGreyedWhileBranchNumbersShow) {
  CVisualView& view = OpenVisual();
  EXPECT_TRUE(*StateOf(view, ID_SHOW_SYMBOLS).checked);
  view.OnCommand(ID_VISUAL_SHOW_BRANCH_NUMBER);
  const ViewCommandState symbols = StateOf(view, ID_SHOW_SYMBOLS);
  EXPECT_FALSE(symbols.enabled);
  EXPECT_FALSE(*symbols.checked);
}

TEST_F(VisualCommandsTest, AxisCommandsTurnTheCameraAndProjectionsKeepItsAngles) {
  CVisualView& view = OpenVisual();
  view.OnCommand(ID_VISUAL_AXIS_CROSS);
  EXPECT_FLOAT_EQ(view.Camera().pitch, 0);
  EXPECT_FLOAT_EQ(view.Camera().yaw, -1.5707964f);
  EXPECT_TRUE(*StateOf(view, ID_VISUAL_AXIS_CROSS).checked);
  view.OnCommand(ID_VISUAL_PARALLEL);
  EXPECT_TRUE(view.Camera().orthographic);
  EXPECT_FLOAT_EQ(view.Camera().yaw, -1.5707964f);
  EXPECT_TRUE(*StateOf(view, ID_VISUAL_PARALLEL).checked);
  EXPECT_FALSE(*StateOf(view, ID_VISUAL_PERSPECTIVE).checked);
  // The command in force changes nothing.
  const int invalidations = window3d_.invalidations;
  view.OnCommand(ID_VISUAL_PARALLEL);
  EXPECT_EQ(window3d_.invalidations, invalidations);
  view.OnCommand(ID_VISUAL_PERSPECTIVE);
  EXPECT_FALSE(view.Camera().orthographic);
}

TEST_F(VisualCommandsTest, ColourAndGroupModes) {
  CVisualView& view = OpenVisual();
  EXPECT_TRUE(*StateOf(view, ID_COLOR_MODE3).checked);
  view.OnCommand(ID_COLOR_MODE1);
  EXPECT_EQ(view.Settings().colorMode, 1);
  EXPECT_FALSE(view.State().pass.coloursValid);
  ChangeSettings(view, [](VisualSettings& s) { s.currentParam = 11; });
  EXPECT_FALSE(StateOf(view, ID_COLOR_MODE0).enabled);
  view.OnCommand(ID_VISUAL_GROUP_MODE_STATUS);
  EXPECT_EQ(view.Settings().groupMode, 1);
  EXPECT_TRUE(*StateOf(view, ID_VISUAL_GROUP_MODE_STATUS).checked);
  // The active group comes from the level bar.
  window3d_.levelSelection = 0;
  view.OnCommand(ID_VISUAL_GROUP_MODE_ACTIVE);
  EXPECT_EQ(view.Settings().groupMode, 2);
  EXPECT_EQ(view.State().activeGroup, Doc().GetActiveGroupID());
}

TEST_F(VisualCommandsTest, SwitchesAndBarsChangeOnlyTheView) {
  CVisualView& view = OpenVisual();
  const struct {
    unsigned id;
    const char* item;
  } switches[] = {
      {ID_SHOW_JUNCTION_NUMBERS, "VV_ShowJNums"}, {ID_SHOW_REL_PRESSURES, "VV_ShowRelPress"},
      {ID_SHOW_SYMBOLS, "VV_ShowSymbols"},        {ID_SHOW_IR_BRANCHES, "VV_ShowIRBranches"},
      {ID_DISPLAY_LABELS, "VV_DisplayLabels"},    {ID_TOGGLE_ANIMATION, "VV_Animation"},
      {ID_TOGGLE_LABEL_FADING, "VV_TextFade"}};
  for (const auto& s : switches) {
    const bool before = *StateOf(view, s.id).checked;
    const std::string stored = Stored(s.item);
    view.OnCommand(s.id);
    EXPECT_NE(*StateOf(view, s.id).checked, before) << s.item;
    EXPECT_EQ(Stored(s.item), stored) << s.item;
  }
  // The junction nodes are the one switch written back.
  view.OnCommand(ID_SHOW_JUNCTION_NODES);
  EXPECT_EQ(Stored("VV_ShowJNodes"), "0");
  view.OnCommand(ID_VIEW_VISUAL_LEVELBAR);
  EXPECT_EQ(window3d_.toggledBars, std::vector<unsigned>{IDR_VISUAL_LEVELBAR});
  EXPECT_FALSE(*StateOf(view, ID_VIEW_VISUAL_LEVELBAR).checked);
  const bool shown = view.State().resultBarShown;
  view.OnCommand(ID_VIEW_VISUAL_RESULTBAR);
  EXPECT_EQ(window3d_.resultBar, std::vector<bool>{!shown});
}

TEST_F(VisualCommandsTest, TheBackgroundColourIsStoredAndDrawnAtOnce) {
  CVisualView& view = OpenVisual();
  // Cancel changes nothing.
  view.OnCommand(ID_BACKGROUND_COLORS);
  EXPECT_EQ(Stored("VV_BGColorRef"), "8421504");
  const int renders = window3d_.renders;
  window3d_.colourAnswers.push_back(Rgb(0, 0, 255));
  view.OnCommand(ID_BACKGROUND_COLORS);
  EXPECT_EQ(view.Settings().bgColorRef, Rgb(0, 0, 255));
  EXPECT_EQ(window3d_.renders, renders + 1);
  EXPECT_EQ(Stored("VV_BGColorRef"), std::to_string(Rgb(0, 0, 255)));
  EXPECT_FLOAT_EQ(Frame().clear.b, 1.0f);
}

// Used to: a colour the model could not store was drawn at once and stayed on the screen until
// the window was drawn again, though the command said that it was not done.
TEST_F(VisualCommandsTest, ABackgroundColourTheModelCannotStoreIsNeverDrawn) {
  CVisualView& view = OpenVisual();
  const Colorref before = view.Settings().bgColorRef;
  ASSERT_NE(before, Rgb(0, 0, 255));
  const int renders = window3d_.renders;
  const int invalidations = window3d_.invalidations;
  window3d_.colourAnswers.push_back(Rgb(0, 0, 255));
  {
    FileSizeLimit nothing(0);
    FaultReportAction command;
    view.OnCommand(ID_BACKGROUND_COLORS);
  }
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(view.Settings().bgColorRef, before);
  EXPECT_EQ(window3d_.renders, renders);
  EXPECT_EQ(window3d_.invalidations, invalidations);
  EXPECT_EQ(Stored("VV_BGColorRef"), "8421504");
  // With room again the same colour is stored and drawn at once.
  window3d_.colourAnswers.push_back(Rgb(0, 0, 255));
  view.OnCommand(ID_BACKGROUND_COLORS);
  EXPECT_EQ(view.Settings().bgColorRef, Rgb(0, 0, 255));
  EXPECT_EQ(window3d_.renders, renders + 1);
  EXPECT_FLOAT_EQ(Frame().clear.b, 1.0f);
}

TEST_F(VisualCommandsTest, TheLetterHeightsAndTheJunctionRangeWriteOnlyWhatChanged) {
  CVisualView& view = OpenVisual();
  host_.ExpectDialog<LetterSizeDialogData>(IDD_LETTER_SIZE, [](LetterSizeDialogData& d) {
    EXPECT_EQ(d.screen, 10);
    EXPECT_EQ(d.print, 8);
    EXPECT_EQ(d.dxf, 8);
    d.print = 12;
    return IDOK;
  });
  view.OnCommand(ID_LETTER_SIZE);
  EXPECT_EQ(Stored("VV_LetterHeightPrint"), "12");
  EXPECT_EQ(Stored("VV_LetterHeightScreen"), "(missing)");
  EXPECT_TRUE(window3d_.fontHeights.empty());
  host_.ExpectDialog<LetterSizeDialogData>(IDD_LETTER_SIZE, [](LetterSizeDialogData& d) {
    d.screen = 16;
    return IDOK;
  });
  view.OnCommand(ID_LETTER_SIZE);
  EXPECT_EQ(window3d_.fontHeights, std::vector<int>{16});
  EXPECT_EQ(Stored("VV_LetterHeightScreen"), "16");
  host_.ExpectDialog<JunctionRangeDialogData>(IDD_JUNCTION_RANGE, [](JunctionRangeDialogData& d) {
    EXPECT_EQ(d.maximum, 10000);
    d.maximum = 500;
    d.ignoreRange = 1;
    return IDOK;
  });
  view.OnCommand(ID_JUNCTION_RANGE);
  EXPECT_EQ(view.Settings().jRangeMax, 500);
  EXPECT_EQ(Stored("VV_JRangeMax"), "500");
  EXPECT_EQ(Stored("VV_IgnoreJRange"), "1");
  EXPECT_EQ(Stored("VV_JRangeMin"), "(missing)");
  // A new view starts from its own values whatever is stored.
  CVisualView& reopened = OpenVisual();
  EXPECT_EQ(reopened.Settings().letterHeightScreen, 10);
  EXPECT_EQ(reopened.Settings().jRangeMax, 10000);
}

// Fault guarded: new colour ranges stored from the view left the branches in their old colours
// until something else recoloured them; they now take the new ones in the next frame.
TEST_F(VisualCommandsTest, NewColourRangesRecolourTheBranches) {
  CVisualView& view = OpenVisual();
  view.OnCommand(ID_VISUAL_SHOW_QUANTITY);
  view.OnCommand(ID_COLOR_MODE1);
  window3d_.RenderNow();
  ASSERT_TRUE(view.State().pass.coloursValid);
  host_.ExpectDialog<ColorRangesDialogData>(IDD_COLOR_RANGES, [](ColorRangesDialogData& d) {
    EXPECT_EQ(d.rangeText, "0 - 10000 m\xC2\xB3/s");
    EXPECT_EQ(d.decimals, 2);
    d.colours.fill(13);
    return IDOK;
  });
  view.OnCommand(ID_COLOR_RANGE_QUANTITY);
  EXPECT_FALSE(view.State().pass.coloursValid);
  window3d_.RenderNow();
  for (const SceneBranch& b : view.Scene()) EXPECT_EQ(b.colour, TestPalette()[13]);
}

// OK in the colour-range dialog makes the view unsteady: the next frame shows the branch labels
// again, and the ranges written recolour the branches. Cancel leaves the view steady and the
// ranges as they were.
TEST_F(VisualCommandsTest, TheColourRangeDialogsOkBringsTheLabelsBackItsCancelDoesNot) {
  struct Case {
    const char* name;
    int answer;
    bool taken;  // stored, the branches recoloured and the labels back
  };
  const Case kCases[] = {{"Cancel", IDCANCEL, false}, {"OK", IDOK, true}};
  CVisualView& view = OpenVisual();
  view.OnCommand(ID_VISUAL_SHOW_BRANCH_NUMBER);
  view.OnMButtonDown(50, 50);
  view.OnMButtonUp(50, 50);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    window3d_.RenderNow();
    view.OnTimer();
    ASSERT_TRUE(view.State().steady);
    ASSERT_TRUE(view.State().pass.coloursValid);
    ASSERT_TRUE(view.PrepareFrame(1).labels.empty());
    host_.ExpectDialog<ColorRangesDialogData>(IDD_COLOR_RANGES, [&](ColorRangesDialogData& d) {
      d.colours.fill(21);
      return c.answer;
    });
    view.OnCommand(ID_COLOR_RANGE_QUANTITY);
    EXPECT_EQ(host_.UnusedDialogs(), 0u);
    std::array<double, 6> thresholds{};
    std::array<std::uint8_t, 6> colours{};
    Doc().Libraries().OpenColorRanges("Quantity", thresholds, colours);
    EXPECT_EQ(colours[0] == 21, c.taken);
    EXPECT_EQ(view.State().pass.coloursValid, !c.taken);
    EXPECT_EQ(view.State().steady, !c.taken);
    EXPECT_EQ(view.PrepareFrame(2).labels.empty(), !c.taken);
  }
}

TEST_F(VisualCommandsTest, UndoAndRedoTakeTheDocumentsNewestAction) {
  CVisualView& view = OpenVisual();
  CKTRUndoRedo& stacks = *Doc().GetUndoRedo();
  stacks.Clear();
  EXPECT_FALSE(StateOf(view, ID_EDIT_UNDO).enabled);
  EXPECT_EQ(*StateOf(view, ID_EDIT_UNDO).text, stacks.GetUndoMenuText());
  model_->SetCell(model_->east, "Description", "East drift");
  const ViewCommandState undo = StateOf(view, ID_EDIT_UNDO);
  EXPECT_TRUE(undo.enabled);
  EXPECT_EQ(*undo.text, stacks.GetUndoMenuText());
  view.OnCommand(ID_EDIT_UNDO);
  EXPECT_EQ(model_->Field(model_->east, "Description"), "");
  EXPECT_FALSE(StateOf(view, ID_EDIT_UNDO).enabled);
  EXPECT_TRUE(StateOf(view, ID_EDIT_REDO).enabled);
  view.OnCommand(ID_EDIT_REDO);
  EXPECT_EQ(model_->Field(model_->east, "Description"), "East drift");
  EXPECT_TRUE(StateOf(view, ID_EDIT_UNDO).enabled);
}

TEST_F(VisualCommandsTest, ATemplateIsAppliedAfterItsNoticeAndTheListOfSeveralBranches) {
  CVisualView& view = OpenVisual();
  const std::int32_t templateId = Doc().Templates().NewTemplateFromBranch(model_->east, true);
  ASSERT_GT(templateId, 0);
  view.SelectedBranches()[model_->north] = true;
  ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = model_->shaft; });
  host_.ExpectDialog<SelectTemplateDialogData>(IDD_SELECT_TEMPLATE,
                                               [&](SelectTemplateDialogData& d) {
                                                 d.result = templateId;
                                                 return IDOK;
                                               });
  host_.ExpectDialog<TemplateWarningDialogData>(IDD_SHOW_TEMPLATE_WARNING,
                                                [](TemplateWarningDialogData& d) {
                                                  d.doNotShowAgain = 1;
                                                  return IDCANCEL;  // goes on all the same
                                                });
  host_.ExpectDialog<BranchListDialogData>(IDD_BRANCH_LIST, [&](BranchListDialogData& d) {
    EXPECT_EQ(d.rows.size(), 2u);
    return IDOK;
  });
  view.OnCommand(ID_CONFIRM_TEMPLATE_USE);
  EXPECT_EQ(Stored("ShowTemplateWarning"), "0");
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

// Used to: a model without the notice's setting had it added as the notice opened. Then, the
// notice passed without turning it off stored nothing, so the setting stayed missing and the
// template view's default (off) was taken for the user's answer.
TEST_F(VisualCommandsTest, TheTemplatesNoticeOpensWithoutAWriteAndItsAnswerIsStored) {
  CVisualView& view = OpenVisual();
  const std::int32_t templateId = Doc().Templates().NewTemplateFromBranch(model_->east, true);
  ASSERT_GT(templateId, 0);
  Doc().GetDatabase()->Execute("DELETE FROM MiscData WHERE [Item Name] = 'ShowTemplateWarning'");
  ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = model_->shaft; });
  long long changes = -1;
  host_.ExpectDialog<SelectTemplateDialogData>(
      IDD_SELECT_TEMPLATE, [&](SelectTemplateDialogData& d) {
        changes = sqlite3_total_changes(Doc().GetDatabase()->Connection());
        d.result = templateId;
        return IDOK;
      });
  host_.ExpectDialog<TemplateWarningDialogData>(
      IDD_SHOW_TEMPLATE_WARNING, [&](TemplateWarningDialogData&) {
        EXPECT_EQ(sqlite3_total_changes(Doc().GetDatabase()->Connection()), changes);
        return IDOK;
      });
  view.OnCommand(ID_CONFIRM_TEMPLATE_USE);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(Stored("ShowTemplateWarning"), "1");
}

// Used to: a model without the notice's setting, its notice passed with the box unticked, kept
// no setting (read as off by the template view, which then stored it so); a stored 1 was never
// written back by an answer.
TEST_F(VisualCommandsTest, EveryAnswerToTheTemplatesNoticeStoresWhetherItShowsAgain) {
  CVisualView& view = OpenVisual();
  const std::int32_t templateId = Doc().Templates().NewTemplateFromBranch(model_->east, true);
  ASSERT_GT(templateId, 0);
  // Several branches: their list is cancelled, so that only the notice's answer is stored and
  // can mark the model changed (the setting added as it stood is no change of the user's).
  view.SelectedBranches()[model_->north] = true;
  ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = model_->shaft; });
  struct Case {
    const char* before;  // the setting as stored, "(missing)" when the model lacks it
    bool ticked;         // "do not show again"
    bool shown;          // the notice is shown
    const char* after;
    bool modified;
  };
  const Case cases[] = {
      {"(missing)", false, true, "1", false}, {"(missing)", true, true, "0", true},
      {"1", false, true, "1", false},         {"1", true, true, "0", true},
      {"0", false, false, "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + (c.ticked ? ", ticked" : ", unticked"));
    Doc().GetDatabase()->Execute("DELETE FROM MiscData WHERE [Item Name] = 'ShowTemplateWarning'");
    ASSERT_TRUE(Doc().Tables().GetMiscDataSet()->Rescan());
    if (std::string(c.before) != "(missing)")
      Doc().SetMiscString("ShowTemplateWarning", c.before, true);
    ASSERT_EQ(Stored("ShowTemplateWarning"), c.before);
    Doc().SetModifiedFlag(false);
    host_.ExpectDialog<SelectTemplateDialogData>(IDD_SELECT_TEMPLATE,
                                                 [&](SelectTemplateDialogData& d) {
                                                   d.result = templateId;
                                                   return IDOK;
                                                 });
    int notices = 0;
    if (c.shown)
      host_.ExpectDialog<TemplateWarningDialogData>(IDD_SHOW_TEMPLATE_WARNING,
                                                    [&](TemplateWarningDialogData& d) {
                                                      ++notices;
                                                      d.doNotShowAgain = c.ticked ? 1 : 0;
                                                      return IDOK;
                                                    });
    host_.ExpectDialog<BranchListDialogData>(
        IDD_BRANCH_LIST, [](BranchListDialogData&) { return static_cast<int>(IDCANCEL); });
    view.OnCommand(ID_CONFIRM_TEMPLATE_USE);
    EXPECT_EQ(host_.UnusedDialogs(), 0u);
    EXPECT_EQ(notices, c.shown ? 1 : 0);
    EXPECT_EQ(Stored("ShowTemplateWarning"), c.after);
    EXPECT_EQ(Doc().IsModified(), c.modified);
  }
}

}  // namespace
}  // namespace galv::test
