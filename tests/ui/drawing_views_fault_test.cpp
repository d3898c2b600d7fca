// The drawing views in front while the model's working copy can be written no more (a file-size
// limit of nothing, as a full disk): on the example model (examples/hongshagang.gmd) F5, a click
// of Add Branch on empty space and a junction dragged in the schematic each show the engine's
// message once, the program lives, the view keeps the picture it has and its tab can be brought
// forward; once there is room again the same work is done and File Save writes it. Delete
// Branches with Branch Input, the schematic or the 3-D view in front says the branches were not
// deleted.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "platform/dao/dao_exception.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "schematic/schematic_editor.h"
#include "schematic/schematic_view.h"
#include "schematic/ui/schematic_window.h"
#include "tests/support/file_faults.h"
#include "tests/support/sql_query.h"
#include "tests/ui/picture_pixels.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/view_pictures.h"
#include "tests/ui/view_tabs.h"
#include "tests/ui/wx_test_support.h"
#include "view3d/ui/view3d_window.h"
#include "view3d/view3d_view.h"
#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"

namespace galv::test {
namespace {

using ui::CSchematicWindow;
using ui::CVisualWindow;

class DrawingViewsFaultTest : public TableWindowTest {
 protected:
  // The program started on a copy of the example, as `scripts/run examples/hongshagang.gmd`
  // starts it: the model form in front.
  CGalvwinDoc* StartOnTheExample() {
    file_ = dir_ / "hongshagang.gmd";
    std::filesystem::copy_file(
        std::filesystem::path(GALV_TEST_DATA_DIR).parent_path().parent_path() / "examples" /
            "hongshagang.gmd",
        file_);
    Start({file_.string()});
    doc_ = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
    form_ = ActiveFrame();
    return doc_;
  }
  CChildFrame* ActiveFrame() { return dynamic_cast<CChildFrame*>(Frame().GetActiveChild()); }
  // A drawing view opened from the View menu, its first pictures drawn.
  CChildFrame* OpenView(unsigned command) {
    Command(command);
    Settle();
    return ActiveFrame();
  }
  CSchematicWindow* OpenSchematic() {
    CChildFrame* frame = OpenView(ID_VIEW_SCHEMATIC);
    return frame ? dynamic_cast<CSchematicWindow*>(frame->GetView()) : nullptr;
  }

  // Brings the frame forward with a click of the pointer on its tab.
  void ClickTabOf(CChildFrame& frame) {
    ClickViewTab(Frame(), frame);
    PumpUntil([&] { return ActiveFrame() == &frame; }, 10000);
    Settle();
  }

  // One action of the user while nothing can be written: the engine's message is expected once,
  // and answered after the view behind it has been drawn again (its picture then kept in
  // duringBox); a second message box fails the test as unexpected.
  void UnderTheFault(wxWindow& view, const std::function<void()>& action, wxImage* duringBox) {
    shownDialogs.clear();
    HandleNextDialog(
        [&view, duringBox](wxDialog& box) {
          view.Refresh(false);
          if (duringBox != nullptr) *duringBox = SeenPicture(view);
          PressButton(box, wxID_OK);
        },
        "");
    {
      FileSizeLimit nothing(0);
      action();
      Settle();
    }
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_NE(shownDialogs[0].message.find("disk I/O error"), std::string::npos)
        << shownDialogs[0].message;
  }

  // File Save, as the user chooses it, writes the model without a word.
  void SaveWritesTheFile() {
    shownDialogs.clear();
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
    EXPECT_FALSE(doc_->IsModified());
  }
  std::string InFile(const std::string& sql) { return QueryFileText(file_, sql); }
  std::string InModel(const std::string& sql) { return QueryText(*doc_->GetDatabase(), sql); }

