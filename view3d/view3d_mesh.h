#pragma once
// The geometry of the three-dimensional scene, built on the processor from the scene pass
// (view3d_scene.h) so that the window only hands finished arrays to OpenGL: every branch's tube
// by its profile (rectangular, round, arched), the outline of a selected branch, its ghost, its
// line when it is too thin to show as a tube, and its decorations (branch-code symbols, flow
// arrows, fan or regulator, fire effects). Each is written in the branch's own frame (x along
// the branch from its From end, y across, z up) and placed in scene coordinates.
//
// A batch holds what is drawn under one set of states: lit triangles (shaded by the two
// lights), and unlit triangles and lines (coloured as they are).
//
// Cases: tests/view3d/view3d_mesh_test.cpp.
#include <cstdint>
#include <vector>

#include "view3d/view3d_scene.h"

namespace galv {

class ParticlePool;

struct MeshVertex {
  float x, y, z;
  float nx, ny, nz;
  std::uint8_t r, g, b, a;
};

struct MeshBatch {
  std::vector<MeshVertex> triangles;
  std::vector<MeshVertex> lines;
  // Lines 2.5 pixels wide: outlines, drawn before the faces they outline (lit in a lit batch).
  std::vector<MeshVertex> wideLines;
  void Clear() { triangles.clear(), lines.clear(), wideLines.clear(); }
  bool Empty() const { return triangles.empty() && lines.empty() && wideLines.empty(); }
};

Rgba RgbaOf(Colorref colour, float alpha = 1.0f);

// What moves in the scene: the animation's time and phase (Part of every frame), and whether
// the animation runs.
struct SceneMotion {
  bool animation = false;
  float time = 0;   // seconds of animation
  float phase = 0;  // the flow arrows' travel
  bool operator==(const SceneMotion&) const = default;
};

// What the decorations of a branch depend on besides the branch.
struct DecorationStyle {
  bool showSymbols = true;
  int currentParameter = 0;
};

// The sines and cosines of 2 pi i / 64, i = 0..63, the round profiles' points.
const float* ProfileSines();
const float* ProfileCosines();

// The tube of a branch by its profile, in its colour (opaque), into lit: a rectangular box, or
// the round profile of 64 points or the arched one of 34 extruded with both end caps. Every
// triangle is wound counter-clockwise seen from outside the tube (its normals are the profile's
// faces', whatever way the sizes run), so that the faces turned away from an eye outside the
// tube can be left out without changing the picture.
void AppendTube(MeshBatch& lit, const SceneBranch& branch);
// The same shape of any profile over 0..length with other half sizes and colour (the fume
// envelope is one).
void AppendTubeShape(MeshBatch& batch, const SceneBranch& branch, int profile, float length,
                     float halfWidth, float halfHeight, const Rgba& colour);
// A ghost: the rectangular tube in white at alpha 0.05 (drawn unlit without depth test).
void AppendGhost(MeshBatch& ghost, const SceneBranch& branch);
// The decorations of a branch that is not a ghost: the selection outline, the symbol (when
// shown), the flow arrows, the fire effects, and the fan or the fixed quantity's figure.
// Particles are taken from the pool (and move on) only for a branch on fire.
void AppendDecorations(MeshBatch& lit, MeshBatch& unlit, const SceneBranch& branch,
                       const DecorationStyle& style, const SceneMotion& motion,
                       ParticlePool* particles);

// Whether a branch's decorations change with the frame (the animation runs, or it is on fire).
bool DecorationsMove(const SceneBranch& branch, const SceneMotion& motion);

// The pieces, each in the branch's frame (exposed for their tests).
void AppendFlowArrows(MeshBatch& unlit, const SceneBranch& branch, const SceneMotion& motion);
void AppendSymbol(MeshBatch& lit, MeshBatch& unlit, const SceneBranch& branch, float time);
void AppendFan(MeshBatch& lit, const SceneBranch& branch, float time);
void AppendRegulator(MeshBatch& lit, const SceneBranch& branch, float time);

}  // namespace galv
