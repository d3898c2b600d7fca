// The schematic view's commands: zoom and its limits, the wheel, the axis views and 3-D mode,
// the group mode, the level bar, the gridlines a zoom leaves too dense, the hit tests and the
// pointer's coordinates.
#include <string>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "platform/resources/command_ids.h"
#include "schematic/schematic_strings.h"
#include "tests/schematic/schematic_fixture.h"
#include "tests/views_support/recording_view_hints.h"

namespace galv::test {
namespace {

class SchematicViewCommandsTest : public SchematicViewTest {
 protected:
  SchematicCommandState State(unsigned id) {
    SchematicCommandState state;
    EXPECT_TRUE(view_->OnUpdateCommand(id, state)) << id;
    return state;
  }
  DevicePoint At(double x, double y) { return view_->Transform().ToDevice(x, y); }
};

TEST_F(SchematicViewCommandsTest, ZoomCommandsStoreTheWindowAndStopAtTheirLimits) {
  CSchematicView& view = OpenView();
  const LogicalPoint fitted = view.Geometry().Current().extent;
  ASSERT_TRUE(view.OnCommand(ID_ZOOM_IN_DRAWING));
  EXPECT_EQ(view.Geometry().Current().extent.x, fitted.x - fitted.x / 10);
  EXPECT_EQ(Stored("PlanExtentX"), std::to_string(fitted.x - fitted.x / 10));
  // With Shift held a step is a half.
  host_.heldKeys.shift = true;
  view.OnCommand(ID_ZOOM_IN_DRAWING);
  EXPECT_EQ(view.Geometry().Current().extent.x,
            (fitted.x - fitted.x / 10) / 2 + (fitted.x - fitted.x / 10) % 2);
  for (int i = 0; i < 20; ++i) view.OnCommand(ID_ZOOM_IN_DRAWING);
  EXPECT_EQ(view.Geometry().Current().extent, (LogicalPoint{50, 50}));
  EXPECT_FALSE(State(ID_ZOOM_IN_DRAWING).enabled);
  EXPECT_TRUE(State(ID_ZOOM_OUT_DRAWING).enabled);
  // Zoom previous gives back the window before the last step; zoom to the network the fit.
  host_.heldKeys.shift = false;
  view.OnCommand(ID_ZOOM_OUT_DRAWING);
  EXPECT_EQ(view.Geometry().Current().extent, (LogicalPoint{55, 55}));
  view.OnCommand(ID_ZOOM_PREVIOUS);
  EXPECT_EQ(view.Geometry().Current().extent, (LogicalPoint{50, 50}));
  view.OnCommand(ID_ZOOM_RESET);
  EXPECT_EQ(view.Geometry().Current().extent, fitted);
  EXPECT_FALSE(view.Geometry().UseStoredBounds());
  EXPECT_EQ(view.Geometry().Current().prevExtent, (LogicalPoint{50, 50}));
}

TEST_F(SchematicViewCommandsTest, TheWheelZoomsOrScrollsByItsKeys) {
  CSchematicView& view = OpenView();
  const SlotGeometry start = view.Geometry().Current();
  view.Navigation().OnMouseWheel(120, {});
  EXPECT_LT(view.Geometry().Current().extent.x, start.extent.x);
  view.Navigation().OnMouseWheel(-120, {});
  EXPECT_EQ(view.Geometry().Current().extent.x,
            view.Geometry().Current().prevExtent.x + view.Geometry().Current().prevExtent.x / 10);
  const LogicalPoint origin = view.Geometry().Current().origin;
  view.Navigation().OnMouseWheel(-120, ModifierKeys{false, true});  // Ctrl: a line to the right
  EXPECT_GT(view.Geometry().Current().origin.x, origin.x);
  view.Navigation().OnMouseWheel(-120, ModifierKeys{true, false});  // Shift: a line down
  EXPECT_LT(view.Geometry().Current().origin.y, origin.y);
}

TEST_F(SchematicViewCommandsTest, AxisCommandsChooseTheSlotAndLeaveThreeDimensionalMode) {
  CSchematicView& view = OpenView();
  EXPECT_TRUE(*State(ID_AXIS_PLAN).checked);
  view.OnCommand(ID_AXIS_LONG);
  EXPECT_EQ(view.Geometry().CurrentSlot(), ViewSlot::LongSection);
  EXPECT_EQ(Stored("AxisView"), "-1");
  EXPECT_TRUE(*State(ID_AXIS_LONG).checked);
  EXPECT_FALSE(*State(ID_AXIS_PLAN).checked);
  // 3-D mode: the projection slot and rotate mode; choosing it again does nothing.
  view.OnCommand(ID_TOGGLE_3D_MODE);
  EXPECT_EQ(view.Geometry().CurrentSlot(), ViewSlot::Projection);
  EXPECT_EQ(Stored("3dMode"), "1");
  EXPECT_EQ(view.EditMode(), EditModeRotate);
  EXPECT_FALSE(*State(ID_AXIS_LONG).checked);
  EXPECT_TRUE(*State(ID_TOGGLE_3D_MODE).checked);
  const int repaints = view.RepaintRequests();
  view.OnCommand(ID_TOGGLE_3D_MODE);
  EXPECT_EQ(view.RepaintRequests(), repaints);
  // Choosing the long section again leaves 3-D mode and rotate mode.
  view.OnCommand(ID_AXIS_LONG);
  EXPECT_EQ(view.Geometry().CurrentSlot(), ViewSlot::LongSection);
  EXPECT_EQ(Stored("3dMode"), "0");
  EXPECT_EQ(view.EditMode(), EditModeSelect);
  // What the view does not know goes on.
  EXPECT_FALSE(view.OnCommand(ID_FILE_SAVE));
  SchematicCommandState state;
  EXPECT_FALSE(view.OnUpdateCommand(ID_FILE_SAVE, state));
}

TEST_F(SchematicViewCommandsTest, UndoAndRedoFollowTheDocumentsStacks) {
  CSchematicView& view = OpenView();
  EXPECT_FALSE(State(ID_EDIT_REDO).enabled);
  // One change of the model: its undo is on and named, and choosing it takes the change back.
  ASSERT_TRUE(Doc().Junctions().SetJunctionCellText("X Coord", 3, "4321"));
  const SchematicCommandState undo = State(ID_EDIT_UNDO);
  EXPECT_TRUE(undo.enabled);
  ASSERT_TRUE(undo.text.has_value());
  EXPECT_FALSE(undo.text->empty());
  EXPECT_TRUE(view.OnCommand(ID_EDIT_UNDO));
  CJunction junction;
  Doc().Junctions().FillJunction(3, junction);
  EXPECT_DOUBLE_EQ(junction.m_dXCoord, 200.0);
  EXPECT_TRUE(State(ID_EDIT_REDO).enabled);
  EXPECT_TRUE(view.OnCommand(ID_EDIT_REDO));
  Doc().Junctions().FillJunction(3, junction);
  EXPECT_DOUBLE_EQ(junction.m_dXCoord, 4321.0);
}

TEST_F(SchematicViewCommandsTest, TheGroupModeIsStoredAndTheOtherViewsAreTold) {
  const std::int32_t other = model_->AddGroup(7, "Other");
  model_->SetCell(model_->north, "Group Number", "7");
  CSchematicView& view = OpenView();
  RecordingViewHints hints(Doc());
  const DevicePoint onNorth = At(0, 150);
  EXPECT_EQ(view.HitTests().HitTestBranch(onNorth), model_->north);
  view.OnCommand(ID_GROUP_MODE_ACTIVE);
  EXPECT_EQ(Stored("GroupMode"), "2");
  EXPECT_EQ(hints.hints, (std::vector<long>{HINT_GROUP_MODE}));
  EXPECT_TRUE(*State(ID_GROUP_MODE_ACTIVE).checked);
  // The branch of the other group is no longer drawn, nor found.
  EXPECT_EQ(view.HitTests().HitTestBranch(onNorth), -1);
  EXPECT_FALSE(view.Branches().Find(model_->north)->view.drawn);
  ASSERT_NE(view.ActiveGroupID(), other);
}

TEST_F(SchematicViewCommandsTest, TheLevelBarMakesItsGroupTheActiveOne) {
  const std::int32_t other = model_->AddGroup(7, "Other");
  model_->SetCell(model_->north, "Group Number", "7");
  CSchematicView& view = OpenView();
  view.GroupSelection().SetGroupMode(GroupModeActive);
  RecordingViewHints hints(Doc());
  ASSERT_EQ(window_.levelEntries.size(), 2u);
  const int before = window_.levelSelection;
  window_.levelSelection = 1 - before;
  view.GroupSelection().OnLevelChanged();
  EXPECT_EQ(Doc().GetActiveGroupID(), other);
  EXPECT_EQ(view.ActiveGroupID(), other);
  EXPECT_TRUE(view.Branches().Find(model_->north)->view.selected);
  EXPECT_FALSE(view.Branches().Find(model_->east)->view.selected);
  EXPECT_EQ(hints.hints.back(), HINT_LEVEL_FILTER);
  // Only the north drift is drawn now.
  EXPECT_EQ(view.HitTests().HitTestBranch(At(0, 150)), model_->north);
  EXPECT_EQ(view.HitTests().HitTestBranch(At(100, 0)), -1);
}

TEST_F(SchematicViewCommandsTest, HitTestsFindJunctionsFirstWithinEightPixels) {
  CSchematicView& view = OpenView();
  // The plan at 800 x 600 pixels for 500 x 375 units: 1.6 pixels a unit.
  const DevicePoint junction3 = At(200, 0);
  EXPECT_EQ(view.HitTests().HitTestJunction(junction3), 3);
  EXPECT_EQ(view.HitTests().HitTestJunction({junction3.x + 7, junction3.y}), 3);
  EXPECT_EQ(view.HitTests().HitTestJunction({junction3.x + 10, junction3.y}), -1);
  EXPECT_EQ(view.HitTests().HitTestBranch(At(100, 0)), model_->east);
  EXPECT_EQ(view.HitTests().HitTestBranch(At(100, 100)), -1);
  // Every branch there, from the junctions of the plan: the shaft lies under junction 2 too.
  EXPECT_EQ(view.HitTests().HitTestAllBranches(At(0, 0)),
            (std::vector<int>{model_->shaft, model_->east, model_->north, -1}));
  // In the long section the shaft stands upright at x = 0.
  view.Navigation().SetAxisView(AxisLong);
  EXPECT_EQ(view.HitTests().HitTestBranch(At(0, -50)), model_->shaft);
  EXPECT_EQ(view.HitTests().HitTestJunction(At(200, -100)), 3);
}

TEST_F(SchematicViewCommandsTest, TheStatusBarShowsThePointersWorldCoordinatesOfTheView) {
  CSchematicView& view = OpenView();
  view.Navigation().SetAxisView(AxisLong);
  view.Navigation().ShowCoordinates(At(120, -35));
  EXPECT_EQ(host_.statusTexts.back(), "x = 120, z = -35");
  view.Navigation().SetAxisView(AxisCross);
  EXPECT_EQ(view.Navigation().CoordinatesText(At(40, -60)), "y = 40, z = -60");
  view.Navigation().SetAxisView(AxisPlan);
  EXPECT_EQ(view.Navigation().CoordinatesText(At(-5, 7)), "x = -5, y = 7");
}

TEST_F(SchematicViewCommandsTest, ZoomingOutAsksToSpaceOutOrHideGridlinesTooCloseTogether) {
  Doc().SetMiscInt("ShowXGridlines", 1, true);
  Doc().SetMiscInt("XGridSpacing", 10, true);
  Doc().SetMiscInt("ShowYGridlines", 1, true);
  Doc().SetMiscInt("YGridSpacing", 10, true);
  CSchematicView& view = OpenView();
  host_.Answer(IDYES);  // the X gridlines: spaced out
  host_.Answer(IDNO);   // the Y gridlines: hidden
  view.OnCommand(ID_ZOOM_OUT_DRAWING);
  EXPECT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_THIN_ACROSS_GRID, IDS_THIN_UP_GRID}));
  // Plain Yes/No questions, without an icon.
  for (const RecordedMessage& message : host_.messages)
    EXPECT_EQ(message.type, static_cast<unsigned>(MB_YESNO)) << message.stringId;
  // 412 units high after the step: the X spacing doubles until it is a twentieth of that.
  EXPECT_EQ(view.Settings().xGridSpacing, 40);
  EXPECT_EQ(Stored("XGridSpacing"), "40");
  EXPECT_EQ(view.Settings().showYGridlines, 0);
  EXPECT_EQ(Stored("ShowYGridlines"), "0");
  EXPECT_EQ(host_.UnusedAnswers(), 0u);
}

TEST_F(SchematicViewCommandsTest, AGridWithoutAPositiveSpacingIsLeftAsItIs) {
  // A damaged model's spacing of 0 would double for ever.
  Doc().SetMiscInt("ShowXGridlines", 1, true);
  Doc().SetMiscInt("XGridSpacing", 0, true);
  CSchematicView& view = OpenView();
  view.OnCommand(ID_ZOOM_OUT_DRAWING);
  view.OnCommand(ID_ZOOM_RESET);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(view.Settings().xGridSpacing, 0);
  EXPECT_EQ(view.Settings().showXGridlines, 1);
}

TEST_F(SchematicViewCommandsTest, RotatingTheProjectionStoresTheAngles) {
  CSchematicView& view = OpenView();
  view.Navigation().OnToggle3dMode();
  view.Navigation().RotateProjection(2);
  EXPECT_EQ(Stored("3dAngleY"), "0.174533");
  EXPECT_EQ(Stored("3dAngleX"), "0.000000");
  // The unturned plan seen from the side: junction 4 (Y 300) now lies nearer the others.
  EXPECT_NEAR(view.Angles().angleY, 0.17453292519943295, 1e-12);
}

}  // namespace
}  // namespace galv::test
