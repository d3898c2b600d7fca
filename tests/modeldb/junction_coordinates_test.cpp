// Junction coordinates: known-bits, the unknown-coordinate value, extents and unit conversion.
#include <gtest/gtest.h>

#include "tests/modeldb/junction_fixture.h"

namespace galv::test {
namespace {

// The mark is recognised after cutting off the decimals: 1000000001.7 counts as unknown, but
// 1000000000.9 becomes 1000000000 and is an ordinary value. The sign matters too, so the negative
// number is known.
TEST_F(JunctionTableTest, TheUnknownCoordinateValueIsNeverStored) {
  struct Case {
    double x;
    bool known;
  };
  const Case cases[] = {
      {1000000001.0, false}, {1000000001.7, false},  // truncated to the mark
      {1000000002.0, true},  {1000000000.9, true},  {-1000000001.0, true},
  };
  std::int32_t number = 1;
  for (const Case& c : cases) {
    // Y is given and Z left unset in all cases, so the checks on axes 2 and 3 show that a refused
    // X does not disturb the bits of the other axes.
    ASSERT_EQ(set_->AddJunction(number, c.x, 5.0, COORD_UNSET, -1), number);
    EXPECT_EQ(set_->IsJunctionCoordinateSet(number, 1) != 0, c.known) << c.x;
    EXPECT_NE(set_->IsJunctionCoordinateSet(number, 2), 0);
    EXPECT_EQ(set_->IsJunctionCoordinateSet(number, 3), 0);
    double value = -1;
    EXPECT_EQ(set_->GetCoordinate(number, 1, value) != 0, c.known);
    if (!c.known) {
      EXPECT_EQ(value, -1) << "an unknown coordinate leaves the output alone";
    }
    ++number;
  }
  // The range holds exactly the values that are cut to the mark, so the query finds one stored
  // with decimals as well.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM [JunctionData] WHERE [X Coord] >= 1000000001 AND "
                   "[X Coord] < 1000000002"),
            "0");
  // Both setters refuse the mark and return 0, and the logged one adds no entry, so there is
  // nothing for an undo to replay.
  EXPECT_EQ(set_->SetCoordinate(1, 1, 1000000001.2), 0);
  FieldValueLists log;
  EXPECT_EQ(set_->SetCoordinateLogged(1, 1, COORD_UNSET, log), 0);
  EXPECT_TRUE(log.IsEmpty());
}

// Axes are numbered 1 to 3 for X, Y and Z. Any other axis, or a junction that does not exist,
// gives 0, the same answer as an unchanged value.
TEST_F(JunctionTableTest, SettingACoordinateSetsItsBitAndAnswersWhetherAnythingChanged) {
  Add(4, COORD_UNSET, COORD_UNSET, COORD_UNSET);
  EXPECT_EQ(set_->SetCoordinate(4, 1, 0.0), 1) << "same stored value, but the bit was clear";
  EXPECT_EQ(set_->SetCoordinate(4, 1, 0.0), 0);
  EXPECT_EQ(set_->SetCoordinate(4, 1, 0.5), 1);
  EXPECT_EQ(set_->SetCoordinate(4, 4, 0.5), 0);
  EXPECT_EQ(set_->SetCoordinate(4, 0, 0.5), 0);
  EXPECT_EQ(set_->SetCoordinate(9, 1, 0.5), 0);
  // IsCoordinateSet works on the current record, so the junction is looked up first. Its argument
  // 0 asks whether all three axes are known, which is still false with only X set.
  ASSERT_TRUE(set_->FindJunction(4));
  EXPECT_EQ(set_->m_byJunctionFlag, JUNCTION_X_KNOWN);
  EXPECT_EQ(set_->IsCoordinateSet(0), 0);
  EXPECT_EQ(set_->SetCoordinate(4, 2, 1.0), 1);
  EXPECT_EQ(set_->SetCoordinate(4, 3, 2.0), 1);
  ASSERT_TRUE(set_->FindJunction(4));
  EXPECT_EQ(set_->IsCoordinateSet(0), 1);
  EXPECT_EQ(set_->IsCoordinateSet(5), 0);
}

