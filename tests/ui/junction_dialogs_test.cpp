// The junction dialogs in a window, opened by the document's junction operations on an open
// model, and the find dialogs through the dialog seam.
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "dialogs/find_dialogs.h"
#include "dialogs/junction_forms.h"
#include "document/branch_area.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "document/settings_names.h"
#include "modeldb/junction_data_set.h"
#include "platform/host/dialogs.h"
#include "tests/ui/editing_dialog_fixture.h"

namespace galv::test {
namespace {

namespace jid = junction_ids;

// The tests queue their handler before the call that opens the dialog, because that call returns
// only once the dialog has closed. What the handler typed is then checked in the tables, the
// settings or the data object.
class JunctionDialogTest : public EditingDialogTest {};

TEST_F(JunctionDialogTest, ARenumberingOntoAnotherJunctionIsRefusedAndAFreeNumberStored) {
  CGalvwinDoc& doc = OpenModel(1);
  // The two branches put junctions 12, 13 and 15 in use, so 13 is a taken number for the
  // renumbering below and 14 a free one.
  ASSERT_GT(doc.Branches().AddBranch(12, 15), 0);
  ASSERT_GT(doc.Branches().AddBranch(13, 15), 0);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, jid::kNumber), "12");
        EXPECT_EQ(TextOf(dialog, jid::kXUnit), "(m)");
        Type(dialog, jid::kNumber, "13");
        Type(dialog, jid::kX, "250.5");
        Tick(dialog, jid::kInAtmosphere, true);
        Picture(dialog, "junction-dialog");
        // Put off until the dialog's event loop runs it, after this handler has returned. The
        // dialog must still be open then, as the lambda holds it by reference.
        dialog.CallAfter([this, &dialog] {
          Click(dialog, 1);  // refused: 13 is another junction's (the message is answered)
          EXPECT_TRUE(dialog.IsModal());
          EXPECT_EQ(dialog.FindFocus(), dialog.FindWindow(WxId(jid::kNumber)));
          Type(dialog, jid::kNumber, "14");
          Click(dialog, 1);
        });
      },
      "");
  // Queued second, for the message that the first click on OK brings up while the form is still
  // open.
  AnswerNextDialog(wxID_OK, "junction-number-in-use");
  EXPECT_TRUE(doc.Junctions().EditJunction(12));
  // The form and one message: the second OK, with 14, brought up no further dialog.
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message,
            "Another junction has this number already. Please enter a number no junction has.");
  CJunctionDataSet& junctions = *doc.Tables().GetJunctionDataSet();
  // 12 must be gone, since the junction is renumbered and not copied.
  EXPECT_FALSE(junctions.FindJunction(12));
  // This look-up comes last because the fields read below are those of the junction it finds.
  ASSERT_TRUE(junctions.FindJunction(14));
  EXPECT_EQ(junctions.m_dXCoord, 250.5);
  EXPECT_TRUE(junctions.m_bInAtmosphere);
}

TEST_F(JunctionDialogTest, CancelChangesNothing) {
  CGalvwinDoc& doc = OpenModel(0);
  ASSERT_GT(doc.Branches().AddBranch(3, 4), 0);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, jid::kXUnit), "(ft)");
        // 9 is a free number, so only the cancel keeps it from being stored.
        Type(dialog, jid::kNumber, "9");
        Click(dialog, 2);
      },
      "");
  EXPECT_FALSE(doc.Junctions().EditJunction(3));
  EXPECT_TRUE(doc.Tables().GetJunctionDataSet()->FindJunction(3));
}

TEST_F(JunctionDialogTest, TheNumberingDialogStoresItsSettings) {
  CGalvwinDoc& doc = OpenModel(1);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_TRUE(Control<wxCheckBox>(dialog, jid::kUseLeastNumber)->GetValue());
        Tick(dialog, jid::kUseLeastNumber, false);
        // One above the upper limit of 10000, so the first OK is refused and the dialog stays open
        // for 500.
        Type(dialog, jid::kNextNumber, "10001");
        Picture(dialog, "junction-numbering-dialog");
        dialog.CallAfter([this, &dialog] {
          Click(dialog, 1);
          EXPECT_TRUE(dialog.IsModal());
          Type(dialog, jid::kNextNumber, "500");
          Click(dialog, 1);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "junction-number-out-of-range");
  doc.Junctions().OnJunctionCreation();
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message, "Please enter a whole number between 1 and 10000.");
  // Both start at values other than the expected 500 and 0, so a read that stored nothing would
  // fail the checks.
  std::int32_t next = 0;
  int useLeast = 1;
  doc.GetMiscLong(settings::kNextJunctionNumber, next, false);
  doc.GetMiscInt(settings::kUseLeastJunctionNumber, useLeast, false);
  EXPECT_EQ(next, 500);
  EXPECT_EQ(useLeast, 0);
}

TEST_F(JunctionDialogTest, TheFindBranchDialogTurnsItsToEditOffForTheFromSearch) {
  OpenModel(1);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        auto* byFrom = Control<wxRadioButton>(dialog, find_ids::kByFromJunction);
        byFrom->SetValue(true);
        // SetValue sends no event of its own, so the one a user's click would send is made by
        // hand. Without it the dialog would not learn of the choice and the edit would stay
        // enabled.
        wxCommandEvent event(wxEVT_RADIOBUTTON, byFrom->GetId());
        event.SetEventObject(byFrom);
        byFrom->ProcessWindowEvent(event);
        EXPECT_FALSE(Control<wxTextCtrl>(dialog, find_ids::kTo)->IsEnabled());
        Type(dialog, find_ids::kFrom, "42");
        Picture(dialog, "find-branch-dialog");
        Click(dialog, 1);
      },
      "");
  FindBranchDialogData data;
  EXPECT_EQ(DoModalDialog(IDD_FIND_BRANCH, data), IDOK);
  EXPECT_EQ(data.from, 42);
  EXPECT_EQ(data.mode, FindBranchDialogData::kJunction);
}

TEST_F(JunctionDialogTest, TheGoToAndFindDialogsHandBackTheirNumbers) {
  OpenModel(1);
  // Queues the answer to one dialog, so it is called again before each opening. The handler runs
  // after this lambda has returned and therefore takes its arguments by value.
  const auto answer = [this](unsigned edit, const char* text, const char* picture) {
    HandleNextDialog(
        [this, edit, text, picture](wxDialog& dialog) {
          Type(dialog, edit, text);
          Picture(dialog, picture);
          Click(dialog, 1);
        },
        "");
  };
  answer(find_ids::kBranchNumber, "17", "go-to-branch-dialog");
  GoToBranchDialogData goTo;
  EXPECT_EQ(DoModalDialog(IDD_GOTO_BRANCH, goTo), IDOK);
  EXPECT_EQ(goTo.branch, 17);
  answer(find_ids::kJunctionNumber, "23", "find-junction-dialog");
  FindJunctionDialogData junction;
  EXPECT_EQ(DoModalDialog(IDD_FIND_JUNCTION, junction), IDOK);
  EXPECT_EQ(junction.junction, 23);
  answer(find_ids::kSchematicBranchNumber, "5", "find-branch-in-schematic-dialog");
  FindBranchInSchematicDialogData schematic;
  EXPECT_EQ(DoModalDialog(IDD_FIND_BRANCH_IN_SCHEMATIC, schematic), IDOK);
  EXPECT_EQ(schematic.branch, 5);
}

}  // namespace
}  // namespace galv::test
