// The dialogs that place a fan on a branch and edit it, in a window: the junction dialog's
// defaults and range, the choice of what a branch gets, and the fan data dialog with its curve
// editor (answered by the script here), its refusal of a fan without a curve and its deletion.
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_strings.h"
#include "fancurves/ui/fan_placement_dlgs.h"
#include "modeldb/fan_result_strings.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/grid_strings.h"
#include "tests/support/scripted_host.h"
#include "tests/ui/resource_button_press.h"
#include "tests/ui/shell_fixture.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

using namespace galv::ui;

wxTextCtrl* Edit(wxWindow* dialog, unsigned id) {
  return dynamic_cast<wxTextCtrl*>(dialog->FindWindow(WxId(id)));
}

class FanPlacementDialogTest : public WxTest {
 protected:
  void SetUp() override {
    WxTest::SetUp();
    wxXmlResource::Get()->InitAllHandlers();
  }
  // Shows the dialog as the program does, without a loop of its own.
  template <class Dialog>
  void Show(Dialog& dialog) {
    ASSERT_TRUE(dialog.IsLoaded());
    dialog.TransferDataToWindow();
    dialog.Show();
    Pump();
  }

  ScriptedHost host_;
};

TEST_F(FanPlacementDialogTest, TheJunctionDialogStartsAtOneAndTenThousandAndRefusesZero) {
  AddFanDialogData data;
  data.captionId = IDS_CHOICE_FAN;
  CAddFanDlg dialog(nullptr, data);
  Show(dialog);
  SaveSnapshot(&dialog, "add_fan_dialog");
  EXPECT_EQ(dialog.GetTitle().utf8_string(), LoadResString(IDS_CHOICE_FAN));
  EXPECT_EQ(Edit(&dialog, CAddFanDlg::IDC_FROM)->GetValue(), "1");
  EXPECT_EQ(Edit(&dialog, CAddFanDlg::IDC_TO)->GetValue(), "10000");
  EXPECT_FALSE(dialog.FindWindow(WxId(CAddFanDlg::IDC_OPTION))->IsShown());
  struct Case {
    const char* from;
    const char* to;
    bool taken;
  };
  for (const Case& c : {Case{"0", "5", false}, Case{"3", "10001", false}, Case{"x", "5", false},
                        Case{"12", "15", true}}) {
    SCOPED_TRACE(std::string(c.from) + " " + c.to);
    host_.messages.clear();
    Edit(&dialog, CAddFanDlg::IDC_FROM)->ChangeValue(c.from);
    Edit(&dialog, CAddFanDlg::IDC_TO)->ChangeValue(c.to);
    EXPECT_EQ(dialog.TransferDataFromWindow(), c.taken);
    EXPECT_EQ(host_.messages.size(), c.taken ? 0u : 1u);
  }
  EXPECT_EQ(data.from, 12);
  EXPECT_EQ(data.to, 15);
}

TEST_F(FanPlacementDialogTest, TheChoiceOffersItsLinesAndADoubleClickChooses) {
  FanOrFixedQuantityDialogData data;
  data.choices = {"A fan", "A fixed quantity", "A fire contaminant source"};
  CFanOrFixQDlg dialog(nullptr, data);
  Show(dialog);
  SaveSnapshot(&dialog, "fan_or_fixed_quantity_dialog");
  auto* list = dynamic_cast<wxListBox*>(dialog.FindWindow(WxId(CFanOrFixQDlg::IDC_CHOICES)));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 3u);
  EXPECT_EQ(list->GetSelection(), 0);
  list->SetSelection(1);
  wxCommandEvent click(wxEVT_LISTBOX_DCLICK, list->GetId());
  click.SetEventObject(list);
  click.SetInt(1);
  list->ProcessWindowEvent(click);
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_EQ(data.chosenIndex, 1);
}

// A metric fan of a model: without a curve (a new fan) or with one.
FanDataDialogSession FanSession(bool hasCurve) {
  FanDataDialogSession session;
  session.fan.units = 1;
  session.fan.from = 3;
  session.fan.to = 4;
  session.fan.description = "Main fan";
  session.fan.curveId = hasCurve ? 7 : -1;
  session.fan.curveText = hasCurve ? LoadResString(IDS_FAN_CURVE_DEFINED) : std::string();
  session.curve.units = 1;
  session.curve.hasCurve = hasCurve;
  if (hasCurve)
    session.curve.points.rows = {FanCurvePointGrid::Row{"20.00", "3.000", "70", "", ""}};
  session.deleteEnabled = hasCurve;
  return session;
}

