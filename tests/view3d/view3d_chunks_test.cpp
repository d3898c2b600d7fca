// The scene in chunks: neighbours together, a chunk's revisions changed only by a change of what
// its own branches draw, each chunk hidden outside the view, and seen from outside (its tubes'
// faces turned away left out) only where no tube can show its inside.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "view3d/view3d_chunks.h"
#include "view3d/view3d_mesh.h"
#include "view3d/view3d_particles.h"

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

// Fault guarded: a chunk's sphere held its tubes and symbols but not the flames and smoke of a
// branch on fire, which rise to some twenty half heights: a chunk just outside the view was left
// out with the flames that reached into it.
TEST(SceneChunks, AChunksSphereHoldsTheFireOfItsBranches) {
  std::vector<SceneBranch> scene = Grid(2);
  for (SceneBranch& b : scene) b.halfWidth = b.halfHeight = 3;
  SceneChunks chunks;
  chunks.Update(scene);
  ASSERT_EQ(chunks.Chunks().size(), 1u);
  const float cold = chunks.Chunks()[0].radius;
  // The same places, one branch on fire: a heat source with the fume front in it.
  SceneBranch& burning = scene[3];
  burning.fire = burning.heatSource = burning.fumeFront = true;
  burning.firePosition = 4;
  chunks.Update(scene);
  const SceneChunk& chunk = chunks.Chunks()[0];
  EXPECT_GT(chunk.radius, cold);
  // Every flame and smoke triangle of many frames inside it.
  ParticlePool particles;
  int outside = 0, drawn = 0;
  for (int frame = 0; frame < 200; ++frame) {
    MeshBatch lit, unlit;
    AppendDecorations(lit, unlit, burning, DecorationStyle{}, SceneMotion{}, &particles);
    for (const MeshVertex& v : unlit.triangles) {
      ++drawn;
      outside += (C3DVector(v.x, v.y, v.z) - chunk.centre).Length() > chunk.radius;
    }
  }
  EXPECT_GT(drawn, 100000);
  EXPECT_EQ(outside, 0);
}

TEST(SceneChunks, AChunkIsDrawnWhenItsSphereReachesTheView) {
  VisualCamera camera;
  camera.Resize(800, 600);
  camera.InitDefaults();
  struct Case {
    const char* what;
    float distance;
    C3DVector target;
    ChunkDetail detail;
  };
  // Whatever its tubes' size on the screen: the tubes are drawn as the model has them.
  const Case cases[] = {
      {"close", 32, {15, 15, 0}, ChunkDetail::Tubes},
      {"far, less than a pixel thick", 50000, {15, 15, 0}, ChunkDetail::Tubes},
      {"looking elsewhere", 100, {5000, 5000, 0}, ChunkDetail::Hidden},
      {"its sphere reaching over the view's edge", 100, {15, 55, 0}, ChunkDetail::Tubes},
      {"its sphere just beyond the view's edge", 100, {15, 80, 0}, ChunkDetail::Hidden},
  };
  for (int profile : {0, 1, 2})
    for (const Case& c : cases) {
      SceneChunks chunks;
      chunks.Update(Grid(2, profile));
      ASSERT_EQ(chunks.Chunks().size(), 1u);
      camera.target = c.target;
      camera.eyeOffsetBase = {0, c.distance, 0};
      camera.Compose();
      EXPECT_EQ(SceneChunks::DetailOf(chunks.Chunks()[0], camera, camera.ViewFrustum()), c.detail)
          << c.what << ", profile " << profile;
    }
}

// The faces of a chunk's tubes turned away from the eye are left out only where they cannot
// show: in perspective, the eye beyond the chunk's sphere by more than the near plane reaches (5
// at 45 degrees and 4:3 reaches about 6.1 from the eye); in parallel projection, the sphere
// beyond the near plane (25000 behind the eye). Tubes of every profile are closed.
TEST(SceneChunks, TubesSeenFromBeyondThemAndTheNearPlaneAreSeenFromOutside) {
  struct Case {
    const char* what;
    bool orthographic;
    // Perspective: the eye this much farther than 6.3 past the sphere (nearer below 0), looking
    // at the chunk's centre. Parallel: the eye 1000 above the point looked at, which lies this
    // much below the chunk's centre.
    float distance;
    bool outside;
  };
  const Case cases[] = {
      {"from afar", false, 500, true},
      {"the eye just beyond the near plane's reach", false, 0, true},
      {"the near plane reaching into the sphere", false, -2, false},
      {"the eye inside the sphere", false, -30, false},
      {"parallel, the chunk looked at", true, 0, true},
      {"parallel, the chunk behind the eye", true, 5000, true},
      {"parallel, the chunk across the near plane", true, 26000, false},
      {"parallel, the chunk behind the near plane", true, 27000, false},
  };
  for (int profile : {0, 1, 2})
    for (const Case& c : cases) {
      SceneChunks chunks;
      chunks.Update(Grid(2, profile));
      ASSERT_EQ(chunks.Chunks().size(), 1u);
      const SceneChunk& chunk = chunks.Chunks()[0];
      VisualCamera camera;
      camera.Resize(800, 600);
      camera.InitDefaults();  // the plan: looking straight down
      camera.orthographic = c.orthographic;
      if (c.orthographic) {
        camera.target = chunk.centre - C3DVector(0, 0, c.distance);
      } else {
        camera.target = chunk.centre;
        camera.eyeOffsetBase = {0, chunk.radius + 6.3f + c.distance, 0};
      }
      camera.Compose();
      EXPECT_EQ(SceneChunks::SeenFromOutside(chunk, camera), c.outside)
          << c.what << ", profile " << profile;
    }
}

}  // namespace
}  // namespace galv::test