  std::filesystem::path file_;
  CGalvwinDoc* doc_ = nullptr;
  CChildFrame* form_ = nullptr;
};

// The last net: a database error that a handler of any window lets out is shown once and the
// program goes on. Used to: any such error ended the program (status 255).
TEST_F(DrawingViewsFaultTest, ADatabaseErrorAHandlerLetsOutIsShownAndTheProgramGoesOn) {
  Start();
  // Kept where the handler may still run after the test (the frame outlives it).
  auto calls = std::make_shared<int>(0);
  auto failing = std::make_shared<bool>(true);
  Frame().Bind(
      wxEVT_MENU,
      [calls, failing](wxCommandEvent& event) {
        if (!*failing) {
          event.Skip();
          return;
        }
        ++*calls;
        throw CDaoException(dao_error::kEngineError, "disk I/O error");
      },
      WxId(ID_APP_ABOUT));
  AnswerNextDialog(wxID_OK);
  std::string refusal;
  ChooseAsUser(ID_APP_ABOUT, refusal);
  EXPECT_EQ(*calls, 1);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, "disk I/O error");
  // The program goes on: the same command, without the fault, shows its own dialog.
  *failing = false;
  shownDialogs.clear();
  AnswerNextDialog(wxID_OK);
  Command(ID_APP_ABOUT);
  EXPECT_EQ(shownDialogs.size(), 1u);
}

// ---- F5 in front of either drawing view -----------------------------------------------------------

struct DrawingView {
  const char* name;
  unsigned command;
};

class DrawingViewF5Test : public DrawingViewsFaultTest,
                          public ::testing::WithParamInterface<DrawingView> {};

// Used to: the failed run's message box let the schematic repaint, its paint read the model,
// which answered no read, and the database's error left the paint: the program ended (status
// 255) with the user's unsaved work; after such a fault each click on the schematic's tab
// brought the message back, again and again, and the tab never came forward.
TEST_P(DrawingViewF5Test, AFailedRunShowsItsMessageOnceAndTheViewKeepsItsPicture) {
  ASSERT_NE(StartOnTheExample(), nullptr);
  ASSERT_NE(form_, nullptr);
  CChildFrame* frame = OpenView(GetParam().command);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame, form_);
  wxWindow& view = *frame->GetView()->GetViewWindow();
  const wxImage before = SeenPicture(view);
  ASSERT_TRUE(before.IsOk());
  const std::string name = GetParam().name;

  // Twice, from the menu and with the key: each run is an action of its own, and says so once.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    wxImage duringBox;
    UnderTheFault(
        view,
        [&] {
          if (run == 0) {
            Command(ID_EXECUTE_SIMULATION);
            return;
          }
          EXPECT_TRUE(FocusOn(view)) << "the view did not get the keyboard";
          wxUIActionSimulator().Char(WXK_F5);
          PumpUntil([&] { return !shownDialogs.empty(); }, 10000);
        },
        &duringBox);
    ASSERT_TRUE(duringBox.IsOk());
    EXPECT_EQ(DifferingPixels(duringBox, before), 0);
    EXPECT_EQ(ActiveFrame(), frame);
  }
  // Still without room: the model form's tab and the view's own, as the user clicks them. The
  // form, left, stores what it shows and may say once that it could not; the view comes forward
  // all the same and says nothing.
  const wxSize size = view.GetClientSize();
  wxImage brought;
  {
    FileSizeLimit nothing(0);
    shownDialogs.clear();
    ClickTabOf(*form_);
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
    // From here the form's message, if it has one, is closed as a user closes it (and counted).
    CloseUnscriptedDialogs();
    ClickTabOf(*frame);
    // The screen shows the view's picture once the frame's bars are laid out around it.
    PumpUntil(
        [&] {
          brought = OnScreenPicture(view);
          return view.GetClientSize() == size && DifferingPixels(brought, before) == 0;
        },
        5000);
    EXPECT_EQ(ActiveFrame(), frame);
    EXPECT_LE(shownDialogs.size(), 1u);
    for (const ShownDialog& shown : shownDialogs)
      EXPECT_NE(shown.message.find("disk I/O error"), std::string::npos) << shown.message;
  }
  SaveViewSnapshot(Frame(), view, "fault-" + name + "-kept-after-f5");
  EXPECT_EQ(DifferingPixels(brought, before), 0);

  // Room again: the run writes its results and the model saves with them.
  shownDialogs.clear();
  Command(ID_EXECUTE_SIMULATION);
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(doc_->IsModifiedSinceSimulation(), 0);
  EXPECT_EQ(InModel("SELECT COUNT(*) FROM BranchResults"),
            InModel("SELECT COUNT(*) FROM BranchData"));
  SaveWritesTheFile();
  EXPECT_EQ(InFile("SELECT COUNT(*) FROM BranchResults"),
            InFile("SELECT COUNT(*) FROM BranchData"));
  SaveViewSnapshot(Frame(), view, "fault-" + name + "-after-the-run");
}

