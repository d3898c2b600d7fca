#pragma once
// The value labels of the three-dimensional view: each branch's label text at the middle of the
// branch, at most nine characters, in white that fades with distance when label fading is on.
// Every frame draws them, whatever asked for it (a change, the timer, a paint after a menu or a
// dialog), but never while a drag turns or pans the view, never in Line Plot mode and never for
// a ghost.
//
// Cases: tests/view3d/view3d_labels_test.cpp.
#include <string>
#include <vector>

#include "view3d/view3d_camera.h"
#include "view3d/view3d_scene.h"

namespace galv {

inline constexpr std::size_t kLabelCharacters = 9;

struct SceneLabel {
  C3DVector at;
  std::string text;
  float alpha = 1;
};

struct LabelRules {
  bool labelsAllowed = false;
  bool fading = false;
  int currentParameter = 0;
};

// The fade of a label at a branch start: with fading, the parallel window's width / 2484, or
// the distance from the eye / 1500 in perspective; 0 without fading. Above 1 the label is not
// drawn.
float LabelFade(const VisualCamera& camera, const C3DVector& start, bool fading);

// The labels of a frame (the camera composed for it), those in the view's frustum.
std::vector<SceneLabel> CollectLabels(const std::vector<SceneBranch>& scene,
                                      const VisualCamera& camera, const LabelRules& rules);

}  // namespace galv
