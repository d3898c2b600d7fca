// The schematic editor's commands, menus, keys and modes, and the document's split and join as
// the schematic uses them.
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/change_records.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "document/network_edit_area.h"
#include "document/schematic_edit_strings.h"
#include "document/template_area.h"
#include "document/find_dialog_data.h"
#include "document/label_dialog_data.h"
#include "document/network_edit_strings.h"
#include "platform/resources/command_ids.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/label_set.h"
#include "modeldb/model_info_set.h"
#include "platform/text/number_text.h"
#include "networkviews/view_dialog_data.h"
#include "schematic/recording_canvas.h"
#include "tests/schematic/schematic_edit_fixture.h"

namespace galv::test {
namespace {

// ---- snapping ------------------------------------------------------------------------------------

struct SnapCase {
  double value;
  std::int64_t snapped;
};

TEST(SnapCoordinateTest, TakesTheNearerGridLineAndTheLowerOneOnATie) {
  // Spacing 10 from origin 3.
  const SnapCase cases[] = {{14, 13}, {19, 23}, {18, 13}, {-3, -7}, {-1, 3}, {13, 13}, {23, 23}};
  for (const SnapCase& c : cases) EXPECT_EQ(SnapCoordinate(c.value, 10, 3), c.snapped) << c.value;
}

TEST_F(SchematicEditTest, ANewJunctionLandsOnTheGridWhenSnappingIsOn) {
  SchematicSettings& s = view_->Settings();
  s.snapToGrid = 1;
  s.showXGridlines = s.showYGridlines = 1;
  s.xGridSpacing = s.yGridSpacing = 100;
  s.xGridOrigin = s.yGridOrigin = 0;
  Mode(ID_MODE_ADD_BRANCH);
  Click(1000, 1000);
  Click(1530, 470);
  EXPECT_EQ(Place(6).substr(0, 12), "1500.0/500.0");
}

// ---- modes ---------------------------------------------------------------------------------------

TEST_F(SchematicEditTest, ModeCommandsAreTickedByTheModeAndSetItsCursor) {
  for (const EditModeCommand& command : EditModeCommands()) {
    if (command.mode == EditModeContaminant || command.mode == EditModeRotate) continue;
    SCOPED_TRACE(command.id);
    ASSERT_TRUE(view_->OnCommand(command.id));
    EXPECT_EQ(view_->EditMode(), command.mode);
    EXPECT_EQ(edit_.cursor, CursorOfMode(command.mode));
    SchematicCommandState state;
    ASSERT_TRUE(view_->OnUpdateCommand(command.id, state));
    EXPECT_TRUE(state.enabled);
    EXPECT_EQ(state.checked, true);
  }
}

TEST_F(SchematicEditTest, JoinModeNeedsJunctionsAndRotateMode3d) {
  SchematicCommandState state;
  ASSERT_TRUE(view_->OnUpdateCommand(ID_MODE_ROTATE, state));
  EXPECT_FALSE(state.enabled);
  ASSERT_TRUE(view_->OnUpdateCommand(ID_MODE_JOIN, state));
  EXPECT_TRUE(state.enabled);
  // The fire feature is on as the system runs: the contaminant mode stays off.
  ASSERT_TRUE(view_->OnUpdateCommand(ID_MODE_CONTAMINANT, state));
  EXPECT_FALSE(state.enabled);
}

TEST_F(SchematicEditTest, CtrlInJoinModeGivesSelectModeUntilItIsLetGo) {
  Mode(ID_MODE_JOIN);
  Editor().OnKeyDown(KeyEvent{EditKey::Other, 0, ModifierKeys{false, true}});
  EXPECT_EQ(view_->EditMode(), EditModeSelect);
  EXPECT_TRUE(Editor().TemporaryModeActive());
  Editor().OnKeyUp(KeyEvent{EditKey::Other, 0, ModifierKeys{}});
  EXPECT_EQ(view_->EditMode(), EditModeMergeJunctions);
  Editor().OnKeyDown(KeyEvent{EditKey::Other, 0, ModifierKeys{true, false}});
  EXPECT_EQ(view_->EditMode(), EditModeAddJunction);
}

TEST_F(SchematicEditTest, AFirstEscClearsTheSelectionAndASecondReturnsToSelectMode) {
  Click(1500, 0);  // selects 21-22
  ASSERT_TRUE(view_->Branches().Find(b2122_)->view.selected);
  Mode(ID_MODE_EDIT);
  Key(EditKey::Escape);
  EXPECT_FALSE(view_->Branches().Find(b2122_)->view.selected);
  EXPECT_EQ(view_->EditMode(), EditModeEdit);
  Key(EditKey::Escape);
  EXPECT_EQ(view_->EditMode(), EditModeSelect);
}

TEST_F(SchematicEditTest, ShiftDeselectsWhatABandCrosses) {
  Click(1500, 0);
  Click(2000, 500);
  ASSERT_TRUE(view_->Branches().Find(b2223_)->view.selected);
  // From the right across junction 23: the branch with an end there.
  Press(2100, 900, ModifierKeys{true, false});
  Move(1900, 1050);
  Release(1900, 1050, ModifierKeys{true, false});
  EXPECT_FALSE(view_->Branches().Find(b2223_)->view.selected);
  EXPECT_TRUE(view_->Branches().Find(b2122_)->view.selected);
}

// ---- drags -----------------------------------------------------------------------------------------

TEST_F(SchematicEditTest, ALostCaptureEndsAJunctionDragAsOneUndoAction) {
  const TablesText before = Snapshot();
  Press(2000, 1000);
  Move(1700, 1200);
  Editor().OnCaptureLost();
  EXPECT_FALSE(Editor().HasCapture());
  EXPECT_EQ(Place(23), "1700.0/1200.0/-100.0");
  EXPECT_EQ(Doc().GetChangeSet().UndoDepth(), 0);
  ASSERT_EQ(UndoCount(), 1);
  Doc().UndoLast();
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
}

// Another window of the model: the batches it is sent, as (sender, change kinds).
class BatchListener : public CViewBase {
 public:
  explicit BatchListener(CDocumentBase& doc) : doc_(doc) { doc_.AddView(this); }
  ~BatchListener() override { doc_.RemoveView(this); }
  void OnUpdate(CViewBase*, long hint, CObject* object) override {
    const auto* batch = dynamic_cast<const CKTRMultiAction*>(object);
    if (hint != HINT_CHANGES || batch == nullptr) return;
    std::vector<int> kinds;
    for (int i = 0; i < batch->GetSize(); ++i) kinds.push_back(batch->GetAt(i)->m_nKind);
    batches.emplace_back(batch->m_pSender, kinds);
  }
  std::vector<std::pair<CViewBase*, std::vector<int>>> batches;

