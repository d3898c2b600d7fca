// The document's template operations: choosing, creating (the limit of 50), editing cells,
// deleting and applying templates, and the undo and redo of each, which work on the template
// table and bring back every value.
#include <gtest/gtest.h>

#include "document/choice_list_area.h"
#include "document/model_tables.h"
#include "document/template_area.h"
#include "document/template_choice_dialog_data.h"
#include "document/template_document_strings.h"
#include "modeldb/branch_data_dialog_data.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_template_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/template_apply_mask.h"
#include "modeldb/template_dialog_data.h"
#include "network/template_record.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"

namespace galv::test {
namespace {

// Drives the document's template operations and checks each from several sides: the rows read back
// by SQL, the undo and redo stacks, the messages and dialogs the host recorded, and the events
// sent to the view. The helpers that add templates and branches write rows without an undo step,
// so the undo counts a test expects come from the operation it tries. A dialog's answer has to be
// queued with the host before the call that opens the dialog. After a table is changed by SQL, its
// data set is requeried or rescanned before the document works on it.
class TemplateOperationsTest : public FanDocumentTest {
 protected:
  // Answers the new template's key. Fields not set here keep the defaults of CTemplate, so a test
  // that depends on another field sets it afterwards through the data set.
  std::int32_t AddTemplate(const std::string& name, const std::string& description = "",
                           double resistance = 0.0) {
    CTemplate record;
    record.m_strTemplateName = name;
    record.m_strDescription = description;
    record.m_dResistance = resistance;
    record.m_nType = BRANCH_TYPE_RESISTANCE;
    return doc_.Tables().GetBranchTemplateDataSet()->AddTemplate(&record);
  }
  // The columns go into the statement as written, so a name with a space needs its brackets, as in
  // "[Template Name]". The key column of a template is called BranchID, as it is in the branch
  // table.
  std::string Template(std::int32_t id, const std::string& columns) {
    return Scalar("SELECT " + columns +
                  " FROM BranchTemplateData WHERE BranchID = " + FormatInt(id));
  }
  // A text, not a number: compare it with "50", not 50.
  std::string Count() { return Scalar("SELECT COUNT(*) FROM BranchTemplateData"); }
  // Every template column but the key, one text per template in key order.
  std::string Templates() {
    // With the key left out, a template that undo brought back under a new key still compares
    // equal to its earlier text. A NULL in one of the joined columns would make that template's
    // whole text NULL, and group_concat would skip it.
    return Scalar(
        "SELECT group_concat(r, '|') FROM (SELECT [Template Name] || '/' || Description "
        "|| '/' || Resistance || '/' || Type || '/' || Apply || '/' || Apply2 || '/' "
        "|| [Note 1] AS r FROM BranchTemplateData ORDER BY BranchID)");
  }
  // The answer is given the dialog's data as it opened, may change it as a user would, and returns
  // the button pressed.
  void ExpectTemplateDialog(std::function<int(CTemplateDataDlgData&)> answer) {
    host_.ExpectDialog<CTemplateDataDlgData>(IDD_TEMPLATE_DATA, std::move(answer));
  }
};

TEST_F(TemplateOperationsTest, ChoosingATemplateWithNoneConfiguredSaysSoWithoutADialog) {
  // A value other than the usual 1, so that a count written without a choice would show.
  int count = 4;
  EXPECT_EQ(doc_.Templates().SelectTemplate(&count), -1);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, "No templates configured.");
  // MB_OK is 0, so comparing the whole type also rules out an icon flag.
  EXPECT_EQ(host_.messages[0].type, static_cast<unsigned>(MB_OK)) << "a plain OK box";
  EXPECT_TRUE(host_.dialogsShown.empty());
  EXPECT_EQ(count, 4);
}

TEST_F(TemplateOperationsTest, ChoosingATemplateGivesItsIdAndTheCountEntered) {
  AddTemplate("Drift", "4 x 4");
  const std::int32_t second = AddTemplate("Raise");
  host_.ExpectDialog<SelectTemplateDialogData>(
      IDD_SELECT_TEMPLATE, [&](SelectTemplateDialogData& d) {
        // The row count covers templates alone, and they start at row 1: "Drift" is in row 1 and
        // "Raise" in row 2.
        EXPECT_EQ(d.grid.GetRowCount(), 2);
        EXPECT_EQ(d.grid.GetValue(1, TEMPLATE_GRID_NAME), "Drift");
        EXPECT_EQ(d.grid.GetValue(1, TEMPLATE_GRID_DESCRIPTION), "4 x 4");
        EXPECT_EQ(d.grid.GetValue(2, TEMPLATE_GRID_ID), FormatInt(second));
        EXPECT_EQ(d.count, 1);
        d.count = 5;
        d.result = second;
        return static_cast<int>(IDOK);
      });
  int count = 1;
  EXPECT_EQ(doc_.Templates().SelectTemplate(&count), second);
  EXPECT_EQ(count, 5);
  // Cancel, or OK without a choice, chooses nothing and leaves the count.
  host_.ExpectDialog<SelectTemplateDialogData>(IDD_SELECT_TEMPLATE,
                                               [&](SelectTemplateDialogData& d) {
                                                 // The result stays as the dialog opened with it,
                                                 // which counts as no choice: the 9 is dropped and
                                                 // the caller keeps the 5 from the round before.
                                                 d.count = 9;
                                                 return static_cast<int>(IDOK);
                                               });
  EXPECT_EQ(doc_.Templates().SelectTemplate(&count), -1);
  EXPECT_EQ(count, 5);
}

TEST_F(TemplateOperationsTest, TheFiftyFirstTemplateIsRefusedOnEveryRoadButTheSilentOne) {
  // One short of the limit: the next template made is the 50th and is accepted, and the one after
  // it is refused.
  for (int i = 0; i < 49; ++i) AddTemplate("T" + std::to_string(i));
  const std::int32_t branch = AddBranch(1, 2);
  // The 50th is made (its dialog cancelled: the template stays, undoable).
  ExpectTemplateDialog([](CTemplateDataDlgData&) { return static_cast<int>(IDCANCEL); });
  // Cancelling does not make this 0, whereas AddTemplateWithDialog answers 0 when its dialog is
  // cancelled.
  EXPECT_NE(doc_.Templates().NewTemplate(branch), 0);
  EXPECT_EQ(Count(), "50");
  ASSERT_EQ(Stacks().GetUndoCount(), 1);
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_ADD_TEMPLATE);