TEST_F(FanPlacementDialogTest, ANewFanIsStoredOnlyOnceItsCurveWasAccepted) {
  FanDataDialogSession session = FanSession(false);
  CFanDataDlg dialog(nullptr, session);
  Show(dialog);
  SaveSnapshot(&dialog, "fan_data_dialog");
  EXPECT_FALSE(dialog.FindWindow(WxId(CFanDataDlg::IDC_DELETE_FAN))->IsEnabled());
  EXPECT_FALSE(dialog.FindWindow(WxId(CFanDataDlg::IDC_FAN_PRESSURE))->IsShown());
  EXPECT_EQ(Edit(&dialog, CFanDataDlg::IDC_FIRE_PRESSURE)->GetValue(), "N/A");

  // OK without a curve: the message, and the dialog stays.
  PressResourceButton(&dialog, wxID_OK);
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_FAN_NEEDS_CURVE}));

  // The curve button opens the editor for the fan's curve in fan-file mode; its OK gives the fan
  // its curve.
  host_.ExpectDialog<FanCurveDialogData>(IDD_FAN_CURVE, [](FanCurveDialogData& curve) {
    EXPECT_TRUE(curve.fanFileMode);
    EXPECT_EQ(curve.units, 1);
    curve.points.rows[0] = {"25.00", "2.000", "70", "", ""};
    curve.changed = FAN_CURVE_EDITED;
    return static_cast<int>(IDOK);
  });
  PressResourceButton(&dialog, CFanDataDlg::IDC_FAN_CURVE);
  EXPECT_EQ(Edit(&dialog, CFanDataDlg::IDC_CURVE_STATUS)->GetValue().utf8_string(),
            LoadResString(IDS_FAN_CURVE_DEFINED));
  Edit(&dialog, CFanDataDlg::IDC_DESCRIPTION)->ChangeValue("Booster");
  dynamic_cast<wxRadioButton*>(dialog.FindWindow(WxId(CFanDataDlg::IDC_SWITCHED_OFF)))
      ->SetValue(true);
  PressResourceButton(&dialog, wxID_OK);
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_TRUE(session.curve.hasCurve);
  EXPECT_EQ(session.curve.points.rows[0][FanCurvePointGrid::kQuantity], "25.00");
  EXPECT_EQ(session.fan.description, "Booster");
  EXPECT_EQ(session.fan.fanStatus, 1);
}

// A cancelled editor puts its points back; the fan data dialog then asks for the curve again
// (message 19566 on OK) until the editor is accepted, also for a fan that had a curve.
TEST_F(FanPlacementDialogTest, ACancelledEditorKeepsThePointsAndTheCurveIsAskedForAgain) {
  FanDataDialogSession session = FanSession(true);
  CFanDataDlg dialog(nullptr, session);
  Show(dialog);
  host_.ExpectDialog<FanCurveDialogData>(IDD_FAN_CURVE, [](FanCurveDialogData& curve) {
    curve.points.rows[0] = {"99.00", "9.000", "70", "", ""};
    return static_cast<int>(IDCANCEL);
  });
  PressResourceButton(&dialog, CFanDataDlg::IDC_FAN_CURVE);
  PressResourceButton(&dialog, wxID_OK);
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_FAN_NEEDS_CURVE}));
  // The caller's fan is as it was: nothing was taken.
  EXPECT_TRUE(session.curve.hasCurve);
  EXPECT_EQ(session.curve.points.rows[0][FanCurvePointGrid::kQuantity], "20.00");

  // Accepted once more, with the points it had: OK is taken.
  host_.messages.clear();
  host_.ExpectDialog<FanCurveDialogData>(IDD_FAN_CURVE, [](FanCurveDialogData& curve) {
    EXPECT_EQ(curve.points.rows[0][FanCurvePointGrid::kQuantity], "20.00");
    curve.changed = FAN_CURVE_EDITED;
    return static_cast<int>(IDOK);
  });
  PressResourceButton(&dialog, CFanDataDlg::IDC_FAN_CURVE);
  PressResourceButton(&dialog, wxID_OK);
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(session.curve.hasCurve);
  EXPECT_EQ(session.curve.points.rows[0][FanCurvePointGrid::kQuantity], "20.00");
}

TEST_F(FanPlacementDialogTest, DeletingAFanAsksFirst) {
  FanDataDialogSession session = FanSession(true);
  CFanDataDlg dialog(nullptr, session);
  Show(dialog);
  EXPECT_TRUE(dialog.FindWindow(WxId(CFanDataDlg::IDC_DELETE_FAN))->IsEnabled());
  host_.Answer(IDNO);
  PressResourceButton(&dialog, CFanDataDlg::IDC_DELETE_FAN);
  EXPECT_TRUE(dialog.IsShown());
  host_.Answer(IDYES);
  PressResourceButton(&dialog, CFanDataDlg::IDC_DELETE_FAN);
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_EQ(host_.MessageIds(),
            (std::vector<unsigned>{IDS_DELETE_FAN_QUESTION, IDS_DELETE_FAN_QUESTION}));
}

}  // namespace
}  // namespace galv::test
