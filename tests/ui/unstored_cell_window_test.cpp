// A value typed into a cell of each table (Branch Input, Junctions, Fan Input, Fixed Quantities,
// Branch Templates, and the fan-curve file's list), the cell not left, while the working copy can
// be written no more (made immutable, or under a file-size limit of nothing, as a full disk), on a
// copy of the example model (examples/hongshagang.gmd): every command that stores it on its way
// says once that it was not stored and then what the command itself did (Ctrl+S, F5, Ctrl+P,
// Print Preview, Save As, Fire > Average Values, a click on another window's tab, Ctrl+Q, File >
// Exit and the main frame's close box with their question answered Yes, File > Close > Yes,
// Window > Close Window); the value stays in its cell, the rest of the table shows what the model
// holds, and the model counts as modified throughout, the program and the model open; once the
// fault is lifted Ctrl+S writes the value into the file, and Ctrl+Q then ends the program without a
// question.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "fancurves/fanfile_doc.h"
#include "fancurves/ui/fanfile_view_window.h"
#include "gridkit/grid_strings.h"
#include "document/model_tables.h"
#include "modeldb/fan_input_data_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "tests/support/file_checks.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/view_tabs.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

constexpr const char* kUnstoredText = "7.5";

// A table a value is typed into: the model's window of the kind, the column of its first row, and
// where the file keeps the column; or the fan-curve file's list.
struct UnstoredCellTable {
  const char* name;
  unsigned command;  // the View menu's item (0: the fan-curve file's list)
  const char* column;
  const char* table;  // the table of the file that keeps the column
  const char* field;
};

void PrintTo(const UnstoredCellTable& t, std::ostream* out) { *out << t.name; }

const UnstoredCellTable kUnstoredCellTables[] = {
    {"BranchInput", ID_VIEW_BRANCH_INPUT, "Resistance", "BranchData", "Resistance"},
    {"Junctions", ID_VIEW_JUNCTION_DATA, "X Coord", "JunctionData", "X Coord"},
    {"FanInput", ID_VIEW_FAN_INPUT, "Description", "FanData", "Description"},
    {"FixedQuantities", ID_VIEW_FIXED_QUANTITIES, "Fixed Quantity", "FixedQData", "Fixed Quantity"},
    {"BranchTemplates", ID_VIEW_BRANCH_TEMPLATE, "Resistance", "BranchTemplateData", "Resistance"},
    {"FanCurveList", 0, "Comments", "FanCurveData", "Comments"},
};

// A road the value typed is stored on, and what the command itself says after the notice that
// it was not stored.
struct UnstoredCellRoad {
  const char* name;
  int key = 0;  // pressed with the focus in the cell's editor
  int modifiers = wxMOD_CONTROL;
  unsigned command = 0;    // else chosen from the menu bar
  bool closeBox = false;   // the main frame's close box, as the window manager sends it
  bool tabClick = false;   // a click on the tab of the model's form
  bool asks = false;       // Save the changes ...? answered Yes
  bool modelOnly = false;  // a road of the model's windows
  // The command's own words after the notice, with the working copy immutable and under the
  // file-size limit (null: it does what it does and says nothing more).
  const char* ownWord[2] = {nullptr, nullptr};
};

constexpr const char* kCellModelNotSaved = "could not be saved to ";
constexpr const char* kCellModelNotClosed =
    " was not closed: what was typed into its windows could not";
constexpr const char* kCellWindowNotClosed =
    " was not closed: what was typed into it could not be stored, and stays there";

