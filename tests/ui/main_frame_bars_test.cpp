// The main frame's bars: which show for each view kind, the toggles, the status panes, the combo
// and fire-result bars, the saved layout, and the way bar buttons and lists reach the view.
#include <set>

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/tglbtn.h>

#include "windowkit/child_frame.h"
#include "app/combo_bar.h"
#include "app/main_frame.h"
#include "app/result_bar.h"
#include "windowkit/wx_ids.h"
#include "platform/resources/resource_tables.h"
#include "platform/resources/command_ids.h"
#include "tests/ui/shell_fixture.h"
#include "tests/ui/test_view.h"

namespace galv::test {
namespace {

// The tests drive the real main frame and read back what it shows, either by calling its bar
// methods directly or by opening a recording test view in a model and sending events to the bars.
// The kind last given to SwitchToolbar is the state most of them depend on: it decides the bars,
// the buttons on the main tool bar and the status panes, and giving the same kind again does
// nothing. Events made on a bar's own controls must travel up to the frame and on to the active
// view, which notes their ids.
constexpr unsigned kResultsFilter = CMainFrame::kBranchResultsFilterBar;
// ShownBars looks only at the bars listed here, so a bar left out could show beside the wrong view
// and the exact comparisons would still pass.
const unsigned kAllBars[] = {
    IDR_MAINFRAME,           IDR_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_TOOLBAR,  IDR_FILTERBAR,
    kResultsFilter,          IDR_VISUAL_LEVELBAR,    IDR_SCHEMATIC_TOOLBAR2, IDR_VISUAL_TOOLBAR,
    IDD_SCHEMATIC_RESULTBAR, IDD_VISUAL_RESULTBAR};

// Each test calls Start() before it uses a helper, since the helpers read the running frame.
class BarsTest : public ShellTest {
 protected:
  // Answers the whole set rather than one bar's state, so a comparison fails for a bar too many as
  // well as for one missing.
  std::set<unsigned> ShownBars() {
    std::set<unsigned> shown;
    for (unsigned bar : kAllBars)
      if (Frame().IsBarShown(bar)) shown.insert(bar);
    return shown;
  }
  // The ids of the main tool bar's buttons from left to right, without separators. A missing bar
  // gives an empty list, as the loop condition tests the pointer first.
  std::vector<int> MainToolIds() {
    auto* bar = dynamic_cast<wxAuiToolBar*>(Frame().GetBar(IDR_MAINFRAME));
    std::vector<int> ids;
    for (size_t i = 0; bar && i < bar->GetToolCount(); ++i)
      if (bar->FindToolByIndex(int(i))->GetKind() != wxITEM_SEPARATOR)
        ids.push_back(bar->FindToolByIndex(int(i))->GetId());
    return ids;
  }
  // The expected counterpart of MainToolIds: entries with command 0 are left out as separators are
  // there, and the commands go through WxId because the tools carry the mapped ids. The order is
  // kept, so a button in the wrong place fails the comparison too.
  static std::vector<int> ResourceToolIds(unsigned kind) {
    std::vector<int> ids;
    for (const GalvResButton& button : LoadResToolbar(kind))
      if (button.command != 0) ids.push_back(WxId(button.command));
    return ids;
  }
  // Null when the bar has no panel or the panel has no such control; callers that use the result
  // directly rely on the control being there.
  wxWindow* ResultControl(CResultBar& bar, unsigned id) {
    return bar.GetPanel() ? bar.GetPanel()->FindWindow(WxId(id)) : nullptr;
  }
  // The texts of a list in order. A missing control, or one that is no wxChoice, gives an empty
  // list, which shows up as a mismatch instead of a crash.
  std::vector<std::string> Entries(CResultBar& bar, unsigned id) {
    std::vector<std::string> entries;
    if (auto* list = dynamic_cast<wxChoice*>(ResultControl(bar, id)))
      for (unsigned i = 0; i < list->GetCount(); ++i)
        entries.push_back(list->GetString(i).utf8_string());
    return entries;
  }
  // Opens a model and a test view of the kind in it; answers the view.
  TestModelView* OpenTestView(unsigned kind, unsigned viewCommand, bool showsResultBar = false) {
    // Registered before the file and the view are opened, so that the window made for this kind
    // holds the test view. The file's path is queued before the open command because that command
    // asks for it while it runs.
    TestModelView::Register(kind, showsResultBar);
    files_.openAnswers.push_back(ModelFile("mine.gmd"));
    Command(ID_FILE_OPEN);
    Command(viewCommand);
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    // Null when no child frame is active or its view is of another class, so callers assert on it
    // before going on.
    return frame ? dynamic_cast<TestModelView*>(frame->GetView()) : nullptr;
  }
};

TEST_F(BarsTest, EachViewKindShowsItsOwnBarsAndStatusPanes) {
  // The result bar flag counts only for the two drawings: the IDR_MODELTYPE case passes true and
  // still expects the main tool bar alone. The drawings have five status panes, the other kinds
  // four.
  const struct {
    unsigned kind;
    bool resultBar;
    std::set<unsigned> shown;
    int panes;
  } cases[] = {
      {IDR_BRANCHINPUT, false, {IDR_MAINFRAME, IDR_FILTERBAR}, 4},
      {IDR_BRANCHRESULTS, false, {IDR_MAINFRAME, kResultsFilter}, 4},
      {IDR_SCHEMATIC,
       false,
       {IDR_MAINFRAME, IDR_SCHEMATIC_TOOLBAR, IDR_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_TOOLBAR2},
       5},
      {IDR_SCHEMATIC,
       true,
       {IDR_MAINFRAME, IDR_SCHEMATIC_TOOLBAR, IDR_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_TOOLBAR2,
        IDD_SCHEMATIC_RESULTBAR},
       5},
      {IDR_VISUAL, false, {IDR_MAINFRAME, IDR_VISUAL_LEVELBAR, IDR_VISUAL_TOOLBAR}, 5},
      {IDR_VISUAL,
       true,
       {IDR_MAINFRAME, IDR_VISUAL_LEVELBAR, IDR_VISUAL_TOOLBAR, IDD_VISUAL_RESULTBAR},
       5},
      {IDR_MODELTYPE, true, {IDR_MAINFRAME}, 4},
      {IDR_JUNCTIONS, false, {IDR_MAINFRAME}, 4},
      {IDR_FANINPUT, false, {IDR_MAINFRAME}, 4},
      {IDR_FIXEDQ, false, {IDR_MAINFRAME}, 4},
      {IDR_FANRESULTS, false, {IDR_MAINFRAME}, 4},
      {IDR_CONTAMINANTS, false, {IDR_MAINFRAME}, 4},
      {IDR_FANFILETYPE, false, {IDR_MAINFRAME}, 4},
      {IDR_BRANCHTEMPLATE, false, {IDR_MAINFRAME}, 4},
      {IDR_SORVACONTAMINANTS, false, {IDR_MAINFRAME}, 4},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << (c.resultBar ? " with result bar" : ""));
    // Needed because two neighbouring cases share a kind: without the step back, the second
    // IDR_SCHEMATIC case would be a switch to the current kind and its result bar would not
    // appear.
    Frame().SwitchToolbar(IDR_MAINFRAME, false);  // from the state without a document
    Frame().SwitchToolbar(c.kind, c.resultBar);
    EXPECT_EQ(Frame().GetCurrentViewKind(), c.kind);
    EXPECT_EQ(ShownBars(), c.shown);
    EXPECT_EQ(Frame().GetStatusPaneCount(), c.panes);
    // The main tool bar keeps its id for every kind, but its buttons are exchanged for those of
    // the kind's own resource.
    EXPECT_EQ(MainToolIds(), ResourceToolIds(c.kind));
    if (c.resultBar && c.kind == IDR_SCHEMATIC) SaveSnapshot(&Frame(), "bars-schematic");
    if (c.resultBar && c.kind == IDR_VISUAL) SaveSnapshot(&Frame(), "bars-3d-view");
    if (c.kind == IDR_BRANCHINPUT) SaveSnapshot(&Frame(), "bars-branch-input");
  }
}

// Mended fault: a button whose command no handler answered kept the state it was made with: the
// schematic's bars shown with no window of it (as they stayed once its model had closed) had
// Save, Print, Execute, Undo, Redo and the drawing buttons on, and a click on them did nothing.
TEST_F(BarsTest, AButtonThatNoHandlerAnswersIsGrey) {
  Start();
  // Shows the schematic's bars without opening a model, so no view or document is there to answer
  // their commands.
  Frame().SwitchToolbar(IDR_SCHEMATIC, false);
  Pump();
  // Only the application's own commands answer without a window.
  const std::set<int> on = {WxId(ID_FILE_NEW), WxId(ID_FILE_OPEN), WxId(ID_APP_ABOUT)};
  int buttons = 0;
  for (unsigned barId :
       {IDR_MAINFRAME, IDR_SCHEMATIC_TOOLBAR, IDR_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_TOOLBAR2}) {
    auto* bar = dynamic_cast<wxAuiToolBar*>(Frame().GetBar(barId));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Frame().IsBarShown(barId));
    wxIdleEvent idle;  // the bar sets its buttons' states in the idle pass
    // Handed straight to the bar, so the states are up to date before they are read below.
    bar->ProcessWindowEvent(idle);
    for (size_t i = 0; i < bar->GetToolCount(); ++i) {
      wxAuiToolBarItem* tool = bar->FindToolByIndex(int(i));
      // Separators have no state to check, and an item with a window is a control placed on the
      // bar, such as a list, not a button.
      if (tool->GetKind() == wxITEM_SEPARATOR || tool->GetWindow() != nullptr) continue;
      EXPECT_EQ(bar->GetToolEnabled(tool->GetId()), on.count(tool->GetId()) > 0)
          << "bar " << barId << ", button " << tool->GetId();
      ++buttons;
    }
  }
  // Guards against a pass in which the loops met few or no buttons and so compared nothing.
  EXPECT_GT(buttons, 30);
  Pump();  // the bars draw their buttons grey
  SaveSnapshot(&Frame(), "bars-schematic-without-a-window");
}

