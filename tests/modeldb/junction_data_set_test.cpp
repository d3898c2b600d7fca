// The junction table: branch ends arriving and leaving, creation in the active group, counts
// and flags, the passes over every record and the loaders.
#include <gtest/gtest.h>

#include <limits>
#include <unordered_map>

#include "tests/modeldb/junction_fixture.h"

namespace galv::test {
namespace {

using Numbers = std::vector<std::int32_t>;

// AttachBranch returns 2 when it created the junction, 1 when it existed and 0 when the number is
// refused. DetachBranch returns 2 when the junction was deleted, 1 when branches remain and 0 when
// there was none.
TEST_F(JunctionTableTest, BranchEndsCountUpAndTheLastOneLeavingDeletesTheJunction) {
  EXPECT_EQ(set_->AttachBranch(0, false), 0);
  EXPECT_EQ(set_->AttachBranch(-4, false), 0) << "no junction below 1 is created";
  EXPECT_EQ(set_->AttachBranch(8, false), 2);
  EXPECT_EQ(set_->AttachBranch(8, false), 1);
  // True as second argument leaves the count alone, so it stays at 2 and two detaches are enough
  // to delete the junction.
  EXPECT_EQ(set_->AttachBranch(8, true), 1);
  EXPECT_EQ(set_->GetBranchesAttached(8), 2);
  EXPECT_EQ(set_->DetachBranch(8), 1);
  EXPECT_EQ(set_->GetBranchesAttached(8), 1);
  EXPECT_EQ(set_->DetachBranch(8), 2);
  // A missing junction gives -1, which keeps it apart from an existing one with no branches, whose
  // count is 0.
  EXPECT_EQ(set_->GetBranchesAttached(8), -1);
  EXPECT_EQ(set_->DetachBranch(8), 0);
  EXPECT_EQ(set_->DetachBranch(0), 0);
  EXPECT_TRUE(set_->IsDeletedNumber(8));
}

TEST_F(JunctionTableTest, AJunctionCreatedWithoutCountingStillExists) {
  // The junction is created with a count of 0. Only a detach or an explicit count of 0 deletes a
  // junction; merely having no branches does not.
  EXPECT_EQ(set_->AttachBranch(5, true), 2);
  EXPECT_EQ(set_->GetBranchesAttached(5), 0);
}

TEST_F(JunctionTableTest, NewJunctionsTakeTheActiveGroupAndItsHeight) {
  // Before any group lists: no group, height 0 and known.
  ASSERT_EQ(set_->AttachBranch(1, false), 2);
  ASSERT_TRUE(set_->FindJunction(1));
  EXPECT_EQ(set_->m_nGroupID, -1);
  EXPECT_EQ(set_->m_dZCoord, 0.0);
  EXPECT_EQ(set_->m_byJunctionFlag, JUNCTION_Z_KNOWN);

  // After this call the active group has id 12 and height -20, the values expected of the
  // junctions created below.
  SetThreeGroups();
  ASSERT_EQ(set_->AttachBranch(2, false), 2);
  // The first argument is where the search for a free number starts: 1 and 2 are taken, so this
  // gives 3 and the logged call after it 4.
  EXPECT_EQ(set_->AddJunctionWithNumber(1, 0), 3);
  FieldValueLists log;
  EXPECT_EQ(set_->AddJunctionLogged(1, log, 1), 4);
  // Three different ways of creating a junction must agree on group, height and flags. X and Y
  // stay unknown until someone sets them, and only the Z bit is set.
  for (std::int32_t number : {2, 3, 4}) {
    ASSERT_TRUE(set_->FindJunction(number));
    EXPECT_EQ(set_->m_nGroupID, 12) << number;
    EXPECT_EQ(set_->m_dZCoord, -20.0) << number;
    EXPECT_EQ(set_->m_byJunctionFlag, JUNCTION_Z_KNOWN) << number;
    EXPECT_FALSE(set_->IsCoordinateSet(1)) << number;
  }
}

TEST_F(JunctionTableTest, TheCreationRoadLogsWhatItSetAndTakesTheTemperatureOfTheUnits) {
  SetThreeGroups();
  FieldValueLists metric, imperial;
  // The last argument is the unit system: 1 for metric gives 23.9 degrees, 0 for imperial gives
  // 75.
  EXPECT_EQ(set_->AddJunctionLogged(1, metric, 1), 1);
  EXPECT_EQ(set_->AddJunctionLogged(1, imperial, 0), 2);
  const std::vector<std::string> names = {"Junction Number", "GroupID", "Z Coord", "Junction Flag",
                                          "Temperature"};
  EXPECT_EQ(metric.names, names);
  EXPECT_EQ(metric.oldValues, (std::vector<std::string>{"1", "12", "-20", "4", "23.9"}));
  // A new junction has no earlier state, so the log holds the same text as old and new value. The
  // flag "4" is the Z bit alone.
  EXPECT_EQ(metric.newValues, metric.oldValues);
  EXPECT_EQ(imperial.newValues[4], "75");
  // The stored temperature must match the logged one, or a replay of the log would change the
  // junction.
  ASSERT_TRUE(set_->FindJunction(1));
  EXPECT_EQ(set_->m_dTemperature, 23.9);
}

TEST_F(JunctionTableTest, CountsFlagsAndValuesAnswerWhetherTheyChanged) {
  Add(3);
  EXPECT_EQ(set_->SetBranchesAttached(3, 4), 1);
  EXPECT_EQ(set_->SetBranchesAttached(3, 4), 0);
  EXPECT_EQ(set_->SetRelativePressure(3, 12.5), 1);
  EXPECT_EQ(set_->SetRelativePressure(3, 12.5), 0);
  EXPECT_EQ(set_->SetTemperature(3, 60.0), 1);
  EXPECT_EQ(set_->SetTemperature(3, 60.0), 0);
  EXPECT_EQ(set_->SetInAtmosphere(3, true), 1);
  int inAtmosphere = 0;
  ASSERT_TRUE(set_->GetInAtmosphere(3, inAtmosphere));
  EXPECT_EQ(inAtmosphere, 1);
  ASSERT_TRUE(set_->FindJunction(3));
  EXPECT_TRUE(set_->m_bVisible);
  EXPECT_EQ(set_->ToggleVisible(3), 1);
  // The stored column is read directly, because a toggle that changed only the field in memory
  // would go unnoticed otherwise.
  EXPECT_EQ(Scalar("SELECT [Visible] FROM [JunctionData] WHERE [Junction Number] = 3"), "0");
  EXPECT_EQ(Scalar("SELECT [In Atmosphere] FROM [JunctionData]"), "1");
  // Setting the count to 0 deletes the junction, as the last detach does, so a caller must not go
  // on using the number afterwards.
  EXPECT_EQ(set_->SetBranchesAttached(3, 0), 1);
  EXPECT_FALSE(set_->JunctionExists(3));

  // A missing junction changes nothing.
  EXPECT_EQ(set_->SetBranchesAttached(3, 2), 0);
  EXPECT_EQ(set_->ToggleVisible(3), 0);
  EXPECT_EQ(set_->SetInAtmosphere(3, true), 0);
  EXPECT_EQ(set_->SetRelativePressure(3, 1.0), 0);
  EXPECT_FALSE(set_->GetInAtmosphere(3, inAtmosphere));
  EXPECT_EQ(set_->DeleteJunction(3), 0);
}

TEST_F(JunctionTableTest, TheEmptyTableAnswersEveryQuestionWithoutFailing) {
  EXPECT_FALSE(set_->FindJunction(1));
  // The search starts at the given number, and with nothing in use that number itself is free.
  EXPECT_EQ(set_->NextFreeNumber(5), 5);
  EXPECT_EQ(set_->FirstWithoutXY(), -1);
  // The lists are filled beforehand to show that a return of 0 leaves them as they were; a caller
  // must check the result before reading them.
  Numbers numbers{9}, groups{9};
  EXPECT_EQ(set_->GetNumbersAndGroups(numbers, groups), 0);
  EXPECT_EQ(numbers, Numbers{9});
  EXPECT_EQ(set_->RemapGroupIDs({1}, {2}), 0);
  int clamps = 0;
  EXPECT_EQ(set_->ConvertUnits(1, &clamps), 0);
  // Setting the defaults and loading count as success on an empty table, while the list, remap and
  // conversion calls above return 0.
  EXPECT_EQ(set_->SetDefaultsForNewFields(), 1);
  JunctionMap junctions;
  EXPECT_EQ(set_->LoadJunctions(junctions), 1);
  EXPECT_TRUE(junctions.empty());
}

TEST_F(JunctionTableTest, UpgradeDefaultsAndDefaultTemperaturesFollowTheUnits) {
  AddRange(1, 3);
  db_.Execute(
      "UPDATE [JunctionData] SET [Temperature] = 12, [Methane] = 3, [In Atmosphere] = 1, "
      "[Relative Pressure] = 7");
  ReopenSet();
  // The upgrade resets temperature, methane and the atmosphere mark, but not the relative
  // pressure: three junctions at 7 still add up to 21.
  EXPECT_EQ(set_->SetDefaultsForNewFields(), 1);
  EXPECT_EQ(Scalar("SELECT SUM([Temperature]) + SUM([Methane]) + SUM([In Atmosphere]) "
                   "FROM [JunctionData]"),
            "0.0");
  EXPECT_EQ(Scalar("SELECT SUM([Relative Pressure]) FROM [JunctionData]"), "21.0");

  ASSERT_EQ(set_->SetTemperature(2, 40.0), 1);
  // Only a temperature of 0 is replaced by the default, so the 40 of junction 2 survives. A real
  // temperature of 0 cannot be told from one never set, as junction 1 shows next.
  EXPECT_EQ(set_->DefaultTemperatures(1), 1);
  EXPECT_EQ(Scalar("SELECT GROUP_CONCAT([Temperature]) FROM [JunctionData]"), "23.9,40.0,23.9");
  ASSERT_EQ(set_->SetTemperature(1, 0.0), 1);
  set_->DefaultTemperatures(0);
  EXPECT_EQ(Scalar("SELECT [Temperature] FROM [JunctionData] WHERE [Junction Number] = 1"), "75.0");

  EXPECT_EQ(set_->ClearRelativePressures(), 1);
  EXPECT_EQ(Scalar("SELECT SUM([Relative Pressure]) FROM [JunctionData]"), "0.0");
}

TEST_F(JunctionTableTest, RelativePressuresAreWrittenExactlyAndOnlyWhereTheyChange) {
  // More junctions than one statement of the write takes, so that its last statement is shorter.
  AddRange(1, 600);
  std::unordered_map<std::int32_t, double> pressures;
  // The 1e-7 gives the values a tail that a rounded or shortened number text would lose, and the
  // comparisons below are exact.
  for (std::int32_t n = 1; n < 600; ++n) pressures[n] = n * 1.1 + 1e-7;  // 600 is not reached
  // Junction 5 is made the current record before the write, so that the check after it can tell
  // whether the fields in memory were brought up to date too.
  ASSERT_TRUE(set_->FindJunction(5));
  db_.Execute("CREATE TABLE Written (Number LONG)");
  // The trigger notes each row that an UPDATE touches, changed or not, so the table counts writes
  // and not differences in value.
  db_.Execute(
      "CREATE TRIGGER NoteWrite AFTER UPDATE OF [Relative Pressure] ON JunctionData BEGIN INSERT "
      "INTO Written VALUES (NEW.[Junction Number]); END");

  // The second argument is the pressure for junctions missing from the map. Junction 600 gets
  // 99999.9, which makes 600 writes from 599 entries.
  EXPECT_EQ(set_->SetRelativePressures(pressures, 99999.9), 1);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Written"), "600");
  // The current record shows the pressure written.
  EXPECT_EQ(set_->m_dRelativePressure, pressures[5]);
  // The numbers lie at both ends and on either side of 256 and 512, where a row lost or repeated
  // between two statements would show.
  for (std::int32_t n : {1, 256, 257, 512, 513, 599}) {
    ASSERT_TRUE(set_->FindJunction(n));
    EXPECT_EQ(set_->m_dRelativePressure, pressures[n]) << n;
  }
  ASSERT_TRUE(set_->FindJunction(600));
  EXPECT_EQ(set_->m_dRelativePressure, 99999.9);

  // Written again only where a pressure changed.
  db_.Execute("DELETE FROM Written");
  pressures[300] = -4.5;
  // Junction 600 is again missing from the map but already holds 99999.9, so it is not written a
  // second time.
  EXPECT_EQ(set_->SetRelativePressures(pressures, 99999.9), 1);
  EXPECT_EQ(Scalar("SELECT GROUP_CONCAT(Number) FROM Written"), "300");
}

TEST_F(JunctionTableTest, APressureTheEngineCannotStoreIsRefusedBeforeAnyIsWritten) {
  AddRange(1, 3);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const double refused : {nan, std::numeric_limits<double>::infinity()}) {
    try {
      // Two valid pressures surround the refused one. All three rows must still hold 0.0
      // afterwards, so the values have to be checked before the first write and not one by one
      // along the way.
      set_->SetRelativePressures({{1, 2.5}, {2, refused}, {3, 7.0}}, 0.0);
      ADD_FAILURE() << "not refused";
    } catch (const CDaoException& e) {
      EXPECT_EQ(e.GetErrorCode(), 3349);
    }
    EXPECT_EQ(Scalar("SELECT GROUP_CONCAT([Relative Pressure]) FROM JunctionData"), "0.0,0.0,0.0");
  }
}

TEST_F(JunctionTableTest, GroupIdsAreRemappedByTheFirstMatch) {
  // Each junction gets its own number as group id, so the resulting list shows directly which ids
  // were replaced.
  for (std::int32_t n = 1; n <= 4; ++n) ASSERT_EQ(set_->AddJunction(n, 0, 0, 0, n), n);
  // The old and new ids are paired by position. Group 2 is listed twice and becomes 20, not 99;
  // group 4 has no partner in the shorter list and stays 4, as does group 1, which is not listed.
  EXPECT_EQ(set_->RemapGroupIDs({2, 3, 2, 4}, {20, 30, 99}), 1);
  Numbers numbers, groups;
  ASSERT_EQ(set_->GetNumbersAndGroups(numbers, groups), 1);
  EXPECT_EQ(numbers, (Numbers{1, 2, 3, 4}));
  EXPECT_EQ(groups, (Numbers{1, 20, 30, 4}));
}

TEST_F(JunctionTableTest, NumbersComeInNumberOrderWhateverTheOrderOfAdding) {
  for (std::int32_t n : {30, 4, 17, 1}) Add(n);
  Numbers numbers, groups;
  ASSERT_EQ(set_->GetNumbersAndGroups(numbers, groups), 1);
  EXPECT_EQ(numbers, (Numbers{1, 4, 17, 30}));
  Numbers ordered;
  // The junctions are numbered from 1 in the Row column by junction number, and the same order is
  // returned. Junction 17 is third among 1, 4, 17 and 30, so its row is 3.
  ASSERT_EQ(set_->RenumberRows(ordered), 1);
  EXPECT_EQ(ordered, (Numbers{1, 4, 17, 30}));
  EXPECT_EQ(Scalar("SELECT [Row] FROM [JunctionData] WHERE [Junction Number] = 17"), "3");
  // The requery of the row walk leaves the look-ups working.
  EXPECT_TRUE(set_->JunctionExists(30));
  EXPECT_EQ(set_->NextFreeNumber(1), 2);
}

TEST_F(JunctionTableTest, LoadersCopyEveryColumnUnderTheJunctionNumber) {
  // The number is above 65535, so a key cut to 16 bits would become 4464 and the lookup below
  // would fail.
  ASSERT_EQ(set_->AddJunction(70000, 1.5, COORD_UNSET, -3.25, 9), 70000);
  ASSERT_EQ(set_->SetRelativePressure(70000, 99999.9), 1);
  ASSERT_EQ(set_->SetBranchesAttached(70000, 3), 1);
  ASSERT_EQ(set_->SetTemperature(70000, 20.5), 1);
  ASSERT_EQ(set_->SetInAtmosphere(70000, true), 1);
  ASSERT_EQ(set_->ToggleVisible(70000), 1);
  Add(2, 0, 0, 0);

  JunctionMap junctions;
  // The map already holds an entry for junction 2. Loading must replace it as a whole, since a
  // field that is not reset would keep the 5.
  junctions[2].m_nCriticalCondition = 5;  // replaced
  ASSERT_EQ(set_->LoadJunctions(junctions), 1);
  ASSERT_EQ(junctions.size(), 2u);
  const CJunction& j = junctions.at(70000);  // keys are not cut to 16 bits
  EXPECT_EQ(j.m_nJunctionNumber, 70000);
  EXPECT_EQ(j.m_dXCoord, 1.5);
  EXPECT_EQ(j.m_dZCoord, -3.25);
  EXPECT_EQ(j.m_byJunctionFlag, JUNCTION_X_KNOWN | JUNCTION_Z_KNOWN);
  EXPECT_EQ(j.m_nGroupID, 9);
  EXPECT_EQ(j.m_dRelativePressure, 99999.9);
  EXPECT_EQ(j.m_nBranchesAttached, 3);
  EXPECT_EQ(j.m_dTemperature, 20.5);
  EXPECT_EQ(j.m_nInAtmosphere, 1);
  EXPECT_EQ(j.m_nVisible, 0);
  // The junction read after it has its own values, none of the one before.
  const CJunction& other = junctions.at(2);
  EXPECT_EQ(other.m_nCriticalCondition, 0);
  EXPECT_EQ(other.m_byJunctionFlag, JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN | JUNCTION_Z_KNOWN);
  EXPECT_EQ(other.m_dXCoord, 0.0);
  EXPECT_EQ(other.m_dRelativePressure, 0.0);
  EXPECT_EQ(other.m_nBranchesAttached, 0);
  EXPECT_EQ(other.m_dTemperature, 0.0);
  EXPECT_EQ(other.m_nInAtmosphere, 0);
  EXPECT_EQ(other.m_nVisible, 1);
  EXPECT_EQ(junctions.at(2).m_nCriticalCondition, 0);

  // FillJunction copies fewer fields than LoadJunctions: the temperature stays at 0 although 20.5
  // is stored. Code that needs the temperature has to use the loader.
  CJunction filled;
  EXPECT_EQ(set_->FillJunction(70000, filled), 1);
  EXPECT_EQ(filled.m_nBranchesAttached, 3);
  EXPECT_EQ(filled.m_dTemperature, 0.0) << "only the location, group, pressure and count";
  EXPECT_EQ(set_->FillJunction(5, filled), 0);
}

TEST_F(JunctionTableTest, DetachingTheLastBranchWithALogRecordsTheDeletedJunction) {
  Add(6, 1.0, 2.0, 3.0);
  // Add leaves the count at 0, so two attaches make it 2: the first detach below only lowers it,
  // and the second deletes the junction.
  ASSERT_EQ(set_->AttachBranch(6, false), 1);
  ASSERT_EQ(set_->AttachBranch(6, false), 1);
  FieldValueLists log;
  EXPECT_EQ(set_->DetachBranchLogged(6, log), 1);
  // A detach that leaves the junction in place logs nothing, so an undo of the log alone does not
  // restore the count.
  EXPECT_TRUE(log.IsEmpty());
  EXPECT_EQ(set_->DetachBranchLogged(6, log), 2);
  EXPECT_FALSE(set_->JunctionExists(6));
  ASSERT_FALSE(log.IsEmpty());
  EXPECT_EQ(log.names.front(), "Junction Number");
  EXPECT_EQ(log.oldValues.front(), "6");
  // A deletion fills only the old values, unlike a creation, which logs both sides. Code that
  // walks the log must not assume that the lists have equal length.
  EXPECT_TRUE(log.newValues.empty());
  // The junction is gone by now, so a further detach returns 0, as it does for the number 0.
  EXPECT_EQ(set_->DetachBranchLogged(6, log), 0);
  EXPECT_EQ(set_->DetachBranchLogged(0, log), 0);
}

}  // namespace
}  // namespace galv::test
