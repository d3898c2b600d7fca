// Every question of the program with Yes and No alone, put away with Escape and with its close
// box as a user does: the model is left as No leaves it. (Used to: the toolkit took Escape and the
// close box for the box's affirmative button, Yes. Branch Input, To of branch 26 typed 8: the
// question whether a branch may start and end at one junction, put away with Escape, stored 8 to
// 8.) A question with a Cancel button takes Escape and its close box for Cancel.
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include <wx/choicdlg.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "dialogs/dialog_strings.h"
#include "dialogs/record_forms.h"
#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/model_file/model_file_strings.h"
#include "document/simulation_strings.h"
#include "document/unit_conversion_strings.h"
#include "fancurves/ui/fan_curve_dlg.h"
#include "fancurves/ui/fan_placement_dlgs.h"
#include "fantables/fan_curve_strings.h"
#include "gridkit/grid_model.h"
#include "platform/dao/dao.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "schematic/schematic_strings.h"
#include "tests/ui/example_model_file.h"
#include "tests/ui/fire_mine_fixture.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

constexpr TurnAway kWays[] = {TurnAway::kEscape, TurnAway::kCloseBox};

std::string WayName(const ::testing::TestParamInfo<TurnAway>& info) { return NameOf(info.param); }

class QuestionTurnedAwayTest : public ModelFileFaultTest,
                               public ::testing::WithParamInterface<TurnAway> {
 protected:
  // A copy of the example in a folder of its own, changed by the statements before it is opened.
  std::filesystem::path ExampleCopy(const std::string& statements) {
    file_ = dir_ / "models" / "hongshagang.gmd";
    std::filesystem::create_directories(file_.parent_path());
    std::filesystem::copy_file(ShippedExample(), file_);
    if (!statements.empty()) {
      CDaoDatabase db;
      db.Open(file_);
      db.Execute(statements);
      db.Close();
    }
    return file_;
  }
  // The program on that copy, its model form in front.
  CGalvwinDoc* StartOn(const std::string& statements) {
    Start({ExampleCopy(statements).string()});
    doc_ = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
    Settle();
    return doc_;
  }
  // A view chosen from the View menu, its windows settled; its frame.
  CChildFrame* OpenView(unsigned command) {
    Command(command);
    Settle();
    return ActiveFrame();
  }
  // The next dialog shown: `button` pressed in it, the question that asks turned away as the
  // test's parameter says, then the dialog cancelled. Whether the dialog was still up after the
  // question lands in `stillUp`.
  void PressTurnAwayAndCancel(int button, bool& stillUp) {
    HandleNextDialog(
        [&stillUp, button](wxDialog& dialog) {
          dialog.CallAfter([&stillUp, button, &dialog] {
            Click(&dialog, button);
            stillUp = dialog.IsModal();
            PressButton(dialog, wxID_CANCEL);
          });
        },
        "");
    TurnAwayNextDialog(GetParam());
  }
  // Waits until the program has shown as many boxes, then for the windows to settle.
  void AwaitBoxes(std::size_t count) {
    EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() >= count; }, 20000))
        << "boxes shown: " << shownDialogs.size();
    Settle();
  }
  // The question turned away is the one the program asks.
  void ExpectAsked(unsigned stringId, const std::string& text = std::string()) {
    ASSERT_FALSE(shownDialogs.empty());
    EXPECT_EQ(shownDialogs.front().message, text.empty() ? LoadResString(stringId) : text);
  }
};

