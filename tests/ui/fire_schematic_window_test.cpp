// The fire results in the schematic's window after a run against the stand-in kernel on the model
// of a real mine: the critical conditions of a branch and of a junction chosen from the items of
// their menus; a run made while the schematic shows results by time step, after which the
// fire-result bar lists the run's steps; the bar and the status bar following the window of the
// model that is active; the transit time opened from the schematic's menu on the selected
// branches.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <memory>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/menu.h>

#include "app/main_frame.h"
#include "app/result_bar.h"
#include "dialogs/fire_record_forms.h"
#include "document/galvwin_doc.h"
#include "network/transit_time.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "networkviews/branch_values.h"
#include "schematic/recording_canvas.h"
#include "schematic/ui/schematic_window.h"
#include "tests/support/sql_query.h"
#include "tests/ui/fire_mine_fixture.h"
#include "tests/ui/print_to_file.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "windowkit/child_frame.h"
#include "windowkit/resource_ui.h"
#include "windowkit/wx_ids.h"

namespace galv::test {
namespace {

namespace fr = fire_record_ids;

class FireSchematicWindowTest : public FireMineTest<TableWindowTest> {
 protected:
  // View > Schematic on the active model: its window.
  ui::CSchematicWindow* OpenSchematic() {
    Command(ID_VIEW_SCHEMATIC);
    return ActiveSchematic();
  }
  ui::CSchematicWindow* ActiveSchematic() {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame ? dynamic_cast<ui::CSchematicWindow*>(frame->GetView()) : nullptr;
  }
  // Whether the window's update pass leaves the item on, as the menu shows it.
  static bool ItemEnabled(ui::CSchematicWindow& window, unsigned command) {
    wxUpdateUIEvent update(WxId(command));
    update.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(update);
    return !update.GetSetEnabled() || update.GetEnabled();
  }
  // The item of the item menu (IDR_JUNCTION_POPUP, IDR_BRANCH_POPUP) chosen on the current item
  // as a user chooses it: the menu must list it, and the window's update pass must leave it on.
  static bool ChooseFromItemMenu(ui::CSchematicWindow& window, unsigned menuId, unsigned command) {
    std::unique_ptr<wxMenuBar> bar(CreateResMenuBar(menuId));
    const bool listed = bar && bar->FindItem(WxId(command)) != nullptr;
    EXPECT_TRUE(listed) << "menu " << menuId << " has no item " << command;
    const bool enabled = ItemEnabled(window, command);
    EXPECT_TRUE(enabled) << "item " << command << " is off";
    if (!listed || !enabled) return false;
    wxCommandEvent choose(wxEVT_MENU, WxId(command));
    choose.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(choose);
    Settle();
    return true;
  }
  static std::string FieldText(wxDialog& dialog, unsigned id) {
    auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(id)));
    return field != nullptr ? field->GetValue().utf8_string() : std::string("(no field)");
  }
  wxChoice& BarTimeList() {
    auto* list = dynamic_cast<wxChoice*>(
        Frame().GetSchematicResultBar().GetPanel()->FindWindow(WxId(IDC_RESULT_TIME)));
    EXPECT_NE(list, nullptr);
    return *list;
  }
};

