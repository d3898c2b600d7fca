// The model's file failing on the smaller roads (the working copy can grow no more: a file-size
// limit of nothing, as a full disk; or it is made immutable): a fire run whose deck cannot be
// written or whose results cannot be stored, the average values and a fan curve confirmed in
// their dialogs, and a value typed into a table. Each action says so once, saying what was not
// kept and why; what was confirmed in a dialog is shown again, to be stored once there is room;
// the file saved afterwards holds what was stored.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "dialogs/fire_parameter_forms.h"
#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "fancurves/fanfile_doc.h"
#include "fancurves/ui/fan_curve_dlg.h"
#include "fancurves/ui/fan_curve_point_grid.h"
#include "fancurves/ui/fanfile_view_window.h"
#include "fantables/fan_curve_strings.h"
#include "fire/fire_result_strings.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_deck.h"
#include "fire/kernel_files.h"
#include "gridkit/grid_strings.h"
#include "platform/fs/file_strings.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "tableviews/branch_input_view.h"
#include "tests/support/file_faults.h"
#include "tests/support/sql_query.h"
#include "tests/support/standin_kernel.h"
#include "tests/ui/editing_dialog_fixture.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/fire_mine_fixture.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "windowkit/child_frame.h"

namespace galv::test {
namespace write_fault_messages {
namespace {

namespace fid = fire_ids;

// The message of a store that met the fault: the words of what was not kept, then the engine's.
void ExpectNotKept(const ShownDialog& message, const std::string& notKept) {
  EXPECT_EQ(message.message.rfind(notKept + "\n\n", 0), 0u) << message.message;
  EXPECT_NE(message.message.find("disk I/O error"), std::string::npos) << message.message;
}

class FireFaultTest : public FireMineTest<EditingDialogTest> {
 protected:
  std::string Parameter(CGalvwinDoc& doc, const std::string& column) {
    return QueryText(*doc.GetDatabase(), "SELECT [" + column + "] FROM [Sorva CC Parameters]");
  }
  std::filesystem::path File() const { return modelFolder_ / "mine.gmd"; }
};

// The file's message (the file and the system's reason on a line of their own), then "Failed to
// create input file".
TEST_F(FireFaultTest, ARunWhoseDeckCannotBeWrittenSaysWhyAndThatTheDeckFailed) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  SetStandinKernelMode(modelFolder_, "full");
  // The kernel's folder holds its deck template: only the deck meets the full disk.
  std::ofstream(kernelFolder_ / kDeckTemplateName) << kDefaultDeckTemplate;
  CloseUnscriptedDialogs();
  {
    FileSizeLimit nothing(0);
    Command(ID_SORVA_RUN);
    Pump();
  }
  ASSERT_EQ(shownDialogs.size(), 2u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].message,
            LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + std::strerror(EFBIG));
  EXPECT_EQ(shownDialogs[1].message, kFireDeckFailed);
  EXPECT_FALSE(std::filesystem::exists(modelFolder_ / kDeckName));
  // With room again the model saves as it was, and the run goes to its end.
  shownDialogs.clear();
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(QueryFileText(File(), "SELECT count(*) FROM SorvaCommonData"), "0");
  Command(ID_SORVA_RUN);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, kFireComplete);
}

// Used to: a second message for the one run, the engine's alone, from the views that read the
// model again after the results were rolled back.
TEST_F(FireFaultTest, ARunWhoseResultsCannotBeStoredSaysSoOnce) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  Command(ID_VIEW_SCHEMATIC);
  Command(ID_VIEW_BRANCH_INPUT);
  SetStandinKernelMode(modelFolder_, "full");
  CloseUnscriptedDialogs();
  {
    // The working copy, open, refuses its writes; the kernel writes its files beside the model.
    ReadOnlyPath workingCopy(doc->GetWorkingCopyPath());
    if (::geteuid() != 0 || !workingCopy.Active())
      GTEST_SKIP() << "an open file refuses its writes only once made immutable (the superuser)";
    Command(ID_SORVA_RUN);
    Pump();
  }
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].message.rfind(
                FormatString1(LoadResString(IDS_FIRE_RESULTS_NOT_STORED), ""), 0),
            0u)
      << shownDialogs[0].message;
  EXPECT_NE(shownDialogs[0].message.find("disk I/O error"), std::string::npos);
  // Once it can be written, the model saves as it was, and the run stores its results.
  shownDialogs.clear();
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(QueryFileText(File(), "SELECT count(*) FROM SorvaCommonData"), "0");
  Command(ID_SORVA_RUN);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, kFireComplete);
}

// Used to: OK stored nothing, the engine's message said only "disk I/O error", and the values
// typed were gone with the dialog.
TEST_F(FireFaultTest, AverageValuesThatCannotBeWrittenAreShownAgainAndStoredOnceThereIsRoom) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  const std::string before = Parameter(*doc, "Length Airway");
  ASSERT_NE(before, "820.0");
  std::optional<FileSizeLimit> nothing;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        Type(dialog, fid::kLengthAirway, "820");
        Tick(dialog, fid::kUseAvgValues, true);
        nothing.emplace(0);
        Click(dialog, 1);
      },
      "");
  // The message, answered once the fault is gone.
  HandleNextDialog(
      [&](wxDialog& box) {
        nothing.reset();
        SaveSnapshot(&box, "average-values-not-stored");
        PressButton(box, wxID_OK);
      },
      "");
  bool shownAgain = false;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        shownAgain = true;
        EXPECT_EQ(TextOf(dialog, fid::kLengthAirway), "820");
        EXPECT_TRUE(Control<wxCheckBox>(dialog, fid::kUseAvgValues)->GetValue());
        Picture(dialog, "average-values-shown-again");
        Click(dialog, 1);
      },
      "");
  Command(ID_SORVA_AVG_VALUES);
  nothing.reset();
  ASSERT_EQ(shownDialogs.size(), 3u);
  EXPECT_EQ(shownDialogs[0].title, "Average Values");
  ExpectNotKept(shownDialogs[1], LoadResString(IDS_FIRE_AVERAGES_NOT_STORED));
  EXPECT_TRUE(shownAgain);
  EXPECT_EQ(Parameter(*doc, "Length Airway"), "820.0");
  EXPECT_EQ(Parameter(*doc, "Use Avg Values"), "1");
  shownDialogs.clear();
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(QueryFileText(File(), "SELECT [Length Airway] FROM [Sorva CC Parameters]"), "820.0");
}

