// A table view in a real window: the junction test view in a grid window inside a plain frame,
// on a model file with junctions, driven by the keyboard and the mouse.
#include <algorithm>
#include <memory>
#include <vector>
#include <string>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "modeldb/column_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/ui/grid_window.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_strings.h"
#include "tests/support/scripted_host.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/junction_test_view.h"
#include "tests/views_support/test_model_document.h"
#include "document/model_tables.h"

namespace galv::test {
namespace {

namespace cmd = grid_commands;
using ui::CKTRGridWindow;

class GridWindowTest : public WxTest {
 protected:
  void Open(int junctions) {
    if (junctions > 0) model_.AddJunctions(1, junctions);
    frame_ = new wxFrame(nullptr, wxID_ANY, "Junctions", wxDefaultPosition, wxSize(900, 500));
    view_ = std::make_unique<JunctionTestView>(model_.doc());
    grid_ = new CKTRGridWindow(frame_, *view_);
    // The keys the tests type go to the frame the user works in, once the window system has
    // made it active.
    ASSERT_TRUE(ShowActive(*frame_)) << "the frame did not get the keyboard";
    view_->OnInitialUpdate();
    ASSERT_TRUE(FocusOn(*grid_)) << "the grid did not get the focus";
  }
  void TearDown() override {
    if (frame_ != nullptr) {
      frame_->Destroy();
      Pump();
    }
    view_.reset();
  }

  int Col(const std::string& name) { return view_->FindColumnByName(name); }
  // A cell as the grid shows it (view coordinates).
  std::string Shown(int row, int col) {
    return grid_->GetCellValue(row - 1, col - 1).ToStdString(wxConvUTF8);
  }
  std::string Stored(std::int32_t number, const std::string& column) {
    std::string text;
    model_.doc().Tables().GetJunctionDataSet()->GetFieldText(column, number, text);
    return text;
  }
  // Types the text and presses the key, each handled before the next: the window system has
  // delivered it, and the grid has done what it does with it.
  void TypeAndPress(const std::string& text, int key) {
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    Settle();
    sim.Char(key);
    Settle();
  }
  // Starts editing the current cell with the text, as a user typing into it does.
  void TypeInto(int row, int col, const std::string& text) {
    grid_->SetCurrentCell(row, col);
    Settle();
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    Settle();
  }

