// Editing in the schematic's window with the mouse events the window system delivers, on the model of a real mine
// (tests/data/mine-networks/C_data_mine) whose junctions are laid out on a grid: a branch added
// between two clicks, a junction dragged, branches caught in a band and deleted, and each edit
// undone from the Edit menu.
#include <algorithm>
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "modeldb/junction_data_set.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "schematic/schematic_editor.h"
#include "schematic/ui/schematic_window.h"
#include "tests/support/sql_query.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/mine_test_model.h"
#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"

namespace galv::test {
namespace {

using ui::CSchematicWindow;

constexpr double kSpacingX = 100.0, kSpacingY = 80.0;

class SchematicEditingTest : public TableWindowTest {
 protected:
  // The mine with the junctions its branches use on a square grid, in number order, saved and
  // opened through File Open, and its schematic opened from the View menu.
  CSchematicWindow* OpenMineSchematic() {
    const std::filesystem::path path = dir_ / "mine.gmd";
    {
      MineTestModel mine("C_data_mine");
      CGalvwinDoc& doc = mine.doc();
      // The junctions that branches use (the others keep no place and are not drawn).
      std::vector<std::int32_t> all, numbers;
      doc.Junctions().GetAllJunctionNumbers(all);
      for (std::int32_t number : all)
        if (doc.Junctions().GetBranchesAttached(number) > 0) numbers.push_back(number);
      placed_ = numbers;
      doc.GetDatabase()->Execute("UPDATE JunctionData SET [Junction Flag] = 0");
      while (static_cast<std::size_t>(columns_ * columns_) < numbers.size()) ++columns_;
      for (std::size_t i = 0; i < numbers.size(); ++i)
        doc.GetDatabase()->Execute(
            "UPDATE JunctionData SET [X Coord] = " +
            FormatRoundTrip(static_cast<double>(i % columns_) * kSpacingX) +
            ", [Y Coord] = " + FormatRoundTrip(static_cast<double>(i / columns_) * kSpacingY) +
            ", [Z Coord] = 0, [Junction Flag] = 7 WHERE [Junction Number] = " +
            FormatInt(numbers[i]));
      doc.Tables().GetJunctionDataSet()->Rescan();
      EXPECT_TRUE(doc.OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    doc_ = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
    if (doc_ == nullptr) return nullptr;
    Command(ID_VIEW_SCHEMATIC);
    galv::test::Pump(200);
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    window_ = frame ? dynamic_cast<CSchematicWindow*>(frame->GetView()) : nullptr;
    return window_;
  }

  CSchematicView& View() { return window_->GetSchematicView(); }
  // The client point of a world point of the plan.
  wxPoint Client(double x, double y) {
    const DevicePoint p = View().Transform().ToDevice(x, y);
    return wxPoint(p.x, p.y);
  }
  wxPoint JunctionPoint(int junction) {
    const CJunction& j = View().Junctions().at(junction).data;
    return Client(j.m_dXCoord, j.m_dYCoord);
  }
  // The window's mouse events, as the window system delivers them to it.
  void Mouse(wxEventType type, const wxPoint& at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetLeftDown(type == wxEVT_LEFT_DOWN || (type == wxEVT_MOTION && buttonDown_));
    event.SetEventObject(window_);
    window_->GetEventHandler()->ProcessEvent(event);
    pointer_ = at;
  }
  // The pointer moved in steps, as a hand moves it.
  void MoveTo(const wxPoint& to) {
    const wxPoint from = pointer_;
    for (int step = 1; step <= 6; ++step) {
      Mouse(wxEVT_MOTION, from + (to - from) * step / 6);
      galv::test::Pump(10);
    }
  }
  void ClickAt(const wxPoint& at) {
    MoveTo(at);
    buttonDown_ = true;
    Mouse(wxEVT_LEFT_DOWN, at);
    buttonDown_ = false;
    Mouse(wxEVT_LEFT_UP, at);
    Settle();
  }
  void DragFromTo(const wxPoint& from, const wxPoint& to) {
    MoveTo(from);
    buttonDown_ = true;
    Mouse(wxEVT_LEFT_DOWN, from);
    MoveTo(to);
    buttonDown_ = false;
    Mouse(wxEVT_LEFT_UP, to);
    Settle();
  }
  std::string Query(const std::string& sql) { return QueryText(*doc_->GetDatabase(), sql); }
  int Branches() { return static_cast<int>(Atol(Query("SELECT COUNT(*) FROM BranchData"))); }

  int columns_ = 1;                   // of the grid of junctions
  std::vector<std::int32_t> placed_;  // the junctions on the grid, in grid order
  CGalvwinDoc* doc_ = nullptr;
  CSchematicWindow* window_ = nullptr;
  wxPoint pointer_{0, 0};
  bool buttonDown_ = false;
};

TEST_F(SchematicEditingTest, AddADragAndABandDeletionEachUndoneFromTheMenu) {
  Start();
  ASSERT_NE(OpenMineSchematic(), nullptr);
  window_->SetFocus();
  const std::vector<std::int32_t>& numbers = placed_;
  ASSERT_GT(numbers.size(), static_cast<std::size_t>(2 * columns_ + 3));
  SaveSnapshot(&Frame(), "schematic-editing-0-opened");

  // 1. Add Branch from the Mode menu, then a click on each end: two junctions no branch joins.
  int a = -1, b = -1;
  for (std::size_t i = 0; i + columns_ + 1 < numbers.size() && a == -1; ++i) {
    int between = -1;
    if (doc_->Branches().FindBranchBetween(numbers[i], numbers[i + columns_ + 1], &between) == 0) {
      a = numbers[i];
      b = numbers[i + columns_ + 1];
    }
  }
  ASSERT_NE(a, -1);
  const int branches = Branches();
  Command(ID_MODE_ADD_BRANCH);
  EXPECT_EQ(View().EditMode(), EditModeAddBranch);
  ClickAt(JunctionPoint(a));
  MoveTo(JunctionPoint(b) + wxPoint(-30, 20));
  SaveSnapshot(&Frame(), "schematic-editing-1-rubber-line");
  ClickAt(JunctionPoint(b));
  int added = -1;
  EXPECT_EQ(doc_->Branches().FindBranchBetween(a, b, &added), 1);
  EXPECT_EQ(Branches(), branches + 1);
  SaveSnapshot(&Frame(), "schematic-editing-2-branch-added");
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(doc_->Branches().FindBranchBetween(a, b, &added), 0);
  EXPECT_EQ(Branches(), branches);

  // 2. Select mode, and a junction dragged up by half a row: the model holds its new place while
  //    the button is still down, the undo step comes with the drop.
  Command(ID_MODE_SELECT);
  const int dragged = numbers[columns_ + 2];
  const std::string placeQuery =
      "SELECT [X Coord] || '/' || [Y Coord] FROM JunctionData WHERE [Junction Number] = " +
      FormatInt(dragged);
  const std::string place = Query(placeQuery);
  const CJunction& before = View().Junctions().at(dragged).data;
  const double x = before.m_dXCoord, y = before.m_dYCoord;
  const int undos = doc_->GetUndoRedo()->GetUndoCount();
  const wxPoint to = Client(x + kSpacingX / 2, y + kSpacingY / 2);
  MoveTo(JunctionPoint(dragged));
  buttonDown_ = true;
  Mouse(wxEVT_LEFT_DOWN, pointer_);
  MoveTo(to);
  const std::string held = Query(placeQuery);
  EXPECT_NE(held, place);
  EXPECT_EQ(doc_->GetUndoRedo()->GetUndoCount(), undos);
  buttonDown_ = false;
  Mouse(wxEVT_LEFT_UP, to);
  Settle();
  SaveSnapshot(&Frame(), "schematic-editing-3-junction-dragged");
  EXPECT_EQ(Query(placeQuery), held);
  EXPECT_EQ(doc_->GetUndoRedo()->GetUndoCount(), undos + 1);
  EXPECT_FALSE(View().Editor().HasCapture());
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Query("SELECT [X Coord] || '/' || [Y Coord] FROM JunctionData WHERE "
                  "[Junction Number] = " +
                  FormatInt(dragged)),
            place);

  // 3. A band from right of the last column leftwards across it catches the branches there;
  //    Delete lists them, OK deletes them, Undo brings them back.
  const double right = (columns_ - 1) * kSpacingX;
  DragFromTo(Client(right + 60, kSpacingY * 2.5), Client(right - 30, -20));
  std::vector<std::int32_t> selected = View().Editor().CollectSelectedBranches();
  ASSERT_GE(selected.size(), 2u);
  SaveSnapshot(&Frame(), "schematic-editing-4-band-selected");
  AnswerNextDialog(wxID_OK, "schematic-editing-5-delete-list");
  Command(ID_DELETE_BRANCHES);
  galv::test::Pump(100);
  EXPECT_EQ(Branches(), branches - static_cast<int>(selected.size()));
  SaveSnapshot(&Frame(), "schematic-editing-6-deleted");
  Command(ID_EDIT_UNDO);
  galv::test::Pump(100);
  EXPECT_EQ(Branches(), branches);
  SaveSnapshot(&Frame(), "schematic-editing-7-undone");
}

TEST_F(SchematicEditingTest, ARightClickOnAJunctionOpensItsMenuWhoseEditShowsItsDialog) {
  Start();
  ASSERT_NE(OpenMineSchematic(), nullptr);
  const std::vector<std::int32_t>& numbers = placed_;
  const DevicePoint at =
      View().Transform().ToDevice(View().Junctions().at(numbers[0]).data.m_dXCoord,
                                  View().Junctions().at(numbers[0]).data.m_dYCoord);
  bool menuShown = false;
  window_->CallAfter([&] {
    menuShown = true;
    // The menu's Edit Junction as the user chooses it.
    wxCommandEvent choose(wxEVT_MENU, WxId(ID_EDIT_JUNCTION));
    window_->GetEventHandler()->ProcessEvent(choose);
  });
  AnswerNextDialog(wxID_CANCEL, "schematic-editing-junction-dialog");
  for (wxEventType type : {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) Mouse(type, wxPoint(at.x, at.y));
  // The menu's item chosen and the dialog it opens answered.
  PumpUntil([&] { return menuShown && !shownDialogs.empty(); });
  Settle();
  EXPECT_TRUE(menuShown);
  EXPECT_EQ(window_->EditInput().LastMenu().menuId, IDR_JUNCTION_POPUP);
  EXPECT_EQ(View().Marks().currentJunction, numbers[0]);
  EXPECT_EQ(shownDialogs.size(), 1u);
}

}  // namespace
}  // namespace galv::test
