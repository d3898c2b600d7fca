// The unit rules declared with the branch table's columns.
#include <gtest/gtest.h>

#include "tests/modeldb/branch_test_support.h"

namespace galv::test {
namespace {

using BranchUnitsTest = BranchTableTest;

TEST_F(BranchUnitsTest, WorkedConversions) {
  const std::int32_t id = Add(1, 2, 1);
  Write(id,
        "[Length] = 328.084, [KFactor] = 99.7, [Avg Rock Temperature] = 60,"
        " [Quantity] = 5000, [Width] = 230, [Height] = 230, [Auto Area] = 0");
  int clamped = 0;
  ASSERT_EQ(set_.ConvertUnits(1, &clamped), 1);  // to metric
  EXPECT_EQ(Stored(id, "Length"), "100.0");
  EXPECT_EQ(Stored(id, "KFactor"), "0.0185");
  EXPECT_NEAR(std::stod(Stored(id, "Avg Rock Temperature")), 15.5555555555, 1e-9);
  EXPECT_EQ(Stored(id, "Quantity"), "2360.0");
  // Used to: each dimension was kept within the limit. Only the first that exceeds it, of the
  // width, diameter, height and rib height, is limited.
  EXPECT_EQ(Stored(id, "Width"), "60.0");
  EXPECT_EQ(Stored(id, "Height"), "70.1");
  EXPECT_EQ(clamped, 1);

  Write(id, "[Quantity] = 5000");
  clamped = 0;
  ASSERT_EQ(set_.ConvertUnits(0, &clamped), 1);  // back to imperial
  EXPECT_EQ(Stored(id, "Length"), "328.1");
  EXPECT_EQ(Stored(id, "KFactor"), "99.7");
  EXPECT_EQ(Stored(id, "Quantity"), "10000.0");  // 10593.220, limited
  EXPECT_EQ(Stored(id, "Width"), "196.9");
  EXPECT_EQ(Stored(id, "Height"), "200.0");  // 230.0, the first dimension over the limit
  EXPECT_EQ(clamped, 2);
}

TEST_F(BranchUnitsTest, TheResistanceFollowsInTheNewSystem) {
  const std::int32_t id = Add(1, 2, 1);
  Write(id, "[Type] = 0, [Resistance] = 1, [Calculated Resistance] = 1");
  int clamped = 0;
  ASSERT_EQ(set_.ConvertUnits(1, &clamped), 1);
  EXPECT_EQ(Stored(id, "Resistance"), "1.1183");
  EXPECT_EQ(Stored(id, "Calculated Resistance"), "1.1183");
  EXPECT_EQ(set_.ConvertUnits(2, &clamped), -1);
}

// The dimension limit goes to the first dimension over it in the order width, diameter, height,
// rib height; a dimension below 0 is raised to 0 whatever the others.
TEST_F(BranchUnitsTest, OneDimensionOnlyIsKeptWithinTheLimit) {
  const std::int32_t id = Add(1, 2, 1);
  Write(id,
        "[Width] = 25, [Diameter] = 250, [Height] = 300, [Rib Height] = -2,"
        " [Invert Height] = 120, [Auto Area] = 0");
  int clamped = 0;
  ASSERT_EQ(set_.ConvertUnits(1, &clamped), 1);  // to metric
  EXPECT_EQ(Stored(id, "Width"), "7.6");
  EXPECT_EQ(Stored(id, "Diameter"), "60.0");  // 76.2, the first over 60
  EXPECT_EQ(Stored(id, "Height"), "91.4");    // over 60 too, but not the first
  EXPECT_EQ(Stored(id, "Rib Height"), "0.0");
  EXPECT_EQ(Stored(id, "Invert Height"), "30.0");  // 36.6, its own limit
  EXPECT_EQ(clamped, 3);
  // A metric width of 25 m is 82.0 ft, within the imperial limit of 200.
  Write(id, "[Width] = 25, [Diameter] = 0, [Height] = 0, [Invert Height] = 0");
  clamped = 0;
  ASSERT_EQ(set_.ConvertUnits(0, &clamped), 1);
  EXPECT_EQ(Stored(id, "Width"), "82.0");
  EXPECT_EQ(clamped, 0);
}

// An auto-area branch stores its area and perimeter as converted, rounded and limited like every
// other branch's; only the calculated resistance is worked out again. The conversion used to
// work the cross-section out of the converted dimensions: 14 m² became 150.65 ft², not 150.7,
// and an area of 65,619 ft² was neither limited to 2,000 nor counted.
TEST_F(BranchUnitsTest, AnAutoAreaBranchKeepsItsConvertedAreaAndPerimeter) {
  const std::int32_t small = Add(1, 2, 1);
  const std::int32_t large = Add(2, 3, 2);
  Write(small,
        "[Auto Area] = 1, [Airway Profile] = 0, [Width] = 3.5, [Height] = 4, [Area] = 14,"
        " [Perimeter] = 15, [Type] = 2, [KFactor] = 0.012, [Length] = 100");
  Write(large,
        "[Auto Area] = 1, [Airway Profile] = 0, [Width] = 1, [Height] = 1, [Area] = 6096,"
        " [Perimeter] = 4");
  int clamped = 0;
  ASSERT_EQ(set_.ConvertUnits(0, &clamped), 1);  // to imperial
  EXPECT_EQ(Stored(small, "Width"), "11.5");
  EXPECT_EQ(Stored(small, "Height"), "13.1");
  EXPECT_EQ(Stored(small, "Area"), "150.7");       // 14 / 0.0929, two places
  EXPECT_EQ(Stored(small, "Perimeter"), "49.21");  // 15 / 0.3048, two places
  EXPECT_EQ(Stored(large, "Area"), "2000.0");      // 65,618.9, limited
  EXPECT_EQ(clamped, 1);
  // The resistance of the converted inputs: 328.1 ft x 64.7 x 49.21 / 150.7³ / 52.
  EXPECT_EQ(Stored(small, "Calculated Resistance"), "0.00587");
}

// The shock resistance is a resistance: it converts with [Resistance], so that the calculated
// resistance, which adds the two, is the same airway in the new system.
TEST_F(BranchUnitsTest, TheShockResistanceConvertsAsAResistance) {
  const std::int32_t id = Add(1, 2, 1);
  Write(id,
        "[Type] = 0, [Resistance] = 1, [Shock Resistance] = 0.5,"
        " [Shock Resistance Entry] = 1, [Shock Loss Factor] = 2, [Parallel Factor] = 1");
  int clamped = 0;
  ASSERT_EQ(set_.ConvertUnits(1, &clamped), 1);
  EXPECT_EQ(Stored(id, "Shock Resistance"), "0.55915");
  EXPECT_EQ(Stored(id, "Calculated Resistance"), "1.67745");  // 1.1183 x (1 + 0.5)
  EXPECT_EQ(Stored(id, "Shock Loss Factor"), "2.0");          // a factor has no unit
  ASSERT_EQ(set_.ConvertUnits(0, &clamped), 1);
  EXPECT_EQ(Stored(id, "Shock Resistance"), "0.5");
  EXPECT_EQ(Stored(id, "Calculated Resistance"), "1.5");
  EXPECT_EQ(clamped, 0);
}

}  // namespace
}  // namespace galv::test
