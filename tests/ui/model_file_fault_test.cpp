// The model's working copy failing while the user opens a view or saves, on a copy of the example
// model (examples/hongshagang.gmd), under each fault: the working copy made immutable, and a
// file-size limit of nothing on the process. Each view of the View menu opens whole or is given up
// with one message naming it, shown once its window is gone; once the fault is gone it shows the
// model as another window of its kind opened then shows it, with no message after. After a run
// that could not be written, Save (its key), Save As into a writable folder and Exit > Yes write
// the model where a file can be written, and where none can (the size limit) say once why, the
// model kept open and modified and the program running; Undo and Redo in Branch Input leave the
// model and both of its lists as they were, say which step was not done, and do it once the fault
// is gone; F5 says the simulation was not run.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "document/galvwin_doc.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_input_view.h"
#include "tableviews/model_view_ids.h"
#include "tests/support/file_checks.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/picture_pixels.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/view_pictures.h"
#include "tests/ui/wx_test_support.h"
#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"

namespace galv::test {
namespace {

// ---- a view opened from the View menu while nothing can be written ----------------------------

bool IsDrawingView(unsigned kind) { return kind == IDR_SCHEMATIC || kind == IDR_VISUAL; }

class ViewOpenedUnderFaultTest
    : public ModelFileFaultTest,
      public ::testing::WithParamInterface<std::tuple<ViewKind, FileFault>> {};

// Used to: the view's first update wrote its settings, the write failed and its message box
// showed while the window was half made; the box's event loop had the toolkit attach the
// half-made window's menu bar ("menubar already attached"; Stop ended the program), and 2 to 4
// boxes followed; Branch Input and Branch Results brought assertions and boxes by turns for
// ever, after the fault was gone too.
// Used to: the schematic and the 3-D view stayed half made after their one message: a tab
// without the model's name, no records, and once the fault was gone a drawing with the view's
// defaults (the schematic's network in the lower-left corner, Quantity 0.00 on every branch), not
// the model's settings; and every message said only "The database engine reported an error: disk
// I/O error.", not which view was not opened.
TEST_P(ViewOpenedUnderFaultTest, TheViewOpensWholeOrIsGivenUpWithOneMessageNamingIt) {
  const auto& [view, fault] = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  CChildFrame* form = ActiveFrame();
  ASSERT_EQ(KindOf(form), IDR_MODELTYPE);
  if (view.kind == IDR_MODELTYPE) {
    // The form is the model's first window: another takes its place, for the menu to open it.
    Command(ID_VIEW_SCHEMATIC);
    Settle();
    form->Activate();
    Settle();
    Command(ID_WINDOW_CLOSE);
    Settle();
    ASSERT_EQ(KindOf(ActiveFrame()), IDR_SCHEMATIC);
  }
  const std::size_t windows = App().GetFrames(*doc_).size();
  shownDialogs.clear();
  const FaultReportCounts before = FaultReportsSoFar();
  // A view that writes as it opens is given up, and says so once it is gone (no window of its
  // kind left).
  bool givenUpAtTheMessage = false;
  if (view.notOpened != nullptr)
    HandleNextDialog(
        [&](wxDialog& box) {
          givenUpAtTheMessage = WindowsOf(view.kind) == 0;
          PressButton(box, wxID_OK);
        },
        "");
  // Any further box is closed as a user closes it, and counted.
  CloseUnscriptedDialogs();
  {
    FileFaultOn on(fault, doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    Command(view.command);
    Settle();
  }
  ASSERT_EQ(shownDialogs.size(), view.notOpened != nullptr ? 1u : 0u);
  EXPECT_EQ(FaultReportsSoFar().shown - before.shown, static_cast<int>(shownDialogs.size()));
  CChildFrame* frame = ActiveFrame();
  if (view.notOpened != nullptr) {
    // Given up: said so, naming the view, before the engine's reason, and nothing of it is left.
    const std::string& text = shownDialogs[0].message;
    EXPECT_EQ(text.rfind(std::string(view.notOpened) + "\n\n", 0), 0u) << text;
    EXPECT_NE(text.find("disk I/O error"), std::string::npos) << text;
    EXPECT_TRUE(givenUpAtTheMessage);
    EXPECT_NE(KindOf(frame), view.kind);
    EXPECT_EQ(App().GetFrames(*doc_).size(), windows);
    EXPECT_EQ(WindowsOf(view.kind), 0u);
    SaveSnapshot(&Frame(), std::string("fault-given-up-") + view.name + "-" + fault.name);
    // The fault gone, it opens.
    shownDialogs.clear();
    Command(view.command);
    Settle();
    frame = ActiveFrame();
  }
  ASSERT_EQ(KindOf(frame), view.kind);
  EXPECT_EQ(App().GetFrames(*doc_).size(), windows + 1);

  // The fault gone: the view draws the model, and nothing more is said.
  shownDialogs.clear();
  frame->GetView()->GetViewWindow()->Refresh();
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  // Its tab names the model.
  const std::string title = frame->GetTitle().utf8_string();
  EXPECT_NE(title.find("hongshagang.gmd"), std::string::npos) << title;
  if (view.table || IsDrawingView(view.kind)) {
    // What it shows is what a window of its kind opened now shows: the same rows; the network
    // drawn where it belongs, with the model's settings.
    wxWindow& shown = *frame->GetView()->GetViewWindow();
    std::vector<std::string> cells;
    wxImage picture;
    if (view.table) {
      auto* table = ActiveTable();
      ASSERT_NE(table, nullptr);
      table->ForceRefresh();
      Settle();
      cells = CellsCutShort(*table);
    } else {
      picture = SeenPicture(shown);
    }
    SaveViewSnapshot(Frame(), shown, std::string("fault-opened-") + view.name + "-" + fault.name);
    Command(ID_WINDOW_NEW);
    Settle();
    CChildFrame* another = ActiveFrame();
    ASSERT_NE(another, frame);
    ASSERT_EQ(KindOf(another), view.kind);
    EXPECT_EQ(another->GetTitle().utf8_string(), title);
    wxWindow& anotherShown = *another->GetView()->GetViewWindow();
    if (view.table) {
      ASSERT_NE(ActiveTable(), nullptr);
      EXPECT_EQ(cells, CellsCutShort(*ActiveTable()));
    } else {
      EXPECT_EQ(DifferingPixels(SeenPicture(anotherShown), picture), 0);
      SaveViewSnapshot(Frame(), anotherShown,
                       std::string("fault-opened-") + view.name + "-" + fault.name + "-another");
    }
  } else {
    SaveSnapshot(&Frame(), std::string("fault-opened-") + view.name + "-" + fault.name);
  }
  // Nothing was lost: the model saves whole.
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_FALSE(doc_->IsModified());
  ExpectTheModelIn(file_, "0");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ViewOpenedUnderFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kViewKinds),
                                            ::testing::ValuesIn(kFileFaults)),
                         [](const ::testing::TestParamInfo<std::tuple<ViewKind, FileFault>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// ---- Save, Save As and Exit after a run that could not be written -------------------------------

enum class SaveRoad { kSaveKey, kSaveAsMenu, kExitMenu };

struct SaveCase {
  const char* name;
  SaveRoad road;
};

const SaveCase kSaveCases[] = {
    {"SaveByItsKey", SaveRoad::kSaveKey},
    {"SaveAsIntoAnotherFolder", SaveRoad::kSaveAsMenu},
    {"ExitAnsweredYes", SaveRoad::kExitMenu},
};

class SaveUnderFaultTest : public ModelFileFaultTest,
                           public ::testing::WithParamInterface<std::tuple<SaveCase, FileFault>> {
 protected:
  // The road's command, as the user takes it.
  void Take(SaveRoad road, const std::filesystem::path& elsewhere) {
    switch (road) {
      case SaveRoad::kSaveKey: {
        wxWindow* view = ActiveFrame()->GetView()->GetViewWindow();
        EXPECT_TRUE(FocusOn(*view)) << "the view did not get the keyboard";
        wxUIActionSimulator().Char('S', wxMOD_CONTROL);
        PumpUntil([&] { return !doc_->IsModified() || !shownDialogs.empty(); }, 10000);
        break;
      }
      case SaveRoad::kSaveAsMenu:
        files_.saveAnswers.push_back(elsewhere);
        Command(ID_FILE_SAVE_AS);
        break;
      case SaveRoad::kExitMenu:
        AnswerNextDialog(wxID_YES);
        Command(ID_APP_EXIT);
        break;
    }
    Settle();
  }
};

// Used to: the save dropped the model's tables, and each the views fetched again, which the
// working copy answered no more, showed its own box, again in the idle pass of each box: 42 boxes
// answered and still coming; and no save could be written anywhere, not even into a writable
// folder, while the working copy could not be written.
TEST_P(SaveUnderFaultTest, TheModelIsWrittenWhereAFileCanBeOrOneMessageSaysWhy) {
  const auto& [save, fault] = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  // A run written: the model modified, with its results.
  Command(ID_EXECUTE_SIMULATION);
  Settle();
  ASSERT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  ASSERT_TRUE(doc_->IsModified());
  const std::string results = InModel("SELECT COUNT(*) FROM BranchResults");
  ASSERT_EQ(results, "50");
  const std::string before = ReadBytes(file_);
  const std::filesystem::path elsewhere = dir_ / "elsewhere" / "saved.gmd";
  std::filesystem::create_directory(elsewhere.parent_path());
  const std::filesystem::path target = save.road == SaveRoad::kSaveAsMenu ? elsewhere : file_;
  const bool exit = save.road == SaveRoad::kExitMenu;
  FaultReportCounts reports;
  {
    FileFaultOn on(fault, doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    // F5: its run cannot be written, and says so once.
    RunThatCannotBeWritten();
    CloseUnscriptedDialogs();
    reports = FaultReportsSoFar();
    Take(save.road, elsewhere);
  }
  // Exit asked first whether to save.
  if (exit) {
    ASSERT_FALSE(shownDialogs.empty());
    EXPECT_EQ(shownDialogs[0].message, "Save the changes to hongshagang.gmd?");
    shownDialogs.erase(shownDialogs.begin());
  }
  const int shown = FaultReportsSoFar().shown - reports.shown;
  // The form in front keeps showing the model, not counts of nothing.
  if (!exit || fault.sizeLimit) {
    EXPECT_EQ(FormText(model_view_ids::kBranchCount), "50");
    EXPECT_EQ(FormText(model_view_ids::kJunctionCount), "40");
  }
  if (!fault.sizeLimit) {
    // Written, without a word: the model as it was before the run that failed.
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
    EXPECT_EQ(shown, 0);
    ExpectTheModelIn(target, results);
    EXPECT_EQ(FilesIn(target.parent_path()), 1u);
    if (exit) {
      EXPECT_EQ(App().GetMainFrame(), nullptr);
      return;
    }
    EXPECT_FALSE(doc_->IsModified());
    EXPECT_EQ(doc_->GetPathName(), target);
  } else {
    // No file can be written: one message says so and why; the program and the model go on.
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(shown, 1);
    const std::string& text = shownDialogs[0].message;
    EXPECT_NE(text.find("could not be saved to " + target.string()), std::string::npos) << text;
    EXPECT_NE(text.find("may write no file larger than 0 bytes"), std::string::npos) << text;
    ASSERT_NE(App().GetMainFrame(), nullptr);
    EXPECT_TRUE(Frame().IsShown());
    ASSERT_EQ(App().GetDocuments().size(), 1u);
    EXPECT_TRUE(doc_->IsModified());
    EXPECT_EQ(doc_->GetPathName(), file_);
    EXPECT_EQ(ReadBytes(file_), before);
    EXPECT_EQ(FilesIn(file_.parent_path()), 1u);
    EXPECT_EQ(FilesIn(elsewhere.parent_path()), 0u);
    // Room again: Save writes the work.
    shownDialogs.clear();
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
    EXPECT_FALSE(doc_->IsModified());
    ExpectTheModelIn(file_, results);
  }
  // The views read the model again, and nothing more is said.
  shownDialogs.clear();
  ActiveFrame()->GetView()->GetViewWindow()->Refresh();
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  SaveSnapshot(&Frame(), std::string("fault-") + save.name + "-" + fault.name);
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, SaveUnderFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kSaveCases),
                                            ::testing::ValuesIn(kFileFaults)),
                         [](const ::testing::TestParamInfo<std::tuple<SaveCase, FileFault>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// ---- a run asked for again while the model answers no read ------------------------------------

class RunAgainUnderFaultTest : public ModelFileFaultTest,
                               public ::testing::WithParamInterface<FileFault> {};

// Used to: after a run that could not be written the model answers no read, and once a save has
// let its tables go, F5 showed the engine's message and after it "The model has no branches:
// there is nothing to simulate.", of a model of 50 branches. F5 says once why it cannot run, and
// runs once the fault is gone.
TEST_P(RunAgainUnderFaultTest, F5WhileTheModelAnswersNoReadSaysOnceWhyAndRunsAfter) {
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  {
    FileFaultOn on(GetParam(), doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    RunThatCannotBeWritten();
    // A save tried meanwhile (written elsewhere, or said why not) lets the model's tables go.
    CloseUnscriptedDialogs();
    Command(ID_FILE_SAVE);
    Settle();
    shownDialogs.clear();
    const FaultReportCounts before = FaultReportsSoFar();
    // F5, as the user presses it on the form in front.
    wxWindow* view = ActiveFrame()->GetView()->GetViewWindow();
    EXPECT_TRUE(FocusOn(*view)) << "the view did not get the keyboard";
    wxUIActionSimulator().Char(WXK_F5);
    PumpUntil([&] { return !shownDialogs.empty(); }, 10000);
    Settle();
    ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
    EXPECT_EQ(FaultReportsSoFar().shown - before.shown, 1);
    EXPECT_NE(shownDialogs[0].message.find("disk I/O error"), std::string::npos)
        << shownDialogs[0].message;
  }
  EXPECT_EQ(InModel("SELECT COUNT(*) FROM BranchResults"), "0");
  shownDialogs.clear();
  wxUIActionSimulator().Char(WXK_F5);
  PumpUntil([&] { return InModel("SELECT COUNT(*) FROM BranchResults") == "50"; }, 10000);
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(InModel("SELECT COUNT(*) FROM BranchResults"), "50");
}

INSTANTIATE_TEST_SUITE_P(EachFault, RunAgainUnderFaultTest, ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& info) {
                           return std::string(info.param.name);
                         });

// ---- Undo and Redo in Branch Input while nothing can be written --------------------------------

enum class ReplayRoad { kUndoKey, kUndoMenu, kRedoKey, kRedoMenu };

struct ReplayCase {
  const char* name;
  ReplayRoad road;
};

const ReplayCase kReplayCases[] = {
    {"UndoByItsKey", ReplayRoad::kUndoKey},
    {"UndoFromTheEditMenu", ReplayRoad::kUndoMenu},
    {"RedoByItsKey", ReplayRoad::kRedoKey},
    {"RedoFromTheEditMenu", ReplayRoad::kRedoMenu},
};

class ReplayUnderFaultTest
    : public ModelFileFaultTest,
      public ::testing::WithParamInterface<std::tuple<ReplayCase, FileFault>> {
 protected:
  static bool IsRedo(ReplayRoad road) {
    return road == ReplayRoad::kRedoKey || road == ReplayRoad::kRedoMenu;
  }
  // The road's command, as the user takes it in the window in front.
  void Take(ReplayRoad road) {
    if (road == ReplayRoad::kUndoMenu || road == ReplayRoad::kRedoMenu)
      Command(IsRedo(road) ? ID_EDIT_REDO : ID_EDIT_UNDO);
    else
      PressKeyInFront(IsRedo(road) ? 'Y' : 'Z', wxMOD_CONTROL);
  }
  // The same, until `done` holds.
  void Take(ReplayRoad road, const std::function<bool()>& done) {
    Take(road);
    PumpUntil(done, 10000);
    Settle();
  }
  // The resistance the working copy holds for a branch.
  std::string Resistance(std::int32_t branch) {
    return InModel("SELECT Resistance FROM BranchData WHERE BranchID = " + std::to_string(branch));
  }
  // Both lists as the user sees them: the Edit menu's two items, and how many steps each holds.
  std::string Lists() {
    CKTRUndoRedo& stacks = *doc_->GetUndoRedo();
    return MenuLabel(ID_EDIT_UNDO) + (MenuEnabled(ID_EDIT_UNDO) ? " (on), " : " (off), ") +
           MenuLabel(ID_EDIT_REDO) + (MenuEnabled(ID_EDIT_REDO) ? " (on); " : " (off); ") +
           std::to_string(stacks.GetUndoCount()) + " to undo, " +
           std::to_string(stacks.GetRedoCount()) + " to redo";
  }
};

// Used to: the step that could not be written left the undo list all the same (the Edit menu
// read "Undo Change Branch" of the older step, with "Redo Change Branch" on), the message said
// only "The database engine reported an error: disk I/O error."; once the fault was gone Ctrl+Z
// undid the older step, and the newer one was never undone.
TEST_P(ReplayUnderFaultTest, TheStepIsNotDoneTheListsStayAndItIsDoneOnceTheFaultIsGone) {
  const auto& [replay, fault] = GetParam();
  const bool redo = IsRedo(replay.road);
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  Command(ID_VIEW_BRANCH_INPUT);
  ui::CTableViewWindow* input = ActiveTable();
  ASSERT_NE(input, nullptr);
  auto& view = dynamic_cast<CBranchInputView&>(input->GetTableView());
  const int resistance = view.FindColumnByName("Resistance");
  const std::int32_t first = view.m_rowRecordIDs[0];
  const std::int32_t second = view.m_rowRecordIDs[1];
  const std::string firstBefore = Resistance(first);
  const std::string secondBefore = Resistance(second);
  // What the two rows show of their resistances.
  const auto cells = [&] {
    return Shown(*input, 1, resistance) + " " + Shown(*input, 2, resistance);
  };
  const std::string cellsBefore = cells();
  // Two steps: row 1 set to 0.0888, row 2 to 0.0555.
  TypeInto(*input, 1, resistance, "0.0888");
  TypeInto(*input, 2, resistance, "0.0555");
  Settle();
  const std::string cellsTyped = cells();
  ASSERT_EQ(Resistance(first), "0.0888");
  ASSERT_EQ(Resistance(second), "0.0555");
  ASSERT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  // Redo has the newer step to redo.
  if (redo) Take(ReplayRoad::kUndoMenu, [&] { return Resistance(second) == secondBefore; });
  const std::string secondShown = redo ? secondBefore : "0.0555";
  ASSERT_EQ(Resistance(second), secondShown);
  const std::string lists = Lists();
  EXPECT_EQ(lists, redo ? "Undo Change Branch (on), Redo Change Branch (on); 1 to undo, 1 to redo"
                        : "Undo Change Branch (on), Redo (off); 2 to undo, 0 to redo");

  if (!ActUnderFault(fault, std::string("replay-not-done-") + replay.name + "-" + fault.name,
                     [&] { Take(replay.road); }))
    GTEST_SKIP() << "the working copy cannot be made read-only here";
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  const std::string lead = std::string(redo ? "Redo" : "Undo") +
                           " Change Branch was not done: the model is as it was, and the step "
                           "stays on the Edit menu to be done once the model can be written.\n\n";
  EXPECT_EQ(shownDialogs[0].message.rfind(lead, 0), 0u) << shownDialogs[0].message;
  EXPECT_NE(shownDialogs[0].message.find("disk I/O error"), std::string::npos);
  // The fault gone: the model and both lists as they were.
  EXPECT_EQ(Resistance(first), "0.0888");
  EXPECT_EQ(Resistance(second), secondShown);
  EXPECT_EQ(Lists(), lists);

  // The same command does the step; the older step is the next to undo.
  shownDialogs.clear();
  const std::string secondDone = redo ? "0.0555" : secondBefore;
  Take(replay.road, [&] { return Resistance(second) == secondDone; });
  EXPECT_EQ(Resistance(second), secondDone);
  EXPECT_EQ(Resistance(first), "0.0888");
  if (redo) {
    EXPECT_EQ(Lists(), "Undo Change Branch (on), Redo (off); 2 to undo, 0 to redo");
  } else {
    EXPECT_EQ(Lists(), "Undo Change Branch (on), Redo Change Branch (on); 1 to undo, 1 to redo");
    Take(replay.road, [&] { return Resistance(first) == firstBefore; });
    EXPECT_EQ(Resistance(first), firstBefore);
    EXPECT_EQ(Lists(), "Undo (off), Redo Change Branch (on); 0 to undo, 2 to redo");
  }
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  // The table shows what the model holds.
  input->ForceRefresh();
  Settle();
  EXPECT_EQ(cells(), redo ? cellsTyped : cellsBefore);
  // Saved, the file holds what the model holds.
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_FALSE(doc_->IsModified());
  const std::string stored = "SELECT Resistance FROM BranchData WHERE BranchID = ";
  EXPECT_EQ(InFile(file_, stored + std::to_string(first)), Resistance(first));
  EXPECT_EQ(InFile(file_, stored + std::to_string(second)), Resistance(second));
  SaveSnapshot(&Frame(), std::string("replay-done-") + replay.name + "-" + fault.name);
}

INSTANTIATE_TEST_SUITE_P(
    EachRoad, ReplayUnderFaultTest,
    ::testing::Combine(::testing::ValuesIn(kReplayCases), ::testing::ValuesIn(kFileFaults)),
    [](const ::testing::TestParamInfo<std::tuple<ReplayCase, FileFault>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// ---- F5 that cannot be written ------------------------------------------------------------------

struct RunRoad {
  const char* name;
  bool key;  // F5 pressed in the window in front; else Model > Execute Simulation
};

const RunRoad kRunRoads[] = {{"F5", true}, {"ModelMenu", false}};

class RunNotDoneTest
    : public ModelFileFaultTest,
      public ::testing::WithParamInterface<std::tuple<ViewKind, RunRoad, FileFault>> {};

// Used to: the message said only "The database engine reported an error: disk I/O error.", not
// that the simulation was not run; from the model-information form it still did.
TEST_P(RunNotDoneTest, OneMessageSaysTheSimulationWasNotRun) {
  const auto& [view, road, fault] = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  if (view.kind != IDR_MODELTYPE) Command(view.command);
  Settle();
  ASSERT_EQ(KindOf(ActiveFrame()), view.kind);
  if (!ActUnderFault(fault,
                     std::string("run-not-done-") + view.name + "-" + road.name + "-" + fault.name,
                     [&] {
                       if (road.key)
                         PressKeyInFront(WXK_F5);
                       else
                         Command(ID_EXECUTE_SIMULATION);
                     }))
    GTEST_SKIP() << "the working copy cannot be made read-only here";
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].message.rfind(
                "The simulation was not run: no results were stored, and the model is as it "
                "was.\n\n",
                0),
            0u)
      << shownDialogs[0].message;
  EXPECT_NE(shownDialogs[0].message.find("disk I/O error"), std::string::npos);
  EXPECT_EQ(InModel("SELECT COUNT(*) FROM BranchResults"), "0");
}

INSTANTIATE_TEST_SUITE_P(
    EachWindowAndRoad, RunNotDoneTest,
    ::testing::Combine(::testing::ValuesIn(kViewKinds), ::testing::ValuesIn(kRunRoads),
                       ::testing::ValuesIn(kFileFaults)),
    [](const ::testing::TestParamInfo<std::tuple<ViewKind, RunRoad, FileFault>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
             std::get<2>(info.param).name;
    });

}  // namespace
}  // namespace galv::test