  ScriptedHost host_;
  TestModelDocument model_;
  std::unique_ptr<JunctionTestView> view_;
  wxFrame* frame_ = nullptr;
  CKTRGridWindow* grid_ = nullptr;
};

TEST_F(GridWindowTest, ALargeTableOpensScrollsToTheEndAndTakesAnEdit) {
  Open(10000);
  EXPECT_EQ(grid_->GetNumberRows(), 10000);
  EXPECT_EQ(grid_->GetNumberCols(), 9);
  EXPECT_EQ(grid_->GetColLabelValue(Col("X Coord") - 1).ToStdString(),
            view_->GetColumnHeader(Col("X Coord")));
  EXPECT_EQ(Shown(1, Col("X Coord")), "10.0");
  EXPECT_EQ(grid_->GetCornerLabelValue(), "Row");
  SaveSnapshot(frame_, "grid_window_large_table_top");

  // A repaint asks for the cells on screen only, whatever the size of the table.
  int firstRow = 0, lastRow = 0;
  for (int row = 0; row < grid_->GetNumberRows() && lastRow == 0; ++row) {
    if (grid_->IsVisible(row, 0, false) && firstRow == 0) firstRow = row + 1;
    if (firstRow != 0 && !grid_->IsVisible(row, 0, false)) lastRow = row;
  }
  const int visibleCells = (lastRow - firstRow + 1) * grid_->GetNumberCols();
  view_->ForgetCellsAsked();
  grid_->ForceRefresh();
  Settle();
  EXPECT_GT(view_->cellsAsked, 0);
  EXPECT_GE(view_->lowestRowAsked, firstRow - 1);
  EXPECT_LE(view_->highestRowAsked, lastRow + 1);
  // However many repaints the toolkit makes in the pause (their number varies from run to run),
  // together they ask for a small part of the table.
  EXPECT_LT(view_->cellsAsked, grid_->GetNumberRows() * grid_->GetNumberCols() / 10)
      << visibleCells << " cells on screen";

  // Ctrl+End goes to the last row.
  wxUIActionSimulator sim;
  sim.Char(WXK_END, wxMOD_CONTROL);
  Settle();
  int row = 0, col = 0;
  ASSERT_TRUE(grid_->GetCurrentCell(row, col));
  EXPECT_EQ(row, 10000);
  EXPECT_TRUE(grid_->IsVisible(9999, col - 1, false));
  grid_->SetCurrentCell(10000, Col("Temperature"));
  Settle();
  TypeAndPress("21.456", WXK_RETURN);
  EXPECT_FALSE(grid_->IsCellEditControlShown());
  // A number without a range is taken as typed and shown to its decimals.
  EXPECT_EQ(Stored(10000, "Temperature"), "21.456");
  EXPECT_EQ(Shown(10000, Col("Temperature")), "21.46");
  ASSERT_TRUE(grid_->GetCurrentCell(row, col));
  EXPECT_EQ(col, Col("Methane"));  // Enter moved to the next editable cell
  EXPECT_TRUE(host_.messages.empty());
  SaveSnapshot(frame_, "grid_window_large_table_end_edited");
}

TEST_F(GridWindowTest, ARefusedValueKeepsItsEditorOpenWithTheMessage) {
  Open(20);
  TypeInto(3, Col("X Coord"), "12x");
  ASSERT_TRUE(grid_->IsCellEditControlShown());
  // While the message is up its cell shows what was typed (it showed the value it keeps, "30.0").
  std::vector<std::string> shownUnderMessages;
  host_.onMessage = [&](const RecordedMessage&) {
    shownUnderMessages.push_back(Shown(3, Col("X Coord")));
  };
  wxUIActionSimulator sim;
  sim.Char(WXK_TAB);
  EXPECT_TRUE(PumpUntil([&] { return !host_.messages.empty(); }));
  Settle();
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, LoadResString(IDS_VALUE_NOT_A_NUMBER));
  EXPECT_EQ(shownUnderMessages, std::vector<std::string>{"12x"});
  EXPECT_EQ(grid_->BeepCount(), 1);
  EXPECT_TRUE(grid_->IsCellEditControlShown());
  EXPECT_EQ(grid_->GetEditText(), "12x");
  int row = 0, col = 0;
  grid_->GetCurrentCell(row, col);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(col, Col("X Coord"));
  SaveSnapshot(frame_, "grid_window_refused_value");

  // A click on another cell does not leave it either.
  const wxRect other = grid_->CellToRect(7, Col("Temperature") - 1);
  const wxPoint where =
      grid_->GetGridWindow()->ClientToScreen(grid_->CalcScrolledPosition(other.GetPosition())) +
      wxPoint(5, 5);
  sim.MouseMove(where);
  Settle();
  sim.MouseClick();
  EXPECT_TRUE(PumpUntil([&] { return host_.messages.size() >= 2; }));
  Settle();
  EXPECT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(shownUnderMessages, (std::vector<std::string>{"12x", "12x"}));
  grid_->GetCurrentCell(row, col);
  EXPECT_EQ(row, 3);
  EXPECT_TRUE(grid_->IsCellEditControlShown());
  EXPECT_EQ(Stored(3, "X Coord"), "30");
  host_.onMessage = nullptr;