INSTANTIATE_TEST_SUITE_P(BothViews, DrawingViewF5Test,
                         ::testing::Values(DrawingView{"schematic", ID_VIEW_SCHEMATIC},
                                           DrawingView{"3d", ID_VIEW_3D}),
                         [](const ::testing::TestParamInfo<DrawingView>& info) {
                           return std::string(info.param.name == std::string("3d") ? "Visual"
                                                                                   : "Schematic");
                         });

// ---- the schematic's gestures -----------------------------------------------------------------

class SchematicGestureFaultTest : public DrawingViewsFaultTest {
 protected:
  void SetUp() override {
    DrawingViewsFaultTest::SetUp();
    ASSERT_NE(StartOnTheExample(), nullptr);
    window_ = OpenSchematic();
    ASSERT_NE(window_, nullptr);
    window_->GetPicture();
  }
  CSchematicView& View() { return window_->GetSchematicView(); }
  // The window's mouse events, as the window system delivers them to it.
  void Mouse(wxEventType type, const wxPoint& at, bool leftDown) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetLeftDown(leftDown);
    event.SetEventObject(window_);
    window_->GetEventHandler()->ProcessEvent(event);
  }
  void ClickAt(const wxPoint& at) {
    Mouse(wxEVT_MOTION, at, false);
    Mouse(wxEVT_LEFT_DOWN, at, true);
    Mouse(wxEVT_LEFT_UP, at, false);
    Settle();
  }
  void DragFromTo(const wxPoint& from, const wxPoint& to) {
    Mouse(wxEVT_MOTION, from, false);
    Mouse(wxEVT_LEFT_DOWN, from, true);
    for (int step = 1; step <= 6; ++step) {
      Mouse(wxEVT_MOTION, from + (to - from) * step / 6, true);
      Settle();
    }
    Mouse(wxEVT_LEFT_UP, to, false);
    Settle();
  }
  // A point of the window with no junction or branch within 20 pixels, at least 20 pixels
  // from the edges.
  wxPoint EmptyPoint(int after = 0) {
    const wxSize size = window_->GetClientSize();
    int found = 0;
    for (int y = 20; y < size.GetHeight() - 20; y += 10)
      for (int x = 20; x < size.GetWidth() - 20; x += 10) {
        bool clear = true;
        for (int dy = -20; dy <= 20 && clear; dy += 5)
          for (int dx = -20; dx <= 20 && clear; dx += 5) {
            const DevicePoint p{x + dx, y + dy};
            clear = View().HitTests().HitTestJunction(p) == -1 &&
                    View().HitTests().HitTestBranch(p) == -1;
          }
        if (clear && found++ == after) return wxPoint(x, y);
      }
    ADD_FAILURE() << "no empty point in the schematic";
    return wxPoint(0, 0);
  }
  wxPoint JunctionPoint(int junction) {
    const CJunction& j = View().Junctions().at(junction).data;
    const DevicePoint p = View().Transform().ToDevice(j.m_dXCoord, j.m_dYCoord);
    return wxPoint(p.x, p.y);
  }
  int Count(const std::string& table) {
    return static_cast<int>(Atol(InModel("SELECT COUNT(*) FROM " + table)));
  }
  // The editor took the fault in its stride: no gesture, no branch half drawn, the pointer free.
  void ExpectTheEditorAtRest() {
    EXPECT_FALSE(View().Editor().HasCapture());
    EXPECT_FALSE(View().Editor().BranchInProgress());
    EXPECT_FALSE(window_->HasCapture());
  }

  CSchematicWindow* window_ = nullptr;
};

