// The buttons of the bars a user sees, in each kind of window and with no model open: a button is
// on as its menu item is (the same update handlers answer both), and a button that has no item in
// the window's menus does something when it is on. With no model open the bars are those of the
// main frame alone, whichever window of the last model was in front as it closed.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/menu.h>

#include "app/main_frame.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/update_batch.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_tables.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/document_state.h"
#include "tests/ui/shell_fixture.h"
#include "tests/views_support/branch_test_model.h"
#include "windowkit/child_frame.h"
#include "windowkit/shell_view.h"
#include "windowkit/wx_ids.h"

namespace galv::test {
namespace {

// The bars that hold buttons: the pane's id and the tool-bar resource of its buttons (0: the
// main tool bar's, which is the view kind's).
struct BarWithButtons {
  unsigned pane;
  unsigned resource;
};
constexpr BarWithButtons kBarsWithButtons[] = {
    {IDR_MAINFRAME, 0},
    {IDR_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_LEVELBAR},
    {IDR_SCHEMATIC_TOOLBAR, IDR_SCHEMATIC_TOOLBAR},
    {IDR_SCHEMATIC_TOOLBAR2, IDR_SCHEMATIC_TOOLBAR2},
    {IDR_FILTERBAR, IDR_FILTERBAR},
    {CMainFrame::kBranchResultsFilterBar, IDR_FILTERBAR},
    {IDR_VISUAL_LEVELBAR, IDR_VISUAL_LEVELBAR},
    {IDR_VISUAL_TOOLBAR, IDR_VISUAL_TOOLBAR},
};

// The view commands and the kinds of window they bring to the front.
const std::map<unsigned, unsigned> kViewOfCommand = {
    {ID_VIEW_MODEL_INFORMATION, IDR_MODELTYPE},
    {ID_VIEW_BRANCH_INPUT, IDR_BRANCHINPUT},
    {ID_VIEW_BRANCH_TEMPLATE, IDR_BRANCHTEMPLATE},
    {ID_VIEW_JUNCTION_DATA, IDR_JUNCTIONS},
    {ID_VIEW_FAN_INPUT, IDR_FANINPUT},
    {ID_VIEW_FIXED_QUANTITIES, IDR_FIXEDQ},
    {ID_VIEW_BRANCH_RESULTS, IDR_BRANCHRESULTS},
    {ID_VIEW_FAN_RESULTS, IDR_FANRESULTS},
    {ID_SORVA_CONTAMINANTS_VIEW, IDR_SORVACONTAMINANTS},
    {ID_VIEW_SCHEMATIC, IDR_SCHEMATIC},
    {ID_VIEW_3D, IDR_VISUAL}};

struct FrontWindowCase {
  const char* name;
  // The window in front: the model's window of this kind, the fan-curve file's (0), or none
  // (IDR_MAINFRAME).
  unsigned kind;
  // With none: the model's windows opened by these view commands, in this order, before File >
  // Close closed the model from the last (empty: no model was open).
  std::vector<unsigned> closedFrom;
};

void PrintTo(const FrontWindowCase& c, std::ostream* out) { *out << c.name; }

const FrontWindowCase kFrontWindows[] = {
    {"NoModelYet", IDR_MAINFRAME, {}},
    // Mended fault: closing a model whose schematic stood behind the window in front left the
    // schematic's bars (Save, Print, Execute, Undo, Redo and the drawing buttons) on and doing
    // nothing: the schematic came to the front as the window before it went.
    {"ModelClosedWithItsSchematicBehind",
     IDR_MAINFRAME,
     {ID_VIEW_SCHEMATIC, ID_VIEW_MODEL_INFORMATION}},
    {"ModelClosedFromATableWithThe3dViewBehind",
     IDR_MAINFRAME,
     {ID_VIEW_BRANCH_INPUT, ID_VIEW_3D, ID_VIEW_BRANCH_INPUT}},
    {"ModelClosedFromItsOnlyWindow", IDR_MAINFRAME, {ID_VIEW_MODEL_INFORMATION}},
    {"ModelInformation", IDR_MODELTYPE, {}},
    {"BranchInput", IDR_BRANCHINPUT, {}},
    {"BranchTemplates", IDR_BRANCHTEMPLATE, {}},
    {"Junctions", IDR_JUNCTIONS, {}},
    {"FanInput", IDR_FANINPUT, {}},
    {"FixedQuantities", IDR_FIXEDQ, {}},
    {"BranchResults", IDR_BRANCHRESULTS, {}},
    {"FanResults", IDR_FANRESULTS, {}},
    {"FireContaminants", IDR_SORVACONTAMINANTS, {}},
    {"Schematic", IDR_SCHEMATIC, {}},
    {"ThreeDView", IDR_VISUAL, {}},
    {"FanCurveFile", 0, {}},
};

// What a click may change that a user sees.
struct Seen {
  wxWindow* active = nullptr;
  std::vector<wxWindow*> frames;
  size_t dialogs = 0;
  int fileDialogs = 0;
  // Per document: changes written, modified, undo and redo counts.
  std::vector<long long> documents;
  bool toggled = false;

