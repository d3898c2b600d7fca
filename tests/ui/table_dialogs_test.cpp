// The column chooser dialogs and the page setup dialog in a window, driven through their own
// buttons, lists and fields.
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "platform/text/format_string.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/ui/chooser_dialogs.h"
#include "gridkit/grid_strings.h"
#include "gridkit/ui/page_setup_dlg.h"
#include "gridkit/ui/table_view_dialogs.h"
#include "tests/support/scripted_host.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

using namespace galv::ui;

std::vector<std::string> Items(wxListBox* list) {
  std::vector<std::string> items;
  for (unsigned i = 0; i < list->GetCount(); ++i) items.push_back(list->GetString(i).ToStdString());
  return items;
}

// A failed ASSERT_NE leaves only this helper; the calling test runs on with the failure recorded.
void Click(wxWindow* dialog, int id) {
  auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(id));
  ASSERT_NE(button, nullptr) << id;
  ClickButton(*button);
}

// SetSelection sends no event of its own, so the double click is built by hand with the item's
// index in it. ProcessWindowEvent runs the handler before it returns, so the lists can be checked
// right after the call.
void DoubleClick(wxListBox* list, int item) {
  list->SetSelection(item);
  wxCommandEvent event(wxEVT_LISTBOX_DCLICK, list->GetId());
  event.SetEventObject(list);
  event.SetInt(item);
  list->ProcessWindowEvent(event);
}

using Texts = std::vector<std::string>;

class TableDialogTest : public WxTest {
 protected:
  // Records the messages the dialogs report, so a test can check a refusal by its string id or its
  // text.
  ScriptedHost host_;
};

// Names and captions are parallel lists: the list boxes show the captions, while the data is given
// back as names in the order of the boxes.
TEST_F(TableDialogTest, ColumnsDialogMovesColumnsWithItsButtonsAndDoubleClicks) {
  ColumnsDialogData data;
  data.hiddenNames = {"Z Coord", "Methane"};
  data.hiddenCaptions = {"Z (m)", "Methane"};
  data.shownNames = {"Junction Number", "X Coord", "Y Coord"};
  data.shownCaptions = {"Junction Number", "X (m)", "Y (m)"};
  CColumnsDlg dialog(nullptr, data);
  dialog.Show();
  Pump();
  EXPECT_EQ(Items(dialog.UnusedList()), (Texts{"Z (m)", "Methane"}));
  EXPECT_EQ(Items(dialog.UsedList()), (Texts{"Junction Number", "X (m)", "Y (m)"}));

  // Add before the selected shown column.
  dialog.UnusedList()->SetSelection(0);
  // Entry 1 is "X (m)", so the added column takes place 1 and pushes "X (m)" to place 2.
  dialog.UsedList()->SetSelection(1);
  Click(&dialog, IDC_CHOOSER_ADD);
  EXPECT_EQ(Items(dialog.UsedList()), (Texts{"Junction Number", "Z (m)", "X (m)", "Y (m)"}));
  // The selection stays on "X (m)", now at 2, so a further Add would again go in before it. In the
  // unused list the selection falls on "Methane", which has moved up into place 0.
  EXPECT_EQ(dialog.UsedList()->GetSelection(), 2);
  EXPECT_EQ(dialog.UnusedList()->GetSelection(), 0);
  // Move up, and up again at the top does nothing.
  dialog.UsedList()->SetSelection(1);
  // The selection has to follow the moved entry: the first press takes "Z (m)" from 1 to 0 and the
  // second finds it at the top. Had the selection stayed at 1, the second press would swap the two
  // entries back.
  Click(&dialog, IDC_CHOOSER_MOVE_UP);
  Click(&dialog, IDC_CHOOSER_MOVE_UP);
  EXPECT_EQ(Items(dialog.UsedList()), (Texts{"Z (m)", "Junction Number", "X (m)", "Y (m)"}));
  // A double click moves an entry to the other list.
  DoubleClick(dialog.UsedList(), 3);
  EXPECT_EQ(Items(dialog.UnusedList()), (Texts{"Methane", "Y (m)"}));
  SaveSnapshot(&dialog, "columns_dialog");

  ASSERT_TRUE(dialog.TransferDataFromWindow());
  // "Z (m)" comes back as "Z Coord": each entry keeps its name through the moves between the
  // lists.
  EXPECT_EQ(data.shownNames, (Texts{"Z Coord", "Junction Number", "X Coord"}));
  EXPECT_EQ(data.hiddenNames, (Texts{"Methane", "Y Coord"}));
  dialog.Hide();
}