 private:
  CDocumentBase& doc_;
};

// A junction drag writes the junction's place at every move: the first move opens the drag's undo
// action and records the place in a batch the view sends (the other windows take it), the later
// moves store it unrecorded and tell no window, and the drop records the last place the same
// way, gives the branches at the junction their automatic lengths and closes the action. The
// junction and its branches are drawn over the picture of the rest while it moves.
TEST_F(SchematicEditTest, AJunctionDragWritesEveryMoveAndRecordsTheFirstAndTheDrop) {
  BatchListener others(Doc());
  const std::string before = Place(23);
  const std::string length = Field(b2223_, "Length");
  Press(2000, 1000);
  EXPECT_EQ(Doc().GetChangeSet().UndoDepth(), 0);
  Move(1700, 1100);
  EXPECT_EQ(Place(23), "1700.0/1100.0/-100.0");
  EXPECT_EQ(Doc().GetChangeSet().UndoDepth(), 1);
  ASSERT_EQ(others.batches.size(), 1u);
  EXPECT_EQ(others.batches[0].first, static_cast<CViewBase*>(view_.get()));
  EXPECT_EQ(others.batches[0].second, std::vector<int>{CHANGE_JUNCTION_DATA});
  const int repaints = view_->RepaintRequests();
  Move(1600, 1200);
  Move(1500, 1300);
  // The later moves: stored, told to no window, nothing on the stacks yet, no length yet; the
  // view's record follows; the picture of the rest is left as it is.
  EXPECT_EQ(Place(23), "1500.0/1300.0/-100.0");
  EXPECT_EQ(view_->Junctions().at(23).data.m_dXCoord, 1500.0);
  EXPECT_EQ(others.batches.size(), 1u);
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_EQ(Field(b2223_, "Length"), length);
  EXPECT_EQ(view_->RepaintRequests(), repaints);
  EXPECT_EQ(view_->Marks().draggedJunction, 23);
  ASSERT_NE(edit_.overlay, nullptr);
  RecordingCanvas picture(DeviceRect{0, 0, 800, 600});
  view_->Paint(picture);
  const DevicePoint dragged = At(1500, 1300), far = At(2000, 0);
  for (const RecordingCanvas::RecordedLine& line : picture.lines)
    EXPECT_FALSE(line.from == dragged || line.to == dragged) << "a branch of the dragged junction";
  RecordingCanvas overlay(DeviceRect{0, 0, 800, 600});
  edit_.overlay->DrawOverlay(overlay, view_->Transform());
  ASSERT_EQ(overlay.lines.size(), 1u);
  EXPECT_TRUE((overlay.lines[0].from == dragged && overlay.lines[0].to == far) ||
              (overlay.lines[0].to == dragged && overlay.lines[0].from == far));
  // The drop: the last place recorded and told, the length given, one action on the stack.
  Release(1500, 1300);
  EXPECT_EQ(Place(23), "1500.0/1300.0/-100.0");
  EXPECT_EQ(Field(b2223_, "Length"), "1392.8");
  EXPECT_EQ(Doc().GetChangeSet().UndoDepth(), 0);
  EXPECT_EQ(UndoCount(), 1);
  ASSERT_GE(others.batches.size(), 3u);
  EXPECT_EQ(others.batches[1].first, static_cast<CViewBase*>(view_.get()));
  EXPECT_EQ(others.batches[1].second, std::vector<int>{CHANGE_JUNCTION_DATA});
  EXPECT_EQ(others.batches[2].second, std::vector<int>{CHANGE_BRANCH_DATA});
  EXPECT_EQ(view_->Marks().draggedJunction, -1);
  EXPECT_EQ(edit_.overlay, nullptr);
  // One undo: the place and the length from before the drag; one redo: the drop's.
  ASSERT_TRUE(Doc().UndoLast());
  EXPECT_EQ(Place(23), before);
  EXPECT_EQ(Field(b2223_, "Length"), length);
  ASSERT_TRUE(Doc().RedoLast());
  EXPECT_EQ(Place(23), "1500.0/1300.0/-100.0");
  EXPECT_EQ(Field(b2223_, "Length"), "1392.8");
}

// The drop records the release point even when the last move was elsewhere, and a redo gives
// that point, not the first move's.
TEST_F(SchematicEditTest, AJunctionDropRecordsTheReleasePointForRedo) {
  Press(2000, 1000);
  Move(1700, 1100);
  Move(1500, 1300);
  Release(1400, 1200);
  EXPECT_EQ(Place(23), "1400.0/1200.0/-100.0");
  ASSERT_TRUE(Doc().UndoLast());
  EXPECT_EQ(Place(23), "2000.0/1000.0/-100.0");
  ASSERT_TRUE(Doc().RedoLast());
  EXPECT_EQ(Place(23), "1400.0/1200.0/-100.0");
}

// Mended: the drag's action stayed open after Undo chosen during the drag, so every later edit
// joined it. The drag is dropped and its action is the one undone.
TEST_F(SchematicEditTest, UndoChosenDuringAJunctionDragUndoesTheDrag) {
  Press(2000, 1000);
  Move(1700, 1100);
  ASSERT_EQ(Doc().GetChangeSet().UndoDepth(), 1);
  ASSERT_TRUE(view_->OnCommand(ID_EDIT_UNDO));
  EXPECT_EQ(Doc().GetChangeSet().UndoDepth(), 0);
  EXPECT_EQ(Place(23), "2000.0/1000.0/-100.0");
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_EQ(RedoCount(), 1);
  EXPECT_FALSE(Editor().HasCapture());
}

TEST_F(SchematicEditTest, TheBandAndTheRubberLineAreDrawnOverTheDrawingAndGoAfterwards) {
  Press(1100, 200);
  Move(900, 100);
  ASSERT_NE(edit_.overlay, nullptr);
  Release(900, 100);
  EXPECT_EQ(edit_.overlay, nullptr);
  Mode(ID_MODE_ADD_BRANCH);
  Click(1000, 1000);
  Move(1200, 700);
  ASSERT_NE(edit_.overlay, nullptr);
  Click(1000, 0);
  EXPECT_EQ(edit_.overlay, nullptr);
}

TEST_F(SchematicEditTest, AZoomWindowClickZoomsInAroundTheClick) {
  Mode(ID_MODE_ZOOM_WINDOW);
  const std::int64_t extent = view_->Geometry().ExtentX(true);
  Click(1500, 500);
  EXPECT_LT(view_->Geometry().ExtentX(true), extent);
  const DevicePoint middle = At(1500, 500);
  EXPECT_NEAR(middle.x, 400, 2);
  EXPECT_NEAR(middle.y, 300, 2);
}

TEST_F(SchematicEditTest, ARightClickInZoomWindowModeZoomsOutAroundIt) {
  Mode(ID_MODE_ZOOM_WINDOW);
  const std::int64_t extent = view_->Geometry().ExtentX(true);
  RightPress(1500, 500);
  Pointer(PointerAction::RightUp, 1500, 500);
  EXPECT_GT(view_->Geometry().ExtentX(true), extent);
  EXPECT_TRUE(edit_.menus.empty());
}

TEST_F(SchematicEditTest, ARotationDragTurnsTheProjectionAndStoresTheAnglesOnlyOnRelease) {
  ASSERT_TRUE(view_->OnCommand(ID_TOGGLE_3D_MODE));
  ASSERT_EQ(view_->EditMode(), EditModeRotate);
  const std::string stored = Stored("3dAngleY");
  const double angle = view_->Angles().angleY;
  Editor().OnPointer({PointerAction::LeftDown, DevicePoint{200, 300}, {}});
  Editor().OnPointer({PointerAction::Move, DevicePoint{500, 300}, {}});
  EXPECT_EQ(Stored("3dAngleY"), stored);
  EXPECT_NE(view_->Angles().liveY, angle);
  Editor().OnPointer({PointerAction::LeftUp, DevicePoint{500, 300}, {}});
  EXPECT_NE(Stored("3dAngleY"), stored);
  EXPECT_DOUBLE_EQ(view_->Angles().angleY, view_->Angles().liveY);
  EXPECT_FALSE(Editor().HasCapture());
}

// ---- deleting ------------------------------------------------------------------------------------

// Delete with one selected branch and another current one: the list of the selected branches
// holds one row, is not shown, and nothing is deleted.
TEST_F(SchematicEditTest, DeleteWithOneSelectedAndAnotherCurrentBranchDeletesNothing) {
  Click(1500, 0);
  view_->Branches().Find(b2122_)->view.selected = false;  // current, not selected
  view_->Branches().Find(b2223_)->view.selected = true;
  ASSERT_EQ(view_->Marks().currentBranch, b2122_);
  const TablesText before = Snapshot();
  ASSERT_TRUE(view_->OnCommand(ID_DELETE_BRANCHES));
  EXPECT_TRUE(host_.dialogsShown.empty());
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  EXPECT_EQ(UndoCount(), 0);
}

// Two selected branches: the list shows them both and, confirmed, they are deleted with the
// current branch.
TEST_F(SchematicEditTest, DeleteListsTheSelectedBranchesAndDeletesThemWithTheCurrentOne) {
  Click(1500, 0);
  view_->Branches().Find(b2223_)->view.selected = true;
  ASSERT_TRUE(view_->Branches().Find(b2122_)->view.selected);
  std::vector<std::string> rows;
  host_.ExpectDialog<BranchListDialogData>(IDD_BRANCH_LIST, [&](BranchListDialogData& list) {
    for (const auto& row : list.rows) rows.push_back(row.number);
    return static_cast<int>(IDOK);
  });
  ASSERT_TRUE(view_->OnCommand(ID_DELETE_BRANCHES));
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(Ends(b2122_), "(none)");
  EXPECT_EQ(Ends(b2223_), "(none)");
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(UndoCount(), 1);
  EXPECT_EQ(view_->Marks().currentBranch, -1);
}

TEST_F(SchematicEditTest, ACancelledListDeletesNothing) {
  Click(1500, 0);
  Click(2000, 500);
  host_.ExpectDialog<BranchListDialogData>(
      IDD_BRANCH_LIST, [](BranchListDialogData&) { return static_cast<int>(IDCANCEL); });
  const TablesText before = Snapshot();
  Key(EditKey::Delete);
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
}

TEST_F(SchematicEditTest, DeleteWithNothingSelectedDoesNothingAndSaysNothing) {
  const TablesText before = Snapshot();
  Key(EditKey::Delete);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(host_.dialogsShown.empty());
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
}

TEST_F(SchematicEditTest, DeletingAJunctionWithBranchesIsRefusedByTheDocument) {
  Mode(ID_MODE_DELETE);
  Click(1000, 0);
  EXPECT_TRUE(host_.Showed(IDS_JUNCTION_HAS_BRANCHES));
  EXPECT_NE(Place(21), "(none)");
  EXPECT_TRUE(view_->Junctions().count(21));
}

// ---- the item menus ------------------------------------------------------------------------------

TEST_F(SchematicEditTest, ARightPressPicksTheJunctionBeforeTheBranchAndShowsItsMenu) {
  RightPress(2000, 0);
  ASSERT_EQ(edit_.menus.size(), 1u);
  EXPECT_EQ(edit_.menus.back().menuId, IDR_JUNCTION_POPUP);
  EXPECT_EQ(view_->Marks().currentJunction, 22);
  RightPress(1500, 0);
  ASSERT_EQ(edit_.menus.size(), 2u);
  EXPECT_EQ(edit_.menus.back().menuId, IDR_BRANCH_POPUP);
  EXPECT_EQ(view_->Marks().currentBranch, b2122_);
  EXPECT_EQ(view_->Marks().currentJunction, -1);
  // On empty space: no menu, the current items kept.
  RightPress(1500, 500);
  EXPECT_EQ(edit_.menus.size(), 2u);
  EXPECT_EQ(view_->Marks().currentBranch, b2122_);
}

// The item menus show their items as the menus hold them, except in the branch menu: the
// template items (32796, 32797) greyed while the model has no template, the contaminant item
// (32799) while the results are out of date, and the display flag (32805) ticked as the branch
// has it; in rotate mode only the contaminant item is greyed. Template Fields (32797) used to be
// greyed whatever the model held, and every item took its command's own state.
TEST_F(SchematicEditTest, TheItemMenusGreyAndTickOnlyWhatTheirRulesSay) {
  struct Case {
    const char* name;
    bool rotate, templates, stale;
    std::vector<unsigned> greyed, checked;
  };
  // In this order: the model gets its template at the first case that has one.
  const Case cases[] = {
      {"rotate, no template, results current", true, false, false, {}, {}},
      {"rotate, no template, results out of date", true, false, true, {ID_BRANCH_CONTAMINANT}, {}},
      {"select, no template, results current",
       false,
       false,
       false,
       {ID_CONFIRM_TEMPLATE_USE, ID_TEMPLATE_TO_BRANCH},
       {ID_TOGGLE_BRANCH_FLAG}},
      {"select, no template, results out of date",
       false,
       false,
       true,
       {ID_CONFIRM_TEMPLATE_USE, ID_TEMPLATE_TO_BRANCH, ID_BRANCH_CONTAMINANT},
       {ID_TOGGLE_BRANCH_FLAG}},
      {"select, a template, results current", false, true, false, {}, {ID_TOGGLE_BRANCH_FLAG}},
  };
  ASSERT_EQ(Doc().Templates().GetTemplateCount(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.templates && Doc().Templates().GetTemplateCount() < 1) {
      ASSERT_GT(Doc().Templates().NewTemplateFromBranch(b2122_, true), 0);
    }
    Doc().Tables().GetModelInfoSet()->SetModified(c.stale ? 2 : 0);
    ASSERT_EQ(Doc().IsModifiedSinceSimulation() != 0, c.stale);
    ASSERT_TRUE(view_->OnCommand(c.rotate ? ID_TOGGLE_3D_MODE : ID_AXIS_PLAN));
    ASSERT_EQ(view_->EditMode(), c.rotate ? EditModeRotate : EditModeSelect);
    edit_.menus.clear();
    RightPress(1500, 0);
    ASSERT_EQ(edit_.menus.size(), 1u);
    const ContextMenuRequest& menu = edit_.menus.back();
    EXPECT_EQ(menu.menuId, IDR_BRANCH_POPUP);
    EXPECT_EQ(menu.greyed, c.greyed);
    EXPECT_EQ(menu.checked, c.checked);
  }
  // The junction and label menus grey nothing, whatever their commands' states.
  ASSERT_TRUE(view_->OnCommand(ID_AXIS_PLAN));
  edit_.menus.clear();
  RightPress(2000, 0);
  ASSERT_EQ(edit_.menus.size(), 1u);
  EXPECT_EQ(edit_.menus.back().menuId, IDR_JUNCTION_POPUP);
  EXPECT_TRUE(edit_.menus.back().greyed.empty());
  // Template Fields has no handler: chosen, it changes nothing.
  const TablesText before = Snapshot();
  RightPress(1500, 0);
  view_->OnCommand(ID_TEMPLATE_TO_BRANCH);
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  EXPECT_TRUE(host_.dialogsShown.empty());
  // The display flag, chosen, turns the branch's value off.
  ASSERT_TRUE(view_->OnCommand(ID_TOGGLE_BRANCH_FLAG));
  EXPECT_EQ(Field(b2122_, "Display Parameter"), "0");
}

TEST_F(SchematicEditTest, TheJunctionMenuDeletesAJunctionWithoutBranches) {
  RightPress(1000, 1000);
  ASSERT_EQ(view_->Marks().currentJunction, 24);
  ASSERT_TRUE(view_->OnCommand(ID_DELETE_JUNCTIONS));
  EXPECT_EQ(Place(24), "(none)");
  EXPECT_FALSE(view_->Junctions().count(24));
  EXPECT_EQ(view_->Marks().currentJunction, -1);
}

TEST_F(SchematicEditTest, TheLabelMenusFontItemStoresTheCurrentLabelsFont) {
  CLabel label;
  label.text = "Intake";
  label.group = 0;
  label.font.height = 10;
  label.SetStartPoint(1200, 500);
  const std::int32_t id = Doc().Tables().GetLabelSet()->AddLabel(label);
  view_->Records().ReloadLabels();
  SchematicCommandState state;
  ASSERT_TRUE(view_->OnUpdateCommand(ID_CURRENT_LABEL_FONT, state));
  EXPECT_FALSE(state.enabled) << "no current label";
  // A click on the label (its box runs right and down from its start) makes it current.
  Click(1205, 495);
  ASSERT_EQ(view_->Marks().currentLabel, id);
  ASSERT_TRUE(view_->OnUpdateCommand(ID_CURRENT_LABEL_FONT, state));
  EXPECT_TRUE(state.enabled);
  host_.ExpectDialog<FontDialogData>(IDD_CHOOSE_FONT, [](FontDialogData& dialog) {
    dialog.font.faceName = "Courier New";
    dialog.pointSizeTenths = 140;
    return static_cast<int>(IDOK);
  });
  ASSERT_TRUE(view_->OnCommand(ID_CURRENT_LABEL_FONT));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(
      Query("SELECT FontFaceName || FontHeight FROM LabelData WHERE LabelID = " + FormatInt(id)),
      "Courier New14");
  // The view draws the label in its new font.
  ASSERT_EQ(view_->Labels().All().size(), 1u);
  EXPECT_EQ(view_->Labels().All().front().label.font.faceName, "Courier New");
}

// ---- find ----------------------------------------------------------------------------------------

TEST_F(SchematicEditTest, FindOneJunctionMarksItsBranchesAndMovesThePointerOntoIt) {
  host_.ExpectDialog<FindBranchInSchematicDialogData>(IDD_FIND_BRANCH_IN_SCHEMATIC,
                                                      [](FindBranchInSchematicDialogData& d) {
                                                        d.from = 22;
                                                        return static_cast<int>(IDOK);
                                                      });
  ASSERT_TRUE(view_->OnCommand(ID_FIND_BRANCH));
  EXPECT_TRUE(view_->Branches().Find(b2122_)->view.marked);
  EXPECT_TRUE(view_->Branches().Find(b2223_)->view.marked);
  EXPECT_EQ(edit_.pointer, At(2000, 0));
}

// Every find that finds nothing says so with message 923 (it used to say a message of the
// schematic's own), marks nothing and leaves the pointer where it was.
TEST_F(SchematicEditTest, FindThatFindsNothingShowsMessage923) {
  struct Case {
    const char* asked;
    int branch, from, to;
  };
  const Case cases[] = {
      {"two junctions no branch joins", 0, 24, 21},
      {"a branch number that names no branch", 9999, 0, 0},
      {"one junction without branches", 0, 0, 9},
      {"nothing", 0, 0, 0},
  };
  Doc().GetDatabase()->Execute("INSERT INTO JunctionData ([Junction Number]) VALUES (9)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    host_.messages.clear();
    host_.ExpectDialog<FindBranchInSchematicDialogData>(IDD_FIND_BRANCH_IN_SCHEMATIC,
                                                        [&](FindBranchInSchematicDialogData& d) {
                                                          d.branch = c.branch;
                                                          d.from = c.from;
                                                          d.to = c.to;
                                                          return static_cast<int>(IDOK);
                                                        });
    ASSERT_TRUE(view_->OnCommand(ID_FIND_BRANCH));
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{923});
    bool marked = false;
    view_->Branches().ForEach([&](const BranchRecord& record) { marked |= record.view.marked; });
    EXPECT_FALSE(marked);
    EXPECT_EQ(edit_.pointer, (DevicePoint{-1, -1}));
  }
}

// ---- splitting -----------------------------------------------------------------------------------

TEST_F(SchematicEditTest, ASplitSharesResistancePressureDropAndLengthByTheParts) {
  Doc().GetDatabase()->Execute(
      "UPDATE BranchData SET [Resistance] = 10, [Pressure Drop] = 4, [Length] = 100, "
      "[Quantity] = 2 WHERE BranchID = " +
      FormatInt(b2122_));
  Mode(ID_MODE_ADD_JUNCTION);
  // Two fifths of the way from 21 to 22.
  Click(1400, 0);
  const std::int32_t added =
      static_cast<std::int32_t>(Atol(Query("SELECT BranchID FROM BranchData WHERE [From] = 6")));
  ASSERT_GT(added, 0);
  EXPECT_NEAR(Atof(Field(b2122_, "Resistance")), 4, 1e-9);
  EXPECT_NEAR(Atof(Field(b2122_, "Pressure Drop")), 1.6, 1e-9);
  EXPECT_NEAR(Atof(Field(b2122_, "Length")), 40, 1e-9);
  EXPECT_NEAR(Atof(Field(added, "Resistance")), 6, 1e-9);
  EXPECT_NEAR(Atof(Field(added, "Pressure Drop")), 2.4, 1e-9);
  EXPECT_NEAR(Atof(Field(added, "Length")), 60, 1e-9);
  EXPECT_NEAR(Atof(Field(added, "Quantity")), 2, 1e-9);
  // The junction on the branch, then each part's share, each an undo action of its own.
  EXPECT_GE(UndoCount(), 3);
}

// Mended: a split of a branch whose ends lack a coordinate divided by an unknown distance and
// wrote garbage into both parts; now it is refused with a message and nothing changes.
TEST_F(SchematicEditTest, ASplitWithoutTheDistanceOfTheEndsIsRefused) {
  Doc().GetDatabase()->Execute(
      "UPDATE JunctionData SET [Junction Flag] = 3 WHERE [Junction Number] = 22");
  Doc().Tables().GetJunctionDataSet()->Rescan();
  const TablesText before = Snapshot();
  EXPECT_EQ(Doc().NetworkEdits().SplitBranchAtPoint(b2122_, 1400, 0), -1);
  EXPECT_TRUE(host_.Showed(IDS_SPLIT_NO_DISTANCE));
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  EXPECT_EQ(UndoCount(), 0);
}

}  // namespace
}  // namespace galv::test