// Branch Input: a branch to itself is asked about as the cell is left; No refuses the value.
TEST_P(QuestionTurnedAwayTest, ABranchToItsOwnFromJunctionIsRefused) {
  ASSERT_NE(StartOn(""), nullptr);
  CChildFrame* frame = OpenView(ID_VIEW_BRANCH_INPUT);
  ui::CTableViewWindow* grid = ActiveTable();
  ASSERT_NE(grid, nullptr);
  auto* model = dynamic_cast<CGridModel*>(&frame->GetView()->GetDocumentView());
  ASSERT_NE(model, nullptr);
  const int to = model->FindColumnByName("To");
  ASSERT_GT(to, 0);
  ASSERT_EQ(InModel("SELECT [Row] || ':' || [From] || '-' || [To] FROM BranchData "
                    "WHERE BranchID = 26"),
            "26:8-18");
  ASSERT_TRUE(FocusOn(*grid)) << "the table did not get the keyboard";
  grid->SetCurrentCell(26, to);
  Settle();
  wxUIActionSimulator().Text("8");
  ASSERT_TRUE(PumpUntil([&] { return grid->IsEditing() && grid->GetEditText() == "8"; }));
  TurnAwayNextDialog(GetParam(), std::string("same-junction-question-") + NameOf(GetParam()));
  wxUIActionSimulator().Char(WXK_RETURN);
  AwaitBoxes(1);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_NE(shownDialogs[0].message.find("Do you wish to continue?"), std::string::npos)
      << shownDialogs[0].message;
  EXPECT_EQ(InModel("SELECT [From] || '-' || [To] FROM BranchData WHERE BranchID = 26"), "8-18");
  // The editor stays on the value refused; Escape there takes it back.
  ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive() && grid->IsEditing(); }));
  wxUIActionSimulator().Char(WXK_ESCAPE);
  ASSERT_TRUE(PumpUntil([&] { return !grid->IsEditing(); }));
  Settle();
  EXPECT_EQ(InModel("SELECT [From] || '-' || [To] FROM BranchData WHERE BranchID = 26"), "8-18");
  EXPECT_EQ(shownDialogs.size(), 1u);
}

// Model > Unit Conversion: No converts nothing.
TEST_P(QuestionTurnedAwayTest, UnitConversionConvertsNothing) {
  ASSERT_NE(StartOn(""), nullptr);
  const std::string resistance = InModel("SELECT Resistance FROM BranchData WHERE BranchID = 26");
  TurnAwayNextDialog(GetParam());
  Command(ID_UNIT_CONVERSION);
  AwaitBoxes(1);
  ASSERT_EQ(shownDialogs.size(), 1u);
  ExpectAsked(IDS_CONVERT_UNITS_QUESTION);
  EXPECT_EQ(InModel("SELECT Units FROM ModelInfo"), "1");
  EXPECT_EQ(InModel("SELECT Resistance FROM BranchData WHERE BranchID = 26"), resistance);
  EXPECT_FALSE(doc_->IsModified());
}

// Execute Simulation with an open junction of more than one branch: No stops the run before
// anything is solved.
TEST_P(QuestionTurnedAwayTest, TheSimulationDoesNotJoinASharedOpening) {
  ASSERT_NE(StartOn("UPDATE JunctionData SET [In Atmosphere] = 1 WHERE [Junction Number] = 39"),
            nullptr);
  ASSERT_EQ(InModel("SELECT [Branches Attached] > 1 FROM JunctionData "
                    "WHERE [Junction Number] = 39"),
            "1");
  TurnAwayNextDialog(GetParam());
  Command(ID_EXECUTE_SIMULATION);
  AwaitBoxes(1);
  ASSERT_EQ(shownDialogs.size(), 1u);
  ExpectAsked(0, FormatString1(LoadResString(IDS_JOIN_SHARED_OPENING), "39"));
  EXPECT_EQ(InModel("SELECT count(*) FROM BranchResults"), "0");
  EXPECT_EQ(InModel("SELECT [Execute Date] FROM ModelInfo"), "N/A");
}

// The fixed quantity's dialog: Delete asked about and put away keeps the fixed quantity and the
// dialog.
TEST_P(QuestionTurnedAwayTest, TheFixedQuantityIsNotDeleted) {
  ASSERT_NE(StartOn(""), nullptr);
  const std::string fixedQ = InModel("SELECT min(FixedQID) FROM FixedQData");
  ASSERT_FALSE(fixedQ.empty());
  bool stillUp = false;
  PressTurnAwayAndCancel(record_ids::kDelete, stillUp);
  doc_->Fans().EditFixedQ(std::stoi(fixedQ));
  Settle();
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message, LoadResString(IDS_DELETE_FIXED_QUANTITY_QUESTION));
  EXPECT_TRUE(stillUp);
  EXPECT_EQ(InModel("SELECT count(*) FROM FixedQData WHERE FixedQID = " + fixedQ), "1");
}

