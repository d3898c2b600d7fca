// Another window brought forward while a value is being typed into the window in front, as the
// user does it: a click on its tab, Ctrl+Page Down or Ctrl+Page Up, from the model-information
// form, each table, the fan-curve file's list and the schematic. The value is stored and the
// other window comes forward, or the value is refused: its message shows once, over the window,
// whose cell shows the value as typed meanwhile, and the window stays in front with the focus
// on the value. A table wider than its window takes the keys the same way.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "document/fan_area.h"
#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "document/template_area.h"
#include "document/update_batch.h"
#include "fire/fire_dialog_data.h"
#include "gridkit/ui/grid_window.h"
#include "platform/resources/command_ids.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/ui/table_view_window.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/ui/example_window_test.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/view_tabs.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/branch_test_model.h"
#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"

namespace galv::test {
namespace {

using ui::CTableViewWindow;

class ViewTabSwitchTest : public ExampleWindowTest {
 protected:
  // The window of the cell editor open in the table.
  static wxWindow* Editor(CTableViewWindow& table) {
    if (!table.IsCellEditControlShown()) return nullptr;
    wxGridCellEditor* editor =
        table.GetCellEditor(table.GetGridCursorRow(), table.GetGridCursorCol());
    wxWindow* control = editor->GetControl();
    editor->DecRef();
    return control;
  }
};

// Used to: the window of the tab came forward, "Please enter a number." showed over it and it
// stayed in front, the refused text waiting unseen in the table behind it.
TEST_F(ViewTabSwitchTest, ATabClickedStoresTheValueBeingTypedOrKeepsTheTableOnTheValueRefused) {
  StartOnTheExample();
  CChildFrame* input = OpenView(ID_VIEW_BRANCH_INPUT);
  CChildFrame* junctions = OpenView(ID_VIEW_JUNCTION_DATA);
  CChildFrame* schematic = OpenView(ID_VIEW_SCHEMATIC);
  ASSERT_NE(input, nullptr);
  ASSERT_NE(junctions, nullptr);
  ASSERT_NE(schematic, nullptr);
  ASSERT_NE(input, junctions);
  ASSERT_NE(junctions, schematic);
  const struct {
    const char* how;
    CChildFrame* from;
    const char* column;
    const char* typed;
    CChildFrame* to;
    bool refused;
  } cases[] = {
      {"abc, Branch Input to Junctions", input, "Resistance", "abc", junctions, true},
      {"abc, Junctions to the schematic", junctions, "X Coord", "abc", schematic, true},
      {"0.0444, Branch Input to Junctions", input, "Resistance", "0.0444", junctions, false},
      {"1.5, Junctions to the schematic", junctions, "X Coord", "1.5", schematic, false},
  };
  int pictures = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    ClickViewTab(Frame(), *c.from);
    ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == c.from; }));
    auto* table = dynamic_cast<CTableViewWindow*>(c.from->GetView());
    ASSERT_NE(table, nullptr);
    const int col = table->GetTableView().FindColumnByName(c.column);
    ASSERT_GT(col, 0);
    const std::string before = Shown(*table, 1, col);
    ASSERT_TRUE(FocusOn(*table)) << "the table did not get the keyboard";
    table->SetCurrentCell(1, col);
    Pump();
    wxUIActionSimulator().Text(c.typed);
    ASSERT_TRUE(PumpUntil([&] { return table->IsEditing() && table->GetEditText() == c.typed; }));

    shownDialogs.clear();
    CChildFrame* behindTheBox = nullptr;
    const std::string picture = "tab-switch-refused-" + std::to_string(++pictures);
    if (c.refused)
      HandleNextDialog(
          [&](wxDialog& box) {
            behindTheBox = ActiveFrame();
            SaveSnapshot(&Frame(), picture);
            PressButton(box, wxID_OK);
          },
          "");
    ClickViewTab(Frame(), *c.to);
    if (c.refused) {
      EXPECT_TRUE(PumpUntil([&] {
        return shownDialogs.size() == 1 && ActiveFrame() == c.from && Editor(*table) != nullptr &&
               wxWindow::FindFocus() == Editor(*table);
      }));
      ASSERT_EQ(shownDialogs.size(), 1u);
      EXPECT_EQ(shownDialogs[0].message, "Please enter a number.");
      EXPECT_EQ(behindTheBox, c.from) << "the message showed over another window";
      EXPECT_EQ(ActiveFrame(), c.from);
      EXPECT_EQ(table->GetEditText(), c.typed);
      EXPECT_EQ(Shown(*table, 1, col), before);
      // The user takes the typing back.
      wxUIActionSimulator().Char(WXK_ESCAPE);
      EXPECT_TRUE(PumpUntil([&] { return !table->IsEditing(); }));
      EXPECT_EQ(Shown(*table, 1, col), before);
    } else {
      EXPECT_TRUE(PumpUntil([&] { return ActiveFrame() == c.to; }));
      EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
      EXPECT_FALSE(table->IsEditing());
      EXPECT_DOUBLE_EQ(std::stod(Shown(*table, 1, col)), std::stod(c.typed));
    }
  }
}