  // Escape gives the edit up; the stored value stays.
  sim.Char(WXK_ESCAPE);
  Settle();
  EXPECT_FALSE(grid_->IsCellEditControlShown());
  EXPECT_EQ(Shown(3, Col("X Coord")), "30.0");
}

// After a refused value the editor came back with the refused text unselected, so that the next
// keys were added to it ("30.610.1"): the text is selected, and what is typed replaces it.
TEST_F(GridWindowTest, TheEditorAfterARefusalTakesTheNextTypingInPlaceOfTheRefusedText) {
  Open(10);
  TypeInto(3, Col("X Coord"), "30.6x");
  wxUIActionSimulator sim;
  sim.Char(WXK_TAB);
  EXPECT_TRUE(PumpUntil([&] { return !host_.messages.empty(); }));
  Settle();
  ASSERT_EQ(host_.messages.size(), 1u);
  ASSERT_TRUE(grid_->IsCellEditControlShown());
  wxGridCellEditor* editor = grid_->GetCellEditor(2, Col("X Coord") - 1);
  auto* text = dynamic_cast<wxTextCtrl*>(editor->GetControl());
  editor->DecRef();
  ASSERT_NE(text, nullptr);
  long from = 0, to = 0;
  text->GetSelection(&from, &to);
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, 5);
  SaveSnapshot(frame_, "grid_window_editor_after_refusal");
  TypeAndPress("10.1", WXK_TAB);
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(Stored(3, "X Coord"), "10.1");
  EXPECT_EQ(Shown(3, Col("X Coord")), "10.1");
}

// A click on a row's number selected nothing (the row headers only dragged rows): it selects the
// row, Shift extends the selection to another, and a drag still moves a row.
TEST_F(GridWindowTest, AClickOnARowsNumberSelectsTheRow) {
  Open(10);
  auto headerPoint = [this](int row) {
    const wxRect rect = grid_->CellToRect(row - 1, 0);
    int x = 0, y = 0;
    grid_->CalcScrolledPosition(0, rect.GetY() + rect.GetHeight() / 2, &x, &y);
    return grid_->GetGridRowLabelWindow()->ClientToScreen(wxPoint(grid_->GetRowLabelSize() / 2, y));
  };
  wxUIActionSimulator sim;
  auto click = [&](int row, int modifiers) {
    if (modifiers != 0) sim.KeyDown(WXK_SHIFT);
    sim.MouseMove(headerPoint(row));
    Settle();
    sim.MouseClick();
    Settle();
    if (modifiers != 0) sim.KeyUp(WXK_SHIFT);
    Settle();
  };
  click(4, 0);
  EXPECT_TRUE(grid_->IsInSelection(3, 0));
  EXPECT_TRUE(grid_->IsInSelection(3, grid_->GetNumberCols() - 1));
  EXPECT_FALSE(grid_->IsInSelection(2, 0));
  EXPECT_EQ(grid_->GetGridCursorRow(), 3);
  int first = 0, count = 0;
  EXPECT_TRUE(view_->GetSelectedRows(first, count, true));
  EXPECT_EQ(first, 4);
  EXPECT_EQ(count, 1);
  SaveSnapshot(frame_, "grid_window_row_selected_by_its_number");
  click(6, wxMOD_SHIFT);
  EXPECT_TRUE(view_->GetSelectedRows(first, count, true));
  EXPECT_EQ(first, 4);
  EXPECT_EQ(count, 3);
  SaveSnapshot(frame_, "grid_window_rows_selected_with_shift");

  // A drag of row 2's number onto row 5's moves the row: the junctions' order follows. Each move
  // handled before the next (the toolkit merges moves that wait together into the last one).
  const std::int32_t moved = view_->m_rowRecordIDs[1];
  sim.MouseMove(headerPoint(2));
  Settle();
  sim.MouseDown();
  Settle();
  // The grid takes the row under the pointer when it first moves with the button down.
  sim.MouseMove(headerPoint(2) + wxPoint(0, 2));
  Settle();
  for (int step = 1; step <= 8; ++step) {
    sim.MouseMove(headerPoint(2) + (headerPoint(5) - headerPoint(2)) * step / 8 + wxPoint(0, 4));
    Settle();
  }
  sim.MouseUp();
  Settle();
  EXPECT_NE(view_->m_rowRecordIDs[1], moved);
  EXPECT_NE(std::find(view_->m_rowRecordIDs.begin() + 2, view_->m_rowRecordIDs.end(), moved),
            view_->m_rowRecordIDs.end());
}

