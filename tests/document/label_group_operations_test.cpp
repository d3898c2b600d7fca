// The document's label, font, group and column-layout operations: labels added, edited and
// deleted as undoable steps that bring the label back whole, font sizes kept in points, the
// active group and the groups dialog.
#include <algorithm>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/group_area.h"
#include "document/group_code_dialog_data.h"
#include "document/label_area.h"
#include "document/label_dialog_data.h"
#include "document/model_tables.h"
#include "document/view_settings_area.h"
#include "modeldb/group_data_set.h"
#include "modeldb/label_set.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"

namespace galv::test {
namespace {

// These tests drive the document's label, group and view-settings operations on a model with two
// groups and check what each leaves in the tables, on the undo stack and in the views. A dialog is
// answered by a handler queued on the host, so the handler has to be queued before the call that
// opens the dialog. Results are read back with SQL straight from the tables, or as the change
// records and hints the recording view collected. Tests that count events first clear those left
// by their own preparation.
class LabelGroupOperationsTest : public FanDocumentTest {
 protected:
  void SetUp() override {
    // The base fixture has to run first, since the lines below already use its document and view.
    FanDocumentTest::SetUp();
    // The new model's group, active, and a second one.
    CGroupDataSet& groups = *doc_.Tables().GetGroupDataSet();
    level1_ = doc_.GetActiveGroupID();
    ASSERT_TRUE(groups.FindGroup(level1_));
    // The name is written through the set's current record, so FindGroup must have landed on the
    // group before Edit, and nothing is stored until Update.
    groups.Edit();
    groups.m_strGroupName = "Level 1";
    groups.Update();
    level2_ = groups.AddGroup("Level 2", 2);
    // The groups are prepared outside the document's operations; clearing here lets a test expect
    // an empty event list from its first line.
    view_.events.clear();
  }

  // The label dialog: the user types a text, turns it, picks a group (from 1; 0 none), OK.
  void ExpectLabelDialog(const std::string& text, double angle, int group,
                         std::function<void(LabelDialogData&)> check = {}) {
    // The handler runs after this helper has returned, so it captures the arguments by value;
    // references to them would dangle.
    host_.ExpectDialog<LabelDialogData>(IDD_LABEL_DATA, [=](LabelDialogData& dialog) {
      // The check runs before the fields are overwritten, so it sees what the document put into
      // the dialog.
      if (check) check(dialog);
      dialog.text = text;
      dialog.angle = angle;
      dialog.groupSelection = group;
      return static_cast<int>(IDOK);
    });
  }
  // Group selection 0 and view 0 give a label that reads "Portal@100,250/0/0/Arial8/0/0" in
  // Labels().
  std::int32_t AddLabel(const std::string& text, int x = 100, int y = 250) {
    ExpectLabelDialog(text, 0.0, 0);
    return doc_.Labels().AddLabel(x, y, 0);
  }
  // The labels (the default-font row left out) as texts, in key order.
  std::string Labels() {
    // The key is left out of the text on purpose: a label re-created under another key still
    // compares equal. In SQLite a NULL column makes the whole row's text NULL, and group_concat
    // skips it, so such a label would be missing from the result rather than shown with a gap.
    return Scalar(
        "SELECT group_concat(r, '|') FROM (SELECT [Label Text] || '@' || StartX || ',' || "
        "StartY || '/' || GroupID || '/' || View || '/' || FontFaceName || FontHeight || '/' || "
        "FontOrientation || '/' || Color AS r FROM LabelData WHERE GroupID <> -1 ORDER BY "
        "LabelID)");
  }
  // The default-font row counts here too, so this names a label only while a label holds the
  // highest key.
  std::int32_t LastLabel() { return Atol(Scalar("SELECT MAX(LabelID) FROM LabelData")); }