// The program on a mine with a window of every kind: the form, the tables a value is typed into,
// the schematic, and a fan-curve file's list beside them, in that order of their tabs.
class WindowSwitchTest : public ExampleWindowTest {
 protected:
  // How long a key's, a click's or a message's effect may take on a busy machine.
  static constexpr int kSwitchWait = 30000;
  enum class Road { kTab, kCtrlPageDown, kCtrlPageUp };
  // A window a value is typed into: the column of its first row (none: the form's density).
  struct Typing {
    const char* window;
    const char* column;
    const char* refused;
    const char* message;  // a part of the refusal's message
    const char* good;
    const char* shown;  // the good value as its cell shows it once stored
  };

  void StartOnEveryWindow() {
    const std::filesystem::path mine = dir_ / "mine.gmd";
    {
      BranchTestModel model;
      const BranchTestModel::Loop loop = model.AddFanLoop();
      CGalvwinDoc& doc = model.doc();
      {
        CUpdateBatch batch(doc);
        const std::int32_t fixedQ = doc.Fans().AddFixedQToBranch(loop.middle, 0);
        doc.Fans().SetFixedQCellText("Fixed Quantity", fixedQ, "10");
      }
      const std::int32_t drift = doc.Templates().NewTemplateFromBranch(-1, true);
      doc.Templates().SetTemplateCellText("Template Name", drift, "Drift");
      ScriptedHost host;
      host.ExpectDialog<SRContaminantsDialog>(IDD_SR_CONTAMINANTS, [](SRContaminantsDialog& d) {
        d.fields.heatProduction = 2500;
        d.fields.description = "belt fire";
        return static_cast<int>(IDOK);
      });
      EXPECT_GT(doc.Fire().AddSRContaminant(loop.reversed), 0);
      EXPECT_TRUE(doc.OnSaveDocument(mine));
    }
    const std::filesystem::path curves = dir_ / "curves.fdb";
    MakeMetricFanCurveFile(curves, {{"Alpha", "20 deg", "", {{"10", "3", "70", "", ""}}}});
    Start();
    files_.openAnswers.push_back(mine);
    Command(ID_FILE_OPEN);
    Settle();
    doc_ = dynamic_cast<CGalvwinDoc*>(ActiveFrame()->GetDocument());
    frames_.push_back(ActiveFrame());
    for (unsigned view :
         {ID_VIEW_BRANCH_INPUT, ID_VIEW_BRANCH_TEMPLATE, ID_VIEW_JUNCTION_DATA, ID_VIEW_FAN_INPUT,
          ID_VIEW_FIXED_QUANTITIES, ID_SORVA_CONTAMINANTS_VIEW, ID_VIEW_SCHEMATIC})
      frames_.push_back(OpenView(view));
    files_.openAnswers.push_back(curves);
    Command(ID_FILE_OPEN);
    Settle();
    frames_.push_back(ActiveFrame());
  }
  // The window of that caption (its document's title left out: before it, or after it as the
  // fire contaminants table has it).
  CChildFrame* Window(const std::string& caption) {
    for (CChildFrame* frame : frames_) {
      const std::string title = frame->GetTitle().utf8_string();
      if (title.size() >= caption.size() &&
          (title.compare(title.size() - caption.size(), caption.size(), caption) == 0 ||
           title.rfind(caption + " - ", 0) == 0))
        return frame;
    }
    ADD_FAILURE() << "no window " << caption;
    return nullptr;
  }
  // The window the road brings forward from the one in front: the next tab, or the one before,
  // round the row of tabs; the tab clicked is the next one on the screen.
  CChildFrame* Destination(CChildFrame* from, Road road) {
    const auto at = std::find(frames_.begin(), frames_.end(), from) - frames_.begin();
    const auto count = static_cast<std::ptrdiff_t>(frames_.size());
    if (road == Road::kCtrlPageUp) return frames_[(at + count - 1) % count];
    for (std::ptrdiff_t step = 1; road == Road::kTab && step < count; ++step)
      if (ViewTabShown(Frame(), *frames_[(at + step) % count])) return frames_[(at + step) % count];
    return frames_[(at + 1) % count];
  }
  void Take(Road road, CChildFrame& to) {
    switch (road) {
      case Road::kTab: ClickViewTab(Frame(), to); break;
      case Road::kCtrlPageDown: wxUIActionSimulator().Char(WXK_PAGEDOWN, wxMOD_CONTROL); break;
      case Road::kCtrlPageUp: wxUIActionSimulator().Char(WXK_PAGEUP, wxMOD_CONTROL); break;
    }
  }
  // Whether the window is wider than it shows: its view scrolls across.
  static bool ScrollsAcross(CChildFrame& frame) {
    wxWindow* view = frame.GetView()->GetViewWindow();
    return view->GetScrollRange(wxHORIZONTAL) > view->GetScrollThumb(wxHORIZONTAL);
  }
  static ui::CKTRGridWindow* Grid(CChildFrame& frame) {
    return dynamic_cast<ui::CKTRGridWindow*>(frame.GetView()->GetViewWindow());
  }
  static wxTextCtrl* Density(CChildFrame& frame) {
    return dynamic_cast<wxTextCtrl*>(
        frame.GetView()->GetViewWindow()->FindWindow(WxId(model_view_ids::kAirDensity)));
  }
  // The grid's column of that name (from 1); 0 when it has none.
  static int Column(CChildFrame& frame, const char* name) {
    const std::vector<std::string>& names = Grid(frame)->View().m_columnNames;
    if (names.empty()) return 0;
    const auto found = std::find(names.begin() + 1, names.end(), name);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
  }
  // What the user sees of the value: the field, or the cell (its editor while it is open).
  static std::string Seen(CChildFrame& frame, const Typing& typing) {
    if (typing.column == nullptr) return Density(frame)->GetValue().utf8_string();
    ui::CKTRGridWindow& grid = *Grid(frame);
    if (grid.IsEditing()) return grid.GetEditText();
    return grid.GetCellValue(0, Column(frame, typing.column) - 1).utf8_string();
  }
  // The cell as the grid draws it, under an editor too.
  static std::string CellShown(CChildFrame& frame, const Typing& typing) {
    return Grid(frame)->GetCellValue(0, Column(frame, typing.column) - 1).utf8_string();
  }
  // The control the value is typed into: the field, or the cell's editor.
  static wxWindow* Entry(CChildFrame& frame, const Typing& typing) {
    if (typing.column == nullptr) return Density(frame);
    ui::CKTRGridWindow& grid = *Grid(frame);
    if (!grid.IsCellEditControlShown()) return nullptr;
    wxGridCellEditor* editor = grid.GetCellEditor(grid.GetGridCursorRow(), grid.GetGridCursorCol());
    wxWindow* control = editor->GetControl();
    editor->DecRef();
    return control;
  }
  // Types over the value in front, as a user does, and stays in it.
  void TypeOver(CChildFrame& frame, const Typing& typing, const std::string& text) {
    if (typing.column == nullptr) {
      wxTextCtrl* field = Density(frame);
      EXPECT_TRUE(FocusOn(*field)) << "the field did not get the keyboard";
      field->SelectAll();
    } else {
      ui::CKTRGridWindow& grid = *Grid(frame);
      if (!grid.IsEditing()) {
        EXPECT_TRUE(FocusOn(grid)) << "the table did not get the keyboard";
        grid.SetCurrentCell(1, Column(frame, typing.column));
        Settle();
      }
    }
    wxUIActionSimulator().Text(text.c_str());
    EXPECT_TRUE(PumpUntil([&] { return Seen(frame, typing) == text; }, kSwitchWait))
        << Seen(frame, typing);
  }

