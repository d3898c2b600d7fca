/*
 * Turns the network about a fixed centre and flattens it to X and Y for drawing. RotateProjection
 * steps the angles, BuildProjection makes one matrix from them, and ProjectJunction passes a
 * junction's rounded coordinates through that matrix. Points are row vectors, so in a product the
 * left matrix acts first.
 */
#include "schematic/projection.h"

#include <cmath>
#include <numbers>

#include "modeldb/junction_constants.h"
#include "network/junction_record.h"

namespace galv {

namespace {

Matrix4 Identity() {
  Matrix4 m{};
  for (int i = 0; i < 4; ++i) m[i][i] = 1.0;
  return m;
}

constexpr double kRotationStep = 0.17453292519943295;  // 10 degrees
constexpr double kFullTurn = 2.0 * std::numbers::pi;

// Brings back one turn at most, which is enough for an angle in range moved by a single step: 0
// less 10 degrees gives about 6.109, that is 350 degrees. Exactly 2 pi is left as it is.
double WrapAngle(double angle) {
  if (angle > kFullTurn) return angle - kFullTurn;
  if (angle < 0.0) return angle + kFullTurn;
  return angle;
}

// A coordinate as the drawing takes it, as the axis views take theirs: 0.5 added, then cut
// toward zero.
std::int64_t Rounded(double value) { return static_cast<std::int64_t>(value + 0.5); }

}  // namespace

Matrix4 MultiplyMatrix(const Matrix4& a, const Matrix4& b) {
  Matrix4 out{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k) out[i][j] += a[i][k] * b[k][j];
  return out;
}

std::array<double, 4> TransformPoint(const std::array<double, 4>& point, const Matrix4& m) {
  std::array<double, 4> out{};
  for (int j = 0; j < 4; ++j)
    for (int k = 0; k < 4; ++k) out[j] += point[k] * m[k][j];
  return out;
}

// The turn about X comes first, then the one about Y. The centre is not the middle: a minimum of
// 100 and a size of 50 give 120.
Matrix4 BuildProjection(const NetworkExtents& network, double angleX, double angleY) {
  const double centre[3] = {static_cast<double>(network.minX + 2 * network.sizeX / 5),
                            static_cast<double>(network.minY + 2 * network.sizeY / 5),
                            static_cast<double>(network.minZ + 2 * network.sizeZ / 5)};
  Matrix4 rx = Identity();
  rx[1][1] = rx[2][2] = std::cos(angleX);
  rx[1][2] = std::sin(angleX);
  rx[2][1] = -std::sin(angleX);
  Matrix4 ry = Identity();
  ry[0][0] = ry[2][2] = std::cos(angleY);
  ry[0][2] = -std::sin(angleY);
  ry[2][0] = std::sin(angleY);
  Matrix4 m = MultiplyMatrix(rx, ry);
  // The centre stays where it is.
  for (int j = 0; j < 3; ++j) {
    double turned = 0.0;
    // Reads rows 0 to 2 only, so filling row 3 column by column does not disturb later sums.
    for (int k = 0; k < 3; ++k) turned += centre[k] * m[k][j];
    m[3][j] = centre[j] - turned;
  }
  return m;
}

ProjectedPoint ProjectPoint(double x, double y, double z, const Matrix4& m) {
  const std::array<double, 4> p = TransformPoint({x, y, z, 1.0}, m);
  // Depth, p[2], is dropped; the cast cuts toward zero, so 3.7 gives 3 and -3.7 gives -3.
  return {static_cast<std::int64_t>(p[0]), static_cast<std::int64_t>(p[1])};
}

std::optional<ProjectedPoint> ProjectJunction(const CJunction& junction, const Matrix4& m) {
  if ((junction.m_byJunctionFlag & JUNCTION_XYZ_KNOWN) != JUNCTION_XYZ_KNOWN) return std::nullopt;
  // Tested on the raw values, since rounding first could hide a match with the unset value.
  if (junction.m_dXCoord == COORD_UNSET || junction.m_dYCoord == COORD_UNSET ||
      junction.m_dZCoord == COORD_UNSET)
    return std::nullopt;
  const std::int64_t x = Rounded(junction.m_dXCoord);
  const std::int64_t y = Rounded(junction.m_dYCoord);
  const std::int64_t z = Rounded(junction.m_dZCoord);
  return ProjectPoint(static_cast<double>(x), static_cast<double>(y), static_cast<double>(z), m);
}

void RotateProjection(ProjectionAngles& angles, int step) {
  switch (step) {
    case 0: angles.angleX -= kRotationStep; break;
    case 1: angles.angleX += kRotationStep; break;
    case 2: angles.angleY += kRotationStep; break;
    case 3: angles.angleY -= kRotationStep; break;
    // An unknown step leaves the live angles alone too.
    default: return;
  }
  angles.angleX = WrapAngle(angles.angleX);
  angles.angleY = WrapAngle(angles.angleY);
  angles.liveX = angles.angleX;
  angles.liveY = angles.angleY;
}

}  // namespace galv
