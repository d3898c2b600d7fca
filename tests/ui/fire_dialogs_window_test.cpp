// The fire dialogs in the program's windows, on the model of a real mine: each chosen from the
// Fire menu as a user does, showing the model's values, and storing what is typed on OK.
#include <string>

#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "document/fire_area.h"
#include "dialogs/fire_parameter_forms.h"
#include "dialogs/fire_record_forms.h"
#include "dialogs/record_forms.h"
#include "dialogs/time_table_forms.h"
#include "fire/sr_parameters_data_set.h"
#include "tests/support/sql_query.h"
#include "tests/ui/editing_dialog_fixture.h"
#include "tests/ui/fire_mine_fixture.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

namespace fid = fire_ids;
namespace tt = time_table_ids;

// Every static text of a dialog is shown whole.
void ExpectTextsWhole(wxDialog& dialog) {
  // Lays the dialog out afresh first, so that the texts are measured at the sizes their present
  // contents give them.
  dialog.Layout();
  // Each text cut short is a failure of its own under the dialog's title, and the test goes on, so
  // one run names them all.
  for (const std::string& cut : TextsCutShort(dialog))
    ADD_FAILURE() << dialog.GetTitle().utf8_string() << ": " << cut;
}

// Command returns only once the dialog it opened has closed. A test therefore queues its handlers
// before the command, in the order the dialogs will open, and reads the database after it.
class FireDialogsWindowTest : public FireMineTest<EditingDialogTest> {
 protected:
  // Reads the document's open database, not the saved file, so a value shows here as soon as OK
  // has stored it. The brackets are needed because the column names contain spaces.
  std::string Parameter(CGalvwinDoc& doc, const std::string& column) {
    return QueryText(*doc.GetDatabase(), "SELECT [" + column + "] FROM [Sorva CC Parameters]");
  }
};

TEST_F(FireDialogsWindowTest, TheControlCardsShowBothCardsAndStoreOnOK) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(CanChoose(ID_SORVA_CONTROL_CARDS));
  // The refusal's message box is modal inside the dialog: the dialog is driven from its own
  // event loop, so that the watch answers the box.
  HandleNextDialog(
      [](wxDialog& dialog) {
        dialog.CallAfter([&dialog] {
          EXPECT_EQ(dialog.GetTitle(), "Control Cards");
          EXPECT_EQ(TextOf(dialog, fid::kTimeIncr), "30");
          EXPECT_EQ(TextOf(dialog, fid::kRefTempUnit), "(\u00b0C)");  // a metric mine
          // Shown with their significant digits.
          EXPECT_EQ(TextOf(dialog, fid::kRefTemp), "23.8888888888889");
          EXPECT_EQ(TextOf(dialog, fid::kRefDensity), "1.181886738285");
          ExpectTextsWhole(dialog);
          Type(dialog, fid::kTimeSpan, "45");
          Picture(dialog, "fire-control-card-1");
          // The second card is the sheet's second page.
          wxNotebook* pages = nullptr;
          // Climbs from a control of the second card through its parents until one is a notebook.
          // The cast gives null for any other window, and the climb ends at the top with pages
          // still null if there is none.
          for (wxWindow* up = Control<wxWindow>(dialog, fid::kHighTempCriteria); up && !pages;
               up = up->GetParent())
            pages = dynamic_cast<wxNotebook*>(up);
          ASSERT_NE(pages, nullptr);
          ASSERT_EQ(pages->GetPageCount(), 2u);
          pages->SetSelection(1);
          // Lets the events of the page change run before the second card's texts are read and
          // measured.
          galv::test::Pump(50);
          // Equals (100 - 32) / 1.8 to fifteen significant digits, as the 23.8888888888889 on the
          // first card equals (75 - 32) / 1.8.
          EXPECT_EQ(TextOf(dialog, fid::kHighTempCriteria), "37.7777777777778");
          ExpectTextsWhole(dialog);
          Type(dialog, fid::kHighTempCriteria, "abc");
          // Returns only after the refusal's box has been answered, so the next line can type over
          // the refused text.
          Click(dialog, fid::kCard2Defaults);  // refused: the text is no number
          Type(dialog, fid::kHighTempCriteria, "150");
          Click(dialog, fid::kCard2Defaults);
          // The field held 150 just before, so 100.0 can only have come from the defaults button.
          EXPECT_EQ(TextOf(dialog, fid::kHighTempCriteria), "100.0");
          Picture(dialog, "fire-control-card-2");
          Click(dialog, 1);
        });
      },
      "");
  // Second in the queue: the control cards take the handler above, and the box that refuses "abc"
  // takes this one. It has to be queued before the command, since that box opens while the command
  // is still running.
  AnswerNextDialog(wxID_OK, "fire-control-card-refused");
  Command(ID_SORVA_CONTROL_CARDS);
  // Time Span was typed on the first page before the second was chosen, so the two values together
  // show that OK stores both pages.
  EXPECT_EQ(Parameter(*doc, "Time Span"), "45");
  EXPECT_EQ(Parameter(*doc, "High Temp Criteria"), "100.0");
}