  EXPECT_EQ(doc_.Templates().NewTemplate(branch), -1);
  EXPECT_EQ(doc_.Templates().NewTemplateFromBranch(branch, false), -1);
  // A blank record is enough, since the call is refused and none of its values are stored.
  CTemplate record;
  EXPECT_EQ(doc_.Templates().AddTemplateWithDialog(&record), -1);
  EXPECT_EQ(host_.MessageIds(),
            (std::vector<unsigned>{IDS_TOO_MANY_TEMPLATES, IDS_TOO_MANY_TEMPLATES,
                                   IDS_TOO_MANY_TEMPLATES}));
  EXPECT_EQ(host_.messages[0].text, "A model can hold at most 50 templates.");
  EXPECT_EQ(Count(), "50");
  // The schematic's temporary template knows no limit.
  EXPECT_GT(doc_.Templates().NewTemplateFromBranch(branch, true), 0);
  EXPECT_EQ(Count(), "51");
  // Still only the step of the 50th template: neither the three refusals nor the silent template
  // added one.
  EXPECT_EQ(Stacks().GetUndoCount(), 1);
}

TEST_F(TemplateOperationsTest, ANewTemplateFromABranchAndItsDialogComeBackWholeOnRedo) {
  // Fault mended: redo of an added template restored nothing.
  const std::int32_t branch = AddBranch(1, 2);
  CBranchInputDataSet& branches = *doc_.Tables().GetBranchInputDataSet();
  // Edit works on the current record, so the branch has to be found first; otherwise the values
  // would go into whichever record was current.
  branches.FindBranch(branch);
  branches.Edit();
  branches.m_strDescription = "Main drift";
  branches.m_dKFactor = 0.012;
  branches.Update();
  // NewTemplate answers 1 and not the key, so the key is taken from the dialog's data while it is
  // open.
  std::int32_t id = -1;
  ExpectTemplateDialog([&](CTemplateDataDlgData& dialog) {
    id = dialog.templateID;
    EXPECT_EQ(dialog.templateName, "New Template");
    EXPECT_EQ(dialog.description, "Main drift");
    EXPECT_DOUBLE_EQ(dialog.kFactor, 0.012);
    dialog.note1 = "from the dialog";
    return static_cast<int>(IDOK);
  });
  EXPECT_EQ(doc_.Templates().NewTemplate(branch), 1);
  ASSERT_GT(id, 0);
  // Read after the dialog closed, so it holds both what came from the branch and the note typed in
  // the dialog. One redo has to bring back the two together.
  const std::string made = Templates();
  EXPECT_NE(made.find("New Template/Main drift/"), std::string::npos);
  EXPECT_NE(made.find("from the dialog"), std::string::npos);
  EXPECT_EQ(Stacks().PeekUndo()->m_nID1, id);
  EXPECT_TRUE(doc_.IsModified());
  // The second round checks that a redo leaves a working undo step, one that finds the template
  // just made again.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Count(), "0");
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(Templates(), made);
  }
}

