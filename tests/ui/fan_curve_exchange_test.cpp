// The curve editor's buttons that load a curve from a fan-curve file and save one into it, in
// the running program: the file picker, the curve selection dialog with its list and edits, and
// what arrives in the editor and in the file.
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/dataview.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "fantables/fan_curve_dialog_data.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fancurves/fanfile_doc.h"
#include "fancurves/ui/fan_curve_dlg.h"
#include "fancurves/ui/select_fan_curve_dlg.h"
#include "fantables/fan_curve_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/host/dialogs.h"
#include "platform/text/number_text.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/support/sql_query.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {
namespace {

using Row = FanCurvePointGrid::Row;
using ui::CFanCurveDlg;
using ui::CSelectFanCurveDlg;

class FanCurveExchangeTest : public ShellTest {
 protected:
  // A metric file with the curves Alpha (10 m³/s at 3 kPa, 20 at 2.5) and Beta (15 at 2.4,
  // 30 at 1.2).
  std::filesystem::path CurveFile(const std::string& name) {
    const std::filesystem::path path = dir_ / name;
    MakeMetricFanCurveFile(path,
                           {{"Alpha",
                             "25 deg",
                             "Measured on the test stand",
                             {Row{"10", "3", "70", "", ""}, Row{"20", "2.5", "70", "", ""}}},
                            {"Beta",
                             "30 deg",
                             "Measured on the test stand",
                             {Row{"15", "2.4", "75", "", ""}, Row{"30", "1.2", "75", "", ""}}}});
    return path;
  }
  // The editor, once its loop runs, saves into a file and is then closed with Cancel.
  static void SaveThenCancel(wxDialog& dialog) {
    dialog.CallAfter([&dialog] {
      PressButton(dialog, WxId(CFanCurveDlg::IDC_SAVE_TO_FILE));
      PressButton(dialog, wxID_CANCEL);
    });
  }
  // The editor of a fan of a metric model, empty.
  static FanCurveDialogData ModelEditor() {
    FanCurveDialogData data;
    data.units = 1;
    data.originalDensity = data.actualDensity = 1.2;
    data.originalFrequency = data.actualFrequency = 60;
    return data;
  }
};

TEST_F(FanCurveExchangeTest, ACurveLoadedAtAnotherDensityArrivesMovedByTheFanLaws) {
  const std::filesystem::path file = CurveFile("library.fdb");
  Start();
  files_.pickAnswers.push_back(file);
  CFanCurveDlg* editor = nullptr;
  // 1. The editor presses its load button once its own loop runs.
  HandleNextDialog(
      [&editor](wxDialog& dialog) {
        editor = dynamic_cast<CFanCurveDlg*>(&dialog);
        dialog.CallAfter(
            [&dialog] { PressButton(dialog, WxId(CFanCurveDlg::IDC_LOAD_FROM_FILE)); });
      },
      "");
  // 2. The selection: Beta, at an actual density of 1.1.
  HandleNextDialog(
      [this, &editor](wxDialog& dialog) {
        auto* list = dynamic_cast<wxDataViewListCtrl*>(
            dialog.FindWindow(WxId(CSelectFanCurveDlg::IDC_CURVE_LIST)));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetItemCount(), 2);
        EXPECT_EQ(list->GetTextValue(0, 0).utf8_string(), "Alpha");
        // A click on Beta's line.
        list->SelectRow(1);
        wxDataViewEvent select(wxEVT_DATAVIEW_SELECTION_CHANGED, list, list->RowToItem(1));
        list->ProcessWindowEvent(select);
        Pump();
        auto edit = [&](unsigned id) {
          return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(id)));
        };
        EXPECT_EQ(edit(ui::IDC_ORIGINAL_DENSITY)->GetValue(), "1.2000");
        EXPECT_FALSE(edit(ui::IDC_ORIGINAL_DENSITY)->IsEditable());
        EXPECT_FALSE(dialog.FindWindow(WxId(CSelectFanCurveDlg::IDC_REPLACE))->IsShown());
        edit(ui::IDC_ACTUAL_DENSITY)->ChangeValue("1.1");
        SaveSnapshot(&dialog, "fan_curve_select_load");
        PressButton(dialog, wxID_OK);
        // 3. Back in the editor: the loaded curve is checked there, then OK.
        CFanCurveDlg* loadedInto = editor;
        loadedInto->CallAfter([loadedInto] {
          SaveSnapshot(loadedInto, "fan_curve_editor_loaded");
          PressButton(*loadedInto, wxID_OK);
        });
      },
      "");
  FanCurveDialogData data = ModelEditor();
  EXPECT_EQ(DoModalDialog(IDD_FAN_CURVE, data), IDOK);
  ASSERT_EQ(files_.picks.size(), 1u);
  EXPECT_FALSE(files_.picks[0].save);
  EXPECT_EQ(files_.picks[0].title, LoadResString(IDS_FAN_FILE_DIALOG_TITLE));
  EXPECT_EQ(files_.picks[0].filter, "GalvPC 2002 Fan Curve Files (*.fdb)|*.fdb|All Files (*.*)|*");
  EXPECT_EQ(files_.picks[0].extension, ".fdb");
  EXPECT_EQ(data.name, "Beta");
  EXPECT_DOUBLE_EQ(data.actualDensity, 1.1);
  EXPECT_DOUBLE_EQ(data.savedDensity, 1.1);
  // Quantities stay, pressures follow the density.
  EXPECT_NEAR(Atof(data.points.rows[0][FanCurvePointGrid::kQuantity]), 15.0, 1e-9);
  EXPECT_NEAR(Atof(data.points.rows[0][FanCurvePointGrid::kPressure]), 2.4 * 1.1 / 1.2, 1e-9);
  EXPECT_NEAR(Atof(data.points.rows[1][FanCurvePointGrid::kPressure]), 1.2 * 1.1 / 1.2, 1e-9);
}

