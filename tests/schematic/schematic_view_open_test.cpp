// Opening the schematic view on a model: the first opening fits and stores every slot, a later
// one reads them back; the window fitted to the client area is stored when it changes.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "schematic/recording_canvas.h"
#include "tests/schematic/schematic_fixture.h"

namespace galv::test {
namespace {

class SchematicViewOpenTest : public SchematicViewTest {};

TEST_F(SchematicViewOpenTest, TheFirstOpeningFitsEverySlotToTheNetworkAndStoresIt) {
  EXPECT_EQ(Stored("SVFirst"), "(missing)");
  CSchematicView& view = OpenView();
  EXPECT_EQ(Stored("SVFirst"), "0");
  // The network: X 0..200, Y 0..300, Z -100..0; sizes with a quarter: 250, 375, 125.
  const NetworkExtents& network = view.Geometry().Network();
  EXPECT_EQ(network.sizeX, 250);
  EXPECT_EQ(network.sizeY, 375);
  EXPECT_EQ(network.sizeZ, 125);
  const SlotGeometry& plan = view.Geometry().Slot(ViewSlot::Plan);
  EXPECT_EQ(plan.extent, (LogicalPoint{250, 375}));
  EXPECT_EQ(plan.origin, (LogicalPoint{-25, -37}));
  EXPECT_EQ(Stored("PlanExtentY"), "375");
  EXPECT_EQ(Stored("PlanOriginY"), "-37");
  // The long section ("Cross"): X and Z; the cross section ("Long"): Y and Z.
  EXPECT_EQ(view.Geometry().Slot(ViewSlot::LongSection).extent, (LogicalPoint{250, 125}));
  EXPECT_EQ(Stored("CrossOriginY"), "-112");
  EXPECT_EQ(view.Geometry().Slot(ViewSlot::CrossSection).extent, (LogicalPoint{375, 125}));
  EXPECT_EQ(Stored("LongOriginX"), "-37");
  // The window fitted to the 800 x 600 client: the Y extent decides.
  EXPECT_EQ(plan.screenExtent, (LogicalPoint{500, 375}));
  // The view's own state: select mode, the caption, the scroll bars shown.
  EXPECT_EQ(view.EditMode(), EditModeSelect);
  EXPECT_EQ(window_.caption, Doc().GetTitle() + " - Schematic");
  EXPECT_NE(window_.thumbs.first, -1);
}

TEST_F(SchematicViewOpenTest, AReopenedModelShowsTheSameWindowInEverySlot) {
  CSchematicView& first = OpenView();
  first.Navigation().OnZoomIn();
  first.Navigation().OnZoomIn();
  first.Navigation().OnScroll(false, SchematicGeometry::ScrollRequest::LineDown);
  first.Navigation().SetAxisView(AxisLong);
  first.Navigation().OnZoomOut();
  first.Navigation().SetAxisView(AxisCross);
  first.Navigation().OnScroll(true, SchematicGeometry::ScrollRequest::PageUp);
  // What each axis view shows: the world at two corners of the client area.
  auto shown = [](CSchematicView& view) {
    std::vector<double> corners;
    for (int axis : {AxisPlan, AxisLong, AxisCross}) {
      view.Navigation().SetAxisView(axis);
      for (const WorldPoint& p :
           {view.Transform().ToWorldExact(0, 0), view.Transform().ToWorldExact(800, 600)}) {
        corners.push_back(p.x);
        corners.push_back(p.y);
      }
    }
    return corners;
  };
  std::array<SlotGeometry, kViewSlotCount> before;
  for (int s = 0; s < kViewSlotCount; ++s) before[s] = first.Geometry().Slot(ViewSlot(s));
  const std::vector<double> seenBefore = shown(first);

  Reopen();
  CSchematicView& second = OpenView();
  EXPECT_EQ(second.Geometry().AxisView(), AxisCross);
  EXPECT_FALSE(second.Geometry().Mode3d());
  for (int s = 0; s < kViewSlotCount; ++s) {
    const SlotGeometry& after = second.Geometry().Slot(ViewSlot(s));
    EXPECT_EQ(after.origin, before[s].origin) << s;
    EXPECT_EQ(after.extent, before[s].extent) << s;
    // The bounds as stored, widened where a scroll took the window past them.
    const SlotGeometry& b = before[s];
    const SlotBounds widened{
        std::min(b.bounds.left, b.origin.x), std::max(b.bounds.right, b.origin.x + b.extent.x),
        std::max(b.bounds.top, b.origin.y + b.extent.y), std::min(b.bounds.bottom, b.origin.y)};
    EXPECT_EQ(after.bounds, widened) << s;
  }
  EXPECT_EQ(shown(second), seenBefore);
}

TEST_F(SchematicViewOpenTest, StoredBoundsAreWidenedToTakeInTheStoredWindow) {
  OpenView();
  Doc().SetMiscInt("PlanLeft", 500, true);
  Doc().SetMiscInt("PlanTop", -500, true);
  Doc().SetMiscLong("PlanOriginX", 40, true);
  Doc().SetMiscLong("PlanOriginY", 60, true);
  Doc().SetMiscLong("PlanExtentY", 100, true);
  CSchematicView& view = OpenView();
  const SlotBounds& bounds = view.Geometry().Slot(ViewSlot::Plan).bounds;
  EXPECT_EQ(bounds.left, 40);
  EXPECT_EQ(bounds.top, 160);
  // Read, not written back.
  EXPECT_EQ(Stored("PlanLeft"), "500");
}

TEST_F(SchematicViewOpenTest, AProjectionWithoutExtentsIsFittedAndItsBoundsAreNotRead) {
  OpenView();
  Doc().SetMiscLong("3dExtentX", 0, true);
  Doc().SetMiscLong("3dExtentY", 0, true);
  Doc().SetMiscInt("3dLeft", 123, true);
  CSchematicView& view = OpenView();
  const SlotGeometry& projection = view.Geometry().Slot(ViewSlot::Projection);
  // Unturned, the projection is the plan: the projected network is the plan's.
  EXPECT_EQ(projection.extent, (LogicalPoint{250, 375}));
  EXPECT_EQ(projection.bounds.left, 0);
  EXPECT_EQ(Stored("3dExtentX"), "250");
}

TEST_F(SchematicViewOpenTest, NoParameterIsShownWhileTheStoredOneStays) {
  CSchematicView& view = OpenView();
  EXPECT_EQ(Stored("CurrentParam"), "0");
  EXPECT_EQ(view.Settings().currentParam, kParameterNone);
}

TEST_F(SchematicViewOpenTest, TheBarsGetTheGroupsAndTheTimeSteps) {
  Doc().SetMiscInt("Max Time Index", 4, true);
  Doc().SetMiscInt("Sorva Time Incr", 30, true);
  window_.resultParam = 2;
  CSchematicView& view = OpenView();
  EXPECT_FALSE(window_.levelEntries.empty());
  EXPECT_GE(window_.levelSelection, 0);
  EXPECT_EQ(window_.timeSteps, (std::pair{5, 30}));
  EXPECT_EQ(window_.resultModes, (std::vector<int>{0}));
  EXPECT_TRUE(view.Marks().junctionValueShown);
  EXPECT_EQ(view.Marks().junctionValueKind, 2);
}

TEST_F(SchematicViewOpenTest, HighlightTypeOneSelectsTheActiveGroupsBranches) {
  const std::int32_t other = model_->AddGroup(7, "Other");
  model_->SetCell(model_->north, "Group Number", "7");
  Doc().SetMiscInt("HiLightType", 1, true);
  CSchematicView& view = OpenView();
  ASSERT_NE(view.ActiveGroupID(), other);
  EXPECT_TRUE(view.Branches().Find(model_->shaft)->view.selected);
  EXPECT_FALSE(view.Branches().Find(model_->north)->view.selected);
}

// The window fitted to the client area is stored under the slot's prefix ("PlanScreenX",
// "PlanScreenY") as the window is drawn, whenever it changed; a value that changed marks the model
// modified, as every setting stored does, and the same value drawn again does not.
TEST_F(SchematicViewOpenTest, TheWindowFittedToTheClientAreaIsStoredWhenItIsDrawn) {
  CSchematicView& first = OpenView();
  RecordingCanvas canvas(DeviceRect{0, 0, 800, 600});
  EXPECT_EQ(Stored("PlanScreenX"), "(missing)");
  first.Paint(canvas);
  EXPECT_EQ(Stored("PlanScreenX"), "500");
  EXPECT_EQ(Stored("PlanScreenY"), "375");
  Reopen();
  ASSERT_FALSE(Doc().IsModified());
  CSchematicView& view = OpenView();
  view.Paint(canvas);
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_FALSE(canvas.lines.empty());
  view.OnClientResized(1000, 300);
  view.Paint(canvas);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(Stored("PlanScreenX"), "1250");
  EXPECT_EQ(Stored("PlanScreenY"), "375");
  view.OnClientResized(200, 900);
  EXPECT_EQ(Stored("PlanScreenX"), "1250");
  view.Paint(canvas);
  EXPECT_EQ(Stored("PlanScreenX"), "250");
  EXPECT_EQ(Stored("PlanScreenY"), "1125");
}

}  // namespace
}  // namespace galv::test