TEST_F(TemplateOperationsTest, ARecordFromTheBranchDialogBecomesAnUndoableTemplate) {
  struct Case {
    const char* name;
    int answer;
    int expected;
    const char* description;
  };
  const Case cases[] = {
      {"dialog changes it", IDOK, 1, "edited"},
      {"dialog cancelled: the template stays", IDCANCEL, 0, "from the dialog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTemplate record;
    record.m_strTemplateName = "Made";
    record.m_strDescription = "from the dialog";
    ExpectTemplateDialog([&](CTemplateDataDlgData& dialog) {
      EXPECT_EQ(dialog.templateName, "Made");
      // Typed in both cases: OK has to store it, and Cancel has to leave the record's own
      // description.
      dialog.description = "edited";
      return c.answer;
    });
    EXPECT_EQ(doc_.Templates().AddTemplateWithDialog(&record), c.expected);
    EXPECT_EQ(Scalar("SELECT Description FROM BranchTemplateData"), c.description);
    EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_ADD_TEMPLATE);
    // Empties the table for the next case, whose description is read without naming a template and
    // so needs a single row.
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Count(), "0");
  }
}

TEST_F(TemplateOperationsTest, TheTemplateDialogEditsWithoutUndoButTheModelIsModified) {
  const std::int32_t id = AddTemplate("Drift", "before");
  // Cleared so that the flag checked below can only come from the dialog's edit.
  doc_.SetModifiedFlag(false);
  ExpectTemplateDialog([](CTemplateDataDlgData& dialog) {
    dialog.description = "after";
    return static_cast<int>(IDOK);
  });
  EXPECT_TRUE(doc_.Templates().EditTemplateData(id));
  EXPECT_EQ(Template(id, "Description"), "after");
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(Stacks().GetUndoCount(), 0);
  EXPECT_FALSE(doc_.Templates().EditTemplateData(id + 100));  // not found: no dialog
}