  // From each window a value is typed into, by the road: a value refused keeps the window in
  // front with the focus on the value and its message over it, once, the value shown as typed
  // while the message is up; the value mended is stored, then the other window comes forward.
  void WalkEveryWindow(Road road) {
    StartOnEveryWindow();
    ASSERT_EQ(frames_.size(), 9u);
    const Typing typings[] = {
        {"Model Information", nullptr, "9", "2", "1.1", "1.1"},
        {"Branch Input", "Resistance", "abc", "Please enter a number.", "0.0444", "0.04440"},
        {"Branch Templates", "Length", "abc", "Please enter a number.", "120", "120.0"},
        {"Junctions", "X Coord", "abc", "Please enter a number.", "1.5", "1.5"},
        {"Fans", "Motor Power", "abc", "Please enter a number.", "75", "75.00"},
        {"Fixed Quantities", "Fixed Quantity", "abc", "Please enter a number.", "12", "12.00"},
        {"Contaminants", "Heat Production", "abc", "Please enter a number.", "900", "900"},
        {"Fan Curves", "Fan Setting", "twenty-five characters!!!", "20", "30 deg", "30 deg"},
    };
    int pictures = 0;
    int wide = 0;  // tables wider than their windows
    for (const Typing& typing : typings) {
      SCOPED_TRACE(typing.window);
      CChildFrame* from = Window(typing.window);
      ASSERT_NE(from, nullptr);
      from->Activate();
      ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == from; }, kSwitchWait));
      Settle();
      CChildFrame* to = Destination(from, road);
      if (typing.column != nullptr) {
        ASSERT_GT(Column(*from, typing.column), 0);
      }
      const std::string before = Seen(*from, typing);
      TypeOver(*from, typing, typing.refused);
      shownDialogs.clear();
      // A table wider than its window takes the keys the same way (they used to scroll it a page
      // across, the value being typed left there without a word).
      if (typing.column != nullptr && ScrollsAcross(*from)) ++wide;

      CChildFrame* behindTheBox = nullptr;
      std::string cellBehindTheBox;
      const std::string picture = std::string("window-switch-refused-") +
                                  (road == Road::kTab ? "tab-" : "key-") +
                                  std::to_string(++pictures);
      HandleNextDialog(
          [&](wxDialog& box) {
            behindTheBox = ActiveFrame();
            cellBehindTheBox = typing.column ? CellShown(*from, typing) : Seen(*from, typing);
            SaveSnapshot(&Frame(), picture);
            PressButton(box, wxID_OK);
          },
          "");
      Take(road, *to);
      EXPECT_TRUE(PumpUntil(
          [&] {
            return shownDialogs.size() == 1 && ActiveFrame() == from &&
                   Entry(*from, typing) != nullptr && wxWindow::FindFocus() == Entry(*from, typing);
          },
          kSwitchWait));
      Settle();
      ASSERT_EQ(shownDialogs.size(), 1u);
      EXPECT_NE(shownDialogs[0].message.find(typing.message), std::string::npos)
          << shownDialogs[0].message;
      EXPECT_EQ(behindTheBox, from) << "the message showed over another window";
      EXPECT_EQ(cellBehindTheBox, typing.refused) << "the value shown under the message";
      EXPECT_EQ(ActiveFrame(), from);
      EXPECT_EQ(Seen(*from, typing), typing.refused);

      // Mended where it was typed, the value is stored and the other window comes forward, with
      // no message.
      TypeOver(*from, typing, typing.good);
      Take(road, *to);
      EXPECT_TRUE(PumpUntil([&] { return ActiveFrame() == to; }, kSwitchWait));
      Settle();
      EXPECT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
      if (typing.column == nullptr) {
        EXPECT_EQ(QueryText(*doc_->GetDatabase(), "SELECT [Avg Air Density] FROM ModelInfo"),
                  typing.shown);
      } else {
        EXPECT_FALSE(Grid(*from)->IsEditing());
        EXPECT_EQ(CellShown(*from, typing), typing.shown);
      }
      EXPECT_NE(before, typing.shown);
    }
    EXPECT_GT(wide, 0) << "no table wider than its window: that road is not walked";
    // From the schematic, where nothing is typed, the tab brings its window forward at once; the
    // keys are the schematic's own (they scroll it to its top or its bottom).
    SCOPED_TRACE("Schematic");
    CChildFrame* schematic = Window("Schematic");
    ASSERT_NE(schematic, nullptr);
    schematic->Activate();
    ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == schematic; }, kSwitchWait));
    schematic->GetView()->GetViewWindow()->SetFocus();
    Settle();
    CChildFrame* to = Destination(schematic, road);
    shownDialogs.clear();
    Take(road, *to);
    Settle();
    EXPECT_TRUE(PumpUntil([&] { return ActiveFrame() == (road == Road::kTab ? to : schematic); },
                          kSwitchWait));
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  }

  CGalvwinDoc* doc_ = nullptr;
  // The windows in the order of their tabs.
  std::vector<CChildFrame*> frames_;
};

// Used to: Ctrl+Page Down went past a value refused: Fans said nothing, Junctions showed its
// message over the next window, which stayed in front, the fan-curve list's next window (the
// model's form) came forward, and the form came back only after the next window had.
TEST_F(WindowSwitchTest, CtrlPageDownStoresTheValueBeingTypedOrKeepsTheWindowOnTheValueRefused) {
  WalkEveryWindow(Road::kCtrlPageDown);
}

TEST_F(WindowSwitchTest, CtrlPageUpStoresTheValueBeingTypedOrKeepsTheWindowOnTheValueRefused) {
  WalkEveryWindow(Road::kCtrlPageUp);
}

// Used to: while the message of a value refused was up, its cell showed the value it keeps, not
// what the user typed.
TEST_F(WindowSwitchTest, ATabClickedStoresTheValueBeingTypedOrKeepsTheWindowOnTheValueRefused) {
  WalkEveryWindow(Road::kTab);
}

}  // namespace
}  // namespace galv::test