TEST_F(FireDialogsWindowTest, TheAverageValuesAndTheFireCommentsReachTheRecord) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Average Values");
        Type(dialog, fid::kLengthAirway, "820");
        Tick(dialog, fid::kUseAvgValues, true);
        ExpectTextsWhole(dialog);
        Picture(dialog, "fire-average-values");
        Click(dialog, 1);
      },
      "");
  Command(ID_SORVA_AVG_VALUES);
  // The number reads back as 820.0 though 820 was typed, and the tick as 1.
  EXPECT_EQ(Parameter(*doc, "Length Airway"), "820.0");
  EXPECT_EQ(Parameter(*doc, "Use Avg Values"), "1");
  HandleNextDialog(
      [this](wxDialog& dialog) {
        Type(dialog, record_ids::kComments, "Conveyor belt fire, shift B.");
        Picture(dialog, "fire-comments");
        Click(dialog, 1);
      },
      "");
  Command(ID_SORVA_COMMENTS);
  EXPECT_EQ(Parameter(*doc, "Comments"), "Conveyor belt fire, shift B.");
}

TEST_F(FireDialogsWindowTest, TheTimeTableAddsEditsAndDeletesAnEvent) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(CanChoose(ID_SORVA_TIME_TABLE));
  const std::string branch =
      QueryText(*doc->GetDatabase(), "SELECT BranchID FROM BranchData ORDER BY Row LIMIT 1");
  // Counts the rows in the table itself, so it includes an event that the dialog's list does not
  // show.
  const auto count = [doc] {
    return QueryText(*doc->GetDatabase(), "SELECT count(*) FROM [Sorvanta Time Table]");
  };
  // Add, then Cancel in the editor (the new event stays in the table, unlisted); Add again, a fan
  // event typed by the branch's row.
  HandleNextDialog(
      [&](wxDialog& list) {
        // Run from the list's own event loop, so that the editor can open over it and close again
        // inside a Click. What is captured by reference outlives this code, as the command waits
        // for the list to close.
        list.CallAfter([&] {
          EXPECT_EQ(list.GetTitle(), "Time Table");
          EXPECT_FALSE(Control<wxWindow>(list, tt::kEdit)->IsEnabled());
          // Queued before Add is clicked, because that click returns only when the editor has
          // closed.
          HandleNextDialog([](wxDialog& editor) { Click(editor, 2); }, "");
          Click(list, tt::kAdd);
          EXPECT_EQ(count(), "1");
          EXPECT_EQ(Control<wxListBox>(list, tt::kList)->GetCount(), 0u);
          HandleNextDialog(
              [&](wxDialog& editor) {
                EXPECT_TRUE(Control<wxWindow>(editor, tt::kResistance)->IsShown());
                // The time increment has no layout of its own: choosing it leaves the controls.
                auto* increment =
                    Control<wxRadioButton>(editor, tt::kEventType + kEventTimeIncrement);
                increment->SetValue(true);
                // SetValue sends no event in wxWidgets, so the click's event is built and sent by
                // hand; without it the editor would not learn of the choice.
                wxCommandEvent incrementChosen(wxEVT_RADIOBUTTON, increment->GetId());
                incrementChosen.SetEventObject(increment);
                increment->ProcessWindowEvent(incrementChosen);  // handled before it returns
                EXPECT_TRUE(Control<wxWindow>(editor, tt::kResistance)->IsShown());
                EXPECT_FALSE(Control<wxWindow>(editor, tt::kTimeIncrement)->IsShown());
                // A type's radio button has the id kEventType plus the number of that type.
                auto* fan = Control<wxRadioButton>(editor, tt::kEventType + kEventFan);
                fan->SetValue(true);
                wxCommandEvent chosen(wxEVT_RADIOBUTTON, fan->GetId());
                chosen.SetEventObject(fan);
                fan->ProcessWindowEvent(chosen);
                galv::test::Pump(50);
                EXPECT_FALSE(Control<wxWindow>(editor, tt::kResistance)->IsShown());
                EXPECT_TRUE(Control<wxWindow>(editor, tt::kQF1)->IsShown());
                Type(editor, tt::kEventTime, "15");
                Type(editor, tt::kBranchId, branch);
                Type(editor, tt::kQF1, "40");
                Type(editor, tt::kPF1, "1.5");
                ExpectTextsWhole(editor);
                Picture(editor, "fire-event-fan");
                Click(editor, 1);
              },
              "");
          Click(list, tt::kAdd);
          // The cancelled event and the fan event, while the list below shows the fan event alone.
          EXPECT_EQ(count(), "2");
          auto* entries = Control<wxListBox>(list, tt::kList);
          ASSERT_EQ(entries->GetCount(), 1u);
          // The time is padded to three digits, 15 becoming 015, and a tab parts it from the name
          // of the event's type.
          EXPECT_EQ(entries->GetString(0).utf8_string(), "015\tFan characteristic");
          Picture(list, "fire-time-table");
          // Delete removes the chosen event without a question.
          entries->SetSelection(0);
          // SetSelection sends no event either; this one carries row 0, as a user's click on the
          // first entry would.
          wxCommandEvent chosen(wxEVT_LISTBOX, entries->GetId());
          chosen.SetEventObject(entries);
          chosen.SetInt(0);
          entries->ProcessWindowEvent(chosen);
          Click(list, tt::kDelete);
          EXPECT_EQ(count(), "1");
          EXPECT_EQ(entries->GetCount(), 0u);
          // The buttons stay on with nothing selected, and do nothing.
          EXPECT_TRUE(Control<wxWindow>(list, tt::kDelete)->IsEnabled());
          Click(list, tt::kDelete);
          // The row left is the cancelled event, which a Delete with nothing selected must not
          // take.
          EXPECT_EQ(count(), "1");
          // Cancel only closes the list: the count has already shown each addition and the
          // deletion in the table.
          Click(list, 2);
        });
      },
      "");
  Command(ID_SORVA_TIME_TABLE);
  // The row left has type 0, time 0, branch -1 and flow 0.0, the values of the event whose editor
  // was cancelled. The fan event had time 15 and 40 in QF1, so Delete took the right one.
  EXPECT_EQ(QueryText(*doc->GetDatabase(),
                      "SELECT [Event Type] || ' ' || [Event Time] || ' ' || [BranchID] || ' ' || "
                      "[QF1] FROM [Sorvanta Time Table]"),
            "0 0 -1 0.0");
}

