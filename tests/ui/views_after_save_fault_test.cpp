// The windows of a document after a save under a fault of its working copy (tests/ui/
// model_file_fault_fixture.h), on a copy of the example model (examples/hongshagang.gmd) and on a
// fan-curve file: with each kind of window in front, a save that fails as no file can be written
// is followed by Exit > Yes, Close > Yes and Ctrl+S, each saying once why, the program and the
// document going on; a save while the working copy answered no read leaves every table, and the
// fan-curve list, without rows and taking no input until the file answers again, and then
// showing its rows at once; Save As names the new file in every window's caption at once; and
// values typed before such a save, with views chosen and Undo pressed under the fault, are what
// the table shows and the file holds once the fault is gone and the model saved again.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "document/galvwin_doc.h"
#include "fancurves/fanfile_doc.h"
#include "fancurves/ui/fanfile_view_window.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_input_view.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_faults.h"
#include "tests/support/sql_query.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/view_tabs.h"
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
    EXPECT_TRUE(FocusOn(grid)) << "the table did not get the keyboard";
    grid.SetCurrentCell(row, col);
    Settle();
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    PumpUntil([&] { return grid.IsEditing() && grid.GetEditText() == text; });
    sim.Char(WXK_RETURN);
    PumpUntil([&] { return !grid.IsEditing(); });
    Settle();
  }
  // A value typed over a cell of a table that shows no rows, and Enter: no editor opens and
  // nothing is said (nor stored).
  void ExpectNoInputTaken(ui::CKTRGridWindow& grid, int row, int col, const std::string& text) {
    shownDialogs.clear();
    EXPECT_TRUE(FocusOn(grid)) << "the table did not get the keyboard";
    grid.SetCurrentCell(row, col);
    Settle();
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    sim.Char(WXK_RETURN);
    Settle();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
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
    EXPECT_TRUE(FocusOn(*view)) << "the view did not get the keyboard";
    wxUIActionSimulator().Char(key, modifiers);
  }
  // While no file can be written (the caller's fault), the modified document's file saved by
  // Ctrl+S, Ctrl+Q > Yes, File > Close > Yes and Ctrl+S again: each says once that it could not
  // be saved, and the program, the document, its windows and its file stay as they were. A value
  // kept in its cell that the document could not store (keptValue) is said not stored first.
  void TakeEachRoadThatCannotSave(CDocumentBase& doc, const std::filesystem::path& file,
                                  const std::string& keptValue = "") {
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
      const bool kept = !keptValue.empty();
      if (kept) AnswerNextDialog(wxID_OK);
      if (road.asks) AnswerNextDialog(wxID_YES);
      AnswerNextDialog(wxID_OK);
      if (road.key != 0)
        PressInFront(road.key, wxMOD_CONTROL);
      else
        Command(road.command);
      const std::size_t boxes = (road.asks ? 2 : 1) + (kept ? 1 : 0);
      EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() == boxes; }, 10000));
      Settle();
      ASSERT_NE(App().GetMainFrame(), nullptr);
      ASSERT_EQ(shownDialogs.size(), boxes) << shownDialogs.front().message;
      EXPECT_EQ(FaultReportsSoFar().shown - reports.shown, kept ? 2 : 1);
      if (kept) {
        EXPECT_EQ(shownDialogs[0].message.rfind("The value \"" + keptValue + "\" typed", 0), 0u)
            << shownDialogs[0].message;
      }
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

// ---- every open table after a save while the model answered no read ----------------------------