TEST_F(BarsTest, SwitchingToTheCurrentKindChangesNoBar) {
  Start();
  Frame().SwitchToolbar(IDR_SCHEMATIC, false);
  Frame().ToggleBar(IDR_SCHEMATIC_TOOLBAR);  // the user hides the drawing tool bar
  // The same kind with the result bar now asked for: the hidden tool bar must not come back, and
  // the result bar must not appear either.
  Frame().SwitchToolbar(IDR_SCHEMATIC, true);
  EXPECT_FALSE(Frame().IsBarShown(IDR_SCHEMATIC_TOOLBAR));
  EXPECT_FALSE(Frame().IsBarShown(IDD_SCHEMATIC_RESULTBAR));
}

TEST_F(BarsTest, LeavingAKindHidesItsBarsEvenThoseTheUserShowed) {
  Start();
  Frame().SwitchToolbar(IDR_MODELTYPE, false);
  // Neither bar belongs to IDR_MODELTYPE; both show only because they were toggled, and the next
  // switch has to hide them all the same.
  Frame().ToggleBar(IDR_SCHEMATIC_TOOLBAR);
  Frame().ToggleBar(IDR_VISUAL_TOOLBAR);
  EXPECT_TRUE(Frame().IsBarShown(IDR_SCHEMATIC_TOOLBAR));
  Frame().SwitchToolbar(IDR_JUNCTIONS, false);
  EXPECT_EQ(ShownBars(), std::set<unsigned>{IDR_MAINFRAME});
  // A closed document returns the frame to its state without one.
  Frame().SwitchToolbar(IDR_MAINFRAME, false);
  EXPECT_EQ(MainToolIds(), ResourceToolIds(IDR_MAINFRAME));
}

