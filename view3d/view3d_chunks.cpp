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

bool Rounded(const SceneBranch& b) { return b.profile == 1 || b.profile == 2; }

// Whether a branch draws the same tube, centre line and ghost (view3d_mesh.h: AppendTube,
// AppendCoarseTube, AppendCentreLine, AppendGhost).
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

}  // namespace

void BranchBounds(const SceneBranch& b, C3DVector& centre, float& radius) {
  centre = b.At(b.length / 2, 0, 0);
  // Symbols reach 3.33 half sizes (and a little more) from the axis.
  radius = b.length / 2 + 4.0f * std::max(b.halfWidth, b.halfHeight);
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
    if (decorations) chunk.decorationsRevision = nextRevision_++;
    if (!tubes) continue;
    chunk.revision = nextRevision_++;
    chunk.rounded = std::any_of(chunk.members.begin(), chunk.members.end(),
                                [&](std::size_t place) { return Rounded(scene[place]); });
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
    float margin = 0;
    for (std::size_t place : members) {
      const SceneBranch& b = scene[place];
      for (const C3DVector& p : {b.from, b.At(b.length, 0, 0)}) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
      }
      margin = std::max(margin, 4.0f * std::max(b.halfWidth, b.halfHeight));
      chunk.thickest = std::max(chunk.thickest, 2.0f * std::max(b.halfWidth, b.halfHeight));
      chunk.rounded = chunk.rounded || Rounded(b);
    }
    chunk.centre = (low + high) * 0.5f;
    chunk.radius = (high - low).Length() / 2 + margin;
    chunk.members = std::move(members);
    chunk.revision = nextRevision_++;
    chunk.decorationsRevision = nextRevision_++;
  }
}

ChunkDetail SceneChunks::DetailOf(const SceneChunk& chunk, const VisualCamera& camera,
                                  const Frustum& frustum) {
  if (!SphereInFrustum(frustum, chunk.centre, chunk.radius)) return ChunkDetail::Hidden;
  const double distance =
      std::max(0.0, double((chunk.centre - camera.eye).Length()) - chunk.radius);
  return DetailOfThickness(chunk.thickest * camera.PixelsPerUnitAt(distance), chunk.rounded);
}

bool SceneChunks::SeenFromOutside(const SceneChunk& chunk, const VisualCamera& camera) {
  if (chunk.rounded || camera.orthographic) return false;
  // The farthest the near plane reaches from the eye: its corners.
  const double halfHeight = std::tan(camera.fieldOfView * (VisualCamera::kPi / 180.0) / 2);
  const double halfWidth = halfHeight * camera.aspect;
  const double reach =
      camera.nearPlane * std::sqrt(1.0 + halfHeight * halfHeight + halfWidth * halfWidth);
  return double((chunk.centre - camera.eye).Length()) - chunk.radius > reach;
}

ChunkDetail DetailOfThickness(double pixels, bool rounded) {
  if (pixels < kTubePixels) return ChunkDetail::Lines;
  if (rounded && pixels < kFullTubePixels) return ChunkDetail::CoarseTubes;
  return ChunkDetail::Tubes;
}

}  // namespace galv
