// Unit conversion over the declared rules and limits; choice lists from resources.
#include <gtest/gtest.h>

#include "modeldb/choice_list.h"
#include "tests/modeldb/sample_table.h"

namespace galv::test {
namespace {

// Directions 0 (to imperial) and 1 (to metric) are the two the other tests convert with. The
// values just outside them, 2 and -1, both answer -1 and leave the stored length and the clamp
// count as they were.
TEST_F(ModelRecordsetTest, AnUnknownDirectionChangesNothing) {
  Add(1, 3, "", 328.084);
  int clamps = 0;
  EXPECT_EQ(set_.ConvertUnits(2, &clamps), -1);
  EXPECT_EQ(set_.ConvertUnits(-1, &clamps), -1);
  EXPECT_EQ(Scalar("SELECT Length FROM [Sample Data]"), "328.084");
  EXPECT_EQ(clamps, 0);
}

// Having no rows gives 0, distinct from the -1 of an unknown direction and the 1 of a conversion
// done. The clamp counter may be null here.
TEST_F(ModelRecordsetTest, AnEmptyTableConvertsToZero) {
  EXPECT_EQ(set_.ConvertUnits(1, nullptr), 0);
}

TEST_F(ModelRecordsetTest, ConversionRoundsEachWayAndConvertsTemperatures) {
  Add(1, 3, "", 328.084);
  int clamps = 0;
  ASSERT_EQ(set_.ConvertUnits(1, &clamps), 1);
  set_.MoveFirst();
  // 328.084 × 0.3048 = 100.0000032, kept to one decimal as 100.0. On the way back 100 / 0.3048 =
  // 328.0839…, kept as 328.1, so a round trip does not restore the third decimal.
  EXPECT_EQ(set_.m_dLength, 100.0);
  // Add does not set the temperature, so the 60 comes from the column's default.
  EXPECT_DOUBLE_EQ(set_.m_dRockTemperature, (60.0 - 32.0) / 1.8);  // unrounded
  ASSERT_EQ(set_.ConvertUnits(0, &clamps), 1);
  set_.MoveFirst();
  EXPECT_EQ(set_.m_dLength, 328.1);
  EXPECT_DOUBLE_EQ(set_.m_dRockTemperature, 60.0);
  EXPECT_EQ(clamps, 0);
}

TEST_F(ModelRecordsetTest, LimitsApplyInTheNewSystemAndCountEachCorrection) {
  struct Case {
    double area;
    int direction;
    double expected;
    int clamps;
  };
  const Case cases[] = {
      {10000.0, 1, 600.0, 1},  // 929 m² is above the metric limit
      {1000.0, 0, 2000.0, 1},  // 10764 ft² is above the imperial limit
      {-5.0, 1, 0.0, 1},       // below zero
      {2000.0, 0, 2000.0, 1},  // 21528 ft²
      {6458.56, 1, 600.0, 0},  // exactly at the limit after rounding: not a correction
  };
  for (const Case& c : cases) {
    // Starting from an empty table keeps the clamp count to the one row of this case. The rows go
    // by plain SQL, so the set is queried again before it adds.
    db_.Execute("DELETE FROM [Sample Data]");
    set_.Requery();
    set_.AddRecord([&] { set_.m_dArea = c.area; });
    int clamps = 0;
    ASSERT_EQ(set_.ConvertUnits(c.direction, &clamps), 1);
    set_.MoveFirst();
    EXPECT_EQ(set_.m_dArea, c.expected) << c.area;
    EXPECT_EQ(clamps, c.clamps) << c.area;
  }
}

TEST(ChoiceList, AMissingResourceRepeatsTheEntryBeforeIt) {
  // 722 and 723 are in the module; 64999 and 64998 are not.
  const ChoiceList list = ChoiceList::FromResources({64999, 722, 64998, 723});
  // The first number has no entry before it, so its text is empty. The third takes the text of
  // 722.
  ASSERT_EQ(list.Size(), 4u);
  EXPECT_EQ(list.Entries()[0], "");
  EXPECT_EQ(list.Entries()[2], list.Entries()[1]);
  EXPECT_NE(list.Entries()[3], list.Entries()[1]);
}

TEST(ChoiceList, TextsBecomePositionsByExactFirstMatch) {
  const ChoiceList list(std::vector<std::string>{"Off", "On", "On"});
  EXPECT_EQ(list.IndexOf("On"), 1);
  EXPECT_EQ(list.IndexOf("on"), -1);
  EXPECT_EQ(list.ByteOf("on"), kNoChoice);
  EXPECT_EQ(list.TextOf(2), "On");
  EXPECT_EQ(list.TextOf(3), "");
  EXPECT_EQ(list.TextOf(-1), "");
  EXPECT_EQ(list.Joined(), "Off\nOn\nOn");
}

}  // namespace
}  // namespace galv::test