  bool operator==(const Seen&) const = default;
};

class ToolBarStatesTest : public ShellTest, public testing::WithParamInterface<FrontWindowCase> {
 protected:
  std::filesystem::path ModelPath() {
    const std::filesystem::path path = dir_ / "bars.gmd";
    BranchTestModel model;
    model.AddFanLoop();
    EXPECT_TRUE(model.doc().OnSaveDocument(path));
    return path;
  }

  // Opens the window of the case (or closes the model as the case says); the window's frame, or
  // null with no document.
  CChildFrame* OpenWindow(const FrontWindowCase& c) {
    if (c.kind == IDR_MAINFRAME && c.closedFrom.empty()) return nullptr;
    if (c.kind == 0) {
      const std::filesystem::path path = dir_ / "bars.fdb";
      MakeMetricFanCurveFile(path, {{"Alpha", "20 deg", "", {{"10", "3", "70", "", ""}}}});
      files_.openAnswers.push_back(path);
      Command(ID_FILE_OPEN);
      return dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    }
    files_.openAnswers.push_back(ModelPath());
    Command(ID_FILE_OPEN);
    // A change to undo: the Undo button and item are on.
    if (auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument())) {
      CUpdateBatch batch(*doc);
      doc->Junctions().SetJunctionCellText("Y Coord", 1, "77");
    }
    if (c.kind == IDR_MAINFRAME) {
      for (unsigned command : c.closedFrom) Command(command);
      AnswerNextDialog(wxID_NO, "bars-closing-model-question");
      Command(ID_FILE_CLOSE);
      EXPECT_TRUE(App().GetDocuments().empty());
      return nullptr;
    }
    for (const auto& [command, kind] : kViewOfCommand)
      if (kind == c.kind && kind != IDR_MODELTYPE) Command(command);
    return dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
  }

  Seen Look(wxAuiToolBar& bar, int toolId) {
    Seen seen;
    seen.active = Frame().GetActiveChild();
    for (CDocumentBase* document : App().GetDocuments()) {
      for (CChildFrame* frame : App().GetFrames(*document)) seen.frames.push_back(frame);
      AppendDocumentState(*document, seen.documents);
    }
    seen.dialogs = shownDialogs.size();
    seen.fileDialogs = files_.openAsked + files_.saveAsked + files_.pickAsked;
    seen.toggled = bar.GetToolToggled(toolId);
    return seen;
  }

