// The small record dialogs in a window: the fixed quantity, the contaminant, the comments, the
// options, the shock-loss factor and the title of a new template.
#include <fstream>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "dialogs/form_dialog.h"
#include "dialogs/model/record_forms.h"
#include "dialogs/record_dialogs.h"
#include "platform/fs/program_folder.h"
#include "platform/host/dialogs.h"
#include "tests/ui/editing_dialog_fixture.h"

namespace galv::test {
namespace {

namespace id = record_ids;

class RecordDialogTest : public EditingDialogTest {};

TEST_F(RecordDialogTest, TheFixedQuantityIsCheckedAndItsDeleteAsksFirst) {
  OpenModel(1);
  FixedQDialogData data;
  data.from = 3;
  data.to = 4;
  data.fixedQuantity = 25;
  data.existingRecord = 1;
  data.units = 1;
  data.boosterPressure = "N/A";
  data.regulatorResistance = "0.12345";
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, id::kRegulatorResistance), "0.12345");
        EXPECT_FALSE(dialog.FindWindow(WxId(id::kIrOption))->IsShown());
        EXPECT_EQ(TextOf(dialog, 1024), "(m\u00b3/s)");
        Type(dialog, id::kFixedQuantity, "0.05");
        Picture(dialog, "fixed-quantity-dialog");
        dialog.CallAfter([this, &dialog] {
          Click(dialog, 1);  // refused: below a tenth
          EXPECT_TRUE(dialog.IsModal());
          Type(dialog, id::kFixedQuantity, "40");
          Click(dialog, 1);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "fixed-quantity-refused");
  ASSERT_EQ(DoModalDialog(IDD_FIXED_QUANTITY_LAYOUT, data), IDOK);
  EXPECT_EQ(data.fixedQuantity, 40.0);
  EXPECT_EQ(shownDialogs[1].message, "Please enter a number between 0.1 and 10000.");
  // Delete: No keeps the dialog, Yes ends it with the delete answer.
  HandleNextDialog(
      [this](wxDialog& dialog) {
        dialog.CallAfter([this, &dialog] {
          Click(dialog, id::kDelete);
          EXPECT_TRUE(dialog.IsModal());
          Click(dialog, id::kDelete);
        });
      },
      "");
  AnswerNextDialog(wxID_NO, "fixed-quantity-delete-question");
  AnswerNextDialog(wxID_YES);
  EXPECT_EQ(DoModalDialog(IDD_FIXED_QUANTITY_LAYOUT, data), kRecordDialogDeleted);
}

TEST_F(RecordDialogTest, TheContaminantKeepsItsRateAndConcentrationConsistent) {
  OpenModel(1);
  ContaminantDialogData data;
  data.quantity = 10;
  data.units = 1;
  data.description = "Face";
  HandleNextDialog(
      [this](wxDialog& dialog) {
        auto* rate = Control<wxTextCtrl>(dialog, id::kEmissionRate);
        rate->SetFocus();
        Type(dialog, id::kEmissionRate, "0.5");
        Control<wxTextCtrl>(dialog, id::kThreshold)->SetFocus();  // the rate is left
        galv::test::Pump(50);
        EXPECT_EQ(TextOf(dialog, id::kEmissionConcentration), "4.7619");
        Picture(dialog, "contaminant-dialog");
        Click(dialog, 1);
      },
      "");
  ASSERT_EQ(DoModalDialog(IDD_CONTAMINANT_LAYOUT, data), IDOK);
  EXPECT_EQ(data.emissionRate, 0.5);
  EXPECT_EQ(data.emissionConcentration, 4.7619);
}

TEST_F(RecordDialogTest, CommentsAndTitleHandBackTheirTexts) {
  OpenModel(0);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        Type(dialog, id::kComments, "Ventilation survey of May.\nFans checked.");
        Picture(dialog, "comments-dialog");
        Click(dialog, 1);
      },
      "");
  std::string comments = "old";
  EXPECT_EQ(RunFormDialog<CCommentsForm>(nullptr, IDD_EDIT_COMMENTS_LAYOUT, comments), IDOK);
  EXPECT_EQ(comments, "Ventilation survey of May.\nFans checked.");
  HandleNextDialog(
      [this](wxDialog& dialog) {
        Type(dialog, id::kTitle, "Drift 5 x 4");
        Picture(dialog, "template-title-dialog");
        Click(dialog, 2);
      },
      "");
  std::string title;
  EXPECT_EQ(RunFormDialog<CTemplateTitleForm>(nullptr, IDD_TEMPLATE_TITLE_LAYOUT, title),
            IDCANCEL);
  EXPECT_EQ(title, "");
}