class FanCurveFaultTest : public ShellTest {};

// Used to: the engine's message alone, and the curve typed into the editor was gone.
TEST_F(FanCurveFaultTest, ANewCurveThatCannotBeWrittenIsShownAgainAndAddedOnceThereIsRoom) {
  const std::filesystem::path file = dir_ / "curves.fdb";
  MakeMetricFanCurveFile(file, {{"Alpha", "20 deg", "", {{"10", "3", "70", "", ""}}}});
  Start();
  files_.openAnswers.push_back(file);
  Command(ID_FILE_OPEN);
  auto* doc = dynamic_cast<CFanfileDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  std::optional<FileSizeLimit> nothing;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto& editor = dynamic_cast<ui::CFanCurveDlg&>(dialog);
        editor.Control<wxTextCtrl>(ui::CFanCurveDlg::IDC_NAME)->ChangeValue("Delta");
        ui::CFanCurveGrid* grid = editor.Grid();
        ASSERT_TRUE(FocusOn(*grid)) << "the curve editor's grid did not get the keyboard";
        grid->SetGridCursor(0, 0);
        Pump();
        wxUIActionSimulator sim;
        for (const char* cell : {"12", "2.2", "65"}) {
          sim.Text(cell);
          Pump();
          sim.Char(WXK_TAB);
          Pump();
        }
        nothing.emplace(0);
        PressButton(dialog, wxID_OK);
      },
      "");
  HandleNextDialog(
      [&](wxDialog& box) {
        nothing.reset();
        SaveSnapshot(&box, "fan-curve-not-stored");
        PressButton(box, wxID_OK);
      },
      "");
  bool shownAgain = false;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        shownAgain = true;
        auto& editor = dynamic_cast<ui::CFanCurveDlg&>(dialog);
        EXPECT_EQ(editor.Control<wxTextCtrl>(ui::CFanCurveDlg::IDC_NAME)->GetValue(), "Delta");
        EXPECT_EQ(editor.Grid()->GetCellValue(0, 0).utf8_string().rfind("12", 0), 0u)
            << editor.Grid()->GetCellValue(0, 0);
        SaveSnapshot(&dialog, "fan-curve-shown-again");
        PressButton(dialog, wxID_OK);
      },
      "");
  Command(ID_FAN_CURVE_ADD);
  nothing.reset();
  ASSERT_EQ(shownDialogs.size(), 3u);
  ExpectNotKept(shownDialogs[1], LoadResString(IDS_FAN_CURVE_NOT_STORED));
  EXPECT_TRUE(shownAgain);
  shownDialogs.clear();
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(QueryFileText(file,
                          "SELECT group_concat(Name, ',') FROM "
                          "(SELECT Name FROM FanCurveData ORDER BY [Row])"),
            "Alpha,Delta");
}

class CellFaultTest : public TableWindowTest {};

// Used to: the message said only the engine's "disk I/O error", not that the value typed was not
// kept; later the value typed was gone from its cell after the message, and the save after the
// fault was lifted kept the old value.
TEST_F(CellFaultTest, AValueTypedThatCannotBeWrittenIsSaidNotStoredOnceAndStaysInItsCell) {
  const std::filesystem::path file = dir_ / "hongshagang.gmd";
  std::filesystem::copy_file(std::filesystem::path(GALV_TEST_DATA_DIR).parent_path().parent_path() /
                                 "examples" / "hongshagang.gmd",
                             file);
  Start({file.string()});
  ASSERT_NE(OnlyDocument(), nullptr);
  Command(ID_VIEW_BRANCH_INPUT);
  ui::CTableViewWindow* input = ActiveTable();
  ASSERT_NE(input, nullptr);
  auto& view = dynamic_cast<CBranchInputView&>(input->GetTableView());
  const int resistance = view.FindColumnByName("Resistance");
  const std::string branch = std::to_string(view.m_rowRecordIDs[1]);
  const std::string stored = "SELECT Resistance FROM BranchData WHERE BranchID = " + branch;
  const std::string before = QueryFileText(file, stored);
  const std::string shown = Shown(*input, 2, resistance);
  ASSERT_NE(shown, "2.5");
  {
    FileSizeLimit nothing(0);
    AnswerNextDialog(wxID_OK, "");
    TypeInto(*input, 2, resistance, "2.5");
    Pump();
  }
  ASSERT_EQ(shownDialogs.size(), 1u);
  ExpectNotKept(shownDialogs[0], FormatString1(LoadResString(IDS_CELL_VALUE_NOT_STORED), "2.5"));
  // The value typed stays in its cell, to be stored by the next command: the save.
  EXPECT_EQ(Shown(*input, 2, resistance), "2.5");
  EXPECT_EQ(QueryFileText(file, stored), before);
  SaveSnapshot(&Frame(), "cell-value-not-stored");
  shownDialogs.clear();
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(QueryFileText(file, stored), "2.5");
  EXPECT_EQ(Shown(*input, 2, resistance), "2.50000");
}

}  // namespace
}  // namespace write_fault_messages
}  // namespace galv::test
