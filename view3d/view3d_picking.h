#pragma once
// Picking in the three-dimensional view through OpenGL's selection buffer: what a selection
// pass draws (each item under its name: a branch 2 x BranchID, a junction's point 2 x number +
// 1) within a pick region, and what its hit records mean. Only the items whose bounds reach the
// pick region are drawn; the buffer starts at the size the view asks for and is made four times
// larger for as long as it overflows.
//
// Cases: tests/view3d/view3d_picking_test.cpp.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "view3d/view3d_camera.h"
#include "view3d/view3d_mesh.h"
#include "view3d/view3d_scene.h"

namespace galv {

inline constexpr std::size_t kClickSelectBuffer = 64;
inline constexpr std::size_t kBandSelectBuffer = 100000;
// The largest buffer tried (a pass that overflows even this picks nothing).
inline constexpr std::size_t kLargestSelectBuffer = std::size_t{1} << 24;
// The name loaded between branches.
inline constexpr std::uint32_t kNoPickName = 0xFFFFFFFFu;

// What a selection pass draws: the matrices (the pick region's before the projection), and per
// item its name and its triangles, lines or points (x, y, z floats in one array).
struct SelectionPass {
  GlMatrix projection{};
  GlMatrix modelView{};
  enum class Shape : std::uint8_t { Triangles, Lines, Points };
  struct Run {
    std::uint32_t name = 0;
    Shape shape = Shape::Triangles;
    std::size_t first = 0;  // first vertex
    std::size_t count = 0;  // vertices
  };
  std::vector<float> vertices;
  std::vector<Run> runs;
  void Add(std::uint32_t name, Shape shape, const std::vector<float>& xyz);
};

// One record of the selection buffer.
struct HitRecord {
  std::uint32_t minDepth = 0, maxDepth = 0;
  std::vector<std::uint32_t> names;
};
// The records of `hits` hit records in a buffer (a record cut off by the buffer's end is not
// taken).
std::vector<HitRecord> DecodeHits(const std::vector<std::uint32_t>& buffer, int hits);

// A click: the record with the smallest minimum depth (the first of equal ones) and its first
// name; an even name that is not negative as an int is the BranchID name / 2, any other name is
// answered as it is (-1: nothing). No record: -1.
int PickedBranchOf(const std::vector<HitRecord>& hits);

// A band: every even name of every record is a branch (name / 2), every odd one a junction
// ((name - 1) / 2); the no-pick name is left out.
struct BandHits {
  std::vector<int> branches;
  std::vector<int> junctions;
};
BandHits BandNamesOf(const std::vector<HitRecord>& hits);

// The next buffer size after an overflow; 0 when the largest was tried.
std::size_t GrownSelectBuffer(std::size_t size);

// The branches of the scene that are not ghosts and whose bounds reach the pick frustum, with
// their geometry (tube and decorations) under their names.
void AddBranchesToPass(SelectionPass& pass, const std::vector<SceneBranch>& scene,
                       const Frustum& frustum, const DecorationStyle& style,
                       const SceneMotion& motion);

}  // namespace galv
