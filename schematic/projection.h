#pragma once
// The projected three-dimensional mode of the schematic: the network turned about the X axis by
// one angle and about the Y axis by the other, around a centre two fifths into the network's
// extents, and seen along Z. A point is the row vector (x, y, z, 1) multiplied from the left by
// a 4 x 4 matrix whose row 3 holds the translation that keeps the centre in place.
//
// Cases: tests/schematic/projection_test.cpp.
#include <array>
#include <cstdint>
#include <optional>

#include "schematic/view_geometry.h"

namespace galv {

class CJunction;

using Matrix4 = std::array<std::array<double, 4>, 4>;

// out[i][j] = sum over k of a[i][k] * b[k][j].
Matrix4 MultiplyMatrix(const Matrix4& a, const Matrix4& b);
// (x, y, z, 1) * m.
std::array<double, 4> TransformPoint(const std::array<double, 4>& point, const Matrix4& m);
// Rx(angleX) * Ry(angleY) with row 3 = c - c * M, c = min + 2 * size / 5 per axis.
Matrix4 BuildProjection(const NetworkExtents& network, double angleX, double angleY);

struct ProjectedPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const ProjectedPoint&) const = default;
};
// The first two components of (x, y, z, 1) * m, truncated toward zero.
ProjectedPoint ProjectPoint(double x, double y, double z, const Matrix4& m);
// A junction's projected point: its coordinates rounded first (half away from zero, as in the
// axis views); none unless all three are known and none is the unset value.
std::optional<ProjectedPoint> ProjectJunction(const CJunction& junction, const Matrix4& m);

// The two angles of the projection (radians) as stored, and the ones a rotation drag shows.
struct ProjectionAngles {
  double angleX = 0.0, angleY = 0.0;
  double liveX = 0.0, liveY = 0.0;
};

// One rotation step of 10 degrees: 0 AngleX down, 1 AngleX up, 2 AngleY up, 3 AngleY down; each
// angle kept within 0..2 pi. The live angles follow.
void RotateProjection(ProjectionAngles& angles, int step);

}  // namespace galv
