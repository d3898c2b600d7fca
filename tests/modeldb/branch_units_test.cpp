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
  // Each dimension is kept within its own limit.
  EXPECT_EQ(Stored(id, "Width"), "60.0");
  EXPECT_EQ(Stored(id, "Height"), "60.0");
  EXPECT_EQ(clamped, 2);

  Write(id, "[Quantity] = 5000");
  clamped = 0;
  ASSERT_EQ(set_.ConvertUnits(0, &clamped), 1);  // back to imperial
  EXPECT_EQ(Stored(id, "Length"), "328.1");
  EXPECT_EQ(Stored(id, "KFactor"), "99.7");
  EXPECT_EQ(Stored(id, "Quantity"), "10000.0");  // 10593.220, limited
  EXPECT_EQ(clamped, 1);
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