// This chooser uses the ids of Move Up and Move Down for its Add All and Remove All buttons.
TEST_F(TableDialogTest, TemplateFieldsNeedTheProfileForTheHeatAndGasFields) {
  ActiveColumnsDialogData data;
  // The keys below are positions in this table: Conductivity has key 2 and so bit 21, Airway
  // Profile key 1 and bit 20, Notes key 4 and bit 35.
  data.flagTable = {1u << 0, 1u << 20, 1u << 21, 1u << 27, 1ull << 35};
  data.inactiveCaptions = {"Conductivity", "Airway Profile", "Diffusivity", "Notes"};
  data.inactiveKeys = {2, 1, 3, 4};
  data.activeCaptions = {"Type"};
  data.activeKeys = {0};
  CActiveColumnsDlg dialog(nullptr, data);
  dialog.Show();
  Pump();

  // A dependent field alone: refused with message 958, the dialog stays as it was.
  DoubleClick(dialog.UnusedList(), 0);
  EXPECT_EQ(Items(dialog.UsedList()), (Texts{"Type", "Conductivity"}));
  SaveSnapshot(&dialog, "active_columns_dialog");
  EXPECT_FALSE(dialog.TransferDataFromWindow());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].stringId, IDS_DEPENDENT_FIELD_WITHOUT_BASE);
  // A refused transfer leaves the caller's data alone; otherwise bits 0 and 21 would be set here.
  EXPECT_EQ(data.maskLow, 0u);
  // With the profile field it is accepted; the high half carries the field of bit 35.
  Click(&dialog, IDC_CHOOSER_MOVE_UP);  // Add All
  EXPECT_TRUE(Items(dialog.UnusedList()).empty());
  ASSERT_TRUE(dialog.TransferDataFromWindow());
  EXPECT_EQ(data.maskLow, (1u << 0) | (1u << 20) | (1u << 21) | (1u << 27));
  // Bit 35 of the whole mask is bit 35 - 32 = 3 of the high half.
  EXPECT_EQ(data.maskHigh, 1u << 3);
  // None of the fields at all is accepted too.
  Click(&dialog, IDC_CHOOSER_MOVE_DOWN);  // Remove All
  EXPECT_TRUE(Items(dialog.UsedList()).empty());
  // With no dependent field left in the list, the missing profile field is no reason to refuse.
  ASSERT_TRUE(dialog.TransferDataFromWindow());
  EXPECT_EQ(data.maskLow, 0u);
  EXPECT_EQ(data.maskHigh, 0u);
  dialog.Hide();
}

TEST_F(TableDialogTest, PageSetupChecksTheMarginsAndReturnsTheFields) {
  PageSetupDialogData data;
  data.layout.leftMargin = 0.5;
  data.layout.fontSizeIndex = 6;  // 12 points
  data.printerNames = {"Office", "Plotter"};
  data.printerIndex = 1;
  CKTRPageSetupDlg dialog(nullptr, data);
  dialog.TransferDataToWindow();
  dialog.Show();
  Pump();
  auto* left = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(IDC_PAGE_LEFT));
  auto* top = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(IDC_PAGE_TOP));
  auto* font = dynamic_cast<wxChoice*>(dialog.FindWindow(IDC_PAGE_FONT_SIZE));
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->GetValue(), "0.5");
  EXPECT_EQ(font->GetStringSelection(), "12");
  EXPECT_EQ(dynamic_cast<wxChoice*>(dialog.FindWindow(IDC_PAGE_PRINTER))->GetStringSelection(),
            "Plotter");
  SaveSnapshot(&dialog, "page_setup_dialog");

  // Just above the upper limit of 3, so the range check has to refuse it.
  top->ChangeValue("3.1");
  EXPECT_FALSE(dialog.TransferDataFromWindow());
  ASSERT_EQ(host_.messages.size(), 1u);
  // The message names both limits, filled into the string resource in the order low, high.
  EXPECT_EQ(host_.messages[0].text, FormatString2(LoadResString(IDS_VALUE_OUT_OF_RANGE), "0", "3"));
  // The test never set the top margin, so 1.0 is the layout's default, and the refused 3.1 has not
  // replaced it.
  EXPECT_EQ(data.layout.topMargin, 1.0);
  // The same dialog goes on after the refusal: a corrected value is enough for the next transfer
  // to succeed.
  top->ChangeValue("1.26");
  dynamic_cast<wxRadioButton*>(dialog.FindWindow(IDC_PAGE_LANDSCAPE))->SetValue(true);
  dynamic_cast<wxCheckBox*>(dialog.FindWindow(IDC_PAGE_VERTICAL_LINES))->SetValue(false);
  font->SetSelection(0);
  ASSERT_TRUE(dialog.TransferDataFromWindow());
  EXPECT_EQ(data.layout.topMargin, 1.26);
  EXPECT_EQ(data.layout.orientation, 1);
  EXPECT_FALSE(data.layout.verticalLines);
  // Only the vertical box was cleared, so this would catch the two line options being mixed up.
  EXPECT_TRUE(data.layout.horizontalLines);
  EXPECT_EQ(data.layout.fontSizeIndex, 0);  // 6 points
  dialog.Hide();
}

