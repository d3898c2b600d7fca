// A dialog of the model confirmed while the working copy can be written no more (made immutable,
// or under a file-size limit of nothing, as a full disk): its OK says once what was not done,
// naming it, and why, and the dialog shows again with what was typed, to be confirmed once the
// fault is gone; the file saved then holds it. The curve editor of Fan Input's Fan > Fan Curve
// (a new curve, and one edited), Fan > Edit Fan Data, Model > Branch Codes, and the junction
// dialog of the schematic's Edit mode.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "dialogs/junction_forms.h"
#include "dialogs/ui/grid_dialogs.h"
#include "document/document_strings.h"
#include "document/fan_document_strings.h"
#include "document/galvwin_doc.h"
#include "fancurves/ui/fan_curve_dlg.h"
#include "fancurves/ui/fan_curve_point_grid.h"
#include "fancurves/ui/fan_placement_dlgs.h"
#include "gridkit/ui/grid_window.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "schematic/ui/schematic_window.h"
#include "tests/support/sql_query.h"
#include "tests/ui/unstored_cell_fixture.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace dialog_shown_again {
namespace {

using ui::CFanCurveDlg;

// What a case's dialog is given, and what it must show again.
struct DialogCase {
  const char* name;
  // The words that lead the message of the fault.
  std::function<std::string()> notDone;
  // The value typed, and where the saved file keeps it.
  const char* typed;
  const char* query;
  const char* inFile;
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

void SetText(wxDialog& dialog, unsigned id, const std::string& text) {
  auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(id)));
  ASSERT_NE(edit, nullptr) << "control " << id;
  edit->SetValue(wxString::FromUTF8(text));
}

std::string TextOf(wxDialog& dialog, unsigned id) {
  auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(id)));
  return edit != nullptr ? edit->GetValue().utf8_string() : "<no control>";
}

// The fan on branch 1 (junctions 1 to 3) that the fixture gives Fan Input.
std::string FanWords(unsigned id) { return FormatString2(LoadResString(id), "1", "3"); }

const DialogCase kCases[] = {
    {"NewFanCurve", [] { return FanWords(IDS_FAN_CURVE_NOT_CHANGED); }, "Delta",
     "SELECT Name FROM FanCurveData", "Delta"},
    {"EditedFanCurve", [] { return FanWords(IDS_FAN_CURVE_NOT_CHANGED); }, "Delta",
     "SELECT Name FROM FanCurveData", "Delta"},
    {"FanData", [] { return FanWords(IDS_FAN_NOT_CHANGED); }, "Main fan",
     "SELECT Description FROM FanData", "Main fan"},
    {"BranchCodes", [] { return LoadResString(IDS_BRANCH_CODES_NOT_STORED); }, "Fresh air",
     "SELECT [Code Name] FROM BranchCodes WHERE [Order] = 1", "Fresh air"},
    {"SchematicJunction",
     [] { return FormatString1(LoadResString(IDS_JUNCTION_NOT_CHANGED), "1"); }, "200",
     "SELECT [X Coord] FROM JunctionData WHERE [Junction Number] = 1", "200.0"},
};

class DialogShownAgainTest
    : public UnstoredCellFixture,
      public ::testing::WithParamInterface<std::tuple<DialogCase, FileFault>> {
 protected:
  // The curve editor's name and its first point typed as a user does.
  static void TypeCurve(wxDialog& dialog, const std::string& name) {
    auto& editor = dynamic_cast<CFanCurveDlg&>(dialog);
    editor.Control<wxTextCtrl>(CFanCurveDlg::IDC_NAME)->ChangeValue(wxString::FromUTF8(name));
    ui::CFanCurveGrid* grid = editor.Grid();
    ASSERT_TRUE(FocusOn(*grid)) << "the curve editor's grid did not get the keyboard";
    grid->SetGridCursor(0, 0);
    Settle();
    wxUIActionSimulator sim;
    for (const char* cell : {"12", "2.2", "65"}) {
      sim.Text(cell);
      sim.Char(WXK_TAB);
      Settle();
    }
  }
  // The Fan Input table in front with its fan's row selected.
  void FanInputWithItsFan() {
    ui::CKTRGridWindow* grid = OpenTable(kUnstoredCellTables[2]);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(FocusOn(*grid));
    grid->SetCurrentCell(1, 1);
    grid->SelectRow(0);
    Settle();
  }
  // The case's dialog opened as a user opens it (its handler runs on it), the fault given before
  // its OK and lifted when the message shows.
  void OpenTheDialog(const DialogCase& c) {
    const std::string name = c.name;
    if (name == "NewFanCurve" || name == "EditedFanCurve") {
      Command(ID_EDIT_FAN_CURVES);
    } else if (name == "FanData") {
      Command(ID_EDIT_FAN_DATA);
    } else if (name == "BranchCodes") {
      Command(ID_BRANCH_CODES);
    } else {
      // Edit mode, a click on junction 1, as the window system delivers it.
      auto* schematic = dynamic_cast<ui::CSchematicWindow*>(ActiveFrame()->GetView());
      ASSERT_NE(schematic, nullptr);
      const CJunction& junction = schematic->GetSchematicView().Junctions().at(1).data;
      const DevicePoint at = schematic->GetSchematicView().Transform().ToDevice(junction.m_dXCoord,
                                                                                junction.m_dYCoord);
      for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(at.x, at.y));
        event.SetLeftDown(type == wxEVT_LEFT_DOWN);
        event.SetEventObject(schematic);
        schematic->GetEventHandler()->ProcessEvent(event);
      }
    }
  }
  // Types the case's value into its dialog.
  void TypeTheValue(const DialogCase& c, wxDialog& dialog) {
    const std::string name = c.name;
    if (name == "NewFanCurve" || name == "EditedFanCurve") {
      if (name == "NewFanCurve") {
        TypeCurve(dialog, c.typed);
      } else {
        dynamic_cast<CFanCurveDlg&>(dialog)
            .Control<wxTextCtrl>(CFanCurveDlg::IDC_NAME)
            ->ChangeValue(wxString::FromUTF8(c.typed));
      }
    } else if (name == "FanData") {
      SetText(dialog, ui::CFanDataDlg::IDC_DESCRIPTION, c.typed);
    } else if (name == "BranchCodes") {
      // The code of the second row renamed, as the user types into its name's cell.
      ui::CKTRGridWindow& cells = *static_cast<CBranchCodesDlg&>(dialog).Grid();
      cells.SetCurrentCell(2, 1);
      cells.EnableCellEditControl();
      cells.SetEditText(c.typed);
    } else {
      SetText(dialog, junction_ids::kX, c.typed);
    }
  }
  // What the case's dialog shows of the value.
  std::string Shown(const DialogCase& c, wxDialog& dialog) {
    const std::string name = c.name;
    if (name == "NewFanCurve" || name == "EditedFanCurve")
      return dynamic_cast<CFanCurveDlg&>(dialog)
          .Control<wxTextCtrl>(CFanCurveDlg::IDC_NAME)
          ->GetValue()
          .utf8_string();
    if (name == "FanData") return TextOf(dialog, ui::CFanDataDlg::IDC_DESCRIPTION);
    if (name == "BranchCodes")
      return static_cast<CBranchCodesDlg&>(dialog).Grid()->GetCellValue(1, 0).utf8_string();
    return TextOf(dialog, junction_ids::kX);
  }
};