const UnstoredCellRoad kUnstoredCellRoads[] = {
    {"CtrlS", 'S', wxMOD_CONTROL, 0, false, false, false, false, {nullptr, kCellModelNotSaved}},
    {"F5",
     WXK_F5,
     wxMOD_NONE,
     0,
     false,
     false,
     false,
     true,
     {"The simulation was not run: ", "The simulation was not run: "}},
    {"CtrlP",
     'P',
     wxMOD_CONTROL,
     0,
     false,
     false,
     false,
     true,
     {"Nothing was printed: hongshagang.gmd could not be read",
      "Nothing was printed: hongshagang.gmd could not be read"}},
    {"FilePrintPreview",
     0,
     0,
     ID_FILE_PRINT_PREVIEW,
     false,
     false,
     false,
     true,
     {"hongshagang.gmd could not be read", "hongshagang.gmd could not be read"}},
    {"FileSaveAs", 0, 0, ID_FILE_SAVE_AS, false, false, false, true, {nullptr, kCellModelNotSaved}},
    {"FireAverageValues",
     0,
     0,
     ID_SORVA_AVG_VALUES,
     false,
     false,
     false,
     true,
     {"The average values were not shown: ", "The average values were not shown: "}},
    {"TabOfTheForm", 0, 0, 0, false, true, false, true},
    {"CtrlQ",
     'Q',
     wxMOD_CONTROL,
     0,
     false,
     false,
     true,
     false,
     {kCellModelNotClosed, kCellModelNotSaved}},
    {"FileExit",
     0,
     0,
     ID_APP_EXIT,
     false,
     false,
     true,
     false,
     {kCellModelNotClosed, kCellModelNotSaved}},
    {"CloseBox", 0, 0, 0, true, false, true, false, {kCellModelNotClosed, kCellModelNotSaved}},
    {"FileClose",
     0,
     0,
     ID_FILE_CLOSE,
     false,
     false,
     true,
     false,
     {kCellModelNotClosed, kCellModelNotSaved}},
    {"WindowClose",
     0,
     0,
     ID_WINDOW_CLOSE,
     false,
     false,
     false,
     true,
     {kCellWindowNotClosed, kCellWindowNotClosed}},
    {"CtrlSAgain",
     'S',
     wxMOD_CONTROL,
     0,
     false,
     false,
     false,
     false,
     {nullptr, kCellModelNotSaved}},
};

class UnstoredCellWindowTest
    : public ModelFileFaultTest,
      public ::testing::WithParamInterface<std::tuple<UnstoredCellTable, FileFault>> {
 protected:
  // The program on the example's copy with the table of the case in front (a fan and a template
  // added where the example has none, and saved), or on a fan-curve file of three curves: its
  // grid window, and the document's file.
  ui::CKTRGridWindow* OpenTable(const UnstoredCellTable& t) {
    if (t.command == 0) {
      file_ = dir_ / "curves.fdb";
      MakeMetricFanCurveFile(file_, {{"Alpha", "20 deg", "", {{"10", "3", "70", "", ""}}},
                                     {"Beta", "25 deg", "", {{"10", "3", "70", "", ""}}},
                                     {"Gamma", "30 deg", "", {{"10", "3", "70", "", ""}}}});
      Start();
      files_.openAnswers.push_back(file_);
      Command(ID_FILE_OPEN);
      Settle();
      auto* fanDoc = dynamic_cast<CFanfileDoc*>(OnlyDocument());
      if (fanDoc == nullptr) return nullptr;
      document_ = fanDoc;
      workingCopy_ = fanDoc->GetWorkingCopyPath();
      auto* shell =
          ActiveFrame() ? dynamic_cast<ui::CFanFileShellView*>(ActiveFrame()->GetView()) : nullptr;
      return shell != nullptr ? shell->Window() : nullptr;
    }
    if (StartOnTheExampleCopy() == nullptr) return nullptr;
    document_ = doc_;
    workingCopy_ = doc_->GetWorkingCopyPath();
    form_ = ActiveFrame();
    if (t.command == ID_VIEW_FAN_INPUT) {
      // A fan on the first branch, as the model's own fan table adds it.
      CFanInputDataSet& fans = *doc_->Tables().GetFanInputDataSet();
      fans.AddRecord([&] {
        fans.m_nBranchID = 1;
        fans.m_nFrom = 1;
        fans.m_nTo = 3;
        fans.m_nRow = 1;
      });
    }
    Command(t.command);
    Settle();
    if (t.command == ID_VIEW_BRANCH_TEMPLATE) {
      // A template under the name the dialog proposes.
      AnswerNextDialog(wxID_OK);
      Command(ID_ADD_TEMPLATE);
      Settle();
    }
    Command(ID_FILE_SAVE);
    Settle();
    return ActiveTable();
  }
  // Takes the road as the user does.
  void Take(const UnstoredCellRoad& road, ui::CKTRGridWindow& grid) {
    if (road.key != 0) {
      wxUIActionSimulator().Char(road.key, road.modifiers);
    } else if (road.closeBox) {
      Frame().Close();
    } else if (road.tabClick) {
      ClickViewTab(Frame(), *form_);
      PumpUntil([&] { return ActiveFrame() == form_; });
    } else {
      Command(road.command);
    }
  }
  // Brings the table back to the front with the focus in it, as a click on its tab does.
  void BackToTheTable(CChildFrame& frame, ui::CKTRGridWindow& grid) {
    if (ActiveFrame() != &frame) {
      ClickViewTab(Frame(), frame);
      EXPECT_TRUE(PumpUntil([&] { return ActiveFrame() == &frame; }));
    }
    EXPECT_TRUE(FocusOn(grid)) << "the table did not get the keyboard";
  }
  std::string Messages() const {
    std::string text;
    for (const ShownDialog& shown : shownDialogs) text += "[" + shown.message + "] ";
    return text;
  }
  // How often the file holds the value typed in the column of the case.
  std::string InFileTimes(const UnstoredCellTable& t) {
    // (The model's file: Save As wrote it elsewhere where it could.)
    return InFile(document_->GetPathName(), std::string("SELECT count(*) FROM [") + t.table +
                                                "] WHERE [" + t.field + "] = '" + kUnstoredText +
                                                "' OR [" + t.field + "] = " + kUnstoredText);
  }

  CDocumentBase* document_ = nullptr;
  std::filesystem::path workingCopy_;
  CChildFrame* form_ = nullptr;
};

