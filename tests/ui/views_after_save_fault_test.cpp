// The windows of a document after a save under a fault of its working copy (tests/ui/
// model_file_fault_fixture.h), on a copy of the example model (examples/hongshagang.gmd): with
// each kind of window in front, a save that fails as no file can be written is followed by
// Exit > Yes, Close > Yes and Ctrl+S, each saying once why, the program and the document going
// on.
#include <filesystem>
#include <string>
#include <vector>

#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "document/galvwin_doc.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/command_ids.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_faults.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/wx_test_support.h"
#include "windowkit/child_frame.h"

namespace galv::test {
namespace {

// The helpers of the tests below: typing into a table and pressing keys as a user does.
class ViewsAfterSaveFaultTest : public ModelFileFaultTest {
 protected:
  // The value of junction 1's X as the model holds it.
  std::string StoredX() {
    return InModel("SELECT \"X Coord\" FROM JunctionData WHERE \"Junction Number\" = 1");
  }
  // Types into a cell of a table (row and column from 1) and presses Enter, as a user does.
  void TypeAndEnter(ui::CKTRGridWindow& grid, int row, int col, const std::string& text) {
    grid.SetFocus();
    grid.SetCurrentCell(row, col);
    PumpUntil([&] { return grid.HasFocus() || grid.IsDescendant(wxWindow::FindFocus()); });
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    PumpUntil([&] { return grid.IsEditing() && grid.GetEditText() == text; });
    sim.Char(WXK_RETURN);
    PumpUntil([&] { return !grid.IsEditing(); });
    Settle();
  }
  // Brings the model's window of the kind forward, opening it from the View menu unless it is
  // open.
  CChildFrame* BringForward(const ViewKind& view) {
    for (CChildFrame* frame : App().GetFrames(*doc_))
      if (KindOf(frame) == view.kind) {
        frame->Activate();
        Settle();
        return ActiveFrame();
      }
    Command(view.command);
    Settle();
    return ActiveFrame();
  }
  // A key pressed with the focus in the view in front, as a user presses it there.
  void PressInFront(int key, int modifiers) {
    wxWindow* view = ActiveFrame()->GetView()->GetViewWindow();
    view->SetFocus();
    PumpUntil([&] { return view->HasFocus() || view->IsDescendant(wxWindow::FindFocus()); });
    wxUIActionSimulator().Char(key, modifiers);
  }
  // While no file can be written (the caller's fault), the modified document's file saved by
  // Ctrl+S, Ctrl+Q > Yes, File > Close > Yes and Ctrl+S again: each says once that it could not
  // be saved, and the program, the document, its windows and its file stay as they were.
  void TakeEachRoadThatCannotSave(CDocumentBase& doc, const std::filesystem::path& file) {
    const struct {
      const char* how;
      int key;  // the key pressed in the view in front, or
      unsigned command;
      bool asks;  // whether the document's changes are asked about first
    } roads[] = {
        {"Ctrl+S", 'S', 0, false},
        {"Ctrl+Q > Yes", 'Q', 0, true},
        {"File > Close > Yes", 0, ID_FILE_CLOSE, true},
        {"Ctrl+S again", 'S', 0, false},
    };
    CChildFrame* front = ActiveFrame();
    const std::size_t windows = App().GetFrames(doc).size();
    const std::string before = ReadBytes(file);
    for (const auto& road : roads) {
      SCOPED_TRACE(road.how);
      shownDialogs.clear();
      const FaultReportCounts reports = FaultReportsSoFar();
      if (road.asks) AnswerNextDialog(wxID_YES);
      AnswerNextDialog(wxID_OK);
      if (road.key != 0)
        PressInFront(road.key, wxMOD_CONTROL);
      else
        Command(road.command);
      const std::size_t boxes = road.asks ? 2 : 1;
      EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() == boxes; }, 10000));
      Settle();
      ASSERT_NE(App().GetMainFrame(), nullptr);
      ASSERT_EQ(shownDialogs.size(), boxes);
      EXPECT_EQ(FaultReportsSoFar().shown - reports.shown, 1);
      const std::string& text = shownDialogs.back().message;
      EXPECT_NE(text.find("could not be saved to " + file.string()), std::string::npos) << text;
      ASSERT_EQ(App().GetDocuments().size(), 1u);
      EXPECT_TRUE(doc.IsModified());
      EXPECT_EQ(App().GetFrames(doc).size(), windows);
      EXPECT_EQ(ActiveFrame(), front);
      EXPECT_EQ(ReadBytes(file), before);
    }
    shownDialogs.clear();
  }
};

// ---- Exit, Close and Save after a save that failed, with each kind of window in front ----------

class SaveFailedViewsTest : public ViewsAfterSaveFaultTest,
                            public ::testing::WithParamInterface<ViewKind> {};

// Used to: with Junctions in front, Ctrl+Q > Yes after a failed Ctrl+S ended the program
// (SIGSEGV, status 139) and every unsaved edit was lost: the save showed its message after it had
// dropped the model's tables and before it told the views they were back, and the message box's
// event loop ran the tool bar's idle update, which asked the junction table whether its row could
// be deleted through the table it had been given before the save.
TEST_P(SaveFailedViewsTest, ExitCloseAndSaveAfterAFailedSaveEachSayOnceWhyAndTheModelGoesOn) {
  const ViewKind& view = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  // View > Junctions, 1.5 typed into row 1's X and Enter.
  Command(ID_VIEW_JUNCTION_DATA);
  Settle();
  ui::CTableViewWindow* junctions = ActiveTable();
  ASSERT_NE(junctions, nullptr);
  TypeAndEnter(*junctions, 1, junctions->GetTableView().FindColumnByName("X Coord"), "1.5");
  ASSERT_EQ(StoredX(), "1.5");
  ASSERT_TRUE(doc_->IsModified());
  CChildFrame* front = BringForward(view);
  ASSERT_EQ(KindOf(front), view.kind);
  {
    FileSizeLimit nothing(0);
    TakeEachRoadThatCannotSave(*doc_, file_);
  }
  SaveSnapshot(&Frame(), std::string("save-failed-") + view.name);
  // Room again: the edit is there, and Save writes it.
  EXPECT_EQ(StoredX(), "1.5");
  PressInFront('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return !doc_->IsModified(); }, 10000));
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(InFile(file_, "SELECT \"X Coord\" FROM JunctionData WHERE \"Junction Number\" = 1"),
            "1.5");
}

INSTANTIATE_TEST_SUITE_P(EachKindInFront, SaveFailedViewsTest, ::testing::ValuesIn(kViewKinds),
                         [](const ::testing::TestParamInfo<ViewKind>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test
