/*
 * Turns the mouse's input and the window's size into the matrices that draw, pick and cull the
 * scene. The mouse methods change only the inputs: the two angles, the target, the unrotated eye
 * offset and the parallel window. Compose then derives eye, up, side and the rotated offset from
 * them, so it has to run after such a change and before ModelView, Project or ViewFrustum is used.
 * Pan and the close-in wheel step also read the vectors of the last Compose. Projection takes its
 * shape from the aspect and the limits of whichever projection is on.
 */
#include "view3d/view3d_camera.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace galv {

namespace {

constexpr double kDegrees = 3.14159265358979323846 / 180.0;

// Element (row, column) of a column-ordered matrix.
double& At(GlMatrix& m, int row, int column) { return m[column * 4 + row]; }
double At(const GlMatrix& m, int row, int column) { return m[column * 4 + row]; }

// A clip-space point is inside when -w <= x <= w, that is w + x >= 0 and w - x >= 0, and likewise
// for y and z. Adding or subtracting a row to or from row 3 therefore gives a plane whose inside
// is positive.
FrustumPlane Plane(const GlMatrix& clip, int row, double sign) {
  FrustumPlane p;
  p.a = At(clip, 3, 0) + sign * At(clip, row, 0);
  p.b = At(clip, 3, 1) + sign * At(clip, row, 1);
  p.c = At(clip, 3, 2) + sign * At(clip, row, 2);
  p.d = At(clip, 3, 3) + sign * At(clip, row, 3);
  const double length = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
  // Dividing d along with the normal makes the plane's value a distance in scene units, which
  // SphereInFrustum compares with a radius.
  if (length > 0) p.a /= length, p.b /= length, p.c /= length, p.d /= length;
  return p;
}

}  // namespace

GlMatrix IdentityGl() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// Applied to a point, the product acts with b first and a second; the order of the arguments
// matters.
GlMatrix MultiplyGl(const GlMatrix& a, const GlMatrix& b) {
  GlMatrix out{};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += At(a, row, k) * At(b, k, column);
      At(out, row, column) = sum;
    }
  return out;
}

bool SphereInFrustum(const Frustum& frustum, const C3DVector& centre, float radius) {
  // One plane with the whole sphere behind it is enough to reject. Near a corner a sphere can pass
  // all six tests without touching the volume, so the answer errs towards drawing.
  for (const FrustumPlane& p : frustum)
    if (p.a * centre.x + p.b * centre.y + p.c * centre.z + p.d < -radius) return false;
  return true;
}

void VisualCamera::ResetProjection(int width, int height) {
  clientWidth = width;
  clientHeight = height;
  aspect = height != 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  nearPlane = 5.0f;
  farPlane = 100000.0f;
  orthoLeft = -1000, orthoRight = 1000, orthoTop = 1000, orthoBottom = -1000;
}

void VisualCamera::Resize(int width, int height) {
  ResetProjection(width, height);
  // Has to follow ResetProjection, which sets the far plane to 100000.
  farPlane = 100000000.0f;
}

void VisualCamera::InitDefaults() {
  orthoNear = -25000;
  orthoFar = 25000;
  fieldOfView = 45.0f;
  orthographic = false;
  eyeOffsetBase.Set(0, 1000, 0);
  eye = target + eyeOffsetBase;
  upBase.Set(0, 0, 1);
  // Sets the angles only; eye still holds the unturned offset until Compose runs.
  SetPlanView();
}

CMatrix3 VisualCamera::Rotation() const {
  const float cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
  CMatrix3 r;
  // For the plan (pitch pi/2, yaw pi) the rows are about (-1, 0, 0), (0, 0, 1), (0, 1, 0): the
  // offset (0, 1000, 0) becomes (0, 0, 1000), above the target, and up becomes (0, 1, 0).
  const float rows[9] = {cy, -sy * cp, sy * sp, sy, cy * cp, -cy * sp, 0, sp, cp};
  std::copy(std::begin(rows), std::end(rows), r.m);
  return r;
}

void VisualCamera::Compose() {
  const CMatrix3 r = Rotation();
  eyeOffset = r.Transform(eyeOffsetBase);
  up = r.Transform(upBase);
  side = eyeOffset.Normalised().Cross(up);
  eye = target + eyeOffset;
  if (clientHeight != 0) aspect = static_cast<float>(clientWidth) / clientHeight;
}