// Used to: under a working copy made immutable, 0.777 typed into Branch Input's Resistance and
// Ctrl+Q said that it was not stored while every cell of the table was drawn empty behind the
// message; then the program ended without asking, and the file kept 0.009604. The close box,
// Ctrl+S then Ctrl+Q, and a click on another window's tab lost the value alike, in Junctions too;
// Window > Close Window took the window and the value with it.
TEST_P(UnstoredCellWindowTest, TheValueStaysInItsCellOnEveryRoadAndTheFileHasItOnceWritable) {
  const auto& [t, fault] = GetParam();
  ui::CKTRGridWindow* grid = OpenTable(t);
  ASSERT_NE(grid, nullptr);
  CChildFrame* frame = ActiveFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(App().GetDocuments().size(), 1u);
  ASSERT_FALSE(document_->IsModified());
  auto* view = dynamic_cast<CGridModel*>(&frame->GetView()->GetDocumentView());
  ASSERT_NE(view, nullptr);
  const int col = view->FindColumnByName(t.column);
  ASSERT_GT(col, 0);
  ASSERT_GT(grid->GetNumberRows(), 0);
  // What the table shows besides the cell typed into, which it keeps showing.
  std::vector<std::string> others;
  for (int c = 1; c <= grid->GetNumberCols(); ++c)
    if (c != col) others.push_back(grid->GetCellValue(0, c - 1).utf8_string());
  const auto otherCells = [&] {
    std::vector<std::string> shown;
    for (int c = 1; c <= grid->GetNumberCols(); ++c)
      if (c != col) shown.push_back(grid->GetCellValue(0, c - 1).utf8_string());
    return shown;
  };
  // The value typed, the cell not left.
  ASSERT_TRUE(FocusOn(*grid)) << "the table did not get the keyboard";
  grid->SetCurrentCell(1, col);
  Settle();
  wxUIActionSimulator().Text(kUnstoredText);
  ASSERT_TRUE(PumpUntil([&] { return grid->IsEditing() && grid->GetEditText() == kUnstoredText; }));
  const std::string notice = FormatString1(LoadResString(IDS_CELL_VALUE_NOT_STORED), kUnstoredText);
  {
    FileFaultOn on(fault, workingCopy_);
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    for (const UnstoredCellRoad& road : kUnstoredCellRoads) {
      if (road.modelOnly && t.command == 0) continue;
      SCOPED_TRACE(road.name);
      shownDialogs.clear();
      // The notice; the question's Yes; the command's own word.
      const char* ownWord = road.ownWord[fault.sizeLimit ? 1 : 0];
      AnswerNextDialog(wxID_OK);
      if (road.asks) AnswerNextDialog(wxID_YES);
      if (ownWord) AnswerNextDialog(wxID_OK);
      if (road.command == ID_FILE_SAVE_AS) files_.saveAnswers.push_back(dir_ / "elsewhere.gmd");
      const std::size_t boxes = 1 + (road.asks ? 1 : 0) + (ownWord ? 1 : 0);
      Take(road, *grid);
      EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() >= boxes; }, 10000)) << Messages();
      Settle();
      ASSERT_NE(App().GetMainFrame(), nullptr) << "the program ended";
      ASSERT_EQ(App().GetDocuments().size(), 1u) << "the model was closed";
      ASSERT_EQ(shownDialogs.size(), boxes) << Messages();
      EXPECT_EQ(shownDialogs[0].message.rfind(notice + "\n\n", 0), 0u) << Messages();
      if (road.asks) {
        EXPECT_EQ(shownDialogs[1].message.rfind("Save the changes to ", 0), 0u) << Messages();
      }
      if (ownWord) {
        const std::string& word = shownDialogs.back().message;
        EXPECT_NE(word.find(ownWord), std::string::npos) << word;
        EXPECT_EQ(word.find(kUnstoredText), std::string::npos) << word;
      }
      // The value stays where it was typed, the rest of the row as the table showed it, and the
      // model lacks it.
      ASSERT_FALSE(frame->IsBeingDeleted());
      EXPECT_EQ(grid->GetCellValue(0, col - 1).utf8_string(), kUnstoredText);
      EXPECT_EQ(otherCells(), others);
      EXPECT_TRUE(document_->IsModified());
      if (road.tabClick) {
        // (A picture where one can be written.)
        if (!fault.sizeLimit)
          SaveSnapshot(&Frame(), std::string("unstored-cell-form-in-front-") + t.name);
        BackToTheTable(*frame, *grid);
        EXPECT_EQ(shownDialogs.size(), boxes) << Messages();
      }
    }
    if (!fault.sizeLimit) SaveSnapshot(&Frame(), std::string("unstored-cell-") + t.name);
  }
  // The fault lifted: Ctrl+S stores the value and saves it, without a word.
  shownDialogs.clear();
  BackToTheTable(*frame, *grid);
  wxUIActionSimulator().Char('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return !document_->IsModified() || !shownDialogs.empty(); }, 10000));
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << Messages();
  EXPECT_FALSE(document_->IsModified());
  EXPECT_EQ(InFileTimes(t), "1");
  EXPECT_EQ(grid->GetCellValue(0, col - 1).utf8_string().rfind(kUnstoredText, 0), 0u)
      << grid->GetCellValue(0, col - 1);
  // Nothing is left unsaved: Ctrl+Q ends the program without a question.
  wxUIActionSimulator().Char('Q', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return App().GetMainFrame() == nullptr; }, 10000));
  EXPECT_TRUE(shownDialogs.empty()) << Messages();
}

INSTANTIATE_TEST_SUITE_P(
    EachTableUnderEachFault, UnstoredCellWindowTest,
    ::testing::Combine(::testing::ValuesIn(kUnstoredCellTables), ::testing::ValuesIn(kFileFaults)),
    [](const ::testing::TestParamInfo<std::tuple<UnstoredCellTable, FileFault>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace galv::test