TEST_F(GridWindowTest, AValueLeftByTheFocusIsCheckedLikeATypedOne) {
  Open(10);
  auto* other = new wxTextCtrl(frame_, wxID_ANY, "", wxPoint(0, 420), wxSize(200, 30));
  Settle();
  // Refused: the editor comes back on its cell with the text, and the message is shown once.
  TypeInto(4, Col("Y Coord"), "1..2");
  ASSERT_TRUE(grid_->IsCellEditControlShown());
  other->SetFocus();
  EXPECT_TRUE(PumpUntil([&] { return !host_.messages.empty(); }));
  Settle();
  EXPECT_EQ(host_.messages.size(), 1u);
  EXPECT_TRUE(grid_->IsCellEditControlShown());
  EXPECT_EQ(grid_->GetEditText(), "1..2");
  EXPECT_EQ(Stored(4, "Y Coord"), "80");
  grid_->CancelEdit();
  // Accepted: stored in its normal form.
  TypeInto(4, Col("Y Coord"), "81.26");
  other->SetFocus();
  EXPECT_TRUE(PumpUntil([&] { return Stored(4, "Y Coord") == "81.3"; }));
  Settle();
  EXPECT_EQ(Stored(4, "Y Coord"), "81.3");
  EXPECT_EQ(Shown(4, Col("Y Coord")), "81.3");
  EXPECT_EQ(host_.messages.size(), 1u);
}

TEST_F(GridWindowTest, AColumnDraggedToAnotherPlaceKeepsItThere) {
  Open(10);
  // Drag a header from the right onto the left side of that of "X Coord".
  const std::vector<std::string> before = view_->m_columnNames;
  const int target = Col("X Coord");
  auto labelPoint = [this](int col) {
    const wxRect rect = grid_->CellToRect(0, col - 1);
    wxPoint point(rect.GetX() + rect.GetWidth() / 2, grid_->GetColLabelSize() / 2);
    return grid_->GetGridColLabelWindow()->ClientToScreen(point);
  };
  const wxPoint from = labelPoint(Col("Temperature"));
  const wxPoint to = labelPoint(Col("X Coord")) - wxPoint(20, 0);
  // Each move handled before the next.
  wxUIActionSimulator sim;
  sim.MouseMove(from);
  Settle();
  sim.MouseDown();
  Settle();
  for (int step = 1; step <= 10; ++step) {
    sim.MouseMove(from + (to - from) * step / 10);
    Settle();
  }
  sim.MouseUp();
  Settle();
  // The view's columns are in the new order (one column taken out and put where "X Coord"
  // was), and the grid shows them in its own order, headers and cells alike.
  const std::vector<std::string>& after = view_->m_columnNames;
  ASSERT_EQ(after.size(), before.size());
  const std::string moved = after[target];
  EXPECT_NE(moved, "X Coord");
  std::vector<std::string> expected = before;
  expected.erase(std::find(expected.begin(), expected.end(), moved));
  expected.insert(expected.begin() + target, moved);
  EXPECT_EQ(after, expected);
  EXPECT_EQ(grid_->GetColAt(target - 1), target - 1);
  EXPECT_EQ(grid_->GetColLabelValue(target - 1).ToStdString(), view_->GetColumnHeader(target));
  EXPECT_EQ(Shown(2, Col("X Coord")), "20.0");
  SaveSnapshot(frame_, "grid_window_column_moved");
  // Stored: a new view shows it in its new place.
  std::vector<std::string> names;
  std::vector<int> orders, widths;
  model_.doc().Tables().GetColumnDataSet()->GetViewColumns(JunctionTestView::kViewName, names,
                                                           orders, widths);
  EXPECT_EQ(names, view_->m_columnNames);
}