GlMatrix VisualCamera::Projection() const {
  GlMatrix m{};
  if (orthographic) {
    // Only the vertical limits are divided by the aspect, so a unit is equally long both ways: in
    // 2000 x 1000 pixels, +-1000 across goes with +-500 up and down.
    const double l = orthoLeft, r = orthoRight, b = orthoBottom / aspect, t = orthoTop / aspect;
    const double n = orthoNear, f = orthoFar;
    At(m, 0, 0) = 2 / (r - l);
    At(m, 1, 1) = 2 / (t - b);
    At(m, 2, 2) = -2 / (f - n);
    At(m, 0, 3) = -(r + l) / (r - l);
    At(m, 1, 3) = -(t + b) / (t - b);
    At(m, 2, 3) = -(f + n) / (f - n);
    At(m, 3, 3) = 1;
  } else {
    const double f = 1.0 / std::tan(fieldOfView * kDegrees / 2);
    const double n = nearPlane, far = farPlane;
    At(m, 0, 0) = f / aspect;
    At(m, 1, 1) = f;
    At(m, 2, 2) = (far + n) / (n - far);
    At(m, 2, 3) = 2 * far * n / (n - far);
    // Makes clip w the distance in front of the eye, which Project tests for points behind it.
    At(m, 3, 2) = -1;
  }
  return m;
}

GlMatrix VisualCamera::ModelView() const {
  // As gluLookAt: f towards the target, s = f x up, u = s x f; rows s, u, -f; then -eye.
  double f[3] = {double(target.x) - eye.x, double(target.y) - eye.y, double(target.z) - eye.z};
  // Eye and target must differ, and up must not lie along the line between them, or the divisions
  // here and below have no meaning.
  const double fl = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
  for (double& v : f) v /= fl;
  const double u0[3] = {up.x, up.y, up.z};
  double s[3] = {f[1] * u0[2] - f[2] * u0[1], f[2] * u0[0] - f[0] * u0[2],
                 f[0] * u0[1] - f[1] * u0[0]};
  const double sl = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
  for (double& v : s) v /= sl;
  const double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2],
                       s[0] * f[1] - s[1] * f[0]};
  GlMatrix m = IdentityGl();
  for (int c = 0; c < 3; ++c) {
    At(m, 0, c) = s[c];
    At(m, 1, c) = u[c];
    At(m, 2, c) = -f[c];
  }
  const double e[3] = {eye.x, eye.y, eye.z};
  // The translation is the eye run through the finished rotation and negated, which brings the eye
  // to the origin.
  for (int row = 0; row < 3; ++row)
    At(m, row, 3) = -(At(m, row, 0) * e[0] + At(m, row, 1) * e[1] + At(m, row, 2) * e[2]);
  return m;
}

GlMatrix VisualCamera::PickMatrix(double x, double y, double width, double height) const {
  // As gluPickMatrix at (x, viewport height - y) over the viewport (0, 0, W, H).
  const double w = clientWidth, h = clientHeight, glY = h - y;
  GlMatrix m = IdentityGl();
  if (width <= 0 || height <= 0) return m;
  At(m, 0, 0) = w / width;
  At(m, 1, 1) = h / height;
  // With a client width of 800, x = 600 and a region 4 wide, the scale is 200 and the shift -100;
  // the point at 0.5 goes to 0.5 * 200 - 100 = 0, the middle.
  At(m, 0, 3) = (w - 2 * x) / width;
  At(m, 1, 3) = (h - 2 * glY) / height;
  return m;
}

VisualCamera::WindowPoint VisualCamera::Project(const C3DVector& point) const {
  const GlMatrix clip = MultiplyGl(Projection(), ModelView());
  double v[4];
  for (int row = 0; row < 4; ++row)
    v[row] = At(clip, row, 0) * point.x + At(clip, row, 1) * point.y + At(clip, row, 2) * point.z +
             At(clip, row, 3);
  WindowPoint out;
  if (v[3] <= 0) return out;
  const double nx = v[0] / v[3], ny = v[1] / v[3], nz = v[2] / v[3];
  out.x = (nx + 1) / 2 * clientWidth;
  out.y = clientHeight - (ny + 1) / 2 * clientHeight;
  out.depth = (nz + 1) / 2;
  // Tests depth only: a point beyond the sides of the window still counts as visible.
  out.visible = nz >= -1 && nz <= 1;
  return out;
}

Frustum VisualCamera::FrustumOf(const GlMatrix& clip) {
  return {Plane(clip, 0, 1),  Plane(clip, 0, -1), Plane(clip, 1, 1),
          Plane(clip, 1, -1), Plane(clip, 2, 1),  Plane(clip, 2, -1)};
}

