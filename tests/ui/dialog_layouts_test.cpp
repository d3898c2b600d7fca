// Every dialog the program opens through the dialog seam has its window, every dialog layout
// loads without a complaint of the layout loader, and the controls the branch and template
// dialogs give tips to are there with a text.
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <wx/log.h>

#include "app/error_list_dialog.h"
#include "app/galvwin_app.h"
#include "windowkit/layout_dialog.h"
#include "windowkit/wx_dialog_host.h"
#include "dialogs/airway_dialog_ids.h"
#include "dialogs/branch_data_form.h"
#include "dialogs/find_dialogs.h"
#include "dialogs/grid_dialog_ids.h"
#include "dialogs/junction_forms.h"
#include "dialogs/record_forms.h"
#include "dialogs/template_data_form.h"
#include "document/airway_dialog_calls.h"
#include "document/schematic_edit_strings.h"
#include "document/command_dialog_data.h"
#include "document/group_code_dialog_data.h"
#include "document/label_dialog_data.h"
#include "document/model_dialog_data.h"
#include "document/page_setup_dialog_data.h"
#include "document/select_units_dialog_data.h"
#include "document/template_choice_dialog_data.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "network/transit_time_dialog_data.h"
#include "networkviews/view_dialog_data.h"
#include "platform/host/host.h"
#include "platform/resources/command_ids.h"
#include "gridkit/grid_strings.h"
#include "platform/resources/resource_module.h"
#include "platform/resources/resource_strings.h"
#include "tests/ui/editing_dialog_fixture.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

// Collects what is logged while it is the active log.
class LogRecorder : public wxLog {
 public:
  LogRecorder() : previous_(wxLog::SetActiveTarget(this)) {}
  ~LogRecorder() override { wxLog::SetActiveTarget(previous_); }
  std::vector<std::string> errors;

 protected:
  void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
    if (level <= wxLOG_Warning) errors.push_back(text.utf8_string());
  }

 private:
  wxLog* previous_;
};

class DialogLayoutTest : public EditingDialogTest {};

// Every dialog id that the document, the table views, the fan-curve windows and the drawings
// open through the seam (DoModalDialog).
const unsigned kSeamDialogs[] = {
    IDD_ABOUTBOX,
    IDD_SELECT_UNITS,
    IDD_PAGE_SETUP,
    IDD_COLUMNS,
    IDD_ACTIVE_COLUMNS,
    IDD_BRANCH_DATA,
    IDD_TEMPLATE_DATA,
    IDD_TEMPLATE_TITLE,
    IDD_SELECT_TEMPLATE,
    IDD_SELECT_KFACTOR,
    IDD_BRANCH_CODES,
    IDD_JUNCTION_GROUPS,
    IDD_FIXED_QUANTITY,
    IDD_CONTAMINANT,
    IDD_EDIT_COMMENTS,
    IDD_AUTO_LENGTH,
    IDD_AREA_ENTRY,
    IDD_SHOW_PARAMETER,
    IDD_CALC_SHOCK_LOSS,
    IDD_JUNCTION_DATA,
    IDD_JUNCTION_CREATION,
    IDD_FIND_BRANCH,
    IDD_GOTO_BRANCH,
    IDD_FIND_JUNCTION,
    IDD_FIND_BRANCH_IN_SCHEMATIC,
    IDD_FAN_CURVE,
    IDD_SELECT_FAN_CURVE,
    IDD_ADD_FAN,
    IDD_FAN_OR_FIXED_QUANTITY,
    IDD_FAN_DATA,
    IDD_TRANSIT_TIME,
    IDD_SEQUENCE_LISTS,
    IDD_JUNCTIONS_NOT_FOUND,
    IDD_CHOOSE_FONT,
};

// The dialogs of the drawings, each with its layout.
const unsigned kDrawingDialogs[] = {
    IDD_LABEL_DATA,
    IDD_JUNCTION_RANGE,
    IDD_COLOR_RANGES,
    IDD_JUNCTION_COLORS,
    IDD_ZOOM_WINDOW,
    IDD_GRID_SETTINGS,
    IDD_LETTER_SIZE,
    IDD_LABEL_POSITIONS,
    IDD_BACKGROUND_COLORS,
    IDD_BRANCH_LIST,
    IDD_DUAL_PARAMETERS,
    IDD_LINE_HIGHLIGHT,
    IDD_SHOW_TEMPLATE_WARNING,
    IDD_SHOW_WARNING,
};

TEST_F(DialogLayoutTest, EveryDialogTheProgramOpensHasItsWindow) {
  Start();
  for (unsigned id : kSeamDialogs) EXPECT_TRUE(App().GetDialogHost().IsRegistered(id)) << id;
  for (unsigned id : kDrawingDialogs) EXPECT_TRUE(App().GetDialogHost().IsRegistered(id)) << id;
}