TEST_F(BarsTest, OnlyTheFiveDrawingBarsToggle) {
  Start();
  for (unsigned bar : {IDR_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_TOOLBAR, IDR_VISUAL_LEVELBAR,
                       IDR_SCHEMATIC_TOOLBAR2, IDR_VISUAL_TOOLBAR}) {
    // No drawing kind is current here, so each bar starts hidden and the first toggle shows it.
    SCOPED_TRACE(bar);
    EXPECT_FALSE(Frame().IsBarVisible(bar));
    Frame().ToggleBar(bar);
    EXPECT_TRUE(Frame().IsBarVisible(bar));
    Frame().ToggleBar(bar);
    EXPECT_FALSE(Frame().IsBarVisible(bar));
  }
  // IsBarVisible answers false for these even when IsBarShown says true, as for the main tool bar.
  // The last id, 999, belongs to no bar and must be ignored.
  for (unsigned bar : {IDR_MAINFRAME, IDR_FILTERBAR, IDD_SCHEMATIC_RESULTBAR, 999u}) {
    SCOPED_TRACE(bar);
    const bool before = Frame().IsBarShown(bar);
    Frame().ToggleBar(bar);
    EXPECT_EQ(Frame().IsBarShown(bar), before);
    EXPECT_FALSE(Frame().IsBarVisible(bar));
  }
}

