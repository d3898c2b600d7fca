// Picking through the selection buffer: the hit records read, the nearest branch of a click,
// the branches and junctions of a band, the buffer's growth, and what a pass draws.
#include <gtest/gtest.h>

#include "view3d/view3d_picking.h"

namespace galv::test {
namespace {

TEST(VisualPicking, HitRecordsAreReadUpToTheirCount) {
  // Each record is its name count, nearest depth, farthest depth, then its names, so these twelve
  // words split into records of 4, 5 and 3; the last has no names but still counts as a hit.
  const std::vector<std::uint32_t> buffer = {1, 50, 60, 8, 2, 10, 20, 4, 7, 0, 5, 6};
  const std::vector<HitRecord> hits = DecodeHits(buffer, 3);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[1].minDepth, 10u);
  EXPECT_EQ(hits[1].names, (std::vector<std::uint32_t>{4, 7}));
  EXPECT_TRUE(hits[2].names.empty());
  // A record cut off by the buffer's end is left out.
  EXPECT_EQ(DecodeHits({3, 1, 2, 4}, 1).size(), 0u);
}

TEST(VisualPicking, AClickTakesTheNearestRecordsFirstName) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> buffer;
    int hits;
    int picked;
  };
  // A branch's name is twice its id. Nearness goes by a record's smallest depth alone: 30 beats 90
  // although that record reaches deeper (99 against 95), and its name 20 gives branch 10.
  const Case cases[] = {
      {"nothing", {}, 0, -1},
      {"one branch: 2 x 7", {1, 5, 5, 14}, 1, 7},
      {"the nearest of two", {1, 90, 95, 14, 1, 30, 99, 20}, 2, 10},
      {"equal depths: the first", {1, 30, 40, 14, 1, 30, 35, 20}, 2, 7},
      {"an odd name is answered as it is", {1, 5, 5, 21}, 1, 21},
      {"the name between branches", {1, 5, 5, 0xFFFFFFFFu}, 1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PickedBranchOf(DecodeHits(c.buffer, c.hits)), c.picked) << c.what;
}

TEST(VisualPicking, ABandNamesBranchesAndJunctions) {
  // Unlike a click, a band takes every name of a record: 14 and 6 are branches 7 and 3, odd 21 is
  // junction (21 - 1) / 2 = 10, and 0xFFFFFFFF is dropped.
  const BandHits band =
      BandNamesOf(DecodeHits({2, 1, 2, 14, 21, 1, 3, 4, 0xFFFFFFFFu, 1, 1, 1, 6}, 3));
  EXPECT_EQ(band.branches, (std::vector<int>{7, 3}));
  EXPECT_EQ(band.junctions, (std::vector<int>{10}));
}

TEST(VisualPicking, TheBufferGrowsFourfoldToItsLimit) {
  EXPECT_EQ(GrownSelectBuffer(kClickSelectBuffer), 256u);
  // Four times half the limit would overshoot, so the size is clamped; at the limit itself, 0 says
  // there is no larger buffer to try.
  EXPECT_EQ(GrownSelectBuffer(kLargestSelectBuffer / 2), kLargestSelectBuffer);
  EXPECT_EQ(GrownSelectBuffer(kLargestSelectBuffer), 0u);
}

TEST(VisualPicking, APassDrawsTheBranchesReachingTheRegionButNoGhost) {
  std::vector<SceneBranch> scene(3);
  for (int i = 0; i < 3; ++i) {
    scene[i].branchId = i + 1;
    scene[i].from = {0, 100.0f * i, 0};
    scene[i].frame = BranchFrameOf({1, 0, 0});
    scene[i].length = 50;
  }
  // The ghost lies exactly on the first branch, so only its flag can keep it out, while the second
  // is out of reach 100 units away.
  scene[2].from = scene[0].from;
  scene[2].ghost = true;
  VisualCamera camera;
  camera.Resize(800, 600);
  camera.InitDefaults();
  camera.Compose();
  const VisualCamera::WindowPoint onFirst = camera.Project({25, 0, 0});
  SelectionPass pass;
  // The pick matrix goes on the left, narrowing the view to one pixel around the first branch's
  // middle; the frustum below is taken from this product.
  pass.projection = MultiplyGl(camera.PickMatrix(onFirst.x, onFirst.y, 1, 1), camera.Projection());
  pass.modelView = camera.ModelView();
  AddBranchesToPass(pass, scene,
                    VisualCamera::FrustumOf(MultiplyGl(pass.projection, pass.modelView)),
                    DecorationStyle{}, SceneMotion{});
  ASSERT_FALSE(pass.runs.empty());
  // Branch 1 has name 2; the second branch would show as 4 and the ghost as 6.
  for (const SelectionPass::Run& run : pass.runs) EXPECT_EQ(run.name, 2u);
  EXPECT_EQ(pass.runs[0].shape, SelectionPass::Shape::Triangles);
  EXPECT_EQ(pass.vertices.size() % 3, 0u);
}

}  // namespace
}  // namespace galv::test
