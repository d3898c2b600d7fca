/*
 * Turns scene branches into named geometry for a selection pass, and turns the pass's raw hit
 * buffer back into branches and junctions. AddBranchesToPass fills the pass through Add; once it
 * has been drawn, DecodeHits splits the buffer into records, which PickedBranchOf reads for a
 * click and BandNamesOf for a band.
 */
#include "view3d/view3d_picking.h"

#include <algorithm>

#include "view3d/view3d_chunks.h"

namespace galv {

namespace {

void AppendPositions(std::vector<float>& out, const std::vector<MeshVertex>& vertices) {
  for (const MeshVertex& v : vertices) out.insert(out.end(), {v.x, v.y, v.z});
}

}  // namespace

void SelectionPass::Add(std::uint32_t name, Shape shape, const std::vector<float>& xyz) {
  if (xyz.empty()) return;
  // Must come before the insert, while the vertex total is still this run's first index.
  runs.push_back({name, shape, vertices.size() / 3, xyz.size() / 3});
  vertices.insert(vertices.end(), xyz.begin(), xyz.end());
}

std::vector<HitRecord> DecodeHits(const std::vector<std::uint32_t>& buffer, int hits) {
  std::vector<HitRecord> records;
  std::size_t at = 0;
  for (int i = 0; i < hits; ++i) {
    if (at + 3 > buffer.size()) break;
    const std::uint32_t count = buffer[at];
    // A record is count, least depth, greatest depth, then count names, so {1, 5, 9, 14} yields
    // the name 14.
    if (at + 3 + count > buffer.size()) break;
    HitRecord& record = records.emplace_back();
    record.minDepth = buffer[at + 1];
    record.maxDepth = buffer[at + 2];
    record.names.assign(buffer.begin() + static_cast<std::ptrdiff_t>(at + 3),
                        buffer.begin() + static_cast<std::ptrdiff_t>(at + 3 + count));
    at += 3 + count;
  }
  return records;
}

int PickedBranchOf(const std::vector<HitRecord>& hits) {
  const HitRecord* nearest = nullptr;
  for (const HitRecord& record : hits)
    if (nearest == nullptr || record.minDepth < nearest->minDepth) nearest = &record;
  if (nearest == nullptr || nearest->names.empty()) return -1;
  const int name = static_cast<int>(nearest->names.front());
  // 14 gives branch 7; kNoPickName has become -1 and passes through as nothing.
  return name >= 0 && name % 2 == 0 ? name / 2 : name;
}

BandHits BandNamesOf(const std::vector<HitRecord>& hits) {
  BandHits out;
  for (const HitRecord& record : hits)
    for (std::uint32_t name : record.names) {
      // Being odd, it would otherwise count as junction 2147483647.
      if (name == kNoPickName) continue;
      if (name % 2 == 0)
        out.branches.push_back(static_cast<int>(name / 2));
      else
        out.junctions.push_back(static_cast<int>((name - 1) / 2));
    }
  return out;
}

std::size_t GrownSelectBuffer(std::size_t size) {
  // From 100000 the fourth growth is capped at 16777216, and the next call returns 0.
  return size >= kLargestSelectBuffer ? 0 : std::min(size * 4, kLargestSelectBuffer);
}

void AddBranchesToPass(SelectionPass& pass, const std::vector<SceneBranch>& scene,
                       const Frustum& frustum, const DecorationStyle& style,
                       const SceneMotion& motion) {
  MeshBatch lit, unlit;
  std::vector<float> triangles, lines;
  for (const SceneBranch& b : scene) {
    if (b.ghost) continue;
    C3DVector centre;
    float radius;
    BranchBounds(b, centre, radius);
    if (!SphereInFrustum(frustum, centre, radius)) continue;
    // The batches are reused, so leftovers would be picked under the next branch's name.
    lit.Clear();
    unlit.Clear();
    AppendTube(lit, b);
    // Without a pool no flames or smoke are added, and picking leaves the particles where they
    // were.
    AppendDecorations(lit, unlit, b, style, motion, nullptr);
    triangles.clear();
    lines.clear();
    AppendPositions(triangles, lit.triangles);
    AppendPositions(triangles, unlit.triangles);
    AppendPositions(lines, lit.wideLines);
    AppendPositions(lines, unlit.lines);
    const std::uint32_t name = 2u * static_cast<std::uint32_t>(b.branchId);
    pass.Add(name, SelectionPass::Shape::Triangles, triangles);
    pass.Add(name, SelectionPass::Shape::Lines, lines);
  }
}

}  // namespace galv