// The items of the branch's and the junction's menus were off always.
TEST_F(FireSchematicWindowTest, CriticalConditionsOfABranchAndAJunctionOpenFromTheirMenus) {
  const std::int32_t fireBranch = RunFireOnMine();
  ASSERT_NE(fireBranch, 0);
  ui::CSchematicWindow* window = OpenSchematic();
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  Command(ID_FIRE_RESULT_MODE1);
  Command(ID_TIME_INDEX_NEXT);
  ASSERT_EQ(view.Marks().timeIndex, 1);
  const std::size_t dialogsBefore = shownDialogs.size();

  // The burning branch is in a critical condition in step 1: its menu's Critical Conditions.
  const BranchRecord* record = view.Branches().Find(fireBranch);
  ASSERT_NE(record, nullptr);
  ASSERT_NE(record->data.m_nCriticalCondition, 0);
  view.SetCurrentItemsForTest(fireBranch, -1);
  std::string airway, from, to;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        airway = FieldText(dialog, fr::kBranchAirway);
        from = FieldText(dialog, fr::kBranchFrom);
        to = FieldText(dialog, fr::kBranchTo);
        PressButton(dialog, wxID_OK);
      },
      "fire-schematic-branch-critical-conditions");
  ASSERT_TRUE(ChooseFromItemMenu(*window, IDR_BRANCH_POPUP, ID_BRANCH_CRITICAL_CONDITIONS));
  EXPECT_EQ(airway, FormatInt(record->data.fireAirway_));
  EXPECT_EQ(from, FormatInt(record->data.m_nFrom));
  EXPECT_EQ(to, FormatInt(record->data.m_nTo));

  // A junction the run found in a critical condition in step 1.
  const int junction = std::stoi(
      QueryText(*mine_->GetDatabase(),
                "SELECT min(JunctionID) FROM SorvaJunctionCritCondData WHERE [Time Index] = 1"));
  view.SetCurrentItemsForTest(-1, junction);
  std::string shownJunction, methane;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        shownJunction = FieldText(dialog, fr::kJunction);
        methane = FieldText(dialog, fr::kJunctionCH4);
        PressButton(dialog, wxID_OK);
      },
      "fire-schematic-junction-critical-conditions");
  ASSERT_TRUE(ChooseFromItemMenu(*window, IDR_JUNCTION_POPUP, ID_JUNCTION_CRITICAL_CONDITIONS));
  EXPECT_EQ(shownJunction, FormatInt(junction));
  EXPECT_FALSE(methane.empty());
  EXPECT_EQ(shownDialogs.size(), dialogsBefore + 2);

  // Back at step 0 there are no critical conditions: both items stay on and open nothing.
  Command(ID_TIME_INDEX_FIRST);
  EXPECT_TRUE(ChooseFromItemMenu(*window, IDR_JUNCTION_POPUP, ID_JUNCTION_CRITICAL_CONDITIONS));
  view.SetCurrentItemsForTest(fireBranch, -1);
  EXPECT_TRUE(ChooseFromItemMenu(*window, IDR_BRANCH_POPUP, ID_BRANCH_CRITICAL_CONDITIONS));
  EXPECT_EQ(shownDialogs.size(), dialogsBefore + 2);
}

// The run did not reach the views: a schematic showing results by time step kept a time list of
// "0" alone, and Next left the time box blank until the mode was chosen again.
TEST_F(FireSchematicWindowTest, ARunFromTheSchematicFillsTheBarWithTheRunsSteps) {
  mine_ = OpenMine();
  ASSERT_NE(mine_, nullptr);
  const std::int32_t fireBranch = PlaceFireSource(*mine_);
  ui::CSchematicWindow* window = OpenSchematic();
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  Command(ID_FIRE_RESULT_MODE1);
  EXPECT_EQ(BarTimeList().GetCount(), 1u);

  SetStandinKernelMode(modelFolder_, "full");
  AnswerNextDialog(wxID_OK);
  Command(ID_SORVA_RUN);
  ASSERT_FALSE(shownDialogs.empty());
  ASSERT_EQ(shownDialogs.back().message, kFireComplete);
  Settle();
  int last = 0, increment = 0;
  mine_->GetMiscInt("Max Time Index", last, false);
  mine_->GetMiscInt("Sorva Time Incr", increment, false);
  ASSERT_GT(last, 1);
  // The view starts again from the fire input at step 0, the bar with it.
  EXPECT_EQ(view.Marks().fireResultMode, 0);
  EXPECT_EQ(view.Marks().timeIndex, 0);
  EXPECT_EQ(Frame().GetSchematicResultBar().GetResultModeSel(), 0);
  SaveSnapshot(&Frame(), "fire-schematic-after-run");

  Command(ID_FIRE_RESULT_MODE1);
  wxChoice& times = BarTimeList();
  ASSERT_EQ(times.GetCount(), static_cast<unsigned>(last + 1));
  EXPECT_EQ(times.GetString(1).utf8_string(), FormatInt(increment));
  Command(ID_TIME_INDEX_NEXT);
  EXPECT_EQ(view.Marks().timeIndex, 1);
  EXPECT_EQ(times.GetSelection(), 1);
  EXPECT_EQ(times.GetStringSelection().utf8_string(), FormatInt(increment));
  EXPECT_TRUE(view.Branches().Find(fireBranch)->fire.backflow);
  SaveSnapshot(&Frame(), "fire-schematic-after-run-step-1");
}

