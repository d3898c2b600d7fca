// The small record dialogs in a window: the fixed quantity, the contaminant, the comments, the
// options, the shock-loss factor and the title of a new template.
#include <fstream>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "dialogs/ui/form_dialog.h"
#include "dialogs/record_forms.h"
#include "dialogs/ui/record_dialogs.h"
#include "document/branch_area.h"
#include "document/model_option_area.h"
#include "platform/fs/program_folder.h"
#include "document/contaminant_area.h"
#include "document/fan_area.h"
#include "document/model_tables.h"
#include "document/settings_names.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/model_info_set.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/host/dialogs.h"
#include "tests/ui/editing_dialog_fixture.h"

namespace galv::test {
namespace {

namespace rid = record_ids;

// Opens each record dialog through the document call that the program uses, works its controls
// from a handler, then checks what reached the model. That call does not return until the dialog
// closes, so handlers and answers are queued before it, in the order the windows will appear. The
// shownDialogs list keeps that order, with the dialog itself at index 0 and a prompt it raises
// after it. Where a click raises a second window, the handler defers its clicks with CallAfter.
class RecordDialogTest : public EditingDialogTest {};

TEST_F(RecordDialogTest, AFixedQuantityIsAddedCheckedAndDeletedAfterTheQuestion) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.Branches().AddBranch(3, 4);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, rid::kFrom), "3");
        EXPECT_FALSE(dialog.FindWindow(WxId(rid::kIrOption))->IsShown());
        // A quantity being added has no stored row yet, so Delete is disabled until the same
        // record is opened for editing further down.
        EXPECT_FALSE(dialog.FindWindow(WxId(rid::kDelete))->IsEnabled());
        EXPECT_EQ(TextOf(dialog, 1024), "(m\u00b3/s)");
        Type(dialog, rid::kFixedQuantity, "0.05");
        Type(dialog, rid::kFixedQDescription, "Booster");
        Picture(dialog, "fixed-quantity-dialog");
        // The deferred part runs from the event loop, once the dialog is modal. Only then can a
        // refused OK raise its prompt over the dialog, and only then does IsModal tell whether the
        // dialog stayed open.
        dialog.CallAfter([this, &dialog] {
          Click(dialog, 1);  // refused: below a tenth
          EXPECT_TRUE(dialog.IsModal());
          Type(dialog, rid::kFixedQuantity, "40");
          Click(dialog, 1);
        });
      },
      "");
  // This answers the range prompt raised by 0.05. It has to be queued after the dialog's handler
  // because the prompt appears second.
  AnswerNextDialog(wxID_OK, "fixed-quantity-refused");
  const std::int32_t fixedQ = doc.Fans().AddFixedQWithDialog(branch);
  ASSERT_GT(fixedQ, 0);
  EXPECT_EQ(shownDialogs[1].message, "Please enter a number between 0.1 and 10000.");
  CFixedQDataSet& fixedQs = *doc.Tables().GetFixedQDataSet();
  // The find comes first because the member fields are read from the row it lands on.
  ASSERT_TRUE(fixedQs.FindFixedQ(fixedQ));
  EXPECT_EQ(fixedQs.m_dFixedQuantity, 40.0);
  EXPECT_EQ(fixedQs.m_strDescription, "Booster");
  // Delete: No keeps the dialog, Yes ends it and the document deletes the row.
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, rid::kFixedQuantity), "40");
        dialog.CallAfter([this, &dialog] {
          Click(dialog, rid::kDelete);
          EXPECT_TRUE(dialog.IsModal());
          Click(dialog, rid::kDelete);
        });
      },
      "");
  // Each click on Delete takes one answer, so No must be queued before Yes. The first click leaves
  // the dialog modal and the second closes it.
  AnswerNextDialog(wxID_NO, "fixed-quantity-delete-question");
  AnswerNextDialog(wxID_YES);
  EXPECT_EQ(doc.Fans().EditFixedQ(fixedQ), 1);
  EXPECT_FALSE(doc.Tables().GetFixedQDataSet()->FindFixedQ(fixedQ));
}

