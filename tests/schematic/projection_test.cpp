// The projected three-dimensional mode: the matrix, the points, the rotation steps.
#include "schematic/projection.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "modeldb/junction_constants.h"
#include "network/junction_record.h"

namespace galv::test {
namespace {

NetworkExtents Network() {
  NetworkExtents network;
  network.minX = 100;
  network.minY = -50;
  network.minZ = 10;
  network.sizeX = 500;
  network.sizeY = 1000;
  network.sizeZ = 250;
  return network;
}

TEST(ProjectionTest, WithoutRotationAPointKeepsItsXAndY) {
  const Matrix4 m = BuildProjection(Network(), 0.0, 0.0);
  EXPECT_EQ(ProjectPoint(123.9, -45.2, 999, m), (ProjectedPoint{123, -45}));
}

TEST(ProjectionTest, TheCentreTwoFifthsIntoTheNetworkStaysInPlace) {
  // c = min + 2 * size / 5 = (300, 350, 110).
  for (const auto& [ax, ay] : {std::pair{0.3, 1.1}, std::pair{2.0, 5.5}, std::pair{-0.7, 0.0}}) {
    const Matrix4 m = BuildProjection(Network(), ax, ay);
    const std::array<double, 4> c = TransformPoint({300, 350, 110, 1}, m);
    EXPECT_NEAR(c[0], 300, 1e-9);
    EXPECT_NEAR(c[1], 350, 1e-9);
    EXPECT_NEAR(c[2], 110, 1e-9);
  }
}

TEST(ProjectionTest, TheAnglesTurnAboutXThenY) {
  // A quarter turn about X: a point 100 above the centre in y moves 100 along z, and one 100
  // along z comes 100 below in y; about Y, one 100 along x goes 100 along -z.
  const double quarter = std::numbers::pi / 2;
  const Matrix4 aboutX = BuildProjection(Network(), quarter, 0.0);
  const auto up = TransformPoint({300, 450, 110, 1}, aboutX);
  EXPECT_NEAR(up[1], 350, 1e-9);
  EXPECT_NEAR(up[2], 210, 1e-9);
  const auto deep = TransformPoint({300, 350, 210, 1}, aboutX);
  EXPECT_NEAR(deep[1], 250, 1e-9);
  const Matrix4 aboutY = BuildProjection(Network(), 0.0, quarter);
  const auto east = TransformPoint({400, 350, 110, 1}, aboutY);
  EXPECT_NEAR(east[0], 300, 1e-9);
  EXPECT_NEAR(east[2], 10, 1e-9);
}

TEST(ProjectionTest, MultiplyingByTheIdentityChangesNothing) {
  Matrix4 identity{};
  for (int i = 0; i < 4; ++i) identity[i][i] = 1.0;
  const Matrix4 m = BuildProjection(Network(), 0.4, 0.9);
  EXPECT_EQ(MultiplyMatrix(m, identity), m);
  EXPECT_EQ(MultiplyMatrix(identity, m), m);
}

TEST(ProjectionTest, AJunctionIsProjectedOnlyWithAllThreeCoordinatesRounded) {
  const Matrix4 m = BuildProjection(Network(), 0.0, 0.0);
  CJunction junction;
  junction.m_dXCoord = 10.5;
  junction.m_dYCoord = -3.7;
  junction.m_dZCoord = 4;
  junction.m_byJunctionFlag = JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN;
  EXPECT_FALSE(ProjectJunction(junction, m).has_value());
  junction.m_byJunctionFlag = JUNCTION_XYZ_KNOWN;
  // 0.5 added and cut toward zero, as the axis views take theirs (-3.7 -> -3, 10.5 -> 11).
  EXPECT_EQ(ProjectJunction(junction, m), (ProjectedPoint{11, -3}));
  junction.m_dYCoord = COORD_UNSET;
  EXPECT_FALSE(ProjectJunction(junction, m).has_value());
}

TEST(ProjectionTest, RotationStepsTurnByTenDegreesAndStayWithinAFullTurn) {
  ProjectionAngles angles;
  angles.angleX = 0.1;
  RotateProjection(angles, 0);
  EXPECT_NEAR(angles.angleX, 0.1 - 0.17453292519943295 + 2 * std::numbers::pi, 1e-12);
  EXPECT_DOUBLE_EQ(angles.liveX, angles.angleX);
  RotateProjection(angles, 1);  // past a full turn: back to 0.1
  EXPECT_NEAR(angles.angleX, 0.1, 1e-12);
  RotateProjection(angles, 1);
  EXPECT_NEAR(angles.angleX, 0.1 + 0.17453292519943295, 1e-12);
  RotateProjection(angles, 2);
  RotateProjection(angles, 2);
  EXPECT_NEAR(angles.angleY, 2 * 0.17453292519943295, 1e-12);
  RotateProjection(angles, 3);
  EXPECT_NEAR(angles.angleY, 0.17453292519943295, 1e-12);
  EXPECT_DOUBLE_EQ(angles.liveY, angles.angleY);
}

}  // namespace
}  // namespace galv::test
