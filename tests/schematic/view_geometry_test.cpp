// The view slots' windows: bounds from the network or as stored, fitting, the client-area fit,
// the scroll bars and their requests.
#include "schematic/view_geometry.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "tests/schematic/recording_geometry_store.h"

namespace galv::test {
namespace {

// A network from (100, 200, -50) 800 wide, 400 deep and 80 high: sizes with their quarter.
NetworkExtents Network() {
  NetworkExtents network;
  network.minX = 100;
  network.minY = 200;
  network.minZ = -50;
  network.sizeX = 1000;
  network.sizeY = 500;
  network.sizeZ = 100;
  return network;
}

ProjectedExtents Projected() {
  ProjectedExtents projected;
  projected.minX = -20;
  projected.minY = 30;
  projected.sizeX = 400;
  projected.sizeY = 300;
  return projected;
}

class ViewGeometryTest : public ::testing::Test {
 protected:
  ViewGeometryTest() { geometry_.SetNetwork(Network()); }
  RecordingGeometryStore store_;
  SchematicGeometry geometry_{&store_};
};

TEST_F(ViewGeometryTest, EachAxisViewHasItsSlotAndTheSectionsPrefixesAreCrossed) {
  struct Case {
    int axisView;
    bool mode3d;
    ViewSlot slot;
    const char* prefix;
  };
  const Case cases[] = {{0, false, ViewSlot::Plan, "Plan"},
                        {-1, false, ViewSlot::LongSection, "Cross"},
                        {-2, false, ViewSlot::CrossSection, "Long"},
                        {7, false, ViewSlot::Plan, "Plan"},
                        {-1, true, ViewSlot::Projection, "3d"}};
  for (const Case& c : cases) {
    geometry_.SetAxisView(c.axisView);
    geometry_.SetMode3d(c.mode3d);
    EXPECT_EQ(geometry_.CurrentSlot(), c.slot) << c.axisView;
    EXPECT_STREQ(SlotPrefix(geometry_.CurrentSlot()), c.prefix) << c.axisView;
  }
}

TEST_F(ViewGeometryTest, BoundsFollowTheNetworkWithATenthAsMargin) {
  struct Case {
    int axisView;
    SlotBounds bounds;  // left, right, top, bottom
  };
  // Plan: X and Y; long section: X and Z; cross section: Y and Z.
  const Case cases[] = {
      {0, {0, 1000, 650, 150}}, {-1, {0, 1000, 40, -60}}, {-2, {150, 650, 40, -60}}};
  for (const Case& c : cases) {
    geometry_.SetAxisView(c.axisView);
    EXPECT_EQ(geometry_.LeftBound(), c.bounds.left) << c.axisView;
    EXPECT_EQ(geometry_.RightBound(false), c.bounds.right) << c.axisView;
    EXPECT_EQ(geometry_.TopBound(false), c.bounds.top) << c.axisView;
    EXPECT_EQ(geometry_.BottomBound(), c.bounds.bottom) << c.axisView;
  }
  // The projection's come from the projected network.
  geometry_.SetMode3d(true);
  geometry_.SetProjected(Projected());
  EXPECT_EQ(geometry_.LeftBound(), -60);
  EXPECT_EQ(geometry_.BottomBound(), 0);
  EXPECT_EQ(geometry_.RightBound(false), 340);
  EXPECT_EQ(geometry_.TopBound(false), 300);
}

TEST_F(ViewGeometryTest, StoredBoundsCountOnlyWithTheUseFlagAndTheScreenWidensRightAndTop) {
  geometry_.Slot(ViewSlot::Plan).bounds = {-5, 5, 5, -5};
  EXPECT_EQ(geometry_.LeftBound(), 0);
  geometry_.SetUseStoredBounds(true);
  EXPECT_EQ(geometry_.LeftBound(), -5);
  EXPECT_EQ(geometry_.RightBound(false), 5);
  // A fitted window reaching further: right to origin + width, top to bottom + height.
  geometry_.Slot(ViewSlot::Plan).origin = {2, 100};
  geometry_.Slot(ViewSlot::Plan).screenExtent = {30, 40};
  EXPECT_EQ(geometry_.RightBound(true), 32);
  EXPECT_EQ(geometry_.TopBound(true), 35);
}

TEST_F(ViewGeometryTest, FittingEverySlotStoresItsWindowAndBoundsUnderItsPrefix) {
  geometry_.SetAxisView(-1);
  geometry_.FitAllSlots(Projected());
  // The axis view and 3-D mode are as they were.
  EXPECT_EQ(geometry_.AxisView(), -1);
  EXPECT_FALSE(geometry_.Mode3d());
  EXPECT_FALSE(geometry_.UseStoredBounds());
  // The long section ("Cross"): X and Z.
  EXPECT_EQ(store_.items.count("CrossExtentX"), 0u);  // 1000 as it was
  EXPECT_EQ(store_.items["CrossExtentY"], 100);
  EXPECT_EQ(store_.items["CrossOriginY"], -60);
  EXPECT_EQ(store_.items["CrossTop"], 40);
  // The cross section ("Long"): Y and Z.
  EXPECT_EQ(store_.items["LongExtentX"], 500);
  EXPECT_EQ(store_.items["LongOriginX"], 150);
  EXPECT_EQ(store_.items["LongRight"], 650);
  // The plan and the projection.
  EXPECT_EQ(store_.items["PlanOriginY"], 150);
  EXPECT_EQ(store_.items["PlanExtentY"], 500);
  EXPECT_EQ(store_.items["3dExtentX"], 400);
  EXPECT_EQ(store_.items["3dOriginX"], -60);
  EXPECT_EQ(store_.items["3dTop"], 300);
  // An origin equal to what the slot held is not written: the plan's X stays 0.
  EXPECT_EQ(store_.items.count("PlanOriginX"), 0u);
}

TEST_F(ViewGeometryTest, FittingToTheShownBranchesLeavesOnePointAlone) {
  geometry_.SetAxisView(0);
  geometry_.FitViewToModel({10, 20, 30}, {10, 20, 30});
  EXPECT_TRUE(store_.items.empty());
  // 60 wide takes the least size, 100; the origin a tenth of it before the lowest point.
  geometry_.FitViewToModel({10, 20, 0}, {70, 820, 0});
  EXPECT_EQ(geometry_.Current().extent, (LogicalPoint{100, 1000}));
  EXPECT_EQ(geometry_.Current().origin, (LogicalPoint{0, -80}));
  // An origin below -1000000000 is held there.
  geometry_.FitViewToModel({-999999990, 0, 0}, {-999999000, 100, 0});
  EXPECT_EQ(geometry_.Current().origin.x, kMinOrigin);
}

TEST_F(ViewGeometryTest, TheClientAreaWidensTheAxisWithFewerUnitsPerPixel) {
  using Items = std::map<std::string, std::int64_t>;
  struct Case {
    LogicalPoint extent;
    int width, height;
    LogicalPoint screen;
    Items stored;  // each coordinate that changed since it was stored, under the slot's prefix
  };
  const Case cases[] = {
      {{1000, 1000}, 800, 400, {2000, 1000}, {{"PlanScreenX", 2000}, {"PlanScreenY", 1000}}},
      {{1000, 1000}, 400, 800, {1000, 2000}, {{"PlanScreenX", 1000}, {"PlanScreenY", 2000}}},
      {{1000, 500}, 800, 400, {1000, 500}, {{"PlanScreenY", 500}}},  // same aspect: as it is
      {{1000, 500}, 800, 400, {1000, 500}, {}},                      // unchanged: nothing
      {{2000000000, 10},
       100,
       100,
       {kMaxScreenExtent, kMaxScreenExtent},
       {{"PlanScreenX", kMaxScreenExtent}, {"PlanScreenY", kMaxScreenExtent}}},  // limited
  };
  for (const Case& c : cases) {
    store_.items.clear();
    geometry_.Slot(ViewSlot::Plan).extent = c.extent;
    geometry_.FitViewport(c.width, c.height);
    EXPECT_EQ(geometry_.Current().screenExtent, c.screen) << c.width << "x" << c.height;
    // Fitting keeps it in memory; it is stored when the window is drawn.
    EXPECT_TRUE(store_.items.empty());
    geometry_.StoreScreenExtent();
    EXPECT_EQ(store_.items, c.stored) << c.width << "x" << c.height;
  }
  // Another slot's under its own prefix.
  store_.items.clear();
  geometry_.SetAxisView(AxisLong);
  geometry_.Slot(ViewSlot::LongSection).extent = {1000, 1000};
  geometry_.FitViewport(400, 800);
  geometry_.StoreScreenExtent();
  EXPECT_EQ(store_.items, (Items{{"CrossScreenX", 1000}, {"CrossScreenY", 2000}}));
}

TEST_F(ViewGeometryTest, ScrollBarsRunFromZeroToAThousandOverTheBounds) {
  geometry_.SetAxisView(0);
  SlotGeometry& plan = geometry_.Slot(ViewSlot::Plan);
  plan.extent = plan.screenExtent = {200, 100};
  plan.origin = {500, 150};
  const SchematicGeometry::ScrollBars thumbs = geometry_.Thumbs();
  EXPECT_EQ(thumbs.horizontal, 500);  // (500 - 0) / 1000
  EXPECT_EQ(thumbs.vertical, 1000);   // at the bottom bound: the end of a negative range
}

TEST_F(ViewGeometryTest, ScrollRequestsMoveTheOriginWithinTheBounds) {
  using Request = SchematicGeometry::ScrollRequest;
  struct Case {
    const char* name;
    bool vertical;
    Request request;
    int thumb;
    LogicalPoint origin;  // after the request, from (500, 300)
  };
  // Plan bounds: x 0..1000, y 150..650; the window 200 x 100.
  const Case cases[] = {
      {"line left", false, Request::LineUp, 0, {480, 300}},
      {"line right", false, Request::LineDown, 0, {520, 300}},
      {"page right", false, Request::PageDown, 0, {600, 300}},
      {"left end", false, Request::Top, 0, {0, 300}},
      {"right end", false, Request::Bottom, 0, {800, 300}},
      {"thumb 500", false, Request::Thumb, 500, {500, 300}},
      {"thumb 250", false, Request::Thumb, 250, {250, 300}},
      // The world's y rises upwards (a negative range): line up moves the window up.
      {"line up", true, Request::LineUp, 0, {500, 310}},
      {"line down", true, Request::LineDown, 0, {500, 290}},
      {"page up", true, Request::PageUp, 0, {500, 350}},
      // The top request goes to the bottom of the network, the bottom one to its top.
      {"top", true, Request::Top, 0, {500, 150}},
      {"bottom", true, Request::Bottom, 0, {500, 550}},
      {"thumb 500 up", true, Request::Thumb, 500, {500, 400}},
  };
  for (const Case& c : cases) {
    SlotGeometry& plan = geometry_.Slot(ViewSlot::Plan);
    plan.extent = plan.screenExtent = {200, 100};
    plan.origin = {500, 300};
    EXPECT_TRUE(geometry_.Scroll(c.vertical, c.request, c.thumb) || c.origin == plan.origin)
        << c.name;
    EXPECT_EQ(plan.origin, c.origin) << c.name;
  }
}

TEST_F(ViewGeometryTest, AScrollPastTheBoundsStopsThereAndAnUnmovedOneStoresNothing) {
  using Request = SchematicGeometry::ScrollRequest;
  SlotGeometry& plan = geometry_.Slot(ViewSlot::Plan);
  plan.extent = plan.screenExtent = {200, 100};
  plan.origin = {10, 300};
  EXPECT_TRUE(geometry_.Scroll(false, Request::PageUp));
  EXPECT_EQ(plan.origin.x, 0);
  EXPECT_EQ(store_.items["PlanOriginX"], 0);
  store_.items.clear();
  EXPECT_FALSE(geometry_.Scroll(false, Request::LineUp));
  EXPECT_TRUE(store_.items.empty());
}

}  // namespace
}  // namespace galv::test