TEST_F(DialogLayoutTest, EveryLayoutLoadsCleanly) {
  Start();
  const unsigned layouts[] = {
      IDD_SELECT_UNITS,
      IDD_FAN_CURVE,
      IDD_SELECT_FAN_CURVE,
      IDD_ADD_FAN,
      IDD_FAN_OR_FIXED_QUANTITY,
      IDD_FAN_DATA,
      CErrorListDlg::kLayout,
      IDD_BRANCH_DATA,
      IDD_TEMPLATE_DATA,
      IDD_JUNCTION_DATA,
      IDD_JUNCTION_CREATION,
      IDD_FIND_BRANCH,
      IDD_GOTO_BRANCH,
      IDD_FIND_JUNCTION,
      IDD_FIND_BRANCH_IN_SCHEMATIC,
      IDD_FIXED_QUANTITY,
      IDD_CONTAMINANT,
      IDD_EDIT_COMMENTS,
      IDD_AUTO_LENGTH,
      IDD_AREA_ENTRY,
      IDD_SHOW_PARAMETER,
      IDD_CALC_SHOCK_LOSS,
      IDD_TEMPLATE_TITLE,
      IDD_SELECT_TEMPLATE,
      IDD_SELECT_KFACTOR,
      IDD_BRANCH_CODES,
      IDD_JUNCTION_GROUPS,
      IDD_TRANSIT_TIME,
      IDD_SEQUENCE_LISTS,
      IDD_JUNCTIONS_NOT_FOUND,
  };
  std::vector<unsigned> all(std::begin(layouts), std::end(layouts));
  all.insert(all.end(), std::begin(kDrawingDialogs), std::end(kDrawingDialogs));
  for (unsigned layout : all) {
    LogRecorder log;
    CLayoutDialog dialog(nullptr, layout);
    EXPECT_TRUE(dialog.IsLoaded()) << layout;
    EXPECT_TRUE(log.errors.empty()) << layout << ": " << (log.errors.empty() ? "" : log.errors[0]);
  }
}

// Every layout of the resource module that makes a dialog, as it first opens: a label with a
// width of its own and no wrap used to show only the first line of its text (the fire About box).
TEST_F(DialogLayoutTest, NoDialogCutsAStaticTextShort) {
  Start();
  std::vector<unsigned> ids(GalvResLayoutIds(nullptr, 0));
  GalvResLayoutIds(ids.data(), static_cast<unsigned>(ids.size()));
  ASSERT_GT(ids.size(), 50u);
  int dialogs = 0;
  for (unsigned id : ids) {
    LogRecorder log;  // a layout that is a panel or a bar is no dialog: its complaint is no fault
    CLayoutDialog dialog(nullptr, id);
    if (!dialog.IsLoaded()) continue;
    ++dialogs;
    dialog.Layout();
    for (const std::string& cut : TextsCutShort(dialog))
      ADD_FAILURE() << "layout " << id << ": " << cut;
  }
  EXPECT_GT(dialogs, 50);
}

// The boxes that give the user a message, as they show it: a notice's text is set when it opens,
// after its layout gave the label a width of its own. The Apply Template notice showed its text
// on one line cut at "...will replace those of".
TEST_F(DialogLayoutTest, NoMessageBoxCutsItsTextShort) {
  Start();
  const auto expectWhole = [this](const std::string& name, const std::function<void()>& open) {
    std::vector<std::string> cut;
    bool shown = false;
    HandleNextDialog(
        [&](wxDialog& dialog) {
          shown = true;
          dialog.Layout();
          cut = TextsCutShort(dialog);
          PressButton(dialog, dialog.FindWindow(wxID_CANCEL) ? wxID_CANCEL : wxID_OK);
        },
        "message-box-" + name);
    open();
    EXPECT_TRUE(shown) << name;
    for (const std::string& text : cut) ADD_FAILURE() << name << ": " << text;
  };
  TemplateWarningDialogData templateNotice;
  expectWhole("apply-template", [&] { DoModalDialog(IDD_SHOW_TEMPLATE_WARNING, templateNotice); });
  WarningDialogData splitNotice;
  splitNotice.messageId = IDS_SPLIT_BRANCH_WARNING;
  expectWhole("split-branch", [&] { DoModalDialog(IDD_SHOW_WARNING, splitNotice); });
  std::string longText = "/home/surveyor/models/north-mine/2009/ventilation-survey-of-may.gmd:";
  for (int i = 0; i < 6; ++i) longText += " The database engine gave a reason of its own here.";
  for (unsigned type : {MB_OK | MB_ICONEXCLAMATION, MB_YESNOCANCEL | MB_ICONQUESTION})
    expectWhole("long-" + std::to_string(type), [&] { Host().MessageBox(longText, type, 0); });
}

TEST_F(DialogLayoutTest, EveryTipHasItsControlAndItsText) {
  Start();
  const auto check = [](unsigned layout, const std::vector<ControlTip>& tips) {
    CLayoutDialog dialog(nullptr, layout);
    for (const ControlTip& tip : tips) {
      const int window = tip.controlId == 1   ? wxID_OK
                         : tip.controlId == 2 ? wxID_CANCEL
                                              : WxId(tip.controlId);
      EXPECT_NE(dialog.FindWindow(window), nullptr) << layout << " " << tip.controlId;
      EXPECT_FALSE(LoadResString(tip.textId).empty()) << tip.textId;
    }
  };
  check(IDD_BRANCH_DATA, CBranchDataForm(CBranchDataDlgData{}).Tips());
  check(IDD_TEMPLATE_DATA, CTemplateDataForm(CTemplateDataDlgData{}).Tips());
}

}  // namespace
}  // namespace galv::test