TEST_F(BarsTest, TheSecondTextPaneExistsOnlyBesideTheDrawings) {
  Start();
  Frame().SetStatusText("Solving");
  // No drawing is current yet, so this text is dropped and pane 1 stays empty; after the switch to
  // the schematic the same call fills it.
  Frame().SetStatusText2("ignored");
  EXPECT_EQ(Frame().GetStatusPaneText(0), "Solving");
  EXPECT_EQ(Frame().GetStatusPaneText(1), "");
  Frame().SwitchToolbar(IDR_SCHEMATIC, false);
  Frame().SetStatusText2("Quantity m3/s");
  EXPECT_EQ(Frame().GetStatusPaneText(1), "Quantity m3/s");
}

TEST_F(BarsTest, TheTimeListHoldsMultiplesOfTheStepAndKeepsTheTimeIndex) {
  // Entry i is i times the step: 5 steps of 30 run from 0 to 4 x 30 = 120. A count or step below 1
  // is taken as 1, so -3 steps of 5 leave the single entry 0, with a count of 1 and a step of 5.
  const struct {
    int count, step;
    const char* units;  // beside the list
    std::vector<std::string> entries;
  } cases[] = {
      {0, 0, "", {"0"}},
      {-3, 5, "", {"0"}},
      {5, 30, "MIN", {"0", "30", "60", "90", "120"}},
      {3, 1, "MIN", {"0", "1", "2"}},
  };
  Start();
  for (CResultBar* bar : {&Frame().GetSchematicResultBar(), &Frame().GetVisualResultBar()}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.count << " x " << c.step);
      bar->SetResultModeSel(1);
      // Gives the bar an earlier list of seven entries and a time index of 4, so that the fill
      // under test has something to reset. The list goes back to its first entry, while the index
      // 4 is kept, even where the new list is too short to hold it.
      bar->FillTimeSteps(7, 10, "S");
      bar->SetResultTime(4);
      bar->FillTimeSteps(c.count, c.step, c.units);
      EXPECT_EQ(Entries(*bar, IDC_RESULT_TIME), c.entries);
      EXPECT_EQ(ResultControl(*bar, IDC_RESULT_TIME_UNIT)->GetLabel().utf8_string(), c.units);
      EXPECT_EQ(dynamic_cast<wxChoice*>(ResultControl(*bar, IDC_RESULT_TIME))->GetSelection(), 0);
      int count = 0, step = 0;
      EXPECT_EQ(bar->GetTimeSteps(count, step), 0);
      EXPECT_EQ(count, std::max(c.count, 1));
      EXPECT_EQ(step, std::max(c.step, 1));
      bar->SetResultModeSel(3);  // no mode: the kept index answers
      EXPECT_EQ(bar->GetResultTime(), 4);
    }
  }
}