TEST_F(TableDialogTest, AFormsPageSetupHasNoGridLineOptions) {
  PageSetupDialogData data;
  data.showLineOptions = false;
  // Differs from the layout's default of true, so a default written back by the transfer would
  // show.
  data.layout.horizontalLines = false;
  CKTRPageSetupDlg dialog(nullptr, data);
  dialog.TransferDataToWindow();
  dialog.Show();
  Pump();
  // The group box around the two options has to go as well, and each control is disabled besides
  // being hidden.
  for (int id : {IDC_PAGE_VERTICAL_LINES, IDC_PAGE_HORIZONTAL_LINES, IDC_PAGE_LINES_BOX}) {
    EXPECT_FALSE(dialog.FindWindow(id)->IsShown()) << id;
    EXPECT_FALSE(dialog.FindWindow(id)->IsEnabled()) << id;
  }
  EXPECT_TRUE(dialog.FindWindow(IDC_PAGE_FONT_SIZE)->IsShown());
  SaveSnapshot(&dialog, "page_setup_dialog_without_lines");
  ASSERT_TRUE(dialog.TransferDataFromWindow());
  EXPECT_FALSE(data.layout.horizontalLines);  // the hidden option is not taken from its box
  dialog.Hide();
}

TEST_F(TableDialogTest, TheDialogSeamOpensTheTableViewDialogsByTheirIds) {
  ColumnsDialogData data;
  data.shownNames = {"X Coord", "Y Coord"};
  data.shownCaptions = {"X", "Y"};
  // Another dialog's id, or data of another type, is not for these dialogs.
  EXPECT_EQ(DoTableViewDialog(999, DialogDataRef(data), nullptr), -1);
  // The id is one of the table view dialogs, but the data is a ColumnsDialogData, which does not
  // belong to it; -1 comes back and no dialog opens.
  EXPECT_EQ(DoTableViewDialog(IDD_ACTIVE_COLUMNS, DialogDataRef(data), nullptr), -1);
  // The user removes the first column and presses OK.
  wxTheApp->CallAfter([] {
    // Queued before the modal call below, this runs inside the dialog's own event loop, when the
    // dialog is the newest top-level window.
    auto* dialog = dynamic_cast<CColumnsDlg*>(wxTopLevelWindows.GetLast()->GetData());
    ASSERT_NE(dialog, nullptr);
    dialog->UsedList()->SetSelection(0);
    Click(dialog, IDC_CHOOSER_REMOVE);
    // OK ends the modal loop, which lets the DoTableViewDialog call below return.
    Click(dialog, wxID_OK);
  });
  // The answer is the program's IDOK, although the button pressed has the toolkit's id wxID_OK.
  EXPECT_EQ(DoTableViewDialog(IDD_COLUMNS, DialogDataRef(data), nullptr), IDOK);
  // The caller's data has changed without a transfer called by the test: pressing OK carries the
  // lists back.
  EXPECT_EQ(data.shownNames, (Texts{"Y Coord"}));
  EXPECT_EQ(data.hiddenNames, (Texts{"X Coord"}));
}

}  // namespace
}  // namespace galv::test