TEST_F(FanCurveExchangeTest, SavingIntoAFileAddsTheCurveAfterTheOthersOrStartsANewFile) {
  const std::filesystem::path file = CurveFile("library.fdb");
  const std::filesystem::path fresh = dir_ / "fresh.fdb";
  Start();
  FanCurveDialogData data = ModelEditor();
  data.name = "Gamma";
  data.points.rows = {Row{"12.00", "2.000", "70", "", ""}, Row{"24.00", "", "70", "", ""}};

  // Into a file that does not exist: made with this one curve, no selection asked.
  files_.pickAnswers.push_back(fresh);
  HandleNextDialog(SaveThenCancel, "");
  EXPECT_EQ(DoModalDialog(IDD_FAN_CURVE, data), IDCANCEL);
  ASSERT_EQ(files_.picks.size(), 1u);
  EXPECT_TRUE(files_.picks[0].save);
  EXPECT_EQ(QueryFileText(fresh, "SELECT group_concat(Name || '@' || [Row]) FROM FanCurveData"),
            "Gamma@1");
  // A row without a pressure is no point of the file.
  EXPECT_EQ(QueryFileText(fresh, "SELECT count(*) FROM [FanCurvePointTable1]"), "1");
  EXPECT_EQ(QueryFileText(fresh, "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'Units'"),
            "1");

  // Into the library, as a new curve: it comes after the two there. The editor is closed with
  // Cancel afterwards: the file keeps what was saved.
  files_.pickAnswers.push_back(file);
  HandleNextDialog(SaveThenCancel, "");
  HandleNextDialog(
      [](wxDialog& dialog) {
        EXPECT_TRUE(dialog.FindWindow(WxId(CSelectFanCurveDlg::IDC_REPLACE))->IsShown());
        EXPECT_TRUE(
            dynamic_cast<wxRadioButton*>(dialog.FindWindow(WxId(CSelectFanCurveDlg::IDC_ADD_NEW)))
                ->GetValue());
        SaveSnapshot(&dialog, "fan_curve_select_save");
        PressButton(dialog, wxID_OK);
      },
      "");
  EXPECT_EQ(DoModalDialog(IDD_FAN_CURVE, data), IDCANCEL);
  EXPECT_EQ(QueryFileText(file,
                          "SELECT group_concat(Name, ',') FROM (SELECT Name FROM "
                          "FanCurveData ORDER BY [Row])"),
            "Alpha,Beta,Gamma");
}

}  // namespace
}  // namespace galv::test