TEST_F(BarsTest, TheResultTimeFollowsTheMode) {
  Start();
  CResultBar& bar = Frame().GetSchematicResultBar();
  bar.FillTimeSteps(6, 15, "MIN");
  // In wxWidgets SetSelection sends no event, so the bar has to read the list itself to answer 3.
  dynamic_cast<wxChoice*>(ResultControl(bar, IDC_RESULT_TIME))->SetSelection(3);
  const struct {
    int mode;
    int time;
  } cases[] = {{0, -1}, {1, 3}, {2, 6}};
  // Mode 0 has no time and answers -1, mode 1 answers the list's selection, and mode 2 answers the
  // number of steps, 6, one past the last index 5.
  for (const auto& c : cases) {
    Frame().SetSchematicResultModeSel(c.mode);
    EXPECT_EQ(Frame().GetSchematicResultTime(), c.time) << "mode " << c.mode;
  }
  // Time index 0 disables the previous-step button.
  wxWindow* previous = ResultControl(bar, IDC_RESULT_PREVIOUS);
  ASSERT_NE(previous, nullptr);
  // Enabled by hand first, so that the check after index 2 shows that a later index leaves the
  // button on, and the one after index 0 shows that it was really switched off.
  previous->Enable();
  Frame().SetSchematicResultTime(2);
  EXPECT_TRUE(previous->IsEnabled());
  Frame().SetSchematicResultTime(0);
  EXPECT_FALSE(previous->IsEnabled());
}

TEST_F(BarsTest, TheResultKindsAndTimeControlsFollowTheResultMode) {
  const std::vector<std::string> inputs = {"None",          "Airway",       "Resistance",
                                           "Airflow",       "Headloss",     "Rock Temp.",
                                           "Methane Prod.", "Conductivity", "Diffusivity"};
  const std::vector<std::string> results = {"None",    "Airway",        "DeltaQ",
                                            "Airflow", "Avg Temp",      "Temp at End",
                                            "Fumes",   "Methane Prod.", "Headloss"};
  // Modes 1 and 2 list the same kinds; only mode 1 shows the time controls.
  const struct {
    bool schematic;
    int mode;
    const std::vector<std::string>* kinds;
    bool timeControls;
  } cases[] = {
      {true, 0, &inputs, false},
      {true, 1, &results, true},
      {true, 2, &results, false},
      // Fault guarded: the 3-D bar listed the input kinds in Final Results while the view
      // showed the result kinds' values under them ("Resistance" over delta Q).
      {false, 0, &inputs, false},
      {false, 1, &results, true},
      {false, 2, &results, false},
  };
  Start();
  Frame().SwitchToolbar(IDR_SCHEMATIC, true);
  Frame().SwitchToolbar(IDR_VISUAL, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.schematic ? "schematic" : "3-D") << " mode " << c.mode);
    CResultBar& bar = c.schematic ? Frame().GetSchematicResultBar() : Frame().GetVisualResultBar();
    c.schematic ? Frame().SetSchematicResultMode(c.mode) : Frame().SetVisualResultMode(c.mode);
    EXPECT_EQ(Entries(bar, IDC_RESULT_KIND), *c.kinds);
    // IsShown tells a control's own state, not its parent's, so the schematic's controls can be
    // checked although the switch to the 3-D kind has hidden their bar.
    for (unsigned id : {IDC_RESULT_TIME, IDC_RESULT_FIRST, IDC_RESULT_LAST, IDC_RESULT_TIME_LABEL})
      EXPECT_EQ(ResultControl(bar, id)->IsShown(), c.timeControls) << id;
    // The one control each bar has for itself in this mode: a second kind list on the schematic's,
    // a play button on the 3-D bar.
    const unsigned own = c.schematic ? IDC_RESULT_KIND2 : IDC_RESULT_PLAY;
    EXPECT_EQ(ResultControl(bar, own)->IsShown(), c.timeControls);
  }
  SaveSnapshot(&Frame(), "bars-3d-results-by-time-step");
  // The kind chosen stays at positions 0 and 1; any other goes back to 0.
  CResultBar& bar = Frame().GetSchematicResultBar();
  auto* kinds = dynamic_cast<wxChoice*>(ResultControl(bar, IDC_RESULT_KIND));
  // Positions 0 and 1 read "None" and "Airway" in both lists, so the choice keeps its meaning.
  // Position 5 is "Rock Temp." among the inputs but "Temp at End" among the results, so keeping it
  // would change what was chosen.
  kinds->SetSelection(1);
  Frame().SetSchematicResultMode(0);
  EXPECT_EQ(Frame().GetSchematicResultKindSel(), 1);
  kinds->SetSelection(5);
  Frame().SetSchematicResultMode(1);
  EXPECT_EQ(Frame().GetSchematicResultKindSel(), 0);
}