  // Clicks the button of a command that the window's menus do not hold: it must do something.
  void ClickButtonWithoutItem(wxAuiToolBar& bar, unsigned command, CChildFrame* window) {
    const int id = WxId(command);
    const Seen before = Look(bar, id);
    Command(command);
    const auto view = kViewOfCommand.find(command);
    if (view != kViewOfCommand.end()) {
      // A view comes to the front: opened, or brought forward when it is open.
      auto* active = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
      ASSERT_NE(active, nullptr);
      ASSERT_NE(active->GetView(), nullptr);
      EXPECT_EQ(active->GetView()->GetViewKind(), view->second);
    } else {
      EXPECT_FALSE(before == Look(bar, id)) << "its click changed nothing a user can see";
    }
    // The windows it opened close again; the window of the case comes back to the front.
    for (CDocumentBase* document : App().GetDocuments())
      for (CChildFrame* frame : App().GetFrames(*document))
        if (std::find(before.frames.begin(), before.frames.end(), frame) == before.frames.end())
          frame->Close(true);
    Pump();
    if (window != nullptr) window->Activate();
    Pump();
  }
};

TEST_P(ToolBarStatesTest, EachButtonIsOnAsItsMenuItemAndAButtonOnDoesSomething) {
  const FrontWindowCase& c = GetParam();
  Start();
  CloseUnscriptedDialogs();
  CChildFrame* window = OpenWindow(c);
  if (c.kind != IDR_MAINFRAME) {
    ASSERT_NE(window, nullptr);
  }
  Pump();
  SaveSnapshot(&Frame(), std::string("tool-bar-states-") + c.name);

  // The bars are the window's (with none, the main frame's own).
  const unsigned kind = c.kind == 0 ? unsigned(IDR_FANFILETYPE) : c.kind;
  EXPECT_EQ(Frame().GetCurrentViewKind(), kind);
  if (c.kind == IDR_MAINFRAME) {
    for (const BarWithButtons& shown : kBarsWithButtons)
      EXPECT_EQ(Frame().IsBarShown(shown.pane), shown.pane == IDR_MAINFRAME) << shown.pane;
  }

  int buttons = 0, clicked = 0;
  for (const BarWithButtons& shown : kBarsWithButtons) {
    auto* bar = dynamic_cast<wxAuiToolBar*>(Frame().GetBar(shown.pane));
    if (bar == nullptr || !Frame().IsBarShown(shown.pane)) continue;
    const unsigned resource = shown.resource != 0 ? shown.resource : Frame().GetCurrentViewKind();
    for (const GalvResButton& button : LoadResToolbar(resource)) {
      if (button.command == 0) continue;
      SCOPED_TRACE(testing::Message() << "bar " << shown.pane << ", command " << button.command);
      const int id = WxId(button.command);
      ASSERT_NE(bar->FindTool(id), nullptr);
      // The states the idle pass gives the button and the item as its menu opens.
      wxIdleEvent idle;
      bar->ProcessWindowEvent(idle);
      wxFrame& menuFrame = MenuFrame();
      wxMenuItem* item = menuFrame.GetMenuBar() ? menuFrame.GetMenuBar()->FindItem(id) : nullptr;
      ++buttons;
      if (item != nullptr) {
        EXPECT_EQ(bar->GetToolEnabled(id), CanChoose(button.command))
            << "the button of \"" << item->GetItemLabelText() << "\" shows another state";
      } else if (bar->GetToolEnabled(id)) {
        ClickButtonWithoutItem(*bar, button.command, window);
        ++clicked;
      }
    }
    // A group list on a bar is no command: it stays on beside the buttons no handler answers.
    for (size_t i = 0; i < bar->GetToolCount(); ++i) {
      if (wxWindow* list = bar->FindToolByIndex(int(i))->GetWindow()) {
        EXPECT_TRUE(list->IsEnabled()) << "the list of bar " << shown.pane << " is off";
      }
    }
  }
  EXPECT_GT(buttons, 2);
  std::cout << c.name << ": " << buttons << " buttons, " << clicked
            << " of them on without a menu item and clicked\n";
}

INSTANTIATE_TEST_SUITE_P(EachKindOfWindow, ToolBarStatesTest, testing::ValuesIn(kFrontWindows),
                         [](const testing::TestParamInfo<FrontWindowCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test