TEST_F(FireDialogsWindowTest, TheStatusAndTheAboutBoxOpenFromTheFireMenu) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  HandleNextDialog(
      [this](wxDialog& dialog) {
        auto* lines = Control<wxListBox>(dialog, fire_record_ids::kStatusList);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->GetCount(), 3u);
        EXPECT_FALSE(Control<wxWindow>(dialog, fire_record_ids::kStatusButton)->IsEnabled());
        ExpectTextsWhole(dialog);
        Picture(dialog, "fire-status");
        Click(dialog, 1);
      },
      "");
  Command(ID_SORVA_STATUS);
  // The about box shows its whole text, in lines of its width.
  HandleNextDialog(
      [](wxDialog& dialog) {
        ExpectTextsWhole(dialog);
        Picture(dialog, "fire-about");
        Click(dialog, 1);
      },
      "");
  Command(ID_SORVA_ABOUT);
  // The status dialog was recorded before it, so the about box is the last entry.
  ASSERT_FALSE(shownDialogs.empty());
  EXPECT_EQ(shownDialogs.back().title, "About the Fire Simulation");
}

TEST_F(FireDialogsWindowTest, AFireSourceIsPlacedThroughItsDialog) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  // std::stol throws on empty text, so the mine must have at least one branch.
  const std::int32_t branch = static_cast<std::int32_t>(std::stol(
      QueryText(*doc->GetDatabase(), "SELECT BranchID FROM BranchData ORDER BY Row LIMIT 1")));
  HandleNextDialog(
      [this](wxDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, fire_record_ids::kHeatProductionUnit), "(kW)");
        Type(dialog, fire_record_ids::kHeatProduction, "2500");
        Type(dialog, fire_record_ids::kDescription, "belt fire");
        ExpectTextsWhole(dialog);
        Picture(dialog, "fire-source");
        Click(dialog, 1);
      },
      "");
  // Called on the document directly, not through the menu. It opens the dialog and returns after
  // OK, with a number above 0 when the source was placed.
  ASSERT_GT(doc->Fire().AddSRContaminant(branch), 0);
  EXPECT_EQ(QueryText(*doc->GetDatabase(), "SELECT [Heat Production] FROM [Sorvanta Contaminants]"),
            "2500.0");
}

}  // namespace
}  // namespace galv::test