// Each of the four views has its own list. A selection of -1 chooses nothing, and an empty list
// answers -1 even when entry 0 is asked for.
TEST_F(BarsTest, TheGroupListsAreFilledAndRead) {
  Start();
  Frame().FillBranchInputGroupCombo({"All groups", "Main", "East"}, 2);
  EXPECT_EQ(Frame().GetBranchInputGroupSel(), 2);
  Frame().SetBranchInputGroupSel(0);
  EXPECT_EQ(Frame().GetBranchInputGroupSel(), 0);
  Frame().FillBranchResultsGroupCombo({"A"}, 0);
  EXPECT_EQ(Frame().GetBranchResultsGroupSel(), 0);
  Frame().FillSchematicGroupCombo({"A", "B"}, -1);
  EXPECT_EQ(Frame().GetSchematicGroupSel(), -1);
  Frame().FillVisualGroupCombo({"A", "B"}, 1);
  EXPECT_EQ(Frame().GetVisualGroupSel(), 1);
  Frame().FillVisualGroupCombo({}, 0);
  EXPECT_EQ(Frame().GetVisualGroupSel(), -1);
}

TEST_F(BarsTest, WhereTheUserDockedTheBarsSurvivesARestart) {
  Start();
  wxAuiManager& manager = Frame().GetAuiManager();
  manager.GetPane(Frame().GetBar(IDR_MAINFRAME)).Bottom();
  manager.GetPane(Frame().GetBar(IDR_SCHEMATIC_TOOLBAR)).Left();
  // wxAUI applies changed pane settings only on Update. The schematic's tool bar is hidden at this
  // point, so the test also covers the saved place of a bar not on the screen.
  manager.Update();
  Stop();
  Start();
  // Fetched again, since the earlier reference belongs to the frame from before the restart.
  wxAuiManager& restarted = Frame().GetAuiManager();
  EXPECT_EQ(restarted.GetPane(Frame().GetBar(IDR_MAINFRAME)).dock_direction, wxAUI_DOCK_BOTTOM);
  EXPECT_EQ(restarted.GetPane(Frame().GetBar(IDR_SCHEMATIC_TOOLBAR)).dock_direction,
            wxAUI_DOCK_LEFT);
  // Only the main tool bar shows until a view shows its own.
  EXPECT_EQ(ShownBars(), std::set<unsigned>{IDR_MAINFRAME});
  SaveSnapshot(&Frame(), "bars-restored-layout");
}