  // These are table keys, not list positions: the label dialog counts groups from 1 and
  // SetActiveGroup counts them from 0.
  std::int32_t level1_ = 0;
  std::int32_t level2_ = 0;
};

TEST_F(LabelGroupOperationsTest, ANewLabelTakesTheDefaultFontTheAngleAndTheChosenGroup) {
  ExpectLabelDialog("Shaft", 45.0, 2, [](LabelDialogData& dialog) {
    EXPECT_TRUE(dialog.newLabel);
    EXPECT_EQ(dialog.text, "New Label");
    EXPECT_EQ(dialog.groupNames, (std::vector<std::string>{"Level 1", "Level 2"}));
    EXPECT_EQ(dialog.groupNumbers, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(dialog.initialIndex, -1);
  });
  const std::int32_t id = doc_.Labels().AddLabel(100, 250, -1);
  ASSERT_GT(id, 0);
  // Selection 2 is stored as the key of "Level 2", the -1 passed to AddLabel lands in the View
  // column, and 45 degrees become 450 tenths.
  EXPECT_EQ(Labels(), "Shaft@100,250/" + FormatInt(level2_) + "/-1/Arial8/450/0");
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].records, (std::vector<std::vector<int>>{{CHANGE_LABEL_ADDED, id, -1}}));
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_ADD_LABEL);
  const std::string made = Labels();
  // The second round undoes the label that the redo made, not the one first added, which a single
  // round would not cover.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Labels(), "");
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(Labels(), made);
  }
  // Cancel adds nothing.
  host_.ExpectDialog<LabelDialogData>(IDD_LABEL_DATA,
                                      [](LabelDialogData&) { return static_cast<int>(IDCANCEL); });
  EXPECT_EQ(doc_.Labels().AddLabel(1, 1, 0), -1);
  // The one step is the first label's, put back by the last redo; the cancelled dialog recorded
  // none.
  EXPECT_EQ(Stacks().GetUndoCount(), 1);
}

// The angle becomes tenths of a degree by adding a half and cutting toward zero.
TEST_F(LabelGroupOperationsTest, TheAngleIsRoundedByAddingAHalfAndCuttingTowardZero) {
  // For example, 12.35 gives 123.5 + 0.5 = 124, but -4.56 gives -45.6 + 0.5 = -45.1, cut to -45
  // where rounding to the nearest would give -46. With -0.04 the sum is 0.1, which is cut to 0.
  const struct {
    double angle;
    int orientation;
  } cases[] = {{45.0, 450}, {12.34, 123}, {12.35, 124}, {-4.56, -45}, {-0.04, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    ExpectLabelDialog("Angled", c.angle, 0);
    const std::int32_t id = doc_.Labels().AddLabel(10, 20, 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Scalar("SELECT FontOrientation FROM LabelData WHERE LabelID = " + FormatInt(id)),
              FormatInt(c.orientation));
  }
}

TEST_F(LabelGroupOperationsTest, EditingALabelWithOkAndNoChangeIsStillAnUndoableEdit) {
  const std::int32_t id = AddLabel("Portal");
  const std::string before = Labels();
  host_.ExpectDialog<LabelDialogData>(IDD_LABEL_DATA, [](LabelDialogData& dialog) {
    EXPECT_FALSE(dialog.newLabel);
    EXPECT_EQ(dialog.text, "Portal");
    EXPECT_EQ(dialog.font.faceName, "Arial");
    return static_cast<int>(IDOK);
  });
  // The label's own addition has already sent an event, which would spoil the count below.
  view_.events.clear();
  EXPECT_EQ(doc_.Labels().EditLabel(id), 1);
  EXPECT_EQ(Labels(), before);
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].records.at(0), (std::vector<int>{CHANGE_LABEL_DATA, id, -1}));
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_EDIT_LABEL);
  // An unknown key returns -1 without opening a dialog; no handler is queued for one.
  EXPECT_EQ(doc_.Labels().EditLabel(id + 100), -1);
}