TEST_F(JunctionTableTest, GetXYZWritesOnlyTheKnownAxes) {
  Add(1, 1.0, COORD_UNSET, 3.0);
  Add(2);
  double x = -1, y = -1, z = -1;
  // One missing axis does not make the call fail. The caller must preset its variables, since y
  // keeps its -1 and the result does not tell which axes were written.
  EXPECT_TRUE(set_->GetXYZ(1, x, y, z));
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, -1.0);
  EXPECT_EQ(z, 3.0);
  EXPECT_FALSE(set_->GetXYZ(2, x, y, z));
  EXPECT_FALSE(set_->GetXYZ(3, x, y, z));
}

TEST_F(JunctionTableTest, TheLoggedSetterLogsTheCoordinateAndTheFlagsExactly) {
  Add(2, COORD_UNSET, 0.1, COORD_UNSET);
  FieldValueLists log;
  EXPECT_EQ(set_->SetCoordinateLogged(2, 2, 0.1, log), 1) << "logged also when unchanged";
  // Each logged move adds two entries, the coordinate and then the flag byte. Y was known already
  // (2), so setting X takes the flags from 2 to 3.
  EXPECT_EQ(set_->SetCoordinateLogged(2, 1, 1.0 / 3.0, log), 1);
  EXPECT_EQ(log.names,
            (std::vector<std::string>{"Y Coord", "Junction Flag", "X Coord", "Junction Flag"}));
  EXPECT_EQ(log.oldValues, (std::vector<std::string>{"0.1", "2", "0", "2"}));
  // The text has enough digits to give back the same double, so undo and redo do not drift.
  EXPECT_EQ(log.newValues[2], "0.3333333333333333");
  EXPECT_EQ(log.newValues[3], "3");
  EXPECT_EQ(set_->SetCoordinateLogged(2, 7, 1.0, log), 0);
  EXPECT_EQ(set_->SetCoordinateLogged(3, 1, 1.0, log), 0);
  EXPECT_EQ(log.names.size(), 4u);
}

// One element that moved a junction along two axes logs the flag byte twice: undo must give
// back the flags from before the first change, redo those after the last.
TEST_F(JunctionTableTest, AReplayOfTwoLoggedMovesRestoresTheFlagsOfEachEnd) {
  // The flags go from 4 (Z) to 5 and then 7, logged as 4 to 5 and 5 to 7. Undo has to end at 4;
  // applying the old values in logged order would leave 5, with X marked as known.
  Add(4, COORD_UNSET, COORD_UNSET, 7.5);
  FieldValueLists log;
  ASSERT_EQ(set_->SetCoordinateLogged(4, 1, 10.0, log), 1);
  ASSERT_EQ(set_->SetCoordinateLogged(4, 2, 20.0, log), 1);
  const std::vector<std::string> moved = Snapshot(4);

  // The last argument picks the direction: true writes the old values back, false writes the new
  // ones.
  ASSERT_TRUE(set_->UpdateFromFieldList(4, log, true));
  ASSERT_TRUE(set_->FindJunction(4));
  EXPECT_EQ(set_->m_byJunctionFlag, JUNCTION_Z_KNOWN);
  EXPECT_EQ(set_->m_dXCoord, 0.0);
  EXPECT_EQ(set_->m_dYCoord, 0.0);

  ASSERT_TRUE(set_->UpdateFromFieldList(4, log, false));
  EXPECT_EQ(Snapshot(4), moved);
}

