// The three-dimensional view following the document: each change kind of a batch, the batches of
// the document's operations, the hints without a batch, and the records it keeps.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/misc_data_set.h"
#include "platform/resources/command_ids.h"
#include "tests/view3d/view3d_fixture.h"

namespace galv::test {
namespace {

class VisualUpdatesTest : public VisualViewTest {
 public:
  // The model changed out of the view's sight, as another window changes it.
  void Unseen(const std::function<void()>& change) {
    Doc().RemoveView(visual_.get());
    change();
    Doc().AddView(visual_.get());
  }
  // A batch of one record sent to the views, as the document sends a batch that closes.
  void Send(int kind, int id1, int id2) {
    CKTRMultiAction batch;
    batch.AddAction(kind, id1, id2);
    Doc().UpdateAllViews(nullptr, HINT_CHANGES, &batch);
  }
  void Sql(const std::string& statement) { Doc().GetDatabase()->Execute(statement); }
};

TEST_F(VisualUpdatesTest, EachChangeKindAffectsTheViewAndReloadsWhatItNames) {
  struct Case {
    const char* name;
    int kind;
    bool affects;
    int reloads;  // whole maps reloaded (each behind a wait cursor)
  };
  const Case cases[] = {
      {"units", CHANGE_UNITS, true, 3},
      // Nothing written since the maps were read: nothing to read (records_after_run_test.cpp).
      {"results", CHANGE_RESULTS, true, 0},
      {"contaminant results", CHANGE_CONTAMINANT_RESULTS, true, 0},
      {"branches inserted", CHANGE_BRANCHES_INSERTED, true, 2},
      {"model information", CHANGE_MODEL_INFO, true, 1},
      {"branch codes in colour mode 2", CHANGE_BRANCH_CODES, true, 0},
      {"groups", CHANGE_GROUPS, true, 1},
      // A drawing imported from the schematic used to leave this view without it.
      {"a drawing imported", CHANGE_IMPORT, true, 3},
      {"fan added", CHANGE_FAN_ADDED, true, 0},
      {"comments", CHANGE_COMMENTS, false, 0},
      {"a label", CHANGE_LABEL_DATA, false, 0},
      {"K factors", CHANGE_KFACTOR, false, 0},
  };
  CVisualView& view = OpenVisual();
  for (const Case& c : cases) {
    const int invalidations = window3d_.invalidations, waits = host_.waitCursorCount;
    ChangeState(view, [&](VisualViewState& s) { s.pass.coloursValid = true; });
    Send(c.kind, -1, -1);
    EXPECT_EQ(window3d_.invalidations > invalidations, c.affects) << c.name;
    EXPECT_EQ(host_.waitCursorCount - waits, c.reloads) << c.name;
    EXPECT_EQ(view.State().pass.coloursValid, !c.affects) << c.name;
  }
  // Branch codes leave a view that does not colour by them alone.
  ChangeSettings(view, [](VisualSettings& s) { s.colorMode = 1; });
  const int invalidations = window3d_.invalidations;
  Send(CHANGE_BRANCH_CODES, -1, -1);
  EXPECT_EQ(window3d_.invalidations, invalidations);
}

// New results (a run) and contaminant results empty the selection, as every reload of the
// branches does, though only the rows written are read again.
TEST_F(VisualUpdatesTest, NewResultsEmptyTheSelection) {
  for (const int kind : {CHANGE_RESULTS, CHANGE_CONTAMINANT_RESULTS}) {
    CVisualView& view = OpenVisual();
    view.SelectedBranches()[model_->north] = true;
    const int waits = host_.waitCursorCount;
    Send(kind, -1, -1);
    EXPECT_EQ(host_.waitCursorCount, waits) << kind;
    EXPECT_TRUE(view.SelectedBranches().empty()) << kind;
  }
}

TEST_F(VisualUpdatesTest, ABranchDeletedElsewhereGoesAndEveryMapIsReloaded) {
  CVisualView& view = OpenVisual();
  ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = model_->north; });
  Unseen([&] {
    CUpdateBatch batch(Doc());
    Doc().Branches().DeleteBranch(model_->north);
  });
  const int waits = host_.waitCursorCount;
  Send(CHANGE_BRANCH_DELETED, model_->north, -1);
  EXPECT_EQ(view.Branches().Find(model_->north), nullptr);
  EXPECT_EQ(view.State().pickedBranch, -1);
  EXPECT_EQ(host_.waitCursorCount - waits, 3);
  EXPECT_EQ(view.Junctions().count(4), 0u);
  EXPECT_EQ(window3d_.renders, 1);  // a frame is asked for, not drawn here
}

// Fault guarded: a branch added while the view was open took a group value the view held and
// nothing ever set, and was ghosted or shown against its own group; it keeps its stored group.
TEST_F(VisualUpdatesTest, ABranchAddedWhileTheViewIsOpenKeepsItsStoredGroup) {
  const std::int32_t lower = model_->AddGroup(5, "Lower");
  CVisualView& view = OpenVisual();
  std::int32_t added = 0;
  Unseen([&] {
    added = model_->AddBranch(4, 5);
    model_->SetCell(added, "Group Number", "5");
  });
  Send(CHANGE_BRANCH_ADDED, added, -1);
  const BranchRecord* record = view.Branches().Find(added);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->data.m_nGroupID, lower);
  EXPECT_TRUE(view.State().redrawRequested);
  // In the active group's mode it is ghosted exactly when its group is not the active one.
  ChangeSettings(view, [](VisualSettings& s) { s.groupMode = 2; });
  ChangeState(view, [&](VisualViewState& s) { s.activeGroup = lower; });
  view.PrepareFrame(1);
  for (const SceneBranch& b : view.Scene()) EXPECT_EQ(b.ghost, b.branchId != added) << b.branchId;
}