class TablesAfterSaveFaultTest : public ViewsAfterSaveFaultTest,
                                 public ::testing::WithParamInterface<FileFault> {
 protected:
  // What a table shows of its first rows: each row's header and cells, tab-separated.
  static std::vector<std::string> FirstRows(ui::CTableViewWindow& grid) {
    std::vector<std::string> rows;
    for (int row = 0; row < std::min(grid.GetNumberRows(), 5); ++row) {
      std::string text = grid.GetRowLabelValue(row).utf8_string();
      for (int col = 0; col < grid.GetNumberCols(); ++col)
        text += "\t" + grid.GetCellValue(row, col).utf8_string();
      rows.push_back(text);
    }
    return rows;
  }
  // The table of the kind, brought forward by its tab as a user brings it.
  ui::CTableViewWindow* Visit(unsigned kind) {
    for (CChildFrame* frame : App().GetFrames(*doc_))
      if (KindOf(frame) == kind) {
        frame->Activate();
        Settle();
        return ActiveTable();
      }
    return nullptr;
  }
  std::string StoredResistance() {
    return InModel("SELECT Resistance FROM BranchData ORDER BY [Row] LIMIT 1");
  }
};

// Used to: the save's notice that the tables were back came while the model answered no read;
// each table's fetch failed quietly and none fetched again: once the fault was gone, F5 ran and
// the tabs were visited, every table stayed blank until the next save (and a value typed into
// Branch Input's blank row 1 was stored unseen); under the fault 0.0555 typed over the blank row
// opened an editor and brought two messages.
TEST_P(TablesAfterSaveFaultTest,
       EveryOpenTableShowsItsRowsOnceTheFileAnswersAndNoneTakesInputBlank) {
  const FileFault& fault = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  // A run written, so that the result tables have rows; then every table opened, Branch Input
  // last, in front.
  Command(ID_EXECUTE_SIMULATION);
  Settle();
  for (const ViewKind& view : kViewKinds) {
    if (!view.table) continue;
    Command(view.command);
    Settle();
    ASSERT_NE(ActiveTable(), nullptr) << view.name;
  }
  ui::CTableViewWindow* input = Visit(IDR_BRANCHINPUT);
  ASSERT_NE(input, nullptr);
  const int resistance = input->GetTableView().FindColumnByName("Resistance");
  const std::string stored = StoredResistance();
  ASSERT_FALSE(input->GetCellValue(0, resistance - 1).empty());
  {
    FileFaultOn on(fault, doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    // 0.0444 typed and Enter: not stored, said once.
    AnswerNextDialog(wxID_OK);
    TypeAndEnter(*input, 1, resistance, "0.0444");
    EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() == 1u; }));
    Settle();
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_NE(shownDialogs[0].message.find("0.0444"), std::string::npos) << shownDialogs[0].message;
    // Ctrl+S: the value kept in its cell is said not stored again, and the rest is written
    // elsewhere than the working copy (the save says that the file lacks what was typed), or the
    // save says why not; the model lacks the value and counts as modified.
    shownDialogs.clear();
    const std::size_t boxes = 2;
    for (std::size_t box = 0; box < boxes; ++box) AnswerNextDialog(wxID_OK);
    PressInFront('S', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() == boxes; }, 10000));
    Settle();
    ASSERT_EQ(shownDialogs.size(), boxes);
    EXPECT_NE(shownDialogs[0].message.find("0.0444"), std::string::npos) << shownDialogs[0].message;
    EXPECT_NE(
        shownDialogs[1].message.find(fault.sizeLimit ? "could not be saved"
                                                     : " was not saved: it could not be stored"),
        std::string::npos)
        << shownDialogs[1].message;
    EXPECT_TRUE(doc_->IsModified());
    // The rows it cannot read take no input: 0.0555 typed over row 1 is not taken.
    ExpectNoInputTaken(*input, 1, resistance, "0.0555");
  }
  EXPECT_EQ(StoredResistance(), stored);
  // The fault gone: F5 runs, and each table, visited by its tab, shows the rows a new window of
  // its kind shows.
  shownDialogs.clear();
  PressInFront(WXK_F5, wxMOD_NONE);
  EXPECT_TRUE(PumpUntil([&] { return InModel("SELECT COUNT(*) FROM BranchResults") == "50"; }));
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  // F5 stored the value kept in its cell before it ran.
  EXPECT_EQ(StoredResistance(), "0.0444");
  for (const ViewKind& view : kViewKinds) {
    if (!view.table) continue;
    SCOPED_TRACE(view.name);
    ui::CTableViewWindow* table = Visit(view.kind);
    ASSERT_NE(table, nullptr);
    const std::vector<std::string> rows = FirstRows(*table);
    Command(ID_WINDOW_NEW);
    Settle();
    ASSERT_NE(ActiveTable(), table);
    ASSERT_NE(ActiveTable(), nullptr);
    EXPECT_EQ(rows, FirstRows(*ActiveTable()));
    Command(ID_WINDOW_CLOSE);
    Settle();
  }
  // And Branch Input takes what is typed, as a new window of it shows.
  input = Visit(IDR_BRANCHINPUT);
  ASSERT_NE(input, nullptr);
  SaveSnapshot(&Frame(), std::string("tables-after-fault-") + fault.name);
  TypeAndEnter(*input, 1, resistance, "0.0555");
  EXPECT_EQ(StoredResistance(), "0.0555");
  Command(ID_WINDOW_NEW);
  Settle();
  ASSERT_NE(ActiveTable(), input);
  ASSERT_NE(ActiveTable(), nullptr);
  EXPECT_EQ(FirstRows(*ActiveTable()), FirstRows(*input));
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
}