// The fan's dialog: Delete Fan asked about and put away keeps the fan and the dialog.
TEST_P(QuestionTurnedAwayTest, TheFanIsNotDeleted) {
  ASSERT_NE(StartOn(""), nullptr);
  const std::int32_t fan = doc_->Fans().AddFan(26);
  ASSERT_GT(fan, 0);
  bool stillUp = false;
  PressTurnAwayAndCancel(ui::CFanDataDlg::IDC_DELETE_FAN, stillUp);
  doc_->Fans().EditFanData(fan);
  Settle();
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message, LoadResString(IDS_DELETE_FAN_QUESTION));
  EXPECT_TRUE(stillUp);
  EXPECT_EQ(InModel("SELECT count(*) FROM FanData WHERE FanID = " + FormatInt(fan)), "1");
}

// The curve editor: Remove Curve asked about and put away keeps the curve and the editor.
TEST_P(QuestionTurnedAwayTest, TheFanCurveIsNotRemoved) {
  ASSERT_NE(StartOn(""), nullptr);
  const std::int32_t fan = doc_->Fans().AddFan(26);
  ASSERT_GT(fan, 0);
  const std::int32_t curve = doc_->FanCurves().AssignFanCurve(fan);
  ASSERT_GT(curve, 0);
  bool stillUp = false;
  PressTurnAwayAndCancel(ui::CFanCurveDlg::IDC_REMOVE_CURVE, stillUp);
  doc_->FanCurves().EditFanCurves(fan);
  Settle();
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message, LoadResString(IDS_REMOVE_CURVE_QUESTION));
  EXPECT_TRUE(stillUp);
  EXPECT_EQ(doc_->FanCurves().ExistingFanCurve(fan), curve);
}

// The schematic's gridlines drawn too close together: No hides them rather than spacing them
// out.
TEST_P(QuestionTurnedAwayTest, GridlinesTooCloseAreHiddenNotSpacedOut) {
  ASSERT_NE(StartOn("DELETE FROM MiscData WHERE [Item Name] IN ('ShowXGridlines', "
                    "'XGridSpacing', 'ShowYGridlines');"
                    "INSERT INTO MiscData VALUES ('ShowXGridlines', '1'), ('XGridSpacing', '1'), "
                    "('ShowYGridlines', '0')"),
            nullptr);
  OpenView(ID_VIEW_SCHEMATIC);
  shownDialogs.clear();
  TurnAwayNextDialog(GetParam());
  Command(ID_ZOOM_RESET);
  AwaitBoxes(1);
  ASSERT_EQ(shownDialogs.size(), 1u);
  ExpectAsked(IDS_THIN_ACROSS_GRID);
  EXPECT_EQ(InModel("SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'ShowXGridlines'"), "0");
  EXPECT_EQ(InModel("SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'XGridSpacing'"), "1");
}

// Opening a model whose fire results are of the older layout: No leaves them as they are.
TEST_P(QuestionTurnedAwayTest, OlderFireResultsAreNotConverted) {
  TurnAwayNextDialog(GetParam());
  ASSERT_NE(StartOn("INSERT INTO SorvaBasicData (AirwayID, [From], [To], Type, Resistance, "
                    "Airflow, Length) VALUES (1, 10, 11, 2, 12.5, 40.0, 300.0);"
                    "INSERT INTO SorvaTempConcData (AirwayID, [From], [To], [Time Index], "
                    "ElapsedTime, TimeUnits, Airflow, AvgTemp, TempAtEnd, Fumes, Methane, "
                    "Headloss, DeltaQ) VALUES (1, 10, 11, 1, 30, 'MIN', 40.0, 80.0, 81.0, 0.5, "
                    "0.1, 1.25, 0.0)"),
            nullptr);
  AwaitBoxes(1);
  ASSERT_EQ(shownDialogs.size(), 1u);
  ExpectAsked(IDS_UPGRADE_DATA_QUESTION);
  EXPECT_EQ(InModel("SELECT count(*) FROM SorvaBasicData"), "1");
  EXPECT_EQ(InModel("SELECT count(*) FROM SorvaTempConcData"), "1");
  EXPECT_EQ(InModel("SELECT count(*) FROM SorvaCommonData"), "0");
}