TEST_F(VisualUpdatesTest, RecordChangesFollowTheModel) {
  CVisualView& view = OpenVisual();
  // A junction renumbered: the branch ends at it follow.
  Unseen([&] {
    CUpdateBatch batch(Doc());
    Doc().Junctions().SetJunctionCellText("Junction Number", 3, "30");
  });
  Send(CHANGE_JUNCTION_RENUMBERED, 3, 30);
  EXPECT_EQ(view.Junctions().count(3), 0u);
  EXPECT_EQ(view.Junctions().count(30), 1u);
  EXPECT_EQ(view.Branches().Find(model_->raise)->data.m_nFrom, 30);
  EXPECT_EQ(view.Branches().Find(model_->east)->data.m_nTo, 30);
  // A junction moved: its record takes the new place.
  Unseen([&] {
    Sql("UPDATE JunctionData SET [X Coord] = 250 WHERE [Junction Number] = 30");
    Doc().Tables().GetJunctionDataSet()->Rescan();
  });
  Send(CHANGE_JUNCTION_DATA, 30, -1);
  EXPECT_DOUBLE_EQ(view.Junctions().at(30).data.m_dXCoord, 250);
  // A junction deleted elsewhere goes.
  Send(CHANGE_JUNCTION_DELETED, 30, -1);
  EXPECT_EQ(view.Junctions().count(30), 0u);
}

TEST_F(VisualUpdatesTest, TheViewsOwnBatchIsSkippedAndHintsWithoutABatchAreFollowed) {
  CVisualView& view = OpenVisual();
  // A batch this view sent: it changed its records itself.
  {
    CKTRMultiAction batch(visual_.get(), nullptr, 0);
    batch.AddAction(CHANGE_BRANCH_DELETED, model_->east, -1);
    Doc().UpdateAllViews(nullptr, HINT_CHANGES, &batch);
  }
  EXPECT_NE(view.Branches().Find(model_->east), nullptr);
  // Branches reloaded: the pick and the selection go.
  ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = model_->east; });
  view.SelectedBranches()[model_->east] = true;
  Doc().UpdateAllViews(nullptr, HINT_RELOAD_BRANCHES, nullptr);
  EXPECT_EQ(view.State().pickedBranch, -1);
  EXPECT_TRUE(view.SelectedBranches().empty());
  EXPECT_FALSE(view.State().pass.scenePrepared);
  // Everything reloaded.
  const int waits = host_.waitCursorCount;
  Doc().UpdateAllViews(nullptr, HINT_RELOAD_MAPS, nullptr);
  EXPECT_EQ(host_.waitCursorCount - waits, 3);
}

// An update hint of the group mode applies the stored "VV_GroupMode" as a byte, -1 added when
// the item is missing; a mode other than 1 and 2 ghosts no branch.
TEST_F(VisualUpdatesTest, TheGroupModeHintAppliesTheStoredMode) {
  CVisualView& view = OpenVisual();
  struct Case {
    const char* stored;
    int mode;
  };
  const Case cases[] = {{"2", 2}, {"7", 7}, {"-1", 255}, {"1", 1}};
  for (const Case& c : cases) {
    Doc().SetMiscString("VV_GroupMode", c.stored, true);
    Doc().UpdateAllViews(nullptr, HINT_GROUP_MODE, nullptr);
    EXPECT_EQ(view.Settings().groupMode, c.mode) << c.stored;
  }
  Doc().GetDatabase()->Execute("DELETE FROM MiscData WHERE [Item Name] = 'VV_GroupMode'");
  Doc().Tables().GetMiscDataSet()->Requery();
  Doc().UpdateAllViews(nullptr, HINT_GROUP_MODE, nullptr);
  EXPECT_EQ(view.Settings().groupMode, 255);
  EXPECT_EQ(Stored("VV_GroupMode"), "-1");
  // Every branch drawn, none ghosted, in that mode.
  Frame();
  ASSERT_FALSE(view.Scene().empty());
  for (const SceneBranch& b : view.Scene()) EXPECT_FALSE(b.ghost) << b.branchId;
  // A group-mode hint another view sends (naming itself) is a repaint only.
  Doc().SetMiscString("VV_GroupMode", "0", true);
  CVisualView other(Doc());
  Doc().UpdateAllViews(&other, HINT_GROUP_MODE, nullptr);
  EXPECT_EQ(view.Settings().groupMode, 255);
}

// Fault guarded: reloading the branches (new results, a reload hint) dropped every branch's
// label text while the scene stayed "prepared", so the labels vanished until the parameter was
// changed; a reload now has the next frame make them again.
TEST_F(VisualUpdatesTest, LabelsAreMadeAgainAfterTheBranchesAreReloaded) {
  CVisualView& view = OpenVisual();
  view.OnCommand(ID_VISUAL_SHOW_BRANCH_NUMBER);
  view.PrepareFrame(1);
  Send(CHANGE_RESULTS, -1, -1);
  view.PrepareFrame(2);
  for (const SceneBranch& b : view.Scene()) EXPECT_EQ(b.label, std::to_string(b.branchId));
}

}  // namespace
}  // namespace galv::test