INSTANTIATE_TEST_SUITE_P(EachFault, TablesAfterSaveFaultTest, ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& info) {
                           return std::string(info.param.name);
                         });

// ---- the fan-curve file's list after a value refused while the file cannot be written ----------

class FanCurveListAfterFaultTest : public ViewsAfterSaveFaultTest,
                                   public ::testing::WithParamInterface<FileFault> {
 protected:
  // The curves' names as the list shows them.
  static std::vector<std::string> Names(ui::CFanFileViewWindow& view) {
    std::vector<std::string> names;
    for (int row = 0; row < view.GetNumberRows(); ++row)
      names.push_back(view.GetCellValue(row, 0).utf8_string());
    return names;
  }
};

// Used to: after a value the file could not write, the save's notice that the curves were back
// came while the file answered no read; the list's fetch failed quietly, and the list stayed blank
// once the file could be written again, until the next save; a value typed over its blank rows
// meanwhile opened an editor and was tried. Later the value the file could not write was dropped
// from its cell after its notice, and never reached the file.
TEST_P(FanCurveListAfterFaultTest, TheListShowsItsCurvesOnceTheFileAnswersAgain) {
  const FileFault& fault = GetParam();
  const std::filesystem::path file = dir_ / "curves.fdb";
  MakeMetricFanCurveFile(file, {{"Alpha", "20 deg", "", {{"10", "3", "70", "", ""}}},
                                {"Beta", "25 deg", "", {{"10", "3", "70", "", ""}}},
                                {"Gamma", "30 deg", "", {{"10", "3", "70", "", ""}}}});
  Start();
  files_.openAnswers.push_back(file);
  Command(ID_FILE_OPEN);
  Settle();
  auto* doc = dynamic_cast<CFanfileDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  auto* shell = dynamic_cast<ui::CFanFileShellView*>(ActiveFrame()->GetView());
  ASSERT_NE(shell, nullptr);
  ui::CFanFileViewWindow& view = *shell->Window();
  const std::vector<std::string> curves{"Alpha", "Beta", "Gamma"};
  ASSERT_EQ(Names(view), curves);
  const int comments = shell->FindColumnByName("Comments");
  TypeAndEnter(view, 3, comments, "Before");
  ASSERT_TRUE(doc->IsModified());
  {
    FileFaultOn on(fault, doc->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    AnswerNextDialog(wxID_OK);
    TypeAndEnter(view, 1, comments, "Refused");
    EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() == 1u; }));
    Settle();
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_NE(shownDialogs[0].message.find("Refused"), std::string::npos)
        << shownDialogs[0].message;
    shownDialogs.clear();
    // The value typed stays in its cell. Ctrl+S says once more that it was not stored, then
    // writes the rest elsewhere than the working copy and says that the file lacks what was
    // typed, or says why it could not; the file lacks the value and counts as modified.
    EXPECT_EQ(view.GetCellValue(0, comments - 1).utf8_string(), "Refused");
    const std::size_t boxes = 2;
    for (std::size_t box = 0; box < boxes; ++box) AnswerNextDialog(wxID_OK);
    wxUIActionSimulator().Char('S', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() == boxes; }, 10000));
    Settle();
    ASSERT_EQ(shownDialogs.size(), boxes);
    EXPECT_NE(shownDialogs[0].message.find("Refused"), std::string::npos)
        << shownDialogs[0].message;
    EXPECT_NE(
        shownDialogs[1].message.find(fault.sizeLimit ? "could not be saved"
                                                     : " was not saved: it could not be stored"),
        std::string::npos)
        << shownDialogs[1].message;
    EXPECT_TRUE(doc->IsModified());
    shownDialogs.clear();
    // Each road that saves says so again, and why the save could not be written.
    if (fault.sizeLimit) TakeEachRoadThatCannotSave(*doc, file, "Refused");
    // The list shows no curves it cannot read, and takes no input.
    ExpectNoInputTaken(view, 2, comments, "Unseen");
  }
  // The file answers again: the list shows its curves, and takes what is typed.
  shownDialogs.clear();
  EXPECT_TRUE(PumpUntil([&] { return Names(view) == curves; }))
      << ::testing::PrintToString(Names(view));
  SaveSnapshot(&Frame(), std::string("fan-list-after-fault-") + fault.name);
  TypeAndEnter(view, 2, comments, "Kept");
  wxUIActionSimulator().Char('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return !doc->IsModified(); }));
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(QueryFileText(file,
                          "SELECT group_concat(Name || ':' || Comments, ',') FROM "
                          "(SELECT Name, Comments FROM FanCurveData ORDER BY [Row])"),
            "Alpha:Refused,Beta:Kept,Gamma:Before");
}