TEST_F(BarsTest, MenuCommandsBarButtonsAndListsReachTheActiveView) {
  Start();
  TestModelView* view = OpenTestView(IDR_BRANCHINPUT, ID_VIEW_BRANCH_INPUT);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_BRANCHINPUT);
  EXPECT_TRUE(Frame().IsBarShown(IDR_FILTERBAR));
  SaveSnapshot(&Frame(), "bars-branch-input-view");

  Command(ID_ADD_BRANCH);
  // The filter bar's button and its group list.
  auto* filter = dynamic_cast<CComboBar*>(Frame().GetBar(IDR_FILTERBAR));
  ASSERT_NE(filter, nullptr);
  // Imitates a click: the event starts at the bar's own handler and has to climb to the frame,
  // which passes it to the active view.
  wxCommandEvent tool(wxEVT_TOOL, WxId(ID_GROUP_MODE_ALL));
  tool.SetEventObject(filter);
  filter->GetEventHandler()->ProcessEvent(tool);
  Frame().FillBranchInputGroupCombo({"All", "Main"}, 0);
  filter->GetCombo()->SetSelection(1);
  // SetSelection alone would tell nobody, so the event a user's choice causes is made by hand.
  wxCommandEvent choice(wxEVT_CHOICE, filter->GetCombo()->GetId());
  choice.SetEventObject(filter->GetCombo());
  choice.SetInt(1);
  filter->GetCombo()->GetEventHandler()->ProcessEvent(choice);
  // Buttons and menu commands arrive as commands in the order sent, while the list's choice is
  // noted apart from them under the list's id.
  EXPECT_EQ(view->commands, (std::vector<int>{WxId(ID_ADD_BRANCH), WxId(ID_GROUP_MODE_ALL)}));
  EXPECT_EQ(view->choices, std::vector<int>{WxId(IDC_FILTER_GROUP_COMBO)});

  // The view says whether the model changed since its simulation; the status pane shows it.
  view->modifiedSinceSimulation = true;
  Pump();
  // Beside a table, pane 1 holds this notice; beside the drawings it is the second text pane.
  EXPECT_EQ(Frame().GetStatusPaneText(1), "Results out of date");
  view->modifiedSinceSimulation = false;
  Pump();
  EXPECT_EQ(Frame().GetStatusPaneText(1), "");

  // A command the view leaves alone reaches the document: a model without branches says so.
  AnswerNextDialog(wxID_OK, "execute-simulation-without-branches");
  Command(ID_EXECUTE_SIMULATION);
  ASSERT_EQ(shownDialogs.size(), 1u);

  // The view command brings the open view forward rather than opening another.
  const int activations = view->activations;
  // Makes the other window active first, so that the next command has to bring the branch input
  // window forward for the count to rise.
  Command(ID_VIEW_MODEL_INFORMATION);
  Command(ID_VIEW_BRANCH_INPUT);
  auto* active = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetView(), view);
  EXPECT_GT(view->activations, activations);
  // The model information window, opened with the file, and the test view's window: neither
  // command made a third.
  EXPECT_EQ(App().GetFrames(*active->GetDocument()).size(), 2u);
}

TEST_F(BarsTest, TheFireResultBarsButtonsReachTheActiveViewAsCommands) {
  Start();
  // The last argument makes the test view ask for the result bar, which would otherwise stay
  // hidden.
  TestModelView* view = OpenTestView(IDR_VISUAL, ID_VIEW_3D, true);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Frame().IsBarShown(IDD_VISUAL_RESULTBAR));
  // Mode 1 is the one in which the play button is shown.
  Frame().SetVisualResultModeSel(1);
  Frame().SetVisualResultMode(1);
  CResultBar& bar = Frame().GetVisualResultBar();
  for (unsigned id : {IDC_RESULT_NEXT, IDC_RESULT_PLAY}) {
    wxWindow* control = ResultControl(bar, id);
    ASSERT_NE(control, nullptr);
    // The play button is a toggle button and sends another event type than the plain next button;
    // both must reach the view as ordinary commands.
    wxCommandEvent click(id == IDC_RESULT_PLAY ? wxEVT_TOGGLEBUTTON : wxEVT_BUTTON,
                         control->GetId());
    click.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(click);
  }
  EXPECT_EQ(view->commands, (std::vector<int>{WxId(IDC_RESULT_NEXT), WxId(IDC_RESULT_PLAY)}));
  SaveSnapshot(&Frame(), "bars-3d-view-with-results");
}

}  // namespace
}  // namespace galv::test