TEST_F(RecordDialogTest, TheContaminantKeepsItsRateAndConcentrationConsistent) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.Branches().AddBranch(3, 4);
  // The row a simulation gives a branch carrying 10 m3/s.
  CBranch run;
  // The quantity of 10 set here is what the dialog shows and what the concentration is worked out
  // from.
  run.m_nBranchID = branch;
  run.m_nFrom = 3;
  run.m_nTo = 4;
  run.m_dQuantity = 10;
  ASSERT_EQ(doc.Tables().GetContaminantsDataSet()->AddContaminant(&run), branch);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, rid::kQuantity), "10");
        auto* rate = Control<wxTextCtrl>(dialog, rid::kEmissionRate);
        // The rate needs the focus before it can lose it. Typing alone does not bring the
        // concentration up to date here; moving on to the threshold does.
        rate->SetFocus();
        Type(dialog, rid::kEmissionRate, "0.5");
        Control<wxTextCtrl>(dialog, rid::kThreshold)->SetFocus();  // the rate is left
        // The focus change reaches the dialog when the display delivers it.
        galv::test::PumpUntil([&] { return TextOf(dialog, rid::kEmissionConcentration) != "0"; });
        // The rate is counted in the total flow: 0.5 / (10 + 0.5) = 0.047619, or 4.7619 percent.
        // Dividing by 10 alone would give 5.
        EXPECT_EQ(TextOf(dialog, rid::kEmissionConcentration), "4.7619");
        Picture(dialog, "contaminant-dialog");
        Click(dialog, 1);
      },
      "");
  ASSERT_TRUE(doc.Contaminants().EditContaminant(branch));
  CContaminantsDataSet& contaminants = *doc.Tables().GetContaminantsDataSet();
  ASSERT_TRUE(contaminants.FindBranch(branch));
  EXPECT_EQ(contaminants.m_dEmissionRate, 0.5);
  // The stored concentration is the rounded figure from the text box, not the full quotient
  // 4.76190476..., so an exact comparison holds.
  EXPECT_EQ(contaminants.m_dEmissionConcentration, 4.7619);
}

TEST_F(RecordDialogTest, CommentsReachTheModel) {
  CGalvwinDoc& doc = OpenModel(0);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        // The line break is part of the check: both lines must come back from the model unchanged.
        Type(dialog, rid::kComments, "Ventilation survey of May.\nFans checked.");
        Picture(dialog, "comments-dialog");
        Click(dialog, 1);
      },
      "");
  ASSERT_TRUE(doc.ModelOptions().OnComments());
  EXPECT_EQ(doc.Tables().GetModelInfoSet()->GetComments(),
            "Ventilation survey of May.\nFans checked.");
}

// Chooses the radio button of the dialog as a user clicks it.
void ChooseRadio(wxDialog& dialog, unsigned button) {
  auto* radio = dynamic_cast<wxRadioButton*>(dialog.FindWindow(WxId(button)));
  ASSERT_NE(radio, nullptr);
  // SetValue changes the button without sending an event, so the click event is built and sent by
  // hand. Without it the dialog's own handlers would not hear of the choice.
  radio->SetValue(true);
  wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
  event.SetEventObject(radio);
  radio->ProcessWindowEvent(event);
}