// The fire-result bar and the status bar are the main frame's, shared by every model's windows:
// they kept what the other model's schematic had put there.
TEST_F(FireSchematicWindowTest, TheBarAndTheStatusBarFollowTheActiveModelsWindow) {
  ASSERT_NE(RunFireOnMine(), 0);
  ui::CSchematicWindow* mineWindow = OpenSchematic();
  ASSERT_NE(mineWindow, nullptr);
  Command(ID_FIRE_RESULT_MODE1);
  Command(ID_TIME_INDEX_NEXT);
  int last = 0;
  mine_->GetMiscInt("Max Time Index", last, false);
  // The pointer over the mine's drawing: its coordinates in the status bar.
  {
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(wxPoint(120, 90));
    move.SetEventObject(mineWindow);
    mineWindow->GetEventHandler()->ProcessEvent(move);
  }
  const wxString mineCoordinates = Frame().GetStatusPaneText(0);
  ASSERT_TRUE(mineCoordinates.StartsWith("x ="));

  // A second model, never run, with its schematic.
  files_.openAnswers.push_back(ModelFile("second.gmd"));
  Command(ID_FILE_OPEN);
  Settle();
  ui::CSchematicWindow* secondWindow = OpenSchematic();
  ASSERT_NE(secondWindow, nullptr);
  ASSERT_NE(secondWindow, mineWindow);
  EXPECT_EQ(Frame().GetSchematicResultBar().GetResultModeSel(), 0);
  EXPECT_EQ(BarTimeList().GetCount(), 1u);
  EXPECT_NE(Frame().GetStatusPaneText(0), mineCoordinates);
  EXPECT_EQ(Frame().GetStatusPaneText(1).utf8_string(),
            secondWindow->GetSchematicView().Display().ParameterStatus());
  SaveSnapshot(&Frame(), "fire-schematic-second-model");

  // Back to the mine: its mode, steps and step.
  dynamic_cast<CChildFrame*>(mineWindow->GetParent())->Activate();
  Settle();
  ASSERT_EQ(ActiveSchematic(), mineWindow);
  EXPECT_EQ(Frame().GetSchematicResultBar().GetResultModeSel(), 1);
  EXPECT_EQ(BarTimeList().GetCount(), static_cast<unsigned>(last + 1));
  EXPECT_EQ(BarTimeList().GetSelection(), 1);
  EXPECT_EQ(Frame().GetStatusPaneText(1).utf8_string(),
            mineWindow->GetSchematicView().Display().ParameterStatus());
  ASSERT_TRUE(CanChoose(ID_TIME_INDEX_NEXT));
  Command(ID_TIME_INDEX_NEXT);
  EXPECT_EQ(mineWindow->GetSchematicView().Marks().timeIndex, 2);
  EXPECT_EQ(BarTimeList().GetSelection(), 2);
  SaveSnapshot(&Frame(), "fire-schematic-back-to-mine");

  // And to the second model again: its own, untouched by the mine's steps.
  dynamic_cast<CChildFrame*>(secondWindow->GetParent())->Activate();
  Settle();
  EXPECT_EQ(Frame().GetSchematicResultBar().GetResultModeSel(), 0);
  EXPECT_EQ(BarTimeList().GetCount(), 1u);
  EXPECT_EQ(secondWindow->GetSchematicView().Marks().timeIndex, 0);
}

// Mended fault: a model saved while its schematic showed Fumes by time step, closed and opened
// again, showed "Fire input" and "None" on the bar, yet "0.0000" on every branch and "Fumes" in
// the status bar, in the schematic of View > Schematic and of Window > New Window alike: the view
// opened on the stored result kind, which the fire input does not list.
TEST_F(FireSchematicWindowTest, AReopenedModelsSchematicShowsTheKindItsBarShows) {
  ASSERT_NE(RunFireOnMine(), 0);
  ui::CSchematicWindow* window = OpenSchematic();
  ASSERT_NE(window, nullptr);
  Command(ID_FIRE_RESULT_MODE1);
  wxWindow* panel = Frame().GetSchematicResultBar().GetPanel();
  auto* kinds = dynamic_cast<wxChoice*>(panel->FindWindow(WxId(IDC_RESULT_KIND)));
  ASSERT_NE(kinds, nullptr);
  ASSERT_EQ(kinds->GetString(6), "Fumes");
  ChooseInList(*kinds, 6);
  Settle();
  ASSERT_EQ(window->GetSchematicView().Settings().currentParam, ParamFumes);
  Command(ID_FILE_SAVE);
  Command(ID_FILE_CLOSE);
  ASSERT_TRUE(App().GetDocuments().empty());
  files_.openAnswers.push_back(modelFolder_ / "mine.gmd");
  Command(ID_FILE_OPEN);

  const std::string noValue = FormatFixed(0.0, 4);
  const auto expectShowsNone = [&](ui::CSchematicWindow& shown, const char* picture) {
    SCOPED_TRACE(picture);
    Settle();
    CSchematicView& view = shown.GetSchematicView();
    EXPECT_EQ(Frame().GetSchematicResultBar().GetResultModeSel(), 0);
    EXPECT_EQ(kinds->GetSelection(), 0);
    EXPECT_EQ(kinds->GetStringSelection(), "None");
    EXPECT_EQ(view.Settings().currentParam, ParamNone);
    const std::string status = Frame().GetStatusPaneText(1).utf8_string();
    EXPECT_EQ(status, view.Display().ParameterStatus());
    EXPECT_EQ(status.find("Fumes"), std::string::npos) << status;
    // The drawing as the window paints it: no value beside any branch.
    const wxSize size = shown.GetClientSize();
    RecordingCanvas screen(DeviceRect{0, 0, size.x, size.y});
    view.Paint(screen);
    int values = 0;
    for (const RecordingCanvas::Primitive& text : screen.OfKind(RecordingCanvas::Kind::Text))
      if (text.text == noValue) ++values;
    EXPECT_EQ(values, 0);
    SaveSnapshot(&Frame(), picture);
  };
  ui::CSchematicWindow* reopened = OpenSchematic();
  ASSERT_NE(reopened, nullptr);
  expectShowsNone(*reopened, "fire-schematic-reopened");
  Command(ID_WINDOW_NEW);
  ui::CSchematicWindow* second = ActiveSchematic();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, reopened);
  expectShowsNone(*second, "fire-schematic-reopened-new-window");
}

