#pragma once
// The camera of the three-dimensional view: a target, an eye offset and an up vector turned
// about the target by a yaw (about the vertical axis) and a pitch (about the east axis), seen in
// perspective or in parallel projection; with the mouse's rotation, panning, wheel zoom and
// flight, the projection and model-view matrices the frame loads, the pick region of a
// selection pass, and the frustum and pixel sizes the scene culls with.
//
// The camera works in scene coordinates: the model's coordinates less a scene origin fixed when
// the view opens (view3d_scene.h), so that floats keep their precision on a mine whose
// coordinates run to millions of units. Matrices are OpenGL's: sixteen doubles in column order.
//
// Cases: tests/view3d/view3d_camera_test.cpp.
#include <array>

#include "view3d/view3d_vector.h"

namespace galv {

using GlMatrix = std::array<double, 16>;

// out = a x b (column order, as OpenGL multiplies).
GlMatrix MultiplyGl(const GlMatrix& a, const GlMatrix& b);
GlMatrix IdentityGl();

// A plane a x + b y + c z + d = 0 with (a, b, c) of unit length, its inside positive.
struct FrustumPlane {
  double a = 0, b = 0, c = 0, d = 0;
};
using Frustum = std::array<FrustumPlane, 6>;

// Whether a sphere lies at least partly inside every plane.
bool SphereInFrustum(const Frustum& frustum, const C3DVector& centre, float radius);

// The axis views the camera can be set to, and the two projections.
enum VisualAxisView : int {
  VisualAxisPlan = 0,
  VisualAxisLong = -1,
  VisualAxisCross = -2,
  VisualPerspective = -4,
  VisualParallel = -5,
};

class VisualCamera {
 public:
  static constexpr float kPi = 3.1415927f;
  static constexpr float kHalfPi = 1.5707964f;

  // ---- state ------------------------------------------------------------------------------
  float pitch = kHalfPi, yaw = kPi;
  C3DVector eye, target;
  C3DVector upBase{0, 0, 1};
  C3DVector eyeOffsetBase{0, 1000, 0};
  // The rotated vectors of the last composition.
  C3DVector up, side, eyeOffset;
  float aspect = 1.0f;
  float nearPlane = 5.0f, farPlane = 100000.0f, fieldOfView = 45.0f;
  float orthoLeft = -1000, orthoRight = 1000, orthoTop = 1000, orthoBottom = -1000;
  float orthoNear = -25000, orthoFar = 25000;
  bool orthographic = false;
  // The client area (the overlay's size).
  int clientWidth = 0, clientHeight = 0;

  // ---- set-up -------------------------------------------------------------------------------
  // The state of a new or resized window: the client size (the aspect follows when the height
  // is not 0), near 5, far 100000 and the parallel window of +-1000.
  void ResetProjection(int width, int height);
  // A resize: as ResetProjection, then far 100000000.
  void Resize(int width, int height);
  // The defaults of a view that opens: parallel depth +-25000, 45 degrees, perspective, the eye
  // 1000 units north of the target turned to look straight down (the plan).
  void InitDefaults();
  // The presets of the axis views: plan (pitch pi/2, yaw pi), long section (0, pi), cross
  // section (0, -pi/2).
  void SetPlanView() { pitch = kHalfPi, yaw = kPi; }
  void SetLongView() { pitch = 0.0f, yaw = kPi; }
  void SetCrossView() { pitch = 0.0f, yaw = -kHalfPi; }

  // ---- a frame ------------------------------------------------------------------------------
  // The rotation of yaw and pitch: rows (cy, -sy cp, sy sp), (sy, cy cp, -cy sp), (0, sp, cp).
  CMatrix3 Rotation() const;
  // Eye offset and up turned, side = normalise(eye offset) x up, eye = target + eye offset; the
  // aspect from the client area when its height is not 0.
  void Compose();
  // The projection of a frame: the parallel box (left, right, bottom / aspect, top / aspect,
  // near, far) or the perspective (field of view, aspect, near, far).
  GlMatrix Projection() const;
  // Looking from the eye at the target with up.
  GlMatrix ModelView() const;
  // The pick region of a selection pass: width x height pixels centred at (x, y) of the client
  // area (y from the top), multiplied before the projection.
  GlMatrix PickMatrix(double x, double y, double width, double height) const;

  // Client coordinates (y from the top) of a point, and whether it lies in front of the eye
  // and inside the depth range.
  struct WindowPoint {
    double x = 0, y = 0, depth = 0;
    bool visible = false;
  };
  WindowPoint Project(const C3DVector& point) const;
  // The six planes of a clip matrix (projection x model-view).
  static Frustum FrustumOf(const GlMatrix& clip);
  Frustum ViewFrustum() const { return FrustumOf(MultiplyGl(Projection(), ModelView())); }
  // How many pixels a length seen at a distance from the eye covers on the screen (the
  // distance does not count in parallel projection).
  double PixelsPerUnitAt(double distance) const;

  // ---- the mouse ----------------------------------------------------------------------------
  // Right drag: pitch += dy x 0.005 (kept within +-pi/2), yaw -= dx x 0.005.
  void Rotate(int dx, int dy);
  // Middle drag: the parallel window, or the target along the last frame's side and up.
  void Pan(int dx, int dy);
  // A wheel turn without Ctrl (delta as a signed 16-bit value, + away from the user) at a client
  // point. A turn of 2000 or more acts as that many turns of one notch (120), so that no turn,
  // however large, brings the eye onto the target or past it.
  void Wheel(int delta, int x, int y);
  // Shrinks (amount > 0) or widens the parallel window about a client point (Algorithms of the
  // orthographic zoom); the window is never inverted.
  void ZoomOrthoAt(float amount, int x, int y);

 private:
  void WheelNotch(int delta, int x, int y);
};

}  // namespace galv