TEST_F(RecordDialogTest, TheOptionDialogsHandBackTheirTwoChoices) {
  OpenModel(1);
  const unsigned layouts[] = {IDD_AUTO_LENGTH_LAYOUT, IDD_AREA_ENTRY_LAYOUT,
                              IDD_SHOW_PARAMETER_LAYOUT};
  const char* pictures[] = {"auto-length-dialog", "area-entry-dialog", "show-parameter-dialog"};
  for (int i = 0; i < 3; ++i) {
    HandleNextDialog(
        [this, i, &pictures](wxDialog& dialog) {
          EXPECT_TRUE(Control<wxRadioButton>(dialog, id::kEnable + 1)->GetValue());
          for (unsigned button : {id::kAction + 2, id::kEnable}) {
            auto* radio = Control<wxRadioButton>(dialog, button);
            radio->SetValue(true);
            wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
            event.SetEventObject(radio);
            radio->ProcessWindowEvent(event);
          }
          Picture(dialog, pictures[i]);
          Click(dialog, 1);
        },
        "");
    OptionChoice choice{0, 1};
    EXPECT_EQ(RunOptionDialog(nullptr, layouts[i], choice), IDOK);
    EXPECT_EQ(choice.action, 2);
    EXPECT_EQ(choice.enable, 0);
  }
}

TEST_F(RecordDialogTest, TheShockLossTableOpensWithTheDesktopOrSaysWhyNot) {
  OpenModel(1);
  std::vector<std::filesystem::path> launched;
  bool launches = false;
  DesktopLauncher saved = DocumentLauncher();
  DocumentLauncher() = [&](const std::filesystem::path& document) {
    launched.push_back(document);
    return launches;
  };
  const std::filesystem::path table = ProgramFolder() / "Shock loss table.pdf";
  std::filesystem::remove(table);
  HandleNextDialog(
      [this, &launches, &table](wxDialog& dialog) {
        EXPECT_NE(TextOf(dialog, 1580).find("shock-loss factor"), std::string::npos);
        Picture(dialog, "shock-loss-dialog");
        dialog.CallAfter([this, &dialog, &launches, &table] {
          Click(dialog, id::kShockLossHelp);  // not installed: said so
          std::ofstream(table) << "%PDF-1.4\n";
          Click(dialog, id::kShockLossHelp);  // no application for it: said so
          launches = true;
          Click(dialog, id::kShockLossHelp);  // opened
          Type(dialog, id::kShockLossFactor, "20.01");
          Click(dialog, 1);
          EXPECT_TRUE(dialog.IsModal());
          Type(dialog, id::kShockLossFactor, "20");
          Click(dialog, 1);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "shock-loss-table-missing");
  AnswerNextDialog(wxID_OK, "shock-loss-table-no-viewer");
  AnswerNextDialog(wxID_OK);
  double factor = 1.5;
  EXPECT_EQ(RunShockLossDialog(nullptr, factor), IDOK);
  EXPECT_EQ(factor, 20.0);
  ASSERT_EQ(shownDialogs.size(), 4u);
  EXPECT_NE(shownDialogs[1].message.find("not installed"), std::string::npos);
  EXPECT_NE(shownDialogs[2].message.find("no application"), std::string::npos);
  EXPECT_EQ(shownDialogs[3].message, "Please enter a number between 0 and 20.");
  EXPECT_EQ(launched, (std::vector<std::filesystem::path>{table, table}));
  std::filesystem::remove(table);
  DocumentLauncher() = saved;
}

}  // namespace
}  // namespace galv::test
