/*
 * Picks the branch labels to draw for a camera, each placed at mid-branch with its text cut to
 * kLabelCharacters and an opacity that falls with distance or zoom.
 */
#include "view3d/view3d_labels.h"

namespace galv {

// 0 is fully opaque, 1 fully faded: a start 750 from the eye, or an orthographic width of 1242,
// gives 0.5.
float LabelFade(const VisualCamera& camera, const C3DVector& start, bool fading) {
  if (!fading) return 0.0f;
  if (camera.orthographic) return (camera.orthoRight - camera.orthoLeft) / 2484.0f;
  return (start - camera.eye).Length() / 1500.0f;
}

std::vector<SceneLabel> CollectLabels(const std::vector<SceneBranch>& scene,
                                      const VisualCamera& camera, const LabelRules& rules) {
  std::vector<SceneLabel> labels;
  if (!rules.labelsAllowed || rules.currentParameter == kVisualLinePlot) return labels;
  const Frustum frustum = camera.ViewFrustum();
  const C3DVector forward = camera.eyeOffset.Normalised();
  for (const SceneBranch& b : scene) {
    if (b.ghost || b.label.empty()) continue;
    // The fade is measured from the branch's start, though the frustum test uses its middle.
    const float fade = LabelFade(camera, b.from, rules.fading);
    if (fade > 1.0f) continue;
    // The branch's start behind the eye.
    if (forward.Dot((b.from - camera.eye).Normalised()) > 0) continue;
    const C3DVector at = b.At(b.length / 2, 0, 0);
    if (!SphereInFrustum(frustum, at, 0.0f)) continue;
    labels.push_back({at, b.label.substr(0, kLabelCharacters), 1.0f - fade});
  }
  return labels;
}

}  // namespace galv