TEST_F(GridWindowTest, StaticColumnsTakeNoEditorAndTabSkipsThem) {
  Open(5);
  grid_->SetCurrentCell(2, Col("Branches Attached"));
  Settle();
  wxUIActionSimulator sim;
  sim.Text("5");
  Settle();
  EXPECT_FALSE(grid_->IsCellEditControlShown());
  grid_->SetCurrentCell(2, Col("Z Coord"));
  Settle();
  sim.Char(WXK_TAB);
  Settle();
  int row = 0, col = 0;
  grid_->GetCurrentCell(row, col);
  EXPECT_EQ(col, Col("Temperature"));
}

TEST_F(GridWindowTest, ZoomScalesCellsAndHeaders) {
  Open(30);
  const int rowHeight = grid_->GetRowSize(0);
  const int width = grid_->GetColSize(Col("X Coord") - 1);
  const int labelHeight = grid_->GetColLabelSize();
  const double fontSize = grid_->GetDefaultCellFont().GetFractionalPointSize();
  for (int i = 0; i < 5; ++i) grid_->RunCommand(cmd::kZoomIn);
  Pump();
  EXPECT_EQ(view_->GetZoom(), 150);
  EXPECT_NEAR(grid_->GetRowSize(0), rowHeight * 1.5, 1.0);
  EXPECT_NEAR(grid_->GetColSize(Col("X Coord") - 1), width * 1.5, 1.0);
  EXPECT_NEAR(grid_->GetColLabelSize(), labelHeight * 1.5, 1.0);
  EXPECT_NEAR(grid_->GetDefaultCellFont().GetFractionalPointSize(), fontSize * 1.5, 0.01);
  SaveSnapshot(frame_, "grid_window_zoom_150");
  // The stored width stays the one at 100 percent.
  EXPECT_EQ(view_->GetColumnWidth(Col("X Coord")), width);
  grid_->RunCommand(cmd::kZoom100);
  Pump();
  EXPECT_EQ(grid_->GetRowSize(0), rowHeight);
}

TEST_F(GridWindowTest, FrozenColumnsStayWhileTheRestScrolls) {
  Open(40);
  grid_->SetCurrentCell(1, 4);
  Pump();
  wxUpdateUIEvent update(cmd::kFreezeColumns);
  ASSERT_TRUE(grid_->UpdateCommand(cmd::kFreezeColumns, update));
  EXPECT_TRUE(update.GetEnabled());
  grid_->RunCommand(cmd::kFreezeColumns);
  Pump();
  EXPECT_EQ(grid_->GetNumberFrozenCols(), 3);
  frame_->SetSize(600, 400);
  Pump();
  grid_->SetCurrentCell(1, 9);
  Pump();
  SaveSnapshot(frame_, "grid_window_frozen_columns");
  grid_->RunCommand(cmd::kUnfreezeColumns);
  Pump();
  EXPECT_EQ(grid_->GetNumberFrozenCols(), 0);
}

TEST_F(GridWindowTest, CopyPutsTheSelectedCellsOnTheClipboard) {
  Open(10);
  grid_->SelectBlock(1, Col("X Coord") - 1, 2, Col("Y Coord") - 1);
  Settle();
  wxUIActionSimulator sim;
  sim.Char('C', wxMOD_CONTROL);
  Settle();
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTextDataObject text;
  EXPECT_TRUE(wxTheClipboard->GetData(text));
  wxTheClipboard->Close();
  EXPECT_EQ(text.GetText().ToStdString(), "20.0\t40.0\n30.0\t60.0\n");
}

TEST_F(GridWindowTest, AppendedRowIsShownAndCurrent) {
  Open(3);
  grid_->RunCommand(cmd::kAppendRow);
  Pump();
  EXPECT_EQ(grid_->GetNumberRows(), 4);
  EXPECT_EQ(Shown(4, Col("Junction Number")), "4");
  EXPECT_EQ(grid_->GetGridCursorRow(), 3);
  grid_->RunCommand(cmd::kEditUndo);
  Pump();
  EXPECT_EQ(grid_->GetNumberRows(), 3);
  SaveSnapshot(frame_, "grid_window_after_undo_of_append");
}

}  // namespace
}  // namespace galv::test