TEST_F(TemplateOperationsTest, TheTitleDialogNamesATemplateMadeFromTheTemplateView) {
  struct Case {
    const char* name;
    int answer;
    const char* title;
    const char* expected;  // null: nothing made
  };
  // The cancelled case has to come first: it expects an empty table, and the cases after it leave
  // their templates there.
  const Case cases[] = {
      {"cancelled", IDCANCEL, "Ignored", nullptr},
      {"a title", IDOK, "Stope access", "Stope access"},
      {"an empty title", IDOK, "", "New Template"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.ExpectDialog<TemplateTitleDialogData>(IDD_TEMPLATE_TITLE,
                                                [&](TemplateTitleDialogData& dialog) {
                                                  dialog.title = c.title;
                                                  return c.answer;
                                                });
    // With -1 there is no branch to copy from, so the title is asked for instead.
    const std::int32_t id = doc_.Templates().NewTemplateFromBranch(-1, false);
    if (c.expected == nullptr) {
      EXPECT_EQ(id, -1);
      EXPECT_EQ(Count(), "0");
      continue;
    }
    ASSERT_GT(id, 0);
    EXPECT_EQ(Template(id, "[Template Name]"), c.expected);
    EXPECT_EQ(Stacks().PeekUndo()->m_nID1, id);
  }
}

TEST_F(TemplateOperationsTest, UndoingATemplateCellEditWritesTheTemplateNeverABranch) {
  // Fault mended: the cell edit's element looked like a branch edit and its undo wrote into the
  // branch with the template's id.
  const std::int32_t branch = AddBranch(1, 2);
  std::int32_t id = AddTemplate("Drift", "template", 2.5);
  // Make the branch and the template share their id, as the two key series may.
  doc_.GetDatabase()->Execute("UPDATE BranchTemplateData SET BranchID = " + FormatInt(branch));
  // The data set still holds the old key until it is requeried, and the edit below looks the
  // template up by the new one.
  doc_.Tables().GetBranchTemplateDataSet()->Requery();
  id = branch;
  doc_.SetModifiedFlag(false);
  EXPECT_EQ(doc_.Templates().SetTemplateCellText("Description", id, "edited"), 1);
  EXPECT_TRUE(doc_.IsModified());  // closing offers to save it
  EXPECT_TRUE(view_.events.empty());
  // Text equal to what is stored answers 0 and adds no step, so the count below stays at 1.
  EXPECT_EQ(doc_.Templates().SetTemplateCellText("Description", id, "edited"), 0);
  ASSERT_EQ(Stacks().GetUndoCount(), 1);
  // Read after the edit, so it is the undo that is held to leaving the branch's description alone.
  const std::string branchRow = Scalar("SELECT Description FROM BranchData");
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Template(id, "Description"), "template");
  EXPECT_EQ(Scalar("SELECT Description FROM BranchData"), branchRow);
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Template(id, "Description"), "edited");
}

// Fault mended: a template's switch or group typed into its cell left an undo step that put
// nothing back, the change not being logged.
TEST_F(TemplateOperationsTest, TheUndoOfATemplatesSwitchOrGroupCellPutsItBack) {
  // The column is the name the cell edit takes; the field is the same column as SQL needs it,
  // bracketed where it has a space.
  const struct {
    const char* column;
    const char* text;
    const char* field;
  } cases[] = {
      {"Auto Area", "Off", "[Auto Area]"},
      {"Excluded", "Yes", "Excluded"},
  };
  for (const auto& c : cases) {
    const std::int32_t id = AddTemplate(c.column);
    const std::string before = Template(id, c.field);
    // Counted afresh in each case because a case ends with its edit redone: the first goes from 0
    // steps to 1, the second from 1 to 2.
    const int undos = Stacks().GetUndoCount();
    ASSERT_GT(doc_.Templates().SetTemplateCellText(c.column, id, c.text), 0) << c.column;
    const std::string after = Template(id, c.field);
    // Without this, a default equal to the typed value would let the undo and redo checks pass
    // without testing anything.
    ASSERT_NE(after, before) << c.column;
    ASSERT_EQ(Stacks().GetUndoCount(), undos + 1) << c.column;
    ASSERT_TRUE(doc_.UndoLast()) << c.column;
    EXPECT_EQ(Template(id, c.field), before) << c.column;
    ASSERT_TRUE(doc_.RedoLast()) << c.column;
    EXPECT_EQ(Template(id, c.field), after) << c.column;
  }
  const std::int32_t lower = doc_.Tables().GetGroupDataSet()->AddGroup("Lower", 7);
  ASSERT_GT(lower, 0);
  // Refreshed after the group is added and before its name is typed, as the cell takes the name
  // "Lower" while the row stores the group's key.
  doc_.ChoiceLists().UpdateChoiceLists();
  const std::int32_t id = AddTemplate("Grouped");
  const std::string before = Template(id, "GroupID");
  ASSERT_EQ(doc_.Templates().SetTemplateCellText("Group Name", id, "Lower"), 2);
  ASSERT_EQ(Template(id, "GroupID"), FormatInt(lower));
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Template(id, "GroupID"), before);
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Template(id, "GroupID"), FormatInt(lower));
}

