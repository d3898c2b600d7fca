#pragma once
// Where a junction placed on a branch in a plane of the schematic lies in space: the plane
// gives two of its coordinates (the point clicked), the branch the third. The point is
// projected onto the branch as the plane shows it, and the third coordinate is taken at that
// place along the branch, between its ends' values. A branch that the plane shows as a single
// point (a shaft seen from above) gives the middle of its ends.
//
// Tests: tests/document/branch_split_point_test.cpp.
#include <array>

#include "document/schematic_planes.h"

namespace galv {

// The three coordinates of a junction end (X, Y, Z).
using Position3 = std::array<double, 3>;

// The coordinate of the axis the plane does not show (AxisAcross) for a junction placed at
// point on the branch from `from` to `to`, cut to a whole number toward zero.
double AcrossCoordinateOnBranch(int plane, const JunctionPoint& point, const Position3& from,
                                const Position3& to);

}  // namespace galv