TEST_F(LabelGroupOperationsTest, AnEditedThenDeletedLabelComesBackStepByStep) {
  const std::int32_t id = AddLabel("Portal");
  const std::string added = Labels();
  ExpectLabelDialog("Old portal", 90.0, 1, [&](LabelDialogData& dialog) {
    EXPECT_EQ(dialog.initialIndex, -1);  // no group yet
  });
  ASSERT_EQ(doc_.Labels().EditLabel(id), 1);
  const std::string edited = Labels();
  EXPECT_EQ(edited, "Old portal@100,250/" + FormatInt(level1_) + "/0/Arial8/900/0");
  ASSERT_EQ(doc_.Labels().DeleteLabel(id), 1);
  // Deleting a missing label returns 0 and must record no step, or the first undo below would not
  // bring the label back.
  EXPECT_EQ(doc_.Labels().DeleteLabel(id), 0);
  EXPECT_EQ(Labels(), "");

  ASSERT_TRUE(doc_.UndoLast());  // the deletion: back under a new key
  EXPECT_EQ(Labels(), edited);
  EXPECT_NE(LastLabel(), id);
  ASSERT_TRUE(doc_.UndoLast());  // the edit: finds the label by its new key
  EXPECT_EQ(Labels(), added);
  // The two redos repeat the edit and then the deletion, and both must reach the label under the
  // key the undo gave it.
  ASSERT_TRUE(doc_.RedoLast());
  ASSERT_TRUE(doc_.RedoLast());
  EXPECT_EQ(Labels(), "");
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(LabelGroupOperationsTest, AFontSizeIsStoredInPointsWhateverTheScreen) {
  struct Case {
    int pixelsPerInch;
    int heightShown;  // the default 8 points in the screen's units
  };
  // A point is 1/72 inch, so 8 points are 8 * 96 / 72 = 10.67, shown as 11, at 96 pixels per inch,
  // 16 at 144 and 8 at 72.
  for (const Case& c : {Case{96, 11}, Case{144, 16}, Case{72, 8}}) {
    SCOPED_TRACE(c.pixelsPerInch);
    const std::int32_t id = AddLabel("L" + std::to_string(c.pixelsPerInch));
    host_.ExpectDialog<FontDialogData>(IDD_CHOOSE_FONT, [&](FontDialogData& dialog) {
      EXPECT_EQ(dialog.font.height, c.heightShown);
      EXPECT_EQ(dialog.pointSizeTenths, 80);
      dialog.font.faceName = "Courier New";
      dialog.font.orientation = 0;  // the dialog knows no angle
      dialog.pointSizeTenths = 120;
      dialog.color = 255;
      return static_cast<int>(IDOK);
    });
    // Adding the label modified the model as well, so the flag is cleared to show that the font
    // change sets it.
    doc_.SetModifiedFlag(false);
    EXPECT_EQ(doc_.Labels().ChooseLabelFont(id, c.pixelsPerInch), 1);
    EXPECT_TRUE(doc_.IsModified());
    // The 120 tenths chosen are stored as 12 points for each of the resolutions; the pixel height
    // is not what is kept.
    EXPECT_EQ(Scalar("SELECT FontFaceName || FontHeight || '/' || Color FROM LabelData WHERE "
                     "LabelID = " +
                     FormatInt(id)),
              "Courier New12/255");
  }
  EXPECT_EQ(doc_.Labels().ChooseLabelFont(9999, 96), 0);  // no such label: no dialog
  const std::int32_t cancelled = AddLabel("x");
  host_.ExpectDialog<FontDialogData>(IDD_CHOOSE_FONT,
                                     [](FontDialogData&) { return static_cast<int>(IDCANCEL); });
  EXPECT_EQ(doc_.Labels().ChooseLabelFont(cancelled, 96), 0);
}

TEST_F(LabelGroupOperationsTest, TheDefaultFontOfAModelWithoutOneIsMadeBeforeItsDialog) {
  ASSERT_EQ(Scalar("SELECT COUNT(*) FROM LabelData"), "0");
  host_.ExpectDialog<FontDialogData>(IDD_CHOOSE_FONT, [&](FontDialogData& dialog) {
    EXPECT_EQ(dialog.font.faceName, "Arial");
    EXPECT_EQ(dialog.pointSizeTenths, 80);
    EXPECT_EQ(dialog.font.weight, 400);
    // Queried while the dialog is still open, this shows that the default row, marked by group -1,
    // exists before OK is pressed.
    EXPECT_EQ(Scalar("SELECT GroupID || '/' || FontHeight FROM LabelData"), "-1/8");
    dialog.pointSizeTenths = 105;
    return static_cast<int>(IDOK);
  });
  // Label 0 stands for the default font instead of a label.
  EXPECT_EQ(doc_.Labels().ChooseLabelFont(0, 96), 1);
  // Heights are kept in whole points: 105 tenths are 10.5 points and end as 10.
  EXPECT_EQ(Scalar("SELECT GroupID || '/' || FontHeight FROM LabelData"), "-1/10");
  // A new label starts in it.
  AddLabel("Next");
  EXPECT_EQ(Labels(), "Next@100,250/0/0/Arial10/0/0");
}

TEST_F(LabelGroupOperationsTest, MovingALabelTellsTheViewsOnlyAtTheDrop) {
  const std::int32_t id = AddLabel("Drag me");
  view_.events.clear();
  doc_.SetModifiedFlag(false);
  // The last argument tells the phase of the move: 1 while dragging, 2 for the drop.
  EXPECT_EQ(doc_.Labels().MoveLabel(id, 120, 260, 1), 1);
  EXPECT_TRUE(view_.events.empty());
  EXPECT_TRUE(doc_.IsModified());  // a move made while dragging is the model's too
  EXPECT_EQ(doc_.Labels().MoveLabel(id, 130, 270, 2), 1);
  ASSERT_EQ(view_.events.size(), 1u);
  // Dropping the label where it already lies changes nothing and returns 0.
  EXPECT_EQ(doc_.Labels().MoveLabel(id, 130, 270, 2), 0);
  int x = 0, y = 0;
  ASSERT_EQ(doc_.Labels().GetLabelStart(id, x, y), 1);
  EXPECT_EQ(x, 130);
  EXPECT_EQ(y, 270);
}

TEST_F(LabelGroupOperationsTest, MakingAGroupActive) {
  EXPECT_EQ(doc_.GetActiveGroupID(), level1_);
  EXPECT_EQ(doc_.Groups().SetActiveGroup(0), 0);  // the one already active
  EXPECT_TRUE(view_.events.empty());
  EXPECT_EQ(doc_.Groups().SetActiveGroup(1), 1);
  EXPECT_EQ(doc_.GetActiveGroupID(), level2_);
  ASSERT_EQ(view_.events.size(), 1u);
  EXPECT_EQ(view_.events[0].records.at(0), (std::vector<int>{CHANGE_GROUPS, -1, -1}));
  // The -1 reports the bad position, yet the active group still changes, from the second to the
  // first.
  EXPECT_EQ(doc_.Groups().SetActiveGroup(7), -1);  // past the last: the first group
  EXPECT_EQ(doc_.GetActiveGroupID(), level1_);
  // Switching the active group leaves no undo step.
  EXPECT_EQ(Stacks().GetUndoCount(), 0);
}

TEST_F(LabelGroupOperationsTest, TheGroupsDialogTellsTheViewsWhatChanged) {
  struct Case {
    const char* name;
    std::function<void(JunctionGroupsDialogData&)> edit;
    std::vector<long> hints;
  };
  // The cases run in order on one model, so the group made active by the second is still active in
  // the third, whose hints come from the name alone.
  const Case cases[] = {
      {"OK and no change", [](JunctionGroupsDialogData&) {}, {}},
      {"another active group",
       [&](JunctionGroupsDialogData& d) { d.activeId = level2_; },
       {HINT_LEVEL_FILTER, HINT_CHANGES}},
      {"a name changed",
       [](JunctionGroupsDialogData& d) { d.grid.SetValue(1, GROUP_GRID_NAME, "Surface"); },
       {HINT_LEVEL_FILTER, HINT_CHANGES}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view_.events.clear();
    host_.ExpectDialog<JunctionGroupsDialogData>(IDD_JUNCTION_GROUPS,
                                                 [&](JunctionGroupsDialogData& dialog) {
                                                   EXPECT_EQ(dialog.grid.GetRowCount(), 2);
                                                   c.edit(dialog);
                                                   return static_cast<int>(IDOK);
                                                 });
    doc_.Groups().OnGroups();
    EXPECT_EQ(view_.Hints(), c.hints);
  }
  // Grid row 1 is thus the first group, whose new name went through to the table.
  EXPECT_EQ(Scalar("SELECT [Group Name] FROM GroupData WHERE GroupID = " + FormatInt(level1_)),
            "Surface");
}

// A group only junctions or labels belonged to used to be deletable in the groups dialog,
// leaving those junctions and labels with a group that no longer exists.
TEST_F(LabelGroupOperationsTest, TheGroupsDialogKeepsTheGroupsOfBranchesJunctionsAndLabels) {
  CGroupDataSet& groups = *doc_.Tables().GetGroupDataSet();
  const std::int32_t level3 = groups.AddGroup("Level 3", 3);
  const std::int32_t level4 = groups.AddGroup("Level 4", 4);
  ASSERT_GT(doc_.Branches().AddBranch(1, 2),
            0);  // branch and junctions in the active group, level 1
  // Moving junction 2 by SQL leaves level 3 used by a junction alone; level 2 gets only the label,
  // and level 4 stays unused.
  doc_.GetDatabase()->Execute("UPDATE JunctionData SET GroupID = " + FormatInt(level3) +
                              " WHERE [Junction Number] = 2");
  ExpectLabelDialog("Shaft", 0.0, 2);  // the second group of the list: level 2
  ASSERT_GT(doc_.Labels().AddLabel(10, 20, 0), 0);
  host_.ExpectDialog<JunctionGroupsDialogData>(
      IDD_JUNCTION_GROUPS, [&](JunctionGroupsDialogData& dialog) {
        const auto used = [&](std::int32_t group) {
          return std::count(dialog.usedGroupIds.begin(), dialog.usedGroupIds.end(), group);
        };
        // Level 1 holds the branch and junction 1, yet it must be listed once, which is why the
        // test counts instead of only searching.
        EXPECT_EQ(used(level1_), 1);
        EXPECT_EQ(used(level2_), 1);
        EXPECT_EQ(used(level3), 1);
        EXPECT_EQ(used(level4), 0);
        return static_cast<int>(IDCANCEL);
      });
  doc_.Groups().OnGroups();
}

TEST_F(LabelGroupOperationsTest, ASavedColumnLayoutMarksTheModelModified) {
  std::vector<std::string> names = {"From", "To", "Resistance"};
  std::vector<int> widths = {40, 40, 80};
  // With no layout saved the call returns 0, and the caller's lists stay as they were.
  EXPECT_EQ(doc_.ViewSettings().LoadViewColumns("BranchInputView", names, widths), 0);
  doc_.SetModifiedFlag(false);
  EXPECT_EQ(doc_.ViewSettings().SaveViewColumns("BranchInputView", {"To", "From"}, {30, 50}), 1);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(doc_.ViewSettings().LoadViewColumns("BranchInputView", names, widths), 1);
  // The saved columns come first, in their saved order and widths; "Resistance", which the layout
  // does not name, follows with its own width of 80.
  EXPECT_EQ(names, (std::vector<std::string>{"To", "From", "Resistance"}));
  EXPECT_EQ(widths, (std::vector<int>{30, 50, 80}));
}

}  // namespace
}  // namespace galv::test