// File New with Shift and Ctrl held offers to compact a model file: No makes nothing and asks
// for no file.
TEST_P(QuestionTurnedAwayTest, TheCompactionToolDoesNothing) {
  Start();
  wxUIActionSimulator keys;
  keys.KeyDown(WXK_SHIFT);
  keys.KeyDown(WXK_CONTROL);
  ASSERT_TRUE(PumpUntil([] { return wxGetKeyState(WXK_SHIFT) && wxGetKeyState(WXK_CONTROL); }));
  // The kind of the new document: a model.
  HandleNextDialog(
      [](wxDialog& dialog) {
        if (auto* kinds = dynamic_cast<wxSingleChoiceDialog*>(&dialog)) kinds->SetSelection(0);
        PressButton(dialog, wxID_OK);
      },
      "");
  HandleNextDialog(
      [&](wxDialog& dialog) {
        // The keys are let go before the question is put away, as a user's hands leave them.
        keys.KeyUp(WXK_CONTROL);
        keys.KeyUp(WXK_SHIFT);
        PumpUntil([] { return !wxGetKeyState(WXK_SHIFT) && !wxGetKeyState(WXK_CONTROL); });
        TurnAwayDialog(dialog, GetParam());
      },
      "");
  Command(ID_FILE_NEW);
  AwaitBoxes(2);
  keys.KeyUp(WXK_CONTROL);
  keys.KeyUp(WXK_SHIFT);
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message.rfind("This is the Compact Database function.", 0), 0u)
      << shownDialogs[1].title << ": " << shownDialogs[1].message;
  EXPECT_EQ(files_.openAsked + files_.pickAsked, 0);
  EXPECT_TRUE(App().GetDocuments().empty());
}

// File > Close on a changed model asks whether to save it, with Cancel: Escape and the close box
// are Cancel, and the model stays open as it was, its file untouched.
TEST_P(QuestionTurnedAwayTest, SaveTheChangesIsCancelled) {
  ASSERT_NE(StartOn(""), nullptr);
  doc_->GetDatabase()->Execute("UPDATE ModelInfo SET Title = 'changed'");
  doc_->SetModifiedFlag(true);
  TurnAwayNextDialog(GetParam());
  Command(ID_FILE_CLOSE);
  AwaitBoxes(1);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message.rfind("Save the changes to ", 0), 0u)
      << shownDialogs[0].message;
  ASSERT_EQ(App().GetDocuments().size(), 1u);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(InFile(file_, "SELECT Title FROM ModelInfo"), "Hongshagang No. 1 mine");
  CloseUnscriptedDialogs();
}

INSTANTIATE_TEST_SUITE_P(EachWay, QuestionTurnedAwayTest, ::testing::ValuesIn(kWays), WayName);

class FireQuestionTurnedAwayTest : public FireMineTest<ShellTest>,
                                   public ::testing::WithParamInterface<TurnAway> {};

// Fire > Run Fire Simulation with an open junction of more than one branch: No stops the run
// before the kernel's input is written.
TEST_P(FireQuestionTurnedAwayTest, TheFireRunDoesNotJoinASharedOpening) {
  CGalvwinDoc* doc = OpenModel("hongshagang.gmd", [](const std::filesystem::path& path) {
    std::filesystem::copy_file(ShippedExample(), path);
    CDaoDatabase db;
    db.Open(path);
    db.Execute("UPDATE JunctionData SET [In Atmosphere] = 1 WHERE [Junction Number] = 39");
    db.Close();
  });
  ASSERT_NE(doc, nullptr);
  PlaceFireSource(*doc);
  SetStandinKernelMode(modelFolder_, "full");
  Settle();
  shownDialogs.clear();
  // Asked with Yes and No and no icon.
  TurnAwayNextDialog(GetParam(), std::string("fire-shared-opening-question-") + NameOf(GetParam()));
  Command(ID_SORVA_RUN);
  EXPECT_TRUE(PumpUntil([&] { return !shownDialogs.empty(); }, 20000));
  Settle();
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].message, FormatString1(LoadResString(IDS_JOIN_SHARED_OPENING), "39"));
  EXPECT_FALSE(std::filesystem::exists(modelFolder_ / "sorva.dat"));
  EXPECT_EQ(QueryText(*doc->GetDatabase(), "SELECT count(*) FROM SorvaCommonData"), "0");
}

INSTANTIATE_TEST_SUITE_P(EachWay, FireQuestionTurnedAwayTest, ::testing::ValuesIn(kWays), WayName);

}  // namespace
}  // namespace galv::test