TEST_F(TemplateOperationsTest, ATemplateDeletedAndBroughtBackIsFoundByItsEarlierEdits) {
  const std::int32_t id = AddTemplate("Drift", "template", 2.5);
  const std::string before = Templates();
  ASSERT_EQ(doc_.Templates().SetTemplateCellText("Resistance", id, "3.75"), 2);  // recomputed
  const std::string edited = Templates();
  ASSERT_TRUE(doc_.Templates().DeleteTemplate(id, false));
  EXPECT_EQ(Count(), "0");
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_DELETE_TEMPLATE);
  EXPECT_TRUE(view_.events.empty());  // the template view refreshes itself
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Templates(), edited);
  const std::int32_t again = Atol(Scalar("SELECT BranchID FROM BranchTemplateData"));
  EXPECT_NE(again, id);
  // The cell edit names the template by its new key.
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Templates(), before);
  // The first redo sets the resistance to 3.75 again, the second deletes the template; both have
  // to find it under its new key.
  ASSERT_TRUE(doc_.RedoLast());
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Count(), "0");
}

TEST_F(TemplateOperationsTest, DeletingSeveralStopsAtTheFirstThatIsGone) {
  const std::int32_t a = AddTemplate("A");
  const std::int32_t b = AddTemplate("B");
  const std::int32_t c = AddTemplate("C");
  // True because A was deleted before 999 stopped the run; C, listed after it, stays. With 999
  // first, as below, nothing is deleted and the answer is false.
  EXPECT_TRUE(doc_.Templates().DeleteTemplates({a, 999, c}));
  EXPECT_EQ(Scalar("SELECT group_concat([Template Name]) FROM BranchTemplateData"), "B,C");
  EXPECT_FALSE(doc_.Templates().DeleteTemplates({999, b}));
  EXPECT_EQ(Count(), "2");
  EXPECT_TRUE(doc_.Templates().DeleteTemplates({b, c}));
  EXPECT_EQ(Stacks().GetUndoCount(), 3);  // one action each
  // The silent flag keeps this deletion off the undo stack, so the count stays at the 3 steps for
  // A, B and C.
  EXPECT_TRUE(doc_.Templates().DeleteTemplate(AddTemplate("S"), true));
  EXPECT_EQ(Stacks().GetUndoCount(), 3);  // silent: not undoable
}

// A template's group is applied as the template holds it: one with no group (-1, as the template
// view's new row makes it) takes the branches out of theirs, whether applied with undo or copied
// into a branch silently.
TEST_F(TemplateOperationsTest, ATemplatesGroupIsAppliedAsItIsHeldNoneIncluded) {
  const std::int32_t lower = doc_.Tables().GetGroupDataSet()->AddGroup("Lower", 7);
  const std::int32_t first = AddBranch(1, 2);
  const std::int32_t second = AddBranch(2, 3);
  doc_.GetDatabase()->Execute("UPDATE BranchData SET GroupID = " + FormatInt(lower));
  doc_.Tables().GetBranchInputDataSet()->Rescan();
  const std::int32_t id = doc_.Templates().NewTemplateFromBranch(-1, true);
  ASSERT_EQ(Template(id, "GroupID"), "-1");
  // The 1 is widened before the shift: a bit of 32 or more would not fit in an int.
  const std::uint64_t mask = std::uint64_t{1} << kApplyGroup.bit;
  ASSERT_TRUE(doc_.Templates().SetTemplateApply(id, &mask));
  EXPECT_TRUE(doc_.Templates().ApplyTemplateToBranches(id, {first}, false));
  EXPECT_EQ(Scalar("SELECT GroupID FROM BranchData WHERE BranchID = " + FormatInt(first)), "-1");
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Scalar("SELECT GroupID FROM BranchData WHERE BranchID = " + FormatInt(first)),
            FormatInt(lower));
  // The second branch is still in "Lower", since the first call named only the other one, so the
  // -1 read below is the work of this silent call.
  EXPECT_TRUE(doc_.Templates().ApplyTemplateToBranches(id, {second}, true));
  EXPECT_EQ(Scalar("SELECT GroupID FROM BranchData WHERE BranchID = " + FormatInt(second)), "-1");
}

