// The fan table in the program's own window, on the model of a real mine with three local fans
// (tests/data/mine-networks/C_data_mine): opened from the View menu, a value typed into a cell
// (a fan's cell keeps no undo step), the fan commands' states as the idle pass leaves them, and the
// preview of the report of the selected rows.
#include <string>

#include <wx/grid.h>
#include <wx/prntbase.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "document/galvwin_doc.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "tableviews/ui/fan_input_window.h"
#include "tableviews/ui/fan_report_printout.h"
#include "tableviews/fan_input_view.h"
#include "tests/support/sql_query.h"
#include "fancurves/ui/fan_placement_dlgs.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/test_display.h"
#include "tests/ui/window_manager.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/mine_test_model.h"

namespace galv::test {
namespace {

class FanInputWindowTest : public TableWindowTest {
 protected:
  // The mine saved to a file and opened through File Open.
  CGalvwinDoc* OpenMine() {
    const std::filesystem::path path = dir_ / "mine.gmd";
    {
      MineTestModel mine("C_data_mine");
      fans_ = mine.Fans();
      EXPECT_TRUE(mine.doc().OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
  std::vector<std::int32_t> fans_;
};

TEST_F(FanInputWindowTest, AMinesFansAreListedAndEditedAndAnEditKeepsNoUndoStep) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  Command(ID_VIEW_FAN_INPUT);
  auto* window = dynamic_cast<ui::CFanInputWindow*>(ActiveTable());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_FANINPUT);
  CFanInputView& view = window->GetFanInputView();
  EXPECT_EQ(window->GetParent()->GetLabel().utf8_string(), doc->GetTitle() + " - Fans");
  ASSERT_EQ(window->GetNumberRows(), 3);
  EXPECT_EQ(view.m_rowRecordIDs, fans_);
  const int description = view.FindColumnByName("Description");
  const int power = view.FindColumnByName("Motor Power");
  ASSERT_GT(description, 0);
  ASSERT_GT(power, 0);
  EXPECT_EQ(Shown(*window, 1, description).rfind("local fan of edge", 0), 0u);
  EXPECT_EQ(window->GetRowLabelValue(2).utf8_string(), "3");

  // A motor power typed, shown in the column's form; it keeps no undo step (it used to leave
  // "Undo Change Fan" in the Edit menu).
  ASSERT_FALSE(doc->GetUndoRedo()->CanUndo());
  TypeInto(*window, 2, power, "132.5");
  EXPECT_EQ(Shown(*window, 2, power), "132.50");
  EXPECT_EQ(Atof(QueryText(*doc->GetDatabase(), "SELECT [Motor Power] FROM FanData WHERE FanID = " +
                                                    FormatInt(fans_[1]))),
            132.5);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_FALSE(doc->GetUndoRedo()->CanUndo());
  EXPECT_FALSE(MenuEnabled(ID_EDIT_UNDO));
  window->SetGridCursor(0, description - 1);
  Pump();
  SaveSnapshot(&Frame(), "fan-input-view");
  EXPECT_EQ(Shown(*window, 2, power), "132.50");

  // One fan selected: its commands are on; two: off.
  window->SelectRow(1);
  Pump();
  EXPECT_TRUE(MenuEnabled(ID_EDIT_FAN_DATA));
  EXPECT_TRUE(MenuEnabled(ID_DELETE_FANS));
  EXPECT_TRUE(MenuEnabled(ID_ADD_FAN));
  window->SelectRow(2, true);
  Pump();
  EXPECT_FALSE(MenuEnabled(ID_EDIT_FAN_CURVES));
  EXPECT_FALSE(MenuEnabled(ID_DELETE_FANS));
  EXPECT_TRUE(MenuEnabled(ID_FILE_PRINT));
  SaveSnapshot(&Frame(), "fan-input-view-two-rows-selected");

  // With whole rows selected the preview shows the report of their fans alone.
  Command(ID_FILE_PRINT_PREVIEW);
  galv::test::Pump(300);
  wxPreviewFrame* previewFrame = nullptr;
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* found = dynamic_cast<wxPreviewFrame*>(window); found && found->IsShown())
      previewFrame = found;
  ASSERT_NE(previewFrame, nullptr);
  wxPreviewControlBar* controls = nullptr;
  for (wxWindow* child : previewFrame->GetChildren())
    if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) controls = bar;
  ASSERT_NE(controls, nullptr);
  auto* printout = dynamic_cast<ui::FanReportPrintout*>(controls->GetPrintPreview()->GetPrintout());
  ASSERT_NE(printout, nullptr);
  EXPECT_EQ(printout->Report().PageStarts().front(), 1);
  EXPECT_EQ(printout->Report().PageStarts().back(), 3);
  SaveSnapshot(previewFrame, "fan-input-view-selection-preview");
  previewFrame->Close(true);
  Pump();
}

// A fan's status is typed into a text editor (it was a drop-down list of its two texts): the
// status's number is taken as it stands, a text the cell shows for a status is that status, and
// any other text is stored as an integer, its leading number or 0; none keeps an undo step.
TEST_F(FanInputWindowTest, AFanStatusIsTypedIntoATextEditorAndStoredAsAnInteger) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  Command(ID_VIEW_FAN_INPUT);
  auto* window = dynamic_cast<ui::CFanInputWindow*>(ActiveTable());
  ASSERT_NE(window, nullptr);
  CFanInputView& view = window->GetFanInputView();
  const int status = view.FindColumnByName("Fan Status");
  ASSERT_GT(status, 0);
  const auto stored = [&] {
    return QueryText(*doc->GetDatabase(),
                     "SELECT [Fan Status] FROM FanData WHERE FanID = " + FormatInt(fans_[0]));
  };
  ASSERT_EQ(stored(), "0");
  wxGridCellEditor* editor = window->GetCellEditor(1, status);
  EXPECT_NE(dynamic_cast<wxGridCellTextEditor*>(editor), nullptr);
  EXPECT_EQ(dynamic_cast<wxGridCellChoiceEditor*>(editor), nullptr);
  editor->DecRef();
  const struct {
    const char* typed;
    const char* stored;
    const char* shown;
  } cases[] = {{"Off", "1", "Off"}, {"Of", "0", "On"}, {"1", "1", "Off"}, {"on", "0", "On"}};
  wxUIActionSimulator sim;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const int changes = doc->GetUndoRedo()->GetUndoCount();
    ASSERT_TRUE(FocusOn(*window)) << "the table did not get the keyboard";
    window->SetCurrentCell(1, status);
    Pump();
    sim.Text(c.typed);
    ASSERT_TRUE(PumpUntil([&] { return window->IsEditing() && window->GetEditText() == c.typed; }))
        << window->GetEditText();
    shownDialogs.clear();
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !window->IsEditing() && stored() == c.stored; }))
        << stored();
    Settle();
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
    EXPECT_EQ(doc->GetUndoRedo()->GetUndoCount(), changes);
    EXPECT_EQ(Shown(*window, 1, status), c.shown);
  }
  SaveSnapshot(&Frame(), "fan-status-typed");
  // Nothing to undo: the Edit menu's Undo is off and the status stays as last typed.
  EXPECT_FALSE(MenuEnabled(ID_EDIT_UNDO));
}