// Used to: the new junction's batch could not be written, its message box let the schematic
// repaint while the model answered no read, and the error left the noexcept end of the batch:
// the program was aborted (SIGABRT) with the user's unsaved work.
TEST_F(SchematicGestureFaultTest, AnAddBranchClickOnEmptySpaceShowsTheFaultOnceAndAddsNothing) {
  Command(ID_MODE_ADD_BRANCH);
  const wxPoint start = EmptyPoint(), end = EmptyPoint(25);
  const int branches = Count("BranchData"), junctions = Count("JunctionData");
  const wxImage before = SeenPicture(*window_);
  wxImage duringBox, afterClick;
  UnderTheFault(
      *window_,
      [&] {
        ClickAt(start);
        afterClick = SeenPicture(*window_);
      },
      &duringBox);
  EXPECT_EQ(DifferingPixels(duringBox, before), 0);
  EXPECT_EQ(DifferingPixels(afterClick, before), 0);
  ExpectTheEditorAtRest();
  EXPECT_EQ(Count("BranchData"), branches);
  EXPECT_EQ(Count("JunctionData"), junctions);
  EXPECT_EQ(View().Junctions().size(), static_cast<std::size_t>(junctions));
  SaveSnapshot(&Frame(), "fault-schematic-after-add-branch");

  // Room again: two clicks make the branch and its two junctions, and the model saves them.
  shownDialogs.clear();
  ClickAt(start);
  ClickAt(end);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(Count("BranchData"), branches + 1);
  EXPECT_EQ(Count("JunctionData"), junctions + 2);
  SaveWritesTheFile();
  EXPECT_EQ(Atol(InFile("SELECT COUNT(*) FROM BranchData")), branches + 1);
  SaveSnapshot(&Frame(), "fault-schematic-branch-added-after");
}

// Used to: the drop's batch could not be written and the schematic, repainting in its message
// box, let the database's error out of its paint; the junction's branches, left out of the
// picture while it was dragged, were not drawn again.
TEST_F(SchematicGestureFaultTest, AJunctionDroppedWhileNothingCanBeWrittenStaysWhereItWas) {
  const int junction = View().Junctions().begin()->first;
  const std::string where =
      "SELECT [X Coord] || ',' || [Y Coord] FROM JunctionData WHERE "
      "[Junction Number] = " +
      FormatInt(junction);
  const std::string place = InModel(where);
  const wxPoint from = JunctionPoint(junction), to = EmptyPoint();
  const wxImage before = SeenPicture(*window_);
  wxImage duringBox, afterDrop;
  UnderTheFault(
      *window_,
      [&] {
        DragFromTo(from, to);
        afterDrop = SeenPicture(*window_);
      },
      &duringBox);
  // Behind the message, the whole picture from before the drag: the junction where it was, with
  // its branches.
  EXPECT_EQ(DifferingPixels(duringBox, before), 0);
  EXPECT_EQ(DifferingPixels(afterDrop, before), 0);
  ExpectTheEditorAtRest();
  EXPECT_EQ(InModel(where), place);
  EXPECT_EQ(JunctionPoint(junction), from);
  SaveSnapshot(&Frame(), "fault-schematic-after-the-drop");

  // Room again: the same drag moves it, and the model saves the place.
  shownDialogs.clear();
  DragFromTo(from, to);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_NE(InModel(where), place);
  const std::string moved = InModel(where);
  EXPECT_NE(DifferingPixels(SeenPicture(*window_), before), 0);
  SaveWritesTheFile();
  EXPECT_EQ(InFile(where), moved);
  SaveSnapshot(&Frame(), "fault-schematic-dropped-after");
}

