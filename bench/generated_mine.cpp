#include "bench/generated_mine.h"

#include <algorithm>
#include <random>

namespace galv {

// Three levels of a room-and-pillar mine, each a grid of 31 x 43 junctions joined by entries
// (low resistance) and crosscuts, nine in ten of them closed by stoppings that steer the air
// along the entries; one surface junction;
// intake shafts from the surface, exhaust shafts to it with the main fans, ramps between levels,
// booster fans underground and fixed quantities at the faces.
SolverRecords GenerateMine() {
  constexpr int kLevels = 3, kRows = 31, kColumns = 43;
  constexpr int kSurface = 1;
  auto junction = [](int level, int row, int column) {
    return 2 + (level * kRows + row) * kColumns + column;
  };
  std::mt19937 random(20240601);
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };

  SolverRecords mine;
  auto branch = [&](int from, int to, double resistance) {
    CBranch b;
    b.m_nBranchID = static_cast<int>(mine.branches.size()) + 1;
    b.m_nFrom = from;
    b.m_nTo = to;
    b.m_dCalculatedResistance = resistance;
    mine.branches.push_back(b);
    return static_cast<int>(mine.branches.size()) - 1;
  };
  auto fan = [&](const CBranch& on, double shutOffKPa, double freeDelivery) {
    CFan f;
    f.m_nFanID = static_cast<int>(mine.fans.size()) + 1;
    f.m_nFanCurveID = f.m_nFanID;
    f.m_nFrom = on.m_nFrom;
    f.m_nTo = on.m_nTo;
    for (int k = 0; k < 8; ++k) {  // a falling quadratic characteristic
      const double q = freeDelivery * k / 7.0;
      const double x = q / freeDelivery;
      f.m_points.push_back({shutOffKPa * (1.0 - 0.3 * x - 0.7 * x * x), q, 70.0, ""});
    }
    mine.fans.push_back(f);
  };

  for (int level = 0; level < kLevels; ++level) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column + 1 < kColumns; ++column)  // entries
        branch(junction(level, row, column), junction(level, row, column + 1),
               uniform(0.005, 0.03));
    }
    for (int row = 0; row + 1 < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {  // crosscuts
        const double r = pick(10) != 0 ? uniform(50.0, 500.0) : uniform(0.02, 0.3);
        branch(junction(level, row, column), junction(level, row + 1, column), r);
      }
    }
  }
  std::vector<int> exhausts;
  for (int s = 0; s < 20; ++s)  // intake shafts to the first column of each level
    branch(kSurface, junction(s % kLevels, pick(kRows), 0), uniform(0.002, 0.01));
  for (int s = 0; s < 10; ++s)  // exhaust shafts from the last column
    exhausts.push_back(
        branch(junction(s % kLevels, pick(kRows), kColumns - 1), kSurface, uniform(0.002, 0.01)));
  while (mine.branches.size() < 8000) {  // ramps between neighbouring levels
    const int level = pick(kLevels - 1);
    const int row = pick(kRows);
    const int column = pick(kColumns);
    branch(junction(level, row, column), junction(level + 1, row, column), uniform(0.01, 0.1));
  }
  for (int e : exhausts) fan(mine.branches[e], uniform(2.5, 3.5), uniform(120.0, 180.0));
  const int underground = 3 * (kRows * (kColumns - 1) + (kRows - 1) * kColumns);
  for (int f = 0; f < 40; ++f) {  // boosters in entries and crosscuts
    CBranch& on = mine.branches[pick(underground)];
    on.m_dCalculatedResistance = std::min(on.m_dCalculatedResistance, 0.3);
    fan(on, uniform(0.3, 0.8), uniform(30.0, 60.0));
  }
  for (int q = 0; q < 100; ++q) {  // faces held at their quantity
    CBranch& face = mine.branches[pick(underground)];
    face.m_nType = BRANCH_TYPE_FIXED_QUANTITY;
    face.m_dStartQuantity = uniform(5.0, 20.0);
  }
  return mine;
}

}  // namespace galv