INSTANTIATE_TEST_SUITE_P(EachFault, FanCurveListAfterFaultTest, ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& info) {
                           return std::string(info.param.name);
                         });

// ---- the windows' captions after Save As while the model answered no read -----------------------

class CaptionsAfterSaveAsTest : public ViewsAfterSaveFaultTest {};

// Used to: Save As wrote the model into another folder while its working copy answered no read,
// and the model-information form's tab kept the earlier file's name until the next F5 (the form
// took its caption only from a read of the model), the 3-D view's until it was opened again.
TEST_F(CaptionsAfterSaveAsTest, EveryWindowNamesTheNewFileAtOnce) {
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  for (const ViewKind& view : kViewKinds)
    if (view.kind != IDR_MODELTYPE) {
      Command(view.command);
      Settle();
    }
  const std::filesystem::path elsewhere = dir_ / "elsewhere" / "saved.gmd";
  std::filesystem::create_directory(elsewhere.parent_path());
  {
    FileFaultOn on(kFileFaults[0], doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    RunThatCannotBeWritten();
    files_.saveAnswers.push_back(elsewhere);
    Command(ID_FILE_SAVE_AS);
    Settle();
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
    ASSERT_EQ(doc_->GetPathName(), elsewhere);
    for (CChildFrame* frame : App().GetFrames(*doc_)) {
      const std::string caption = frame->GetLabel().utf8_string();
      EXPECT_NE(caption.find("saved.gmd"), std::string::npos) << caption;
    }
  }
  // The form in front, where its caption shows.
  App().GetFrames(*doc_).front()->Activate();
  Settle();
  EXPECT_EQ(KindOf(ActiveFrame()), IDR_MODELTYPE);
  SaveSnapshot(&Frame(), "captions-after-save-as");
}

// ---- the work typed before a failed save, after views chosen under the fault --------------------

struct UndoUnderFault {
  const char* name;
  bool pressed;  // one Ctrl+Z pressed in Branch Input before the fault is lifted
};

const UndoUnderFault kUndoUnderFault[] = {{"NoUndo", false}, {"OneUndoUnderTheFault", true}};

class WorkAfterSaveFaultTest
    : public ViewsAfterSaveFaultTest,
      public ::testing::WithParamInterface<std::tuple<FileFault, UndoUnderFault>> {
 protected:
  static std::string ResistanceOf(std::int32_t branch) {
    return "SELECT Resistance FROM BranchData WHERE BranchID = " + std::to_string(branch);
  }
  // The messages shown so far, for a trace.
  std::string Messages() const {
    std::string text;
    for (const ShownDialog& shown : shownDialogs) text += "[" + shown.message + "] ";
    return text;
  }
};

// Used to: on this road, Branch Input brought forward by View > Branch Input (or its tab) after
// the views given up under the fault showed "The database engine reported an error: disk I/O error." and
// nothing else: its activation's fill of the group list could not read the model, and the fault
// left the window's activation handler through the toolkit for the main loop to show.
// The road: Branch Input, row 1's resistance set to 0.0888 and row 2's to 0.0555 by typing and
// Enter (two steps); the fault on: Ctrl+S (written elsewhere than the working copy, or said why
// not), every view the View menu opens chosen from it, each message answered, and on one road
// Ctrl+Z in Branch Input (said not done); the fault lifted: F5, every view's tab clicked, Ctrl+S,
// all by their keys. Nothing typed is lost: the table shows 0.0888 and 0.0555, the model and the
// file read back hold them, and Ctrl+Q ends the program without a question since nothing is left
// unsaved (were anything unsaved, it would have to ask).
TEST_P(WorkAfterSaveFaultTest, TheValuesTheTableShowsAreTheValuesSavedAndExitAsksOnlyWhenUnsaved) {
  const auto& [fault, undo] = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  Command(ID_VIEW_BRANCH_INPUT);
  Settle();
  ui::CTableViewWindow* input = ActiveTable();
  ASSERT_NE(input, nullptr);
  CChildFrame* inputFrame = ActiveFrame();
  auto& branches = dynamic_cast<CBranchInputView&>(input->GetTableView());
  const int resistance = branches.FindColumnByName("Resistance");
  const std::int32_t first = branches.m_rowRecordIDs[0];
  const std::int32_t second = branches.m_rowRecordIDs[1];
  TypeAndEnter(*input, 1, resistance, "0.0888");
  TypeAndEnter(*input, 2, resistance, "0.0555");
  ASSERT_EQ(InModel(ResistanceOf(first)), "0.0888");
  ASSERT_EQ(InModel(ResistanceOf(second)), "0.0555");
  ASSERT_EQ(Shown(*input, 1, resistance), "0.08880");
  ASSERT_EQ(Shown(*input, 2, resistance), "0.05550");
  CKTRUndoRedo& lists = *doc_->GetUndoRedo();
  ASSERT_EQ(lists.GetUndoCount(), 2);
  ASSERT_TRUE(shownDialogs.empty()) << Messages();
  {
    FileFaultOn on(fault, doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    if (fault.sizeLimit) AnswerNextDialog(wxID_OK);
    PressInFront('S', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil(
        [&] { return fault.sizeLimit ? !shownDialogs.empty() : !doc_->IsModified(); }, 10000));
    Settle();
    ASSERT_EQ(shownDialogs.size(), fault.sizeLimit ? 1u : 0u) << Messages();
    // Each view the View menu opens, chosen from it; a message is closed with its only button.
    CloseUnscriptedDialogs();
    // A view open already comes forward without a word: bringing a window forward is not work
    // that can fail for the user.
    for (const ViewKind& view : kViewKinds) {
      SCOPED_TRACE(view.name);
      const bool open = WindowsOf(view.kind) > 0;
      shownDialogs.clear();
      Command(view.command);
      Settle();
      if (open)
        EXPECT_TRUE(shownDialogs.empty()) << Messages();
      else
        EXPECT_LE(shownDialogs.size(), 1u) << Messages();
    }
    if (undo.pressed) {
      shownDialogs.clear();
      Command(ID_VIEW_BRANCH_INPUT);
      Settle();
      ASSERT_EQ(ActiveFrame(), inputFrame);
      EXPECT_TRUE(shownDialogs.empty()) << Messages();
      // By their tabs as well: every open window, then Branch Input again.
      shownDialogs.clear();
      std::vector<CChildFrame*> tabs = App().GetFrames(*doc_);
      tabs.push_back(inputFrame);
      for (CChildFrame* frame : tabs) {
        ClickViewTab(Frame(), *frame);
        EXPECT_TRUE(PumpUntil([&] { return ActiveFrame() == frame; }));
      }
      Settle();
      EXPECT_TRUE(shownDialogs.empty()) << Messages();
      PressInFront('Z', wxMOD_CONTROL);
      EXPECT_TRUE(PumpUntil([&] { return !shownDialogs.empty(); }, 10000));
      Settle();
      ASSERT_EQ(shownDialogs.size(), 1u) << Messages();
      EXPECT_EQ(shownDialogs[0].message.rfind("Undo Change Branch was not done", 0), 0u)
          << Messages();
      EXPECT_EQ(lists.GetUndoCount(), 2);
      EXPECT_EQ(lists.GetRedoCount(), 0);
    }
  }
  // The fault lifted: F5, every view's tab, Ctrl+S.
  shownDialogs.clear();
  PressInFront(WXK_F5, wxMOD_NONE);
  EXPECT_TRUE(PumpUntil([&] { return InModel("SELECT COUNT(*) FROM BranchResults") == "50"; }));
  Settle();
  for (CChildFrame* frame : App().GetFrames(*doc_)) {
    ClickViewTab(Frame(), *frame);
    EXPECT_TRUE(PumpUntil([&] { return ActiveFrame() == frame; }));
  }
  PressInFront('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return !doc_->IsModified() || !shownDialogs.empty(); }, 10000));
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << Messages();
  SaveSnapshot(&Frame(), std::string("work-after-save-fault-") + fault.name + "-" + undo.name);
  // What the table shows is what the model and the file hold.
  EXPECT_EQ(Shown(*input, 1, resistance), "0.08880");
  EXPECT_EQ(Shown(*input, 2, resistance), "0.05550");
  EXPECT_EQ(InModel(ResistanceOf(first)), "0.0888");
  EXPECT_EQ(InModel(ResistanceOf(second)), "0.0555");
  EXPECT_EQ(InFile(file_, ResistanceOf(first)), "0.0888");
  EXPECT_EQ(InFile(file_, ResistanceOf(second)), "0.0555");
  EXPECT_EQ(lists.GetUndoCount(), 2);
  // Ctrl+Q asks only while something is unsaved.
  const bool unsaved = doc_->IsModified();
  EXPECT_FALSE(unsaved);
  shownDialogs.clear();
  PressInFront('Q', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil(
      [&] { return unsaved ? !shownDialogs.empty() : App().GetMainFrame() == nullptr; }, 10000));
  if (unsaved) {
    ASSERT_FALSE(shownDialogs.empty());
    EXPECT_EQ(shownDialogs[0].message, "Save the changes to hongshagang.gmd?");
  } else {
    EXPECT_TRUE(shownDialogs.empty()) << Messages();
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachFault, WorkAfterSaveFaultTest,
    ::testing::Combine(::testing::ValuesIn(kFileFaults), ::testing::ValuesIn(kUndoUnderFault)),
    [](const ::testing::TestParamInfo<std::tuple<FileFault, UndoUnderFault>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// ---- a value being typed into a table when a command that fails is chosen ----------------------

struct TypedCellCommand {
  const char* name;
  int key;  // the command's key, pressed with the cell's editor open
  int modifiers;
  // The words of the command's own failure after the notice, with the working copy immutable and
  // under the file-size limit (null: it does what it does and says nothing more).
  const char* ownFailure[2];
};

void PrintTo(const TypedCellCommand& c, std::ostream* out) { *out << c.name; }

// Used to: under the working copy made immutable, Ctrl+S said nothing after the notice, though
// the file was saved without the value.
const TypedCellCommand kTypedCellCommands[] = {
    {"CtrlS",
     'S',
     wxMOD_CONTROL,
     {"What was typed into the windows of hongshagang.gmd was not saved",
      "The model could not be saved to "}},
    {"F5", WXK_F5, wxMOD_NONE, {"The simulation was not run: ", "The simulation was not run: "}},
    {"CtrlP",
     'P',
     wxMOD_CONTROL,
     {"Nothing was printed: hongshagang.gmd could not be read",
      "Nothing was printed: hongshagang.gmd could not be read"}},
};

// A table and a column of it a number is typed into.
struct TypedTable {
  const char* name;
  unsigned command;
  const char* column;
};

void PrintTo(const TypedTable& t, std::ostream* out) { *out << t.name; }

const TypedTable kTypedTables[] = {
    {"BranchInput", ID_VIEW_BRANCH_INPUT, "Resistance"},
    {"Junctions", ID_VIEW_JUNCTION_DATA, "X Coord"},
};

class TypedCellUnderFaultTest
    : public ViewsAfterSaveFaultTest,
      public ::testing::WithParamInterface<std::tuple<TypedTable, TypedCellCommand, FileFault>> {};

// Used to: a value being typed into a table when Ctrl+S, F5 or Ctrl+P was pressed under a fault
// of the working copy said only that it was not stored; the command's own failure after it was
// never told (a save under the file-size limit, a run or a print silently not done).
TEST_P(TypedCellUnderFaultTest, TheNoticeOfTheCellIsFollowedByTheCommandsOwnFailure) {
  const auto& [table, c, fault] = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  Command(table.command);
  Settle();
  ui::CTableViewWindow* grid = ActiveTable();
  ASSERT_NE(grid, nullptr);
  const int col = grid->GetTableView().FindColumnByName(table.column);
  ASSERT_GT(col, 0);
  // A change stored before, so that a save has something to write.
  TypeAndEnter(*grid, 2, col, "0.5");
  ASSERT_TRUE(doc_->IsModified());
  EXPECT_TRUE(FocusOn(*grid)) << "the table did not get the keyboard";
  grid->SetCurrentCell(1, col);
  Settle();
  wxUIActionSimulator sim;
  sim.Text("7.25");
  ASSERT_TRUE(PumpUntil([&] { return grid->IsEditing() && grid->GetEditText() == "7.25"; }));
  {
    FileFaultOn on(fault, doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    const char* ownFailure = c.ownFailure[fault.sizeLimit ? 1 : 0];
    const std::size_t boxes = ownFailure ? 2 : 1;
    for (std::size_t box = 0; box < boxes; ++box) AnswerNextDialog(wxID_OK);
    CloseUnscriptedDialogs();
    sim.Char(c.key, c.modifiers);
    EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() >= boxes; }, 10000));
    Settle();
    ASSERT_EQ(shownDialogs.size(), boxes) << shownDialogs.back().message;
    EXPECT_EQ(
        shownDialogs[0].message.rfind(
            "The value \"7.25\" typed into the table was not stored: it could not be written.", 0),
        0u)
        << shownDialogs[0].message;
    if (ownFailure) {
      EXPECT_NE(shownDialogs[1].message.find(ownFailure), std::string::npos)
          << shownDialogs[1].message;
    }
  }
  ASSERT_NE(App().GetMainFrame(), nullptr);
  ASSERT_EQ(App().GetDocuments().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    EachTableCommandAndFault, TypedCellUnderFaultTest,
    ::testing::Combine(::testing::ValuesIn(kTypedTables), ::testing::ValuesIn(kTypedCellCommands),
                       ::testing::ValuesIn(kFileFaults)),
    [](const ::testing::TestParamInfo<std::tuple<TypedTable, TypedCellCommand, FileFault>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
             std::get<2>(info.param).name;
    });

}  // namespace
}  // namespace galv::test