// ---- Delete Branches with each kind of window in front ------------------------------------------

struct DeletingView {
  const char* name;
  unsigned command;
};

class DeleteBranchesFaultTest : public DrawingViewsFaultTest,
                                public ::testing::WithParamInterface<DeletingView> {
 protected:
  // The branch chosen as the user chooses it in the view in front: Branch Input's current row,
  // the schematic's selection, the 3-D view's picked branch.
  void Choose(CChildFrame& frame, std::int32_t branch) {
    if (auto* table = dynamic_cast<ui::CTableViewWindow*>(frame.GetView())) {
      table->SetFocus();
      table->SetCurrentCell(1, 1);
    } else if (auto* schematic = dynamic_cast<CSchematicWindow*>(frame.GetView())) {
      schematic->GetSchematicView().Branches().Find(branch)->view.selected = true;
    } else if (auto* visual = dynamic_cast<CVisualWindow*>(frame.GetView())) {
      VisualViewState state = visual->GetVisualView().State();
      state.pickedBranch = branch;
      visual->GetVisualView().SetState(state);
    }
    Settle();
  }
  int Branches() { return static_cast<int>(Atol(InModel("SELECT COUNT(*) FROM BranchData"))); }
};

// Used to: the message said only "The database engine reported an error: disk I/O error.", not
// that the branches were not deleted.
TEST_P(DeleteBranchesFaultTest, OneMessageSaysTheBranchesWereNotDeleted) {
  ASSERT_NE(StartOnTheExample(), nullptr);
  CChildFrame* frame = OpenView(GetParam().command);
  ASSERT_NE(frame, nullptr);
  const std::int32_t branch =
      static_cast<std::int32_t>(Atol(InModel("SELECT BranchID FROM BranchData ORDER BY Row")));
  const int branches = Branches();
  // The 3-D view lists the branches it deletes first: the list is confirmed.
  const bool listed = GetParam().command == ID_VIEW_3D;
  Choose(*frame, branch);
  shownDialogs.clear();
  {
    FileSizeLimit nothing(0);
    if (listed) AnswerNextDialog(wxID_OK);
    AnswerNextDialog(wxID_OK);
    Command(ID_DELETE_BRANCHES);
    Settle();
  }
  ASSERT_EQ(shownDialogs.size(), listed ? 2u : 1u);
  const std::string& message = shownDialogs.back().message;
  EXPECT_EQ(message.rfind("The branches were not deleted: the model is as it was.\n\n", 0), 0u)
      << message;
  EXPECT_NE(message.find("disk I/O error"), std::string::npos) << message;
  EXPECT_EQ(Branches(), branches);
  SaveSnapshot(&Frame(), std::string("fault-branches-not-deleted-") + GetParam().name);

  // Room again: the same command deletes it, and the model saves without it.
  shownDialogs.clear();
  Choose(*frame, branch);
  if (listed) AnswerNextDialog(wxID_OK);
  Command(ID_DELETE_BRANCHES);
  Settle();
  EXPECT_EQ(shownDialogs.size(), listed ? 1u : 0u);
  EXPECT_EQ(Branches(), branches - 1);
  SaveWritesTheFile();
  EXPECT_EQ(Atol(InFile("SELECT COUNT(*) FROM BranchData")), branches - 1);
}

INSTANTIATE_TEST_SUITE_P(EachKind, DeleteBranchesFaultTest,
                         ::testing::Values(DeletingView{"BranchInput", ID_VIEW_BRANCH_INPUT},
                                           DeletingView{"Schematic", ID_VIEW_SCHEMATIC},
                                           DeletingView{"Visual", ID_VIEW_3D}),
                         [](const ::testing::TestParamInfo<DeletingView>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test