// Model > Transit Time in the schematic opens the dialog on the path of the selected branches.
TEST_F(FireSchematicWindowTest, TransitTimeFromTheSchematicStartsFromTheSelectedPath) {
  mine_ = OpenMine();
  ASSERT_NE(mine_, nullptr);
  ui::CSchematicWindow* window = OpenSchematic();
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  // Two branches that meet at a junction, selected.
  std::int32_t first = 0, second = 0;
  view.Branches().ForEach([&](BranchRecord& record) {
    if (second != 0) return;
    if (first == 0) {
      first = record.data.m_nBranchID;
      return;
    }
    const CBranch& a = view.Branches().Find(first)->data;
    const CBranch& b = record.data;
    const bool meet = a.m_nTo == b.m_nFrom || a.m_nTo == b.m_nTo || a.m_nFrom == b.m_nFrom ||
                      a.m_nFrom == b.m_nTo;
    const bool parallel = (a.m_nFrom == b.m_nFrom && a.m_nTo == b.m_nTo) ||
                          (a.m_nFrom == b.m_nTo && a.m_nTo == b.m_nFrom);
    if (meet && !parallel) second = record.data.m_nBranchID;
  });
  ASSERT_NE(second, 0);
  view.Branches().Find(first)->view.selected = true;
  view.Branches().Find(second)->view.selected = true;
  std::string sequence;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(1136)));
        if (edit != nullptr) sequence = edit->GetValue().utf8_string();
        PressButton(dialog, wxID_CANCEL);
      },
      "fire-schematic-transit-time");
  ASSERT_TRUE(CanChoose(ID_TRANSIT_TIME));
  Command(ID_TRANSIT_TIME);
  Settle();
  std::vector<int> junctions;
  ASSERT_TRUE(ParseJunctionList(sequence, junctions)) << sequence;
  ASSERT_EQ(junctions.size(), 3u);
  // The middle junction is the one the two branches share.
  const CBranch& a = view.Branches().Find(first)->data;
  const CBranch& b = view.Branches().Find(second)->data;
  const int shared = (a.m_nFrom == b.m_nFrom || a.m_nFrom == b.m_nTo) ? a.m_nFrom : a.m_nTo;
  EXPECT_EQ(junctions[1], shared);
}