// Mended fault: Branch > Fan or Fixed Quantity on a fan's branch, Fan Curve... clicked and the
// curve editor's OK: Enter in the fan data dialog then opened the curve editor again instead of
// pressing OK (the button clicked kept the keyboard's Enter).
TEST_F(FanInputWindowTest, EnterInTheFanDataDialogAfterTheCurveEditorPressesOk) {
  // Under a window manager, which gives each dialog the keyboard as a desktop does.
  UseTestDisplay();
  const WindowManager manager(dir_ / "window-manager");
  if (manager.Error().find("not start") != std::string::npos) GTEST_SKIP() << manager.Error();
  ASSERT_EQ(manager.Error(), "");
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  const auto fanText = [&](const std::string& field) {
    return QueryText(*doc->GetDatabase(),
                     "SELECT [" + field + "] FROM FanData WHERE FanID = " + FormatInt(fans_[0]));
  };
  Command(ID_VIEW_BRANCH_INPUT);
  ui::CTableViewWindow* input = ActiveTable();
  ASSERT_NE(input, nullptr);
  const int row = input->GetTableView().FindRowByRecordID(std::stoi(fanText("BranchID")));
  ASSERT_GT(row, 0);
  input->GetTableView().SelectRowAsCurrent(row);
  Pump();

  wxUIActionSimulator sim;
  // The dialogs live on the program's stack while they are up.
  wxWeakRef<wxDialog> fanData;
  wxWeakRef<wxDialog> editor;
  int editors = 0;
  // The fan data dialog: a description typed, then Fan Curve... clicked with the mouse.
  HandleNextDialog(
      [&](wxDialog& dialog) {
        fanData = &dialog;
        auto* description =
            dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(ui::CFanDataDlg::IDC_DESCRIPTION)));
        ASSERT_NE(description, nullptr);
        description->ChangeValue("booster, curve checked");
        wxWindow* button = dialog.FindWindow(WxId(ui::CFanDataDlg::IDC_FAN_CURVE));
        ASSERT_NE(button, nullptr);
        sim.MouseMove(button->GetScreenRect().GetLeftTop() + button->GetSize() / 2);
        sim.MouseClick();
      },
      "");
  // The curve editor, with OK.
  HandleNextDialog(
      [&](wxDialog& dialog) {
        editor = &dialog;
        ++editors;
        PressButton(dialog, wxID_OK);
      },
      "");
  // A curve editor opened again is counted and cancelled.
  AnswerUnscriptedDialogs([&](wxDialog& dialog) {
    ++editors;
    dialog.EndModal(wxID_CANCEL);
  });
  // Once the fan data dialog has the keyboard back, Enter; the dialog is cancelled should it
  // still be open a while later (the test then fails).
  wxTimer enter;
  bool pressed = false;
  Stopwatch sinceEnter;
  enter.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (!fanData || !fanData->IsShown()) return;
    if (!pressed && editors == 1 && (!editor || !editor->IsShown()) && fanData->IsActive()) {
      pressed = true;
      sinceEnter.Start();
      sim.Char(WXK_RETURN);
    } else if (pressed && sinceEnter.Time() > 5000) {
      fanData->EndModal(wxID_CANCEL);
    }
  });
  enter.Start(100);
  Command(ID_FAN_OR_FIXEDQ);
  enter.Stop();
  EXPECT_TRUE(pressed) << "the fan data dialog did not get the keyboard back";
  EXPECT_EQ(editors, 1) << "the curve editor opened again";
  // OK stored what the dialog held.
  EXPECT_EQ(fanText("Description"), "booster, curve checked");
}

}  // namespace
}  // namespace galv::test
