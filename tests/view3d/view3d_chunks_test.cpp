// The scene in chunks: neighbours together, a chunk's revisions changed only by a change of what
// its own branches draw, and each chunk hidden, drawn as lines, as coarse tubes or as tubes in full as the
// camera sees it.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "view3d/view3d_chunks.h"

namespace galv::test {
namespace {

// A grid of level branches 10 long and 1 wide, 20 apart: count x count of them, of a profile.
std::vector<SceneBranch> Grid(int count, int profile = 0) {
  std::vector<SceneBranch> scene;
  for (int i = 0; i < count; ++i)
    for (int j = 0; j < count; ++j) {
      SceneBranch& b = scene.emplace_back();
      b.branchId = i * count + j + 1;
      b.from = {20.0f * i, 20.0f * j, 0};
      b.frame = BranchFrameOf({1, 0, 0});
      b.length = 10;
      b.halfWidth = b.halfHeight = 0.5f;
      b.profile = profile;
    }
  return scene;
}

TEST(SceneChunks, EveryBranchLiesInOneChunkOfNeighbours) {
  const std::vector<SceneBranch> scene = Grid(40);  // 1600 branches
  SceneChunks chunks;
  chunks.Update(scene);
  std::set<std::size_t> seen;
  for (const SceneChunk& chunk : chunks.Chunks()) {
    EXPECT_LE(chunk.members.size(), 2 * SceneChunks::kTargetSize);
    for (std::size_t place : chunk.members) {
      EXPECT_TRUE(seen.insert(place).second) << place;
      // Inside the chunk's sphere.
      EXPECT_LE((scene[place].At(5, 0, 0) - chunk.centre).Length(), chunk.radius);
    }
    EXPECT_FLOAT_EQ(chunk.thickest, 1);
  }
  EXPECT_EQ(seen.size(), scene.size());
  EXPECT_GE(chunks.Chunks().size(), scene.size() / SceneChunks::kTargetSize);
}

TEST(SceneChunks, AChangeRenewsOnlyItsChunkAndAMoveDividesAnew) {
  std::vector<SceneBranch> scene = Grid(20);
  SceneChunks chunks;
  chunks.Update(scene);
  const std::uint64_t layout = chunks.LayoutRevision();
  std::vector<std::uint64_t> revisions;
  for (const SceneChunk& chunk : chunks.Chunks()) revisions.push_back(chunk.revision);
  // The same scene again: nothing new.
  chunks.Update(scene);
  for (std::size_t i = 0; i < revisions.size(); ++i)
    EXPECT_EQ(chunks.Chunks()[i].revision, revisions[i]);
  // One branch recoloured and selected: its chunk alone is new.
  scene[37].colour = 0xFF;
  scene[37].selected = true;
  chunks.Update(scene);
  EXPECT_EQ(chunks.LayoutRevision(), layout);
  int renewed = 0;
  for (std::size_t i = 0; i < revisions.size(); ++i) {
    const bool holds = std::count(chunks.Chunks()[i].members.begin(),
                                  chunks.Chunks()[i].members.end(), std::size_t{37}) != 0;
    EXPECT_EQ(chunks.Chunks()[i].revision != revisions[i], holds) << i;
    renewed += chunks.Chunks()[i].revision != revisions[i];
  }
  EXPECT_EQ(renewed, 1);
  // A branch moved: the scene is divided anew.
  scene[3].from.z = 5;
  chunks.Update(scene);
  EXPECT_NE(chunks.LayoutRevision(), layout);
}

// A time step of a fire run gives every branch a new label, and a run a new speed to the branches
// whose flow moved: the chunks used to take each for a change of their geometry and have all of
// it built again. Each change renews the tubes' revision, the decorations' or both, and only of
// the branch's chunk.
TEST(SceneChunks, EachChangeOfWhatABranchDrawsRenewsWhatItDrawsInItsChunkAlone) {
  struct Case {
    const char* what;
    void (*change)(SceneBranch&);
    bool tubes, decorations;
  };
  const Case cases[] = {
      {"ghosted", [](SceneBranch& b) { b.ghost = true; }, true, true},
      {"selected", [](SceneBranch& b) { b.selected = true; }, true, true},
      {"turned about its axis",
       [](SceneBranch& b) {
         b.frame.upZ = {0, 1, 0};
       },
       true, true},
      {"of another profile", [](SceneBranch& b) { b.profile = 2; }, true, true},
      {"recoloured", [](SceneBranch& b) { b.colour = 0xFF; }, true, false},
      {"faster the same way", [](SceneBranch& b) { b.arrowSpeed = 2.5f; }, false, false},
      {"flowing the other way", [](SceneBranch& b) { b.arrowSpeed = -0.5f; }, false, true},
      {"with a symbol", [](SceneBranch& b) { b.symbol = 3; }, false, true},
      {"with a fan", [](SceneBranch& b) { b.flags = 1; }, false, true},
      {"on fire", [](SceneBranch& b) { b.fire = true; }, false, true},
      {"with the fume front", [](SceneBranch& b) { b.fumeFront = true; }, false, true},
      {"a heat source", [](SceneBranch& b) { b.heatSource = true; }, false, true},
      {"with the front further on", [](SceneBranch& b) { b.firePosition = 4; }, false, true},
      {"labelled", [](SceneBranch& b) { b.label = "12.5"; }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<SceneBranch> scene = Grid(20);
    SceneChunks chunks;
    chunks.Update(scene);
    const std::uint64_t layout = chunks.LayoutRevision();
    std::vector<std::pair<std::uint64_t, std::uint64_t>> revisions;
    for (const SceneChunk& chunk : chunks.Chunks())
      revisions.emplace_back(chunk.revision, chunk.decorationsRevision);
    c.change(scene[37]);
    chunks.Update(scene);
    ASSERT_EQ(chunks.LayoutRevision(), layout);
    for (std::size_t i = 0; i < revisions.size(); ++i) {
      const SceneChunk& chunk = chunks.Chunks()[i];
      const bool holds =
          std::count(chunk.members.begin(), chunk.members.end(), std::size_t{37}) != 0;
      EXPECT_EQ(chunk.revision != revisions[i].first, holds && c.tubes) << i;
      EXPECT_EQ(chunk.decorationsRevision != revisions[i].second, holds && c.decorations) << i;
    }
    // A second change of speed the same way, after the first was taken: still nothing new.
    scene[37].arrowSpeed *= 3;
    revisions.clear();
    for (const SceneChunk& chunk : chunks.Chunks())
      revisions.emplace_back(chunk.revision, chunk.decorationsRevision);
    chunks.Update(scene);
    for (std::size_t i = 0; i < revisions.size(); ++i) {
      EXPECT_EQ(chunks.Chunks()[i].revision, revisions[i].first) << i;
      EXPECT_EQ(chunks.Chunks()[i].decorationsRevision, revisions[i].second) << i;
    }
  }
}

TEST(SceneChunks, TheDetailFollowsTheThicknessOnTheScreen) {
  struct Case {
    double pixels;
    bool rounded;
    ChunkDetail detail;
  };
  const Case cases[] = {
      {0.0, false, ChunkDetail::Lines},        {0.0, true, ChunkDetail::Lines},
      {1.99, false, ChunkDetail::Lines},       {1.99, true, ChunkDetail::Lines},
      {2.0, false, ChunkDetail::Tubes},        {2.0, true, ChunkDetail::CoarseTubes},
      {8.0, false, ChunkDetail::Tubes},        {8.0, true, ChunkDetail::CoarseTubes},
      {15.99, true, ChunkDetail::CoarseTubes}, {16.0, true, ChunkDetail::Tubes},
      {16.0, false, ChunkDetail::Tubes},       {400.0, true, ChunkDetail::Tubes},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DetailOfThickness(c.pixels, c.rounded), c.detail)
        << c.pixels << " pixels" << (c.rounded ? ", rounded" : "");
}

TEST(SceneChunks, AChunkIsRoundedWhileAMemberIsRoundOrArched) {
  std::vector<SceneBranch> scene = Grid(2);
  SceneChunks chunks;
  chunks.Update(scene);
  ASSERT_EQ(chunks.Chunks().size(), 1u);
  EXPECT_FALSE(chunks.Chunks()[0].rounded);
  // The same places with one tube made arched, then round, then rectangular again.
  for (const auto& [profile, rounded] : {std::pair{2, true}, {1, true}, {0, false}}) {
    scene[1].profile = profile;
    chunks.Update(scene);
    EXPECT_EQ(chunks.Chunks()[0].rounded, rounded) << profile;
  }
  chunks.Update(Grid(3, 1));
  for (const SceneChunk& chunk : chunks.Chunks()) EXPECT_TRUE(chunk.rounded);
}

TEST(SceneChunks, AChunkIsHiddenOutOfViewLinesWhenItsTubesAreThinAndCoarseWhenRoundAndSmall) {
  VisualCamera camera;
  camera.Resize(800, 600);
  camera.InitDefaults();
  struct Case {
    const char* what;
    int profile;
    float distance;
    C3DVector target;
    ChunkDetail detail;
  };
  // 800 x 600 at 45 degrees: a tube of 1 is 724 / d pixels thick at d from the chunk's sphere
  // (of radius about 20).
  const Case cases[] = {
      {"close: boxes of 1 are many pixels", 0, 100, {15, 15, 0}, ChunkDetail::Tubes},
      {"close: round tubes of 1 are about 9 pixels", 1, 100, {15, 15, 0}, ChunkDetail::CoarseTubes},
      {"closer: round tubes of 1 are about 60 pixels", 1, 32, {15, 15, 0}, ChunkDetail::Tubes},
      {"far: less than two pixels", 0, 5000, {15, 15, 0}, ChunkDetail::Lines},
      {"far: round ones too", 1, 5000, {15, 15, 0}, ChunkDetail::Lines},
      {"looking elsewhere", 1, 100, {5000, 5000, 0}, ChunkDetail::Hidden},
  };
  for (const Case& c : cases) {
    SceneChunks chunks;
    chunks.Update(Grid(2, c.profile));
    ASSERT_EQ(chunks.Chunks().size(), 1u);
    camera.target = c.target;
    camera.eyeOffsetBase = {0, c.distance, 0};
    camera.Compose();
    EXPECT_EQ(SceneChunks::DetailOf(chunks.Chunks()[0], camera, camera.ViewFrustum()), c.detail)
        << c.what;
  }
}

// The faces of a chunk's tubes turned away from the eye are left out only where they cannot
// show: boxes, in perspective, the eye beyond the chunk's sphere by more than the near plane
// reaches (5 at 45 degrees and 4:3 reaches about 6.1 from the eye).
TEST(SceneChunks, OnlyBoxesSeenFromBeyondThemAndTheNearPlaneAreSeenFromOutside) {
  struct Case {
    const char* what;
    int profile;
    float beyond;  // the eye this much farther than 6.3 past the sphere (nearer below 0)
    bool orthographic;
    bool outside;
  };
  const Case cases[] = {
      {"boxes from afar", 0, 500, false, true},
      {"boxes, the eye just beyond the near plane's reach", 0, 0, false, true},
      {"boxes, the near plane reaching into the sphere", 0, -2, false, false},
      {"boxes, the eye inside the sphere", 0, -30, false, false},
      {"round tubes from afar", 1, 500, false, false},
      {"arched tubes from afar", 2, 500, false, false},
      {"boxes in a parallel projection", 0, 500, true, false},
  };
  for (const Case& c : cases) {
    SceneChunks chunks;
    chunks.Update(Grid(2, c.profile));
    ASSERT_EQ(chunks.Chunks().size(), 1u);
    const SceneChunk& chunk = chunks.Chunks()[0];
    VisualCamera camera;
    camera.Resize(800, 600);
    camera.InitDefaults();
    camera.orthographic = c.orthographic;
    camera.target = chunk.centre;
    camera.eyeOffsetBase = {0, chunk.radius + 6.3f + c.beyond, 0};
    camera.Compose();
    EXPECT_EQ(SceneChunks::SeenFromOutside(chunk, camera), c.outside) << c.what;
  }
}

}  // namespace
}  // namespace galv::test
