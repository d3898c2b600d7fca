// The pointer and the keys of the three-dimensional view: a click picks, a band selects, the
// right button rotates or opens the branch menu, the wheel zooms or sets the animation's
// speed, Esc and Delete act on the selection.
#include <algorithm>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/template_area.h"
#include "platform/resources/command_ids.h"
#include "networkviews/view_dialog_data.h"
#include "tests/support/model_snapshot.h"
#include "tests/view3d/view3d_fixture.h"

namespace galv::test {
namespace {

class VisualMouseTest : public VisualViewTest {
 protected:
  // The view looking straight down at the middle of the level (100, 150, -100) from 1000 above.
  CVisualView& OpenOverTheLevel() {
    CVisualView& view = OpenVisual();
    const SceneOrigin& o = view.Origin();
    view.Camera().target = C3DVector(static_cast<float>(100 - o.x), static_cast<float>(150 - o.y),
                                     static_cast<float>(-100 - o.z));
    window3d_.RenderNow();
    return view;
  }
  // A drag of the left button between two model points of the level.
  void Band(double x1, double y1, double x2, double y2, bool shift = false) {
    const VisualCamera::WindowPoint a = Shown(x1, y1, -100), b = Shown(x2, y2, -100);
    visual_->OnLButtonDown(static_cast<int>(a.x), static_cast<int>(a.y));
    visual_->OnMouseMove(static_cast<int>(b.x), static_cast<int>(b.y));
    visual_->OnLButtonUp(static_cast<int>(b.x), static_cast<int>(b.y), ModifierKeys{shift, false});
  }
};

TEST_F(VisualMouseTest, AClickPicksTheBranchUnderThePointerAndShiftLetsItGo) {
  CVisualView& view = OpenOverTheLevel();
  ClickAt(100, 0, -100);  // the middle of the east drift
  EXPECT_TRUE(view.IsSelected(model_->east));
  EXPECT_FALSE(view.IsSelected(model_->north));
  EXPECT_EQ(window3d_.selectionSizes.back(), kClickSelectBuffer);
  ClickAt(0, 150, -100);  // the north drift
  EXPECT_TRUE(view.IsSelected(model_->north));
  ClickAt(100, 0, -100, true);
  EXPECT_FALSE(view.IsSelected(model_->east));
  EXPECT_TRUE(view.IsSelected(model_->north));
  // Empty ground: nothing changes.
  ClickAt(150, 150, -100);
  EXPECT_TRUE(view.IsSelected(model_->north));
  // Esc empties the selection.
  view.OnKeyDown(27);
  EXPECT_FALSE(view.IsSelected(model_->north));
  EXPECT_TRUE(view.State().redrawRequested);
}

// Fault guarded: a selection buffer of 64 entries overflowed where many branches lie under the
// pointer, OpenGL answered -1 and nothing was picked; the pass now runs again with a larger
// buffer.
TEST_F(VisualMouseTest, ASelectionBufferThatOverflowsIsTriedAgainLarger) {
  CVisualView& view = OpenOverTheLevel();
  window3d_.overflows = 2;
  ClickAt(100, 0, -100);
  EXPECT_EQ(window3d_.selectionSizes,
            (std::vector<std::size_t>{kClickSelectBuffer, 4 * kClickSelectBuffer,
                                      16 * kClickSelectBuffer}));
  EXPECT_TRUE(view.IsSelected(model_->east));
}

TEST_F(VisualMouseTest, GhostsCannotBePicked) {
  const std::int32_t other = model_->AddGroup(6, "Other");
  model_->SetCell(model_->east, "Group Number", "6");
  CVisualView& view = OpenOverTheLevel();
  view.SetGroupMode(2);
  ChangeState(view, [&](VisualViewState& s) { s.activeGroup = Doc().GetActiveGroupID(); });
  ASSERT_NE(view.State().activeGroup, other);
  ClickAt(100, 0, -100);
  EXPECT_FALSE(view.IsSelected(model_->east));
  ChangeState(view, [&](VisualViewState& s) { s.activeGroup = other; });
  ClickAt(100, 0, -100);
  EXPECT_TRUE(view.IsSelected(model_->east));
}

TEST_F(VisualMouseTest, ABandLeftToRightTakesWholeBranchesAndRightToLeftAnyItTouches) {
  CVisualView& view = OpenOverTheLevel();
  // Round the east drift (2 to 3) and half of the north drift (2 to 4), dragged left to right.
  Band(-20, 180, 220, -20);
  EXPECT_TRUE(view.IsSelected(model_->east));
  EXPECT_FALSE(view.IsSelected(model_->north));
  // Seen from above the shaft's two ends are one point, inside the band.
  EXPECT_TRUE(view.IsSelected(model_->shaft));
  view.OnKeyDown(27);
  // The same band dragged right to left touches the north drift too.
  Band(220, -20, -20, 180);
  EXPECT_TRUE(view.IsSelected(model_->east));
  EXPECT_TRUE(view.IsSelected(model_->north));
  // Shift: let go of what the band touches.
  Band(20, 200, -20, 100, true);
  EXPECT_FALSE(view.IsSelected(model_->north));
  EXPECT_TRUE(view.IsSelected(model_->east));
  // A drag straight across or straight up selects nothing.
  view.OnKeyDown(27);
  const VisualCamera::WindowPoint a = Shown(-20, 0, -100);
  view.OnLButtonDown(static_cast<int>(a.x), static_cast<int>(a.y));
  view.OnLButtonUp(static_cast<int>(a.x) + 300, static_cast<int>(a.y), {});
  EXPECT_FALSE(view.IsSelected(model_->east));
}

TEST_F(VisualMouseTest, TheRightButtonRotatesOrOpensTheBranchMenu) {
  CVisualView& view = OpenOverTheLevel();
  // A right click on empty ground opens no menu.
  const VisualCamera::WindowPoint ground = Shown(150, 150, -100);
  view.OnRButtonDown(static_cast<int>(ground.x), static_cast<int>(ground.y));
  view.OnRButtonUp(static_cast<int>(ground.x), static_cast<int>(ground.y));
  EXPECT_TRUE(window3d_.menus.empty());
  // A right drag only turns the view.
  const float pitch = view.Camera().pitch;
  view.OnRButtonDown(100, 100);
  view.OnMouseMove(100, 80);
  EXPECT_FALSE(view.State().labelsAllowed);
  view.OnRButtonUp(100, 80);
  EXPECT_TRUE(window3d_.menus.empty());
  EXPECT_NEAR(view.Camera().pitch, pitch - 0.1f, 1e-5);
  EXPECT_TRUE(view.State().labelsAllowed);
  // Down past straight down: held at a quarter turn.
  view.OnRButtonDown(100, 100);
  view.OnMouseMove(100, 200);
  view.OnRButtonUp(100, 200);
  EXPECT_FLOAT_EQ(view.Camera().pitch, pitch);
  // On a branch: the menu, with the items that cannot act greyed, and the branch picked.
  window3d_.RenderNow();
  const VisualCamera::WindowPoint onEast = Shown(100, 0, -100);
  view.OnRButtonDown(static_cast<int>(onEast.x), static_cast<int>(onEast.y));
  view.OnRButtonUp(static_cast<int>(onEast.x), static_cast<int>(onEast.y));
  ASSERT_EQ(window3d_.menus.size(), 1u);
  EXPECT_EQ(view.State().pickedBranch, model_->east);
  const std::vector<unsigned>& greyed = window3d_.menus[0].greyed;
  auto isGreyed = [&](unsigned id) {
    return std::find(greyed.begin(), greyed.end(), id) != greyed.end();
  };
  // No templates (32796 and 32797); the results are out of date (32799); 32805 always.
  for (unsigned id : {ID_CONFIRM_TEMPLATE_USE, ID_TEMPLATE_TO_BRANCH, ID_BRANCH_CONTAMINANT,
                      ID_TOGGLE_BRANCH_FLAG})
    EXPECT_TRUE(isGreyed(id)) << id;
  for (unsigned id : {ID_EDIT_BRANCH, ID_TEMPLATE_FROM_BRANCH, ID_DELETE_BRANCHES})
    EXPECT_FALSE(isGreyed(id)) << id;
  // The menu's own update rules agree.
  for (unsigned id : {ID_CONFIRM_TEMPLATE_USE, ID_TEMPLATE_TO_BRANCH, ID_BRANCH_CONTAMINANT,
                      ID_EDIT_BRANCH, ID_TOGGLE_BRANCH_FLAG}) {
    ViewCommandState state;
    ASSERT_TRUE(view.OnUpdateCommand(id, state));
    EXPECT_EQ(state.enabled, !isGreyed(id)) << id;
  }
  // With a template in the model, 32796 and 32797 are on; 32797 does nothing when chosen.
  ASSERT_GE(view.GetDoc().Templates().NewTemplateFromBranch(model_->east, true), 1);
  view.OnRButtonDown(static_cast<int>(onEast.x), static_cast<int>(onEast.y));
  view.OnRButtonUp(static_cast<int>(onEast.x), static_cast<int>(onEast.y));
  ASSERT_EQ(window3d_.menus.size(), 2u);
  const std::vector<unsigned>& withTemplate = window3d_.menus[1].greyed;
  for (unsigned id : {ID_CONFIRM_TEMPLATE_USE, ID_TEMPLATE_TO_BRANCH})
    EXPECT_EQ(std::find(withTemplate.begin(), withTemplate.end(), id), withTemplate.end()) << id;
  EXPECT_NE(std::find(withTemplate.begin(), withTemplate.end(), ID_TOGGLE_BRANCH_FLAG),
            withTemplate.end());
  const TablesText before = SnapshotModel(*Doc().GetDatabase());
  EXPECT_TRUE(view.OnCommand(ID_TEMPLATE_TO_BRANCH));
  EXPECT_EQ(DescribeDifferences(before, SnapshotModel(*Doc().GetDatabase())), "");
}

TEST_F(VisualMouseTest, TheWheelZoomsAndWithCtrlSetsTheAnimationsSpeed) {
  CVisualView& view = OpenOverTheLevel();
  const float distance = view.Camera().eyeOffsetBase.Length();
  view.OnMouseWheel(120, 400, 300, {});
  EXPECT_LT(view.Camera().eyeOffsetBase.Length(), distance);
  EXPECT_TRUE(view.State().redrawRequested);
  ChangeState(view, [&](VisualViewState& s) { s.redrawRequested = false; });
  view.OnMouseWheel(400, 400, 300, ModifierKeys{false, true});
  EXPECT_FLOAT_EQ(view.State().animationSpeed, 12);
  view.OnMouseWheel(-32768, 400, 300, ModifierKeys{false, true});
  EXPECT_FLOAT_EQ(view.State().animationSpeed, 0);
  EXPECT_FALSE(view.State().redrawRequested);
  // A middle drag pans.
  const C3DVector target = view.Camera().target;
  view.OnMButtonDown(100, 100);
  view.OnMouseMove(110, 100);
  view.OnMButtonUp(110, 100);
  EXPECT_NE(view.Camera().target, target);
}

TEST_F(VisualMouseTest, DeleteListsTheSelectionAndDeletesOnlyAfterOK) {
  CVisualView& view = OpenOverTheLevel();
  ClickAt(100, 0, -100);
  ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = model_->north; });
  // Cancel keeps everything.
  host_.ExpectDialog<BranchListDialogData>(IDD_BRANCH_LIST, [&](BranchListDialogData& list) {
    EXPECT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0].from, "2");
    EXPECT_EQ(list.rows[0].group, "Default");
    return IDCANCEL;
  });
  view.OnKeyDown(46);
  EXPECT_EQ(Doc().Branches().GetBranchCount(), 4);
  EXPECT_EQ(view.State().pickedBranch, -1);
  // OK deletes them, and the view follows the document's batch like any other.
  ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = model_->north; });
  host_.ExpectDialog<BranchListDialogData>(IDD_BRANCH_LIST,
                                           [](BranchListDialogData&) { return IDOK; });
  EXPECT_TRUE(view.Edits().DeleteSelectedBranches(false));
  EXPECT_EQ(Doc().Branches().GetBranchCount(), 2);
  EXPECT_EQ(view.Branches().Find(model_->east), nullptr);
  EXPECT_EQ(view.Branches().Find(model_->north), nullptr);
  // Nothing selected and nothing picked: no list, nothing deleted.
  EXPECT_FALSE(view.Edits().DeleteSelectedBranches(false));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

}  // namespace
}  // namespace galv::test