// The schematic's PDF in a fire mode had the lines, the junctions' circles and the title block,
// but no junction numbers, pressures, branch values or flow arrows (drawn after the circles, in
// the colour the printer had before them: none); its Print Preview had them.
TEST_F(FireSchematicWindowTest, TheSchematicsPdfInAFireModeHadNoTextsAndNoArrows) {
  ASSERT_NE(RunFireOnMine(), 0);
  ui::CSchematicWindow* window = OpenSchematic();
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  // Show: Fire input, Airflow.
  Command(ID_FIRE_RESULT_MODE0);
  auto* kinds = dynamic_cast<wxChoice*>(
      Frame().GetSchematicResultBar().GetPanel()->FindWindow(WxId(IDC_RESULT_KIND)));
  ASSERT_NE(kinds, nullptr);
  ChooseInList(*kinds, 3);
  Settle();
  ASSERT_EQ(view.Settings().currentParam, ParamAirflow);
  // File > Print > Print to File > PDF.
  const std::filesystem::path pdf = dir_ / "fire-input-airflow.pdf";
  {
    ToolkitPrintDialogAnswer answer(pdf, "pdf", "");
    Command(ID_FILE_PRINT);
    Settle();
    EXPECT_EQ(answer.Answered(), 1) << "the print dialog was not shown";
  }
  const std::string printed = ReadWholeFile(pdf);
  ASSERT_EQ(printed.rfind("%PDF-", 0), 0u) << "no PDF file";
  // The page as the view draws it on paper: its texts and its arrows.
  CanvasDevice device;
  device.pixelsPerInch = 300;
  device.printing = true;
  device.colourCount = 1 << 24;
  RecordingCanvas paper(DeviceRect{0, 0, 2480, 3508}, device);
  view.Printing().PrintPage(paper, view.Printing().PrintRect(2480, 3508, 300, 300));
  const std::size_t texts = paper.OfKind(RecordingCanvas::Kind::Text).size();
  const std::size_t arrows = paper.OfKind(RecordingCanvas::Kind::Polygon).size();
  ASSERT_GT(texts, 100u);
  ASSERT_GT(arrows, 0u);
  // The file holds every text (a text may come in pieces), and each arrow as a closed path.
  EXPECT_GE(PdfTextCount(printed), static_cast<int>(texts));
  EXPECT_GE(CountOccurrences(PdfDrawing(printed), "h\n"), static_cast<int>(arrows));
}

// Choosing in the fire-result bar drew the schematic's whole picture twice: the status bar's text,
// set after the picture was invalidated, drew it at once inside the handler (the status bar's
// update draws whatever waits in the frame), and the invalidation drew it again.
TEST_F(FireSchematicWindowTest, AChoiceInTheFireBarDrewTheSchematicTwice) {
  ASSERT_NE(RunFireOnMine(), 0);
  ui::CSchematicWindow* window = OpenSchematic();
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  Command(ID_FIRE_RESULT_MODE1);
  Settle();
  int last = 0;
  mine_->GetMiscInt("Max Time Index", last, false);
  ASSERT_GT(last, 1);
  wxWindow* panel = Frame().GetSchematicResultBar().GetPanel();
  auto* kinds = dynamic_cast<wxChoice*>(panel->FindWindow(WxId(IDC_RESULT_KIND)));
  auto* modes = dynamic_cast<wxChoice*>(panel->FindWindow(WxId(IDC_RESULT_MODE)));
  auto* next = dynamic_cast<wxButton*>(panel->FindWindow(WxId(IDC_RESULT_NEXT)));
  ASSERT_TRUE(kinds != nullptr && modes != nullptr && next != nullptr);
  // Counted where the handler may still run after the test (the window paints as it closes).
  auto paints = std::make_shared<int>(0);
  window->Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
    ++*paints;
    event.Skip();
  });
  // Each as the user makes it, in this order: the time index shown after it, and what the
  // status bar's text holds then (Avg Temp is named there with its step).
  struct Choice {
    const char* what;
    std::function<void()> make;
    int timeIndex;
    std::string status;
  };
  const Choice choices[] = {
      {"Next", [&] { ClickButton(*next); }, 1, ""},
      {"Avg Temp", [&] { ChooseInList(*kinds, 4); }, 1, "TimeIndex : 1"},
      {"Next again", [&] { ClickButton(*next); }, 2, "TimeIndex : 2"},
      // The time index stays where it is; the refilled kind list shows None, which names
      // nothing.
      {"Final Results", [&] { ChooseInList(*modes, 2); }, 2, ""},
  };
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.what);
    Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    // What came before is drawn (a busy display delivers the exposes of the window's opening
    // late); the counts are the choice's own.
    ASSERT_TRUE(Settle());
    *paints = 0;
    const int renders = window->PictureRenders();
    choice.make();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(view.Marks().timeIndex, choice.timeIndex);
    EXPECT_EQ(window->PictureRenders() - renders, 1);
    EXPECT_EQ(*paints, 1);
    // The status bar still shows the parameter and the step.
    const std::string status = Frame().GetStatusPaneText(1).utf8_string();
    EXPECT_EQ(status, view.Display().ParameterStatus());
    EXPECT_NE(status.find(choice.status), std::string::npos) << status;
  }
  SaveSnapshot(&Frame(), "fire-schematic-final-results-drawn-once");
}

}  // namespace
}  // namespace galv::test