// Used to: OK closed the dialog under the fault and dropped what was typed, saying only that the
// command "was not done" (the junction dialog only the engine's words, "disk I/O error"); the
// curve editor left the model without the curve.
TEST_P(DialogShownAgainTest, TheDialogConfirmedUnderTheFaultShowsAgainAndStoresOnceItIsGone) {
  const auto& [c, fault] = GetParam();
  const std::string name = c.name;
  if (name == "NewFanCurve" || name == "EditedFanCurve" || name == "FanData") {
    FanInputWithItsFan();
    if (HasFatalFailure()) return;
  } else {
    ASSERT_NE(StartOnTheExampleCopy(), nullptr);
    document_ = doc_;
    workingCopy_ = doc_->GetWorkingCopyPath();
    if (name == "SchematicJunction") {
      Command(ID_VIEW_SCHEMATIC);
      Settle();
      Command(ID_MODE_EDIT);
      Settle();
    }
  }
  if (name == "EditedFanCurve" || name == "FanData") {
    // A curve the fan has, made without a fault (the fan's dialog takes no OK without one).
    HandleNextDialog(
        [&](wxDialog& dialog) {
          TypeCurve(dialog, "Alpha");
          PressButton(dialog, wxID_OK);
        },
        "");
    Command(ID_EDIT_FAN_CURVES);
    ASSERT_TRUE(PumpUntil([&] { return shownDialogs.size() == 1u; }, 20000));
    Settle();
    ASSERT_EQ(QueryText(*doc_->GetDatabase(), "SELECT Name FROM FanCurveData"), "Alpha");
    shownDialogs.clear();
  }
  {
    const FileFaultOn probe(fault, workingCopy_);
    if (!probe.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
  }
  std::optional<FileFaultOn> on;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        TypeTheValue(c, dialog);
        SaveSnapshot(&dialog, std::string("shown-again-typed-") + c.name);
        on.emplace(fault, workingCopy_);
        PressButton(dialog, wxID_OK);
      },
      "");
  // The message, answered once the fault is gone.
  HandleNextDialog(
      [&](wxDialog& box) {
        on.reset();
        SaveSnapshot(&box, std::string("shown-again-message-") + c.name);
        PressButton(box, wxID_OK);
      },
      "");
  std::string again;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        again = Shown(c, dialog);
        SaveSnapshot(&dialog, std::string("shown-again-") + c.name);
        PressButton(dialog, wxID_OK);
      },
      "");
  shownDialogs.clear();
  OpenTheDialog(c);
  ASSERT_TRUE(PumpUntil([&] { return shownDialogs.size() >= 3u; }, 20000));
  Settle();
  on.reset();
  ASSERT_EQ(shownDialogs.size(), 3u);
  EXPECT_EQ(shownDialogs[1].message.rfind(c.notDone() + "\n\n", 0), 0u) << shownDialogs[1].message;
  EXPECT_EQ(again, c.typed);
  // Stored once the fault was gone, and saved.
  shownDialogs.clear();
  Command(ID_FILE_SAVE);
  ASSERT_TRUE(PumpUntil([&] { return !doc_->IsModified(); }, 20000));
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(InFile(file_, c.query), c.inFile);
}

INSTANTIATE_TEST_SUITE_P(
    EachDialogUnderEachFault, DialogShownAgainTest,
    ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(kFileFaults)),
    [](const ::testing::TestParamInfo<std::tuple<DialogCase, FileFault>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace dialog_shown_again
}  // namespace galv::test