double VisualCamera::PixelsPerUnitAt(double distance) const {
  if (clientHeight <= 0) return 0;
  if (orthographic) {
    // The height Projection really shows, after its division by the aspect.
    const double shown = (orthoTop - orthoBottom) / aspect;
    return shown > 0 ? clientHeight / shown : 0;
  }
  if (distance <= 0) return 1e30;
  return clientHeight / 2.0 / (distance * std::tan(fieldOfView * kDegrees / 2));
}

void VisualCamera::Rotate(int dx, int dy) {
  pitch += dy * 0.005f;
  yaw -= dx * 0.005f;
  // Stops the view at straight up or down instead of tipping over; from level that is about 314
  // pixels of drag.
  pitch = std::clamp(pitch, -kHalfPi, kHalfPi);
}

void VisualCamera::Pan(int dx, int dy) {
  if (orthographic) {
    const float sx = (orthoRight - orthoLeft) * 0.001f;
    const float sy = (orthoTop - orthoBottom) * 0.001f * aspect;
    orthoLeft -= dx * sx;
    orthoRight -= dx * sx;
    orthoTop += dy * sy;
    orthoBottom += dy * sy;
    return;
  }
  // The added 1000 keeps panning alive close in: a pixel moves the target 2 units at distance 1000
  // and still 1 unit near 0.
  const float k = eyeOffset.Length() + 1000.0f;
  target += side.Normalised() * (dx * k * 0.001f);
  target += up.Normalised() * (dy * k * 0.001f);
}

void VisualCamera::Wheel(int delta, int x, int y) {
  if (orthographic) {
    ZoomOrthoAt(2.0f * delta, x, y);
    return;
  }
  // A turn of 2000 or more in one message (a fast wheel) would make the factor 0 or not a number:
  // it takes as many steps of one notch (120), each of which keeps the eye away from the target.
  // A smaller turn is one step.
  constexpr int kNotch = 120;
  if (delta < 2000) {
    WheelNotch(delta, x, y);
    return;
  }
  int left = delta;
  while (left > 0) {
    // A turn of 2000 becomes sixteen steps of 120 and one of 80.
    const int step = std::min(left, kNotch);
    WheelNotch(step, x, y);
    left -= step;
  }
}

void VisualCamera::WheelNotch(int delta, int, int) {
  if (eyeOffsetBase.Length() > 25.0f || delta < 0) {
    // A notch forward scales the offset by sqrt(0.94), about 0.97, and a notch back by sqrt(1.06),
    // about 1.03.
    eyeOffsetBase *= std::fabs(std::sqrt(1.0f - delta / 2000.0f));
  } else if (delta > 0) {
    // Close in and wheel forward: through the scene.
    target += -eyeOffset.Normalised() * (delta / 10.0f);
  } else {
    eyeOffsetBase = eyeOffset;
  }
}

void VisualCamera::ZoomOrthoAt(float amount, int px, int py) {
  const float w = static_cast<float>(clientWidth), h = static_cast<float>(clientHeight);
  if (w <= 0 || h <= 0) return;
  // 1. The step, made smaller while it would cross the window over.
  float e = amount / 5.0f;
  while (amount > 0 && orthoRight <= orthoLeft + e) {
    e /= 10.0f;
    if (e < 1.0f) return;
  }
  while (amount > 0 && orthoTop <= orthoBottom + e) {
    e /= 10.0f;
    if (e < 1.0f) return;
  }
  // 2-3. The side nearer the mouse moves less.
  const float g = 2.0f * (px - w / 2.0f), m = py - h / 2.0f;
  const float left = orthoLeft, right = orthoRight, top = orthoTop, bottom = orthoBottom;
  // The factor (g + w) / w equals 2 px / w, so the two edges together close in by 2e and the scene
  // point under the mouse stays where it is.
  orthoLeft += e * (g + w) / w;
  orthoRight -= e * (w - g) / w;
  orthoTop -= e * (2.0f * m + h) / h;
  orthoBottom += e * (h - 2.0f * m) / h;
  // 4. Never inverted.
  if (orthoLeft > orthoRight) orthoLeft = left, orthoRight = right;
  // The loops above compare the span with e, yet it shrinks by 2e: a span of 60 with e = 48 passes
  // and would end at -36. The saved edges are then put back, each axis on its own.
  if (orthoTop < orthoBottom) orthoTop = top, orthoBottom = bottom;
}

}  // namespace galv