TEST_F(RecordDialogTest, TheOptionDialogsSetTheModelAndItsBranches) {
  CGalvwinDoc& doc = OpenModel(1);
  const int branch = doc.Branches().AddBranch(3, 4);
  // Auto length: off for the model, and switched off on every branch.
  HandleNextDialog(
      [this](wxDialog& dialog) {
        // The second button is chosen at first, so auto length starts enabled. The offset from
        // kEnable matches the stored number: kEnable gives 0 and kEnable + 1 gives 1.
        EXPECT_TRUE(Control<wxRadioButton>(dialog, rid::kEnable + 1)->GetValue());
        ChooseRadio(dialog, rid::kAction + 1);
        ChooseRadio(dialog, rid::kEnable);
        Picture(dialog, "auto-length-dialog");
        Click(dialog, 1);
      },
      "");
  doc.ModelOptions().OnAutoLength();
  // Starting at -1 shows that the 0 expected below was really read from the settings.
  int enable = -1;
  doc.GetMiscInt(settings::kEnableAutoLength, enable, false);
  EXPECT_EQ(enable, 0);
  ASSERT_TRUE(doc.Tables().GetBranchInputDataSet()->FindBranch(branch));
  EXPECT_EQ(doc.Tables().GetBranchInputDataSet()->m_byAutoLength, 0);
  // Area entry: on, branches left as they are.
  HandleNextDialog(
      [this](wxDialog& dialog) {
        ChooseRadio(dialog, rid::kEnable + 1);
        Picture(dialog, "area-entry-dialog");
        Click(dialog, 1);
      },
      "");
  doc.ModelOptions().OnAreaEntry();
  doc.GetMiscInt(settings::kEnableAreaEntry, enable, false);
  EXPECT_EQ(enable, 1);
  // Show parameter: whatever is chosen, nothing is stored.
  HandleNextDialog(
      [this](wxDialog& dialog) {
        ChooseRadio(dialog, rid::kEnable);
        Picture(dialog, "show-parameter-dialog");
        Click(dialog, 1);
      },
      "");
  doc.ModelOptions().OnShowParameter();
  doc.GetMiscInt(settings::kShowParameter, enable, false);
  EXPECT_EQ(enable, 1);
}

TEST_F(RecordDialogTest, TheShockLossTableOpensWithTheDesktopOrTheProgramBeeps) {
  OpenModel(1);
  std::vector<std::filesystem::path> launched;
  bool launches = false;
  DesktopLauncher saved = DocumentLauncher();
  DocumentLauncher() = [&](const std::filesystem::path& document) {
    launched.push_back(document);
    return launches;
  };
  const std::filesystem::path table = ProgramFolder() / "Tolvane A5 shock loss.pdf";
  // A copy left by an earlier run would spoil the first click, which needs the file to be absent.
  // Removing a file that does not exist is no error.
  std::filesystem::remove(table);
  HandleNextDialog(
      [this, &launches, &table](wxDialog& dialog) {
        EXPECT_NE(TextOf(dialog, 1580).find("shock-loss factor"), std::string::npos);
        Picture(dialog, "shock-loss-dialog");
        dialog.CallAfter([this, &dialog, &launches, &table] {
          Click(dialog, rid::kShockLossHelp);  // not installed: a beep, no message
          // The temporary stream closes at the end of this statement, so the file is complete on
          // disk before the next click looks for it.
          std::ofstream(table) << "%PDF-1.4\n";
          Click(dialog, rid::kShockLossHelp);  // no application for it: a beep, no message
          launches = true;
          Click(dialog, rid::kShockLossHelp);  // opened
          // The value 20.01 lies just above the range and is refused, while 20 is the upper limit
          // itself and is accepted.
          Type(dialog, rid::kShockLossFactor, "20.01");
          Click(dialog, 1);
          EXPECT_TRUE(dialog.IsModal());
          Type(dialog, rid::kShockLossFactor, "20");
          Click(dialog, 1);
        });
      },
      "");
  AnswerNextDialog(wxID_OK);
  // The starting factor differs from the 20 typed in the dialog, so the check below proves that
  // the result was written back.
  double factor = 1.5;
  double resistance = 0.0;
  ASSERT_TRUE(Doc().ModelOptions().ShowCalcShockLoss(0, 10.0, &factor, &resistance));
  EXPECT_EQ(factor, 20.0);
  // Resistance is factor x density / (2 x area squared). With the 10.0 passed in, the divisor is 2
  // x 100 = 200, so a density of 1.2 would give 0.12.
  EXPECT_NEAR(resistance, 20.0 * Doc().GetAvgAirDensity() / 200.0, 1e-12);
  // The table that cannot be opened shows no message: the range prompt is the only one.
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message, "Please enter a number between 0 and 20.");
  // Three clicks give two launches, because the first one finds no file and never reaches the
  // launcher.
  EXPECT_EQ(launched, (std::vector<std::filesystem::path>{table, table}));
  std::filesystem::remove(table);
  DocumentLauncher() = saved;
}

}  // namespace
}  // namespace galv::test