TEST_F(JunctionTableTest, ExtentsCoverOnlyKnownValues) {
  JunctionExtents extents;
  // A leftover maximum shows that the call resets the structure even when the table is empty.
  extents.maxX = 5;
  EXPECT_EQ(set_->GetExtents(extents), 1);
  EXPECT_EQ(extents.maxX, 0.0);

  Add(1, 0.0, 0.0, COORD_UNSET);
  Add(2, 10.0, 5.0, 3.0);
  Add(3, COORD_UNSET, COORD_UNSET, COORD_UNSET);
  // Plain SQL changes the stored values but not the flag bits, which gives junctions 1 and 3 a Z
  // of 900 that is still unknown.
  db_.Execute(
      "UPDATE [JunctionData] SET [X Coord] = -500, [Z Coord] = 900 "
      "WHERE [Junction Number] IN (1, 3)");
  // The rows were changed without going through set_, so it is reopened to read them anew.
  ReopenSet();
  ASSERT_EQ(set_->GetExtents(extents), 1);
  EXPECT_EQ(extents.minX, -500.0);  // junction 1's X is known
  EXPECT_EQ(extents.maxX, 10.0);
  EXPECT_EQ(extents.minY, 0.0);
  EXPECT_EQ(extents.maxY, 5.0);
  EXPECT_EQ(extents.minZ, 3.0);  // the stored 900s are unknown
  EXPECT_EQ(extents.maxZ, 3.0);
}

TEST_F(JunctionTableTest, FirstWithoutXYSearchesInNumberOrder) {
  Add(9, 1, 1, 1);
  Add(5, 1, 1, COORD_UNSET);
  EXPECT_EQ(set_->FirstWithoutXY(), -1) << "a missing Z does not count";
  // Junction 7 lacks only Y and is added before 6, which lacks only X. Either one is enough to be
  // found, and the lower number wins.
  Add(7, 1, COORD_UNSET, 1);
  Add(6, COORD_UNSET, 1, 1);
  Add(3, 1, 1, 1);
  EXPECT_EQ(set_->FirstWithoutXY(), 6);
}

TEST_F(JunctionTableTest, ConvertingUnitsRoundsAndClampsKnownCoordinatesOnly) {
  Add(1, 4e9, -4e9, 100.0);
  Add(2, 10.0, COORD_UNSET, COORD_UNSET);
  db_.Execute(
      "UPDATE [JunctionData] SET [Y Coord] = 4e9, [Temperature] = 75, "
      "[Relative Pressure] = 12.345, [Methane] = 0.5 WHERE [Junction Number] = 2");
  ReopenSet();
  int clamps = 0;
  EXPECT_EQ(set_->ConvertUnits(1, &clamps), 1);
  // The count covers X and Y of junction 1. The 4e9 in Y of junction 2 would be a third, but its
  // bit is clear.
  EXPECT_EQ(clamps, 2);
  double value = 0;
  ASSERT_TRUE(set_->GetCoordinate(1, 1, value));
  EXPECT_EQ(value, 1e9);
  ASSERT_TRUE(set_->GetCoordinate(1, 2, value));
  EXPECT_EQ(value, -1e9);
  ASSERT_TRUE(set_->GetCoordinate(1, 3, value));
  EXPECT_EQ(value, 30.5);  // 30.48 to one place
  ASSERT_TRUE(set_->GetCoordinate(2, 1, value));
  EXPECT_EQ(value, 3.0);
  ASSERT_TRUE(set_->FindJunction(2));
  EXPECT_EQ(set_->m_dYCoord, 4e9) << "unknown: neither converted nor clamped";
  // Temperatures keep two decimals where coordinates keep one: (75 - 32) * 5 / 9 = 23.889, stored
  // as 23.89. They have no known bit, so the 0 of junction 1 is converted as well.
  EXPECT_EQ(set_->m_dTemperature, 23.89);
  EXPECT_EQ(set_->m_dRelativePressure, 12.345);
  EXPECT_EQ(set_->m_dMethane, 0.5);
  ASSERT_TRUE(set_->FindJunction(1));
  EXPECT_EQ(set_->m_dTemperature, -17.78) << "every temperature is converted";

  EXPECT_EQ(set_->ConvertUnits(0, &clamps), 1);
  ASSERT_TRUE(set_->GetCoordinate(2, 1, value));
  EXPECT_EQ(value, 9.8);  // 3 m back to feet, one place
  ASSERT_TRUE(set_->FindJunction(2));
  EXPECT_EQ(set_->m_dTemperature, 75.0);
  EXPECT_EQ(set_->ConvertUnits(2, &clamps), -1);
}

}  // namespace
}  // namespace galv::test
