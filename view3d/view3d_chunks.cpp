#include "view3d/view3d_chunks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace galv {

namespace {

bool SamePlace(const SceneBranch& a, const SceneBranch& b) {
  return a.branchId == b.branchId && a.from == b.from && a.length == b.length &&
         a.frame.alongX == b.frame.alongX && a.halfWidth == b.halfWidth &&
         a.halfHeight == b.halfHeight;
}

// Whether a branch draws the same tube and ghost (view3d_mesh.h: AppendTube, AppendGhost).
bool SameTube(const SceneBranch& a, const SceneBranch& b) {
  return a.branchId == b.branchId && a.ghost == b.ghost && a.selected == b.selected &&
         a.from == b.from && a.frame == b.frame && a.length == b.length &&
         a.halfWidth == b.halfWidth && a.halfHeight == b.halfHeight && a.profile == b.profile &&
         a.colour == b.colour;
}

// Whether a branch draws the same decorations when they stand still (AppendDecorations): the
// flow arrows then stand at one place, pointing the way the air flows.
bool SameDecorations(const SceneBranch& a, const SceneBranch& b) {
  return a.branchId == b.branchId && a.ghost == b.ghost && a.selected == b.selected &&
         a.from == b.from && a.frame == b.frame && a.length == b.length &&
         a.halfWidth == b.halfWidth && a.halfHeight == b.halfHeight && a.profile == b.profile &&
         (a.arrowSpeed >= 0) == (b.arrowSpeed >= 0) && a.symbol == b.symbol && a.flags == b.flags &&
         a.fire == b.fire && a.fumeFront == b.fumeFront && a.heatSource == b.heatSource &&
         a.firePosition == b.firePosition;
}

// The chunk's sphere about its centre made large enough for every member's.
void Enclose(SceneChunk& chunk, const std::vector<SceneBranch>& scene) {
  float radius = 0;
  for (std::size_t place : chunk.members) {
    C3DVector centre;
    float reach;
    BranchBounds(scene[place], centre, reach);
    radius = std::max(radius, (centre - chunk.centre).Length() + reach);
  }
  chunk.radius = radius;
}

}  // namespace

void BranchBounds(const SceneBranch& b, C3DVector& centre, float& radius) {
  centre = b.At(b.length / 2, 0, 0);
  const float w = std::fabs(b.halfWidth), h = std::fabs(b.halfHeight);
  // Symbols reach 3.33 half sizes (and a little more) from the axis.
  radius = b.length / 2 + 4.0f * std::max(w, h);
  if (b.fire) {
    // The fire's particles (view3d_particles.h): flames rise to about 20 half heights, and
    // flames and smoke spread to w h and a little more about the fire's position.
    const float spread = w * h + std::sqrt(w) + w + h;
    radius = std::max(radius, b.length / 2 + 3 * spread + 21 * h);
  }
}

bool SceneChunks::SamePlaces(const std::vector<SceneBranch>& scene) const {
  if (scene.size() != previous_.size()) return false;
  for (std::size_t i = 0; i < scene.size(); ++i)
    if (!SamePlace(scene[i], previous_[i])) return false;
  return true;
}

void SceneChunks::Update(const std::vector<SceneBranch>& scene) {
  if (!SamePlaces(scene)) {
    Divide(scene);
    previous_ = scene;
    return;
  }
  for (SceneChunk& chunk : chunks_) {
    bool tubes = false, decorations = false;
    for (std::size_t place : chunk.members) {
      const bool sameTube = SameTube(scene[place], previous_[place]);
      const bool sameDecorations = SameDecorations(scene[place], previous_[place]);
      if (sameTube && sameDecorations) continue;
      previous_[place] = scene[place];
      tubes = tubes || !sameTube;
      decorations = decorations || !sameDecorations;
    }
    if (decorations) {
      chunk.decorationsRevision = nextRevision_++;
      // A branch's fire reaches beyond its tube.
      Enclose(chunk, scene);
    }
    if (tubes) chunk.revision = nextRevision_++;
  }
}

void SceneChunks::Divide(const std::vector<SceneBranch>& scene) {
  chunks_.clear();
  ++layoutRevision_;
  if (scene.empty()) return;
  // A grid over the middles of the branches in plan, about kTargetSize branches a cell.
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  std::vector<C3DVector> middles(scene.size());
  for (std::size_t i = 0; i < scene.size(); ++i) {
    middles[i] = scene[i].At(scene[i].length / 2, 0, 0);
    minX = std::min(minX, middles[i].x), maxX = std::max(maxX, middles[i].x);
    minY = std::min(minY, middles[i].y), maxY = std::max(maxY, middles[i].y);
  }
  const std::size_t cells = (scene.size() + kTargetSize - 1) / kTargetSize;
  const int side = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells)))));
  const float width = std::max(maxX - minX, 1e-3f), height = std::max(maxY - minY, 1e-3f);
  std::vector<std::vector<std::size_t>> grid(static_cast<std::size_t>(side) * side);
  for (std::size_t i = 0; i < scene.size(); ++i) {
    const int cx = std::min(side - 1, static_cast<int>((middles[i].x - minX) / width * side));
    const int cy = std::min(side - 1, static_cast<int>((middles[i].y - minY) / height * side));
    grid[static_cast<std::size_t>(cy) * side + cx].push_back(i);
  }
  for (std::vector<std::size_t>& members : grid) {
    if (members.empty()) continue;
    SceneChunk& chunk = chunks_.emplace_back();
    C3DVector low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max());
    C3DVector high = -low;
    for (std::size_t place : members) {
      const SceneBranch& b = scene[place];
      for (const C3DVector& p : {b.from, b.At(b.length, 0, 0)}) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
      }
    }
    chunk.centre = (low + high) * 0.5f;
    chunk.members = std::move(members);
    Enclose(chunk, scene);
    chunk.revision = nextRevision_++;
    chunk.decorationsRevision = nextRevision_++;
  }
}

ChunkDetail SceneChunks::DetailOf(const SceneChunk& chunk, const VisualCamera&,
                                  const Frustum& frustum) {
  return SphereInFrustum(frustum, chunk.centre, chunk.radius) ? ChunkDetail::Tubes
                                                              : ChunkDetail::Hidden;
}

bool SceneChunks::SeenFromOutside(const SceneChunk& chunk, const VisualCamera& camera) {
  if (camera.orthographic) {
    // The near plane lies orthoNear along the line of sight from the eye (behind it when
    // negative); every point of the sphere beyond it.
    const C3DVector forward = (camera.target - camera.eye).Normalised();
    const double depth = forward.Dot(chunk.centre - camera.eye);
    return depth - chunk.radius > camera.orthoNear;
  }
  // The farthest the near plane reaches from the eye: its corners.
  const double halfHeight = std::tan(camera.fieldOfView * (VisualCamera::kPi / 180.0) / 2);
  const double halfWidth = halfHeight * camera.aspect;
  const double reach =
      camera.nearPlane * std::sqrt(1.0 + halfHeight * halfHeight + halfWidth * halfWidth);
  return double((chunk.centre - camera.eye).Length()) - chunk.radius > reach;
}

}  // namespace galv
