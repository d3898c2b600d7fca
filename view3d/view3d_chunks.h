#pragma once
// The scene in pieces for drawing: the branches of a pass divided into chunks of about 64
// neighbours (by the middles of the branches in plan), each with a sphere around everything it
// draws. The window keeps the geometry of a chunk as long as the chunk's revision holds, so that
// a frame redraws what it built before; a chunk outside the view is not drawn, and the faces of a
// chunk's tubes turned away from the eye are left out where none of them can show.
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
  // Renewed when a member's tube or ghost draws otherwise (its place, size, profile, colour,
  // selection or ghosting), and when its decorations do (its selection, symbol, fan, flow
  // direction or fire marks).
  std::uint64_t revision = 0;
  std::uint64_t decorationsRevision = 0;
};

// Whether a chunk is drawn in a frame: not at all (outside the view), or its tubes with its
// decorations.
enum class ChunkDetail : std::uint8_t { Hidden, Tubes };

class SceneChunks {
 public:
  static constexpr std::size_t kTargetSize = 64;

  // Takes the scene of a pass. When the same branches lie in the same places, the chunks stay
  // and those with a branch drawn otherwise get new revisions (of the tubes, of the decorations
  // or both; a chunk's sphere follows its decorations); otherwise the scene is divided anew and
  // every chunk is new. Its label the chunks
  // do not draw. Of its flow arrows' speed, the decorations kept draw only the direction: while
  // they move (SceneMotion::animation), they are drawn anew in every frame.
  void Update(const std::vector<SceneBranch>& scene);
  const std::vector<SceneChunk>& Chunks() const { return chunks_; }
  // Changes whenever the scene was divided anew.
  std::uint64_t LayoutRevision() const { return layoutRevision_; }

  // The chunk's detail in the view of the camera (composed for the frame).
  static ChunkDetail DetailOf(const SceneChunk& chunk, const VisualCamera& camera,
                              const Frustum& frustum);
  // Whether the camera sees only the outsides of the chunk's tubes: each tube is closed and
  // convex, its faces wound counter-clockwise seen from outside (view3d_mesh.h: AppendTube), and
  // no tube is cut open by the near plane: in perspective the eye lies beyond the chunk's sphere
  // by more than the near plane reaches, in parallel projection the sphere lies beyond the near
  // plane. The faces turned away from the eye then lie behind the tube's own and need not be
  // drawn.
  static bool SeenFromOutside(const SceneChunk& chunk, const VisualCamera& camera);

 private:
  bool SamePlaces(const std::vector<SceneBranch>& scene) const;
  void Divide(const std::vector<SceneBranch>& scene);

  std::vector<SceneChunk> chunks_;
  std::vector<SceneBranch> previous_;
  std::uint64_t nextRevision_ = 1;
  std::uint64_t layoutRevision_ = 0;
};

// The sphere around what a branch draws: its tube and its symbols, and on fire its flames and
// smoke.
void BranchBounds(const SceneBranch& branch, C3DVector& centre, float& radius);

}  // namespace galv