TEST_F(TemplateOperationsTest, ApplyingATemplateToBranchesIsOneUndoStepPerBranch) {
  const std::int32_t first = AddBranch(1, 2);
  const std::int32_t second = AddBranch(2, 3);
  const std::int32_t id = AddTemplate("Drift", "applied", 2.5);
  CBranchTemplateDataSet& templates = *doc_.Tables().GetBranchTemplateDataSet();
  const std::string branchesBefore =
      Scalar("SELECT group_concat(Description || '/' || Resistance) FROM BranchData");
  // A mask that applies nothing changes nothing and sends no reload.
  templates.SetApply(id, 0);
  templates.SetApply2(id, 0);
  EXPECT_FALSE(doc_.Templates().ApplyTemplateToBranches(id, {first, second}, false));
  EXPECT_TRUE(view_.events.empty());
  EXPECT_EQ(Stacks().GetUndoCount(), 0);

  // These shifts are done in 32 bits, so they hold only for bits below 32; a higher one needs the
  // 64-bit 1 used for the group's mask.
  const std::uint64_t mask =
      (1u << kApplyDescription.bit) | (1u << kApplyResistance.bit) | (1u << kApplyType.bit);
  ASSERT_TRUE(doc_.Templates().SetTemplateApply(id, &mask));
  std::uint64_t read = 0;
  ASSERT_TRUE(doc_.Templates().GetTemplateApply(id, &read));
  EXPECT_EQ(read, mask);
  EXPECT_TRUE(doc_.Templates().ApplyTemplateToBranches(id, {first, second}, false));
  EXPECT_EQ(Scalar("SELECT group_concat(Description || '/' || Resistance) FROM BranchData"),
            "applied/2.5,applied/2.5");
  // One change event and one reload serve both branches; they are not sent once per branch.
  EXPECT_EQ(view_.Hints(), (std::vector<long>{HINT_CHANGES, HINT_RELOAD_BRANCHES}));
  // One step for each of the two branches, which also shows that setting the mask makes none.
  EXPECT_EQ(Stacks().GetUndoCount(), 2);
  ASSERT_TRUE(doc_.UndoLast());
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Scalar("SELECT group_concat(Description || '/' || Resistance) FROM BranchData"),
            branchesBefore);
}

TEST_F(TemplateOperationsTest, ATemplateCopiedIntoTheOpenBranchDialog) {
  const std::int32_t id = AddTemplate("Drift", "copied", 2.5);
  CBranchTemplateDataSet& templates = *doc_.Tables().GetBranchTemplateDataSet();
  templates.FindTemplate(id);
  templates.Edit();
  templates.m_dWidth = 4.5;
  templates.m_bySymbol = 3;
  templates.m_strNote2 = "n2";
  templates.Update();
  CBranchDataDlgData dialog;
  // Stands for what the user had already entered; the template's description replaces it.
  dialog.description = "typed";
  ASSERT_TRUE(doc_.Templates().GetTemplateFieldValues(&dialog, id));
  EXPECT_EQ(dialog.description, "copied");
  EXPECT_DOUBLE_EQ(dialog.resistance, 2.5);
  EXPECT_EQ(dialog.type, BRANCH_TYPE_RESISTANCE);
  EXPECT_DOUBLE_EQ(dialog.width, 4.5);
  EXPECT_EQ(dialog.symbol, 3);
  EXPECT_EQ(dialog.note2, "n2");
  EXPECT_FALSE(doc_.Templates().GetTemplateFieldValues(&dialog, id + 100));
  EXPECT_EQ(Stacks().GetUndoCount(), 0);  // nothing stored
}

}  // namespace
}  // namespace galv::test
