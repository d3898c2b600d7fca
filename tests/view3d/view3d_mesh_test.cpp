// The geometry of the three-dimensional scene: tubes by profile, the ghost, the selection's
// outline, the flow arrows, the symbols, fans and regulators, and the fire's particles.
#include <cmath>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "view3d/view3d_mesh.h"
#include "view3d/view3d_particles.h"

namespace galv::test {
namespace {

// A level branch of length 100 running east from (10, 20, 30), half sizes 2 and 1, red.
SceneBranch Branch(int profile = 0) {
  SceneBranch b;
  b.branchId = 5;
  b.from = {10, 20, 30};
  b.frame = BranchFrameOf({1, 0, 0});
  b.length = 100;
  b.halfWidth = 2;
  b.halfHeight = 1;
  b.profile = profile;
  b.colour = 0x0000FF;
  return b;
}

// The box around a batch's triangles.
struct Bounds {
  C3DVector low{1e30f, 1e30f, 1e30f}, high{-1e30f, -1e30f, -1e30f};
  explicit Bounds(const std::vector<MeshVertex>& vertices) {
    for (const MeshVertex& v : vertices) {
      low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
      high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
  }
};

TEST(VisualMesh, TubesByProfileSpanTheBranchWithOutwardNormals) {
  struct Case {
    int profile;
    std::size_t vertices;  // sides, and two caps for the round ones
    float bottom;
  };
  const Case cases[] = {
      {0, 6 * 6, 29},                // six quads
      {1, 64 * 6 + 2 * 62 * 3, 29},  // 64 quads, caps of 64 points
      {2, 34 * 6 + 2 * 32 * 3, 29},  // 34 quads, caps of 34 points
      {9, 6 * 6, 29},                // any other profile is rectangular
  };
  for (const Case& c : cases) {
    MeshBatch lit;
    AppendTube(lit, Branch(c.profile));
    ASSERT_EQ(lit.triangles.size(), c.vertices) << c.profile;
    const Bounds box(lit.triangles);
    EXPECT_NEAR(box.low.x, 10, 1e-4) << c.profile;
    EXPECT_NEAR(box.high.x, 110, 1e-4) << c.profile;
    EXPECT_NEAR(box.low.y, 18, 1e-4) << c.profile;
    EXPECT_NEAR(box.high.y, 22, 1e-4) << c.profile;
    EXPECT_NEAR(box.low.z, c.bottom, 1e-4) << c.profile;
    EXPECT_NEAR(box.high.z, 31, 1e-4) << c.profile;
    // Every side's normal points away from the axis (caps along it).
    for (const MeshVertex& v : lit.triangles) {
      const C3DVector n{v.nx, v.ny, v.nz};
      const C3DVector out{0, v.y - 20, v.z - 30};
      if (std::fabs(n.x) < 0.5f) {
        EXPECT_GE(n.Dot(out), -1e-4) << c.profile;
      }
      EXPECT_EQ(v.r, 255);
      EXPECT_EQ(v.g, 0);
      EXPECT_EQ(v.a, 255);
    }
  }
}

// Every tube is closed and its faces are wound counter-clockwise seen from outside (the faces
// the view leaves out when it sees tubes from outside are those turned away from the eye),
// whichever way the branch runs and whichever way its sizes run; where the sizes run the usual
// way, the winding agrees with the profile's normals.
TEST(VisualMesh, EveryTubeIsClosedWithItsFacesWoundOutwards) {
  struct Case {
    int profile;
    float halfWidth, halfHeight;
  };
  const Case cases[] = {{0, 2, 1},  {1, 2, 1},  {2, 2, 1},  {9, 2, 1},
                        {0, -2, 1}, {1, -2, 1}, {2, 2, -1}, {2, -2, -1}};
  for (const Case& c : cases)
    for (const C3DVector& direction :
         {C3DVector(1, 0, 0), C3DVector(0, -1, 0), C3DVector(0, 0, 1), C3DVector(0, 0, -1),
          C3DVector(0.6f, -0.48f, 0.64f), C3DVector(-0.36f, 0.48f, -0.8f)}) {
      SCOPED_TRACE(testing::Message()
                   << "profile " << c.profile << ", sizes " << c.halfWidth << " x " << c.halfHeight
                   << ", along " << direction.x << "," << direction.y << "," << direction.z);
      SceneBranch b = Branch(c.profile);
      b.frame = BranchFrameOf(direction);
      b.halfWidth = c.halfWidth;
      b.halfHeight = c.halfHeight;
      MeshBatch lit;
      AppendTube(lit, b);
      ASSERT_EQ(lit.triangles.size() % 3, 0u);
      const C3DVector middle = b.At(b.length / 2, 0, 0);
      const bool usual = c.halfWidth > 0 && c.halfHeight > 0;
      // Each edge is walked once each way: the surface is closed and consistently wound.
      std::multiset<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>>
          edges;
      int wrong = 0, againstNormal = 0;
      for (std::size_t i = 0; i < lit.triangles.size(); i += 3) {
        const MeshVertex* t = &lit.triangles[i];
        const C3DVector a{t[0].x, t[0].y, t[0].z}, p{t[1].x, t[1].y, t[1].z},
            q{t[2].x, t[2].y, t[2].z};
        // Counter-clockwise from outside: the winding's normal points away from the middle.
        const C3DVector winding = (p - a).Cross(q - a);
        const C3DVector centroid = (a + p + q) * (1.0f / 3.0f);
        wrong += !(winding.Dot(centroid - middle) > 0.0f);
        againstNormal += usual && !(winding.Dot({t[0].nx, t[0].ny, t[0].nz}) > 0.0f);
        for (int k = 0; k < 3; ++k) {
          const MeshVertex& u = t[k];
          const MeshVertex& v = t[(k + 1) % 3];
          edges.insert({{u.x, u.y, u.z}, {v.x, v.y, v.z}});
        }
      }
      EXPECT_EQ(wrong, 0);
      EXPECT_EQ(againstNormal, 0);
      int open = 0;
      for (const auto& [from, to] : edges)
        open += edges.count({to, from}) != edges.count({from, to});
      EXPECT_EQ(open, 0);
    }
}

TEST(VisualMesh, TheArchedProfileIsFlatBelowAndRoundAbove) {
  MeshBatch lit;
  AppendTube(lit, Branch(2));
  // Below the axis only the floor's corners, at -h.
  std::set<float> lowHeights;
  for (const MeshVertex& v : lit.triangles)
    if (v.z < 30) lowHeights.insert(v.z);
  EXPECT_EQ(lowHeights, std::set<float>{29});
}

TEST(VisualMesh, GhostsAndOutlines) {
  SceneBranch b = Branch();
  MeshBatch ghost;
  AppendGhost(ghost, b);
  ASSERT_EQ(ghost.triangles.size(), 36u);
  EXPECT_EQ(ghost.triangles[0].r, 255);
  EXPECT_EQ(ghost.triangles[0].a, 13);  // 0.05 of 255
  // A selected branch's decorations carry the box's outline, in white.
  b.selected = true;
  MeshBatch lit, unlit;
  AppendDecorations(lit, unlit, b, DecorationStyle{}, SceneMotion{}, nullptr);
  ASSERT_EQ(unlit.lines.size(), 6u * 4 * 2);
  EXPECT_EQ(unlit.lines[0].r, 255);
  EXPECT_EQ(unlit.lines[0].b, 255);
}

TEST(VisualMesh, FlowArrowsPointAlongTheFlowAndTravelWithTheAnimation) {
  struct Case {
    const char* what;
    float speed;
    SceneMotion motion;
    float base, tip;  // x along the branch
  };
  const Case cases[] = {
      {"still: at L/1.667, pointing along", 1, {false, 0, 0}, 100 / 1.667f, 100 / 1.667f + 2.002f},
      {"still, against the branch", -1, {false, 0, 0}, 100 / 1.667f, 100 / 1.667f - 2.002f},
      {"animated: |s| x phase mod L", 2, {true, 0, 60}, 20, 22.002f},
      {"animated against: from the end", -2, {true, 0, 60}, 80, 77.998f},
  };
  for (const Case& c : cases) {
    SceneBranch b = Branch();
    b.arrowSpeed = c.speed;
    MeshBatch unlit;
    AppendFlowArrows(unlit, b, c.motion);
    ASSERT_EQ(unlit.triangles.size(), 12u) << c.what;
    // Each triangle: the tip first (green), then two base corners (blue).
    for (std::size_t i = 0; i < 12; i += 3) {
      EXPECT_NEAR(unlit.triangles[i].x - 10, c.tip, 1e-3) << c.what;
      EXPECT_NEAR(unlit.triangles[i + 1].x - 10, c.base, 1e-3) << c.what;
      EXPECT_EQ(unlit.triangles[i].g, 255);
      EXPECT_EQ(unlit.triangles[i + 1].b, 255);
      EXPECT_EQ(unlit.triangles[i].a, 191);
    }
  }
}

// The decorations a chunk keeps while they stand still are drawn again only when the flow turns
// (view3d_chunks.h): standing, the arrows draw the same at any speed the same way.
TEST(VisualMesh, StandingArrowsDrawTheSameAtAnySpeedTheSameWay) {
  const auto decorations = [](float speed, const SceneMotion& motion) {
    SceneBranch b = Branch();
    b.arrowSpeed = speed;
    b.symbol = 1;
    MeshBatch lit, unlit;
    AppendDecorations(lit, unlit, b, DecorationStyle{}, motion, nullptr);
    std::vector<float> drawn;
    for (const std::vector<MeshVertex>* vertices :
         {&lit.triangles, &lit.lines, &unlit.triangles, &unlit.lines, &unlit.wideLines})
      for (const MeshVertex& v : *vertices)
        drawn.insert(drawn.end(), {v.x, v.y, v.z, v.nx, v.ny, v.nz, float(v.r), float(v.g),
                                   float(v.b), float(v.a), -1.0f});
    return drawn;
  };
  const SceneMotion still{false, 1.5f, 0.0f}, moving{true, 1.5f, 2.0f};
  EXPECT_FALSE(decorations(0.2f, still).empty());
  EXPECT_EQ(decorations(0.2f, still), decorations(9.0f, still));
  EXPECT_EQ(decorations(0.0f, still), decorations(9.0f, still));
  EXPECT_EQ(decorations(-0.2f, still), decorations(-9.0f, still));
  EXPECT_NE(decorations(0.2f, still), decorations(-0.2f, still));
  // Moving, they travel at their speed (and are drawn anew in every frame).
  EXPECT_NE(decorations(0.2f, moving), decorations(9.0f, moving));
}

TEST(VisualMesh, SymbolsAppearOnlyWhenShownAndFiguresByTheFlags) {
  struct Case {
    const char* what;
    std::uint8_t symbol;
    int flags;
    bool showSymbols;
    int parameter;
    bool anyLit;
  };
  const Case cases[] = {
      {"door", 1, 0, true, 0, true},
      {"door, symbols off", 1, 0, false, 0, false},
      {"no symbol", 0, 0, true, 0, false},
      {"wall", 3, 0, true, 0, true},
      {"curtain", 5, 0, true, 0, true},
      {"regulator symbol", 6, 0, true, 0, true},
      {"fan", 0, 1, false, 0, true},
      {"fan in Line Plot", 0, 1, false, 7, true},
      {"fixed quantity", 0, 2, false, 0, true},
      {"fixed quantity in Line Plot", 0, 2, false, 7, false},
      {"fixed quantity drawn as a fan", 0, 2 | 8, false, 0, true},
  };
  for (const Case& c : cases) {
    SceneBranch b = Branch();
    b.symbol = c.symbol;
    b.flags = c.flags;
    MeshBatch lit, unlit;
    AppendDecorations(lit, unlit, b, DecorationStyle{c.showSymbols, c.parameter}, SceneMotion{},
                      nullptr);
    EXPECT_EQ(!lit.triangles.empty(), c.anyLit) << c.what;
  }
  // A ghost has no decorations at all.
  SceneBranch ghost = Branch();
  ghost.ghost = true;
  ghost.symbol = 1;
  MeshBatch lit, unlit;
  AppendDecorations(lit, unlit, ghost, DecorationStyle{}, SceneMotion{}, nullptr);
  EXPECT_TRUE(lit.Empty() && unlit.Empty());
}

TEST(VisualMesh, DoorsSwingWithTheAnimationTime) {
  SceneBranch b = Branch();
  b.symbol = 1;
  MeshBatch closed, open, unlit;
  AppendSymbol(closed, unlit, b, 0);
  AppendSymbol(open, unlit, b, 3.1415927f / 2);  // -90 degrees
  const Bounds shut(closed.triangles), swung(open.triangles);
  // Closed: thin along the branch, between the hinges 3.33 half widths out; open: turned a
  // quarter about the hinges, each leaf its width along the branch.
  EXPECT_LT(shut.high.x - shut.low.x, 2);
  EXPECT_NEAR(shut.high.y - shut.low.y, 2 * 3.33f * 2, 1e-3);
  EXPECT_NEAR(swung.high.x - swung.low.x, 2 * 0.475f * 2 * 1.667f * 2, 1e-3);
  EXPECT_NEAR(swung.high.y - swung.low.y, 2 * (3.33f * 2 + 0.25f * 2), 1e-3);
  EXPECT_NEAR(shut.high.z - shut.low.z, 2 * 2 * 1.667f, 1e-3);
}

// Fault guarded: the curtain's normals were taken from its profile moved to the curtain's place
// on the branch, which turned some of them over (those sheets showed dark), and its outline was
// drawn unlit in opaque white, where it is the curtain's white (alpha 0.8) lit as its faces.
TEST(VisualMesh, ACurtainIsOutlinedWideAndLitThenFilledWithItsProfilesNormals) {
  SceneBranch b = Branch();  // east from (10, 20, 30): its frame is the scene's axes
  b.symbol = 5;
  MeshBatch lit, unlit;
  AppendSymbol(lit, unlit, b, 0);
  EXPECT_TRUE(unlit.Empty());
  // 31 sides of the open sheet (the last point has no side after it), each a quad.
  ASSERT_EQ(lit.triangles.size(), 31u * 6);
  ASSERT_EQ(lit.wideLines.size(), 31u * 8);
  const float w = b.halfWidth, h = b.halfHeight, x0 = b.length / 2.667f;
  auto point = [&](int i) {
    return C3DVector(w * std::sin(4 * 3.1415927f * i / 64),
                     3.33f * w * std::cos(2 * 3.1415927f * i / 64), 0);
  };
  for (int i = 0; i < 31; ++i) {
    const C3DVector p = point(i), q = point(i + 1);
    const C3DVector n = (q - p).Cross(p.Cross(q)).Normalised();
    SCOPED_TRACE(i);
    for (int k = 0; k < 6; ++k) {
      const MeshVertex& v = lit.triangles[static_cast<std::size_t>(i) * 6 + k];
      EXPECT_NEAR(v.nx, n.x, 1e-5);
      EXPECT_NEAR(v.ny, n.y, 1e-5);
      EXPECT_NEAR(v.nz, n.z, 1e-5);
      EXPECT_EQ(v.a, 204);
    }
    for (int k = 0; k < 8; ++k) {
      const MeshVertex& v = lit.wideLines[static_cast<std::size_t>(i) * 8 + k];
      EXPECT_NEAR(v.nx, n.x, 1e-5);
      EXPECT_NEAR(v.ny, n.y, 1e-5);
      EXPECT_EQ(std::tuple(v.r, v.g, v.b, v.a), std::tuple(255, 255, 255, 204));
    }
    // The quad's first corner: the profile's point at the curtain's place, at the top.
    const MeshVertex& corner = lit.triangles[static_cast<std::size_t>(i) * 6];
    EXPECT_NEAR(corner.x, 10 + x0 + p.x, 1e-4);
    EXPECT_NEAR(corner.y, 20 + p.y, 1e-4);
    EXPECT_NEAR(corner.z, 30 + 3.33f * h, 1e-4);
  }
}

TEST(VisualMesh, DecorationsMoveWithTheAnimationOrFire) {
  SceneBranch b = Branch();
  EXPECT_FALSE(DecorationsMove(b, SceneMotion{}));
  EXPECT_TRUE(DecorationsMove(b, SceneMotion{true, 0, 0}));
  b.fire = true;
  EXPECT_TRUE(DecorationsMove(b, SceneMotion{}));
}

TEST(VisualParticles, FlamesAndSmokeDrawATrianglePerParticleAndMoveThemOn) {
  ParticlePool pool(7);
  int flames = 0, smoke = 0;
  float lowestAlpha = 1, highestAlpha = 0;
  pool.DrawFlames(50, 4, 2,
                  [&](const C3DVector&, const C3DVector&, const C3DVector&, const Rgba& colour) {
                    ++flames;
                    EXPECT_FLOAT_EQ(colour.r, 1);
                    EXPECT_FLOAT_EQ(colour.b, 0);
                    lowestAlpha = std::min(lowestAlpha, colour.a);
                  });
  EXPECT_EQ(flames, 1000);
  // Every particle started with no life: each was born again, with a life below 1.
  for (int i = 0; i < 1000; ++i) {
    EXPECT_LT(pool.At(i).life, 1.0f);
    EXPECT_GE(pool.At(i).life, 0.0f);
  }
  EXPECT_FLOAT_EQ(lowestAlpha, 0);
  pool.DrawSmoke(50, 4, 2,
                 [&](const C3DVector& a, const C3DVector&, const C3DVector&, const Rgba& colour) {
                   ++smoke;
                   EXPECT_NEAR(colour.r, colour.b, 1e-6);
                   EXPECT_GE(colour.r, 0.2f);
                   highestAlpha = std::max(highestAlpha, colour.a);
                 });
  EXPECT_EQ(smoke, 999);
  EXPECT_EQ(pool.At(1000).life, 0.0f);  // not used
  // A living particle moves by a tenth of its velocity.
  C3DParticle& p = pool.At(3);
  p.life = 0.5f;
  p.box.first = {1, 2, 3};
  p.box.second = {10, 0, -10};
  pool.DrawFlames(50, 4, 2, [](auto&&...) {});
  EXPECT_FLOAT_EQ(p.box.first.x, 2);
  EXPECT_FLOAT_EQ(p.box.first.z, 2);
  EXPECT_FLOAT_EQ(p.life, 0.4f);
  // The same seed gives the same fire.
  ParticlePool a(11), b(11);
  std::vector<float> first, second;
  a.DrawSmoke(1, 1, 1, [&](const C3DVector& v, auto&&...) { first.push_back(v.x); });
  b.DrawSmoke(1, 1, 1, [&](const C3DVector& v, auto&&...) { second.push_back(v.x); });
  EXPECT_EQ(first, second);
}

TEST(VisualMesh, ABranchOnFireIsWrappedInFumesUpToTheFront) {
  SceneBranch b = Branch();
  b.fire = true;
  b.fumeFront = true;
  b.firePosition = 40;
  ParticlePool pool;
  MeshBatch lit, unlit;
  AppendDecorations(lit, unlit, b, DecorationStyle{false, 0}, SceneMotion{}, &pool);
  // The envelope: a box 1.2 times the tube's size from the From end to the front.
  const Bounds box(lit.triangles);
  EXPECT_NEAR(box.high.x, 50, 1e-4);
  EXPECT_NEAR(box.high.y - box.low.y, 4.8f, 1e-4);
  EXPECT_EQ(lit.triangles[0].r, 153);
  // Smoke particles (no flames: not a heat source), after the arrows' four triangles.
  EXPECT_EQ(unlit.triangles.size(), (4 + 999) * 3u);
  // Fault guarded: a profile other than 0, 1 and 2 was taken as a rectangle's for the envelope
  // too, where such a branch has none (its tube is a rectangle's all the same).
  for (const int profile : {3, -1}) {
    SceneBranch other = b;
    other.profile = profile;
    MeshBatch otherLit, otherUnlit;
    AppendDecorations(otherLit, otherUnlit, other, DecorationStyle{false, 0}, SceneMotion{}, &pool);
    EXPECT_TRUE(otherLit.triangles.empty()) << profile;
    EXPECT_EQ(otherUnlit.triangles.size(), (4 + 999) * 3u) << profile;
    MeshBatch tube;
    AppendTube(tube, other);
    EXPECT_EQ(tube.triangles.size(), 6 * 6u) << profile;
  }
}

}  // namespace
}  // namespace galv::test
