#pragma once
// The scene in pieces for drawing: the branches of a pass divided into chunks of about 64
// neighbours (by the middles of the branches in plan), each with a sphere around everything it
// draws. The window keeps the geometry of a chunk as long as the chunk's revision holds, so that
// a frame redraws what it built before; a chunk outside the view is not drawn, a chunk whose
// thickest tube would be thinner than two pixels draws its tubes as lines (its decorations as
// they are), and one whose round or arched tubes would be only a few pixels thick draws them
// with few sides (view3d_mesh.h).
//
// Cases: tests/view3d/view3d_chunks_test.cpp.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "view3d/view3d_camera.h"
#include "view3d/view3d_scene.h"

namespace galv {

struct SceneChunk {
  std::vector<std::size_t> members;  // places in the scene
  C3DVector centre;
  float radius = 0;
  float thickest = 0;    // the largest tube width or height of a member
  bool rounded = false;  // a member's tube is round or arched
  // Renewed when a member's tube, centre line or ghost draws otherwise (its place, size,
  // profile, colour, selection or ghosting), and when its decorations do (its selection, symbol,
  // fan, flow direction or fire marks).
  std::uint64_t revision = 0;
  std::uint64_t decorationsRevision = 0;
};

// How a chunk's tubes are drawn in a frame: not at all, as lines, as tubes whose round and
// arched profiles have few sides and no end caps, or as tubes in full. Its decorations are drawn
// in full whenever it is drawn.
enum class ChunkDetail : std::uint8_t { Hidden, Lines, CoarseTubes, Tubes };

// The thickness on the screen, in pixels, from which tubes are drawn as tubes, and from which
// round and arched tubes are drawn in full.
inline constexpr double kTubePixels = 2.0;
inline constexpr double kFullTubePixels = 16.0;

// The detail of a chunk in view whose thickest tube is that many pixels thick; a chunk without
// round or arched tubes has no coarser tubes than its boxes.
ChunkDetail DetailOfThickness(double pixels, bool rounded);

class SceneChunks {
 public:
  static constexpr std::size_t kTargetSize = 64;

  // Takes the scene of a pass. When the same branches lie in the same places, the chunks stay
  // and those with a branch drawn otherwise get new revisions (of the tubes, of the decorations
  // or both); otherwise the scene is divided anew and every chunk is new. Its label the chunks
  // do not draw. Of its flow arrows' speed, the decorations kept draw only the direction: while
  // they move (SceneMotion::animation), they are drawn anew in every frame.
  void Update(const std::vector<SceneBranch>& scene);
  const std::vector<SceneChunk>& Chunks() const { return chunks_; }
  // Changes whenever the scene was divided anew.
  std::uint64_t LayoutRevision() const { return layoutRevision_; }

  // The chunk's detail in the view of the camera (composed for the frame).
  static ChunkDetail DetailOf(const SceneChunk& chunk, const VisualCamera& camera,
                              const Frustum& frustum);
  // Whether the camera sees only the outsides of the chunk's tubes: they are all boxes (closed,
  // their faces turned outwards) and the eye looks at them in perspective from beyond them and
  // beyond the near plane's reach (no box is cut open by it). Their faces turned away from the
  // eye then lie behind the box's own and need not be drawn.
  static bool SeenFromOutside(const SceneChunk& chunk, const VisualCamera& camera);

 private:
  bool SamePlaces(const std::vector<SceneBranch>& scene) const;
  void Divide(const std::vector<SceneBranch>& scene);

  std::vector<SceneChunk> chunks_;
  std::vector<SceneBranch> previous_;
  std::uint64_t nextRevision_ = 1;
  std::uint64_t layoutRevision_ = 0;
};

// The sphere around what a branch draws (its tube and its symbols).
void BranchBounds(const SceneBranch& branch, C3DVector& centre, float& radius);

}  // namespace galv
