// Model records built from the branch table.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modeldb/branch_test_support.h"

namespace galv::test {
namespace {

using BranchLoadersTest = BranchTableTest;

// The result 1 means success and is not a count; the test with three rows expects 1 as well. The
// number of records is the size of the vector.
TEST_F(BranchLoadersTest, LoadBranchesCopiesTheSolversColumns) {
  const std::int32_t id = Add(1, 2, 4);
  // Auto Area is 0 so that the stored area of 11 reaches the record. With 1 the loader would
  // compute the area from the profile instead.
  Write(id,
        "[Calculated Resistance] = 0.25, [KFactor] = 0.01, [Description] = 'Main drift',"
        " [Flag] = 2, [Parallel Factor] = 2, [GroupID] = 5, [Avg Rock Temperature] = 21.5,"
        " [Length] = 80, [RPerL] = 0.3, [Excluded] = 1, [Auto Area] = 0, [Area] = 11");
  std::vector<CBranch> branches;
  ASSERT_EQ(set_.LoadBranches(branches), 1);
  ASSERT_EQ(branches.size(), 1u);
  const CBranch& b = branches[0];
  EXPECT_EQ(b.m_nBranchID, id);
  EXPECT_EQ(b.m_nFrom, 1);
  EXPECT_EQ(b.m_nTo, 2);
  EXPECT_EQ(b.m_nRow, 4);
  EXPECT_EQ(b.m_dCalculatedResistance, 0.25);
  EXPECT_EQ(b.m_strDescription, "Main drift");
  EXPECT_EQ(b.m_nFlag, 2);
  EXPECT_EQ(b.m_dParallelFactor, 2.0);
  EXPECT_EQ(b.m_nGroupID, 5);
  EXPECT_EQ(b.m_dRockTemperature, 21.5);
  EXPECT_EQ(b.m_dRPerL, 0.3);
  EXPECT_EQ(b.m_nExcluded, 1);
  EXPECT_EQ(b.m_dArea, 11.0);
  EXPECT_EQ(b.m_nType, BRANCH_TYPE_KFACTOR);  // left at the record's default
}

// The loader reads only the columns the records take: every record must still carry its own
// row's values, none that the row before left behind.
TEST_F(BranchLoadersTest, LoadBranchesGivesEveryRecordItsOwnRowsValues) {
  // Each value carries the row's number in its digits, so one taken from a neighbouring row shows
  // at once. Row 2, for example, gets resistance 0.12, KFactor 0.02, parallel factor 1.2 and group
  // 12.
  for (int k = 1; k <= 3; ++k) {
    const std::int32_t id = Add(k, k + 1, k);
    const std::string n = std::to_string(k);
    Write(id, "[Calculated Resistance] = 0.1" + n + ", [KFactor] = 0.0" + n +
                  ", [Description] = 'd" + n + "', [Flag] = " + n + ", [Parallel Factor] = 1." + n +
                  ", [GroupID] = 1" + n + ", [Surface State] = " + std::to_string(k % 3) +
                  ", [Branch Code] = " + n + ", [Avg Rock Temperature] = 2" + n +
                  ", [Diffusivity] = 0.5" + n + ", [Conductivity] = 1.5" + n +
                  ", [CH4 Emission Rate] = 0.2" + n + ", [CH4 Emission Per Unit Area] = 0.3" + n +
                  ", [Length] = 10" + n + ", [RPerL] = 0.4" + n + ", [Excluded] = " +
                  std::to_string(k % 2) + ", [In Atmosphere] = " + std::to_string((k + 1) % 2) +
                  ", [Area] = 5" + n + ", [Perimeter] = 7" + n +
                  // The second takes its cross-section from its profile.
                  ", [Auto Area] = " + (k == 2 ? "1" : "0") +
                  ", [Airway Profile] = 0, [Width] = " + n + ", [Height] = 2");
  }
  std::vector<CBranch> branches;
  ASSERT_EQ(set_.LoadBranches(branches), 1);
  ASSERT_EQ(branches.size(), 3u);
  for (int k = 1; k <= 3; ++k) {
    // Rows are added in ascending order, so the record at k - 1 belongs to row k whether the
    // loader follows keys or rows.
    const CBranch& b = branches[k - 1];
    const std::string n = std::to_string(k);
    // Expected numbers are parsed from the same decimal text that went into the SQL, which is why
    // exact comparison is possible here and for the other values read straight from a column.
    const double pf = std::stod("1." + n);
    SCOPED_TRACE("row " + n);
    EXPECT_EQ(b.m_nFrom, k);
    EXPECT_EQ(b.m_nTo, k + 1);
    EXPECT_EQ(b.m_nRow, k);
    EXPECT_EQ(b.m_dCalculatedResistance, std::stod("0.1" + n));
    EXPECT_EQ(b.m_dKFactor, std::stod("0.0" + n));
    EXPECT_EQ(b.m_strDescription, "d" + n);
    EXPECT_EQ(b.m_nFlag, k);
    EXPECT_EQ(b.m_dParallelFactor, pf);
    EXPECT_EQ(b.m_nGroupID, 10 + k);
    EXPECT_EQ(b.m_bySurfaceState, k % 3);
    EXPECT_EQ(b.m_byBranchCode, k);
    EXPECT_EQ(b.m_dRockTemperature, std::stod("2" + n));
    EXPECT_EQ(b.m_dDiffusivity, std::stod("0.5" + n));
    EXPECT_EQ(b.m_dConductivity, std::stod("1.5" + n));
    EXPECT_EQ(b.m_dCH4EmissionRate, std::stod("0.2" + n));
    EXPECT_EQ(b.m_dCH4EmissionPerUnitArea, std::stod("0.3" + n));
    EXPECT_EQ(b.m_dLength, std::stod("10" + n));
    EXPECT_EQ(b.m_dRPerL, std::stod("0.4" + n));
    EXPECT_EQ(b.m_nExcluded, k % 2);
    EXPECT_EQ(b.m_nInAtmosphere, (k + 1) % 2);
    EXPECT_EQ(b.m_byAutoArea, k == 2 ? 1 : 0);
    // The computed cross-section is scaled by the parallel factor: for row 2 the area is 2 x 2 x
    // 1.2 = 4.8 and the perimeter 2 x (2 + 2) x 1.2 = 9.6. The stored values of rows 1 and 3, such
    // as 51 and 71, are taken unscaled. The products may differ in their last bits, so they are
    // compared with a tolerance.
    if (k == 2) {
      EXPECT_DOUBLE_EQ(b.m_dArea, 2.0 * 2.0 * pf);
      EXPECT_DOUBLE_EQ(b.m_dPerimeter, 2.0 * (2.0 + 2.0) * pf);
    } else {
      EXPECT_EQ(b.m_dArea, std::stod("5" + n));
      EXPECT_EQ(b.m_dPerimeter, std::stod("7" + n));
    }
  }
}

// The stored area of 1 contradicts the profile on purpose. The record gets 5 x 2 = 10 and 2 x (5 +
// 2) = 14, while the table keeps its 1: loading must not change the model.
TEST_F(BranchLoadersTest, LoadBranchesTakesTheCrossSectionFromTheProfileWithoutStoringIt) {
  const std::int32_t id = Add(1, 2, 1);
  Write(id, "[Auto Area] = 1, [Airway Profile] = 0, [Width] = 5, [Height] = 2, [Area] = 1");
  std::vector<CBranch> branches;
  set_.LoadBranches(branches);
  ASSERT_EQ(branches.size(), 1u);
  EXPECT_EQ(branches[0].m_dArea, 10.0);
  EXPECT_EQ(branches[0].m_dPerimeter, 14.0);
  EXPECT_EQ(Stored(id, "Area"), "1.0");
}

// A junction number of 0 means that end is not connected, and one such end is enough to keep a
// branch from the solver. Passing the list is what turns the filter on; the keys left out are
// collected in it, so that no branch vanishes unnoticed.
TEST_F(BranchLoadersTest, UnconnectedBranchesAreListedApartForTheSolver) {
  const std::int32_t whole = Add(1, 2, 1);
  const std::int32_t halfMade = Add(3, 0, 2);
  const std::int32_t blank = Add(0, 0, 3);
  std::vector<CBranch> all;
  set_.LoadBranches(all);
  EXPECT_EQ(all.size(), 3u);  // without a list, every branch (the opening recount needs them)
  std::vector<CBranch> solvable;
  std::vector<std::int32_t> unconnected;
  set_.LoadBranches(solvable, &unconnected);
  ASSERT_EQ(solvable.size(), 1u);
  EXPECT_EQ(solvable[0].m_nBranchID, whole);
  EXPECT_EQ(unconnected, (std::vector<std::int32_t>{halfMade, blank}));
}

TEST_F(BranchLoadersTest, RowOrderedRecordsForTheFireFrontEnd) {
  // The lists go in before GroupID is set to -1. SetChoiceLists stores a group for branches that
  // have none, so calling it afterwards would replace the -1 this test needs in the table.
  set_.SetChoiceLists(SampleGroups());
  // Row 2 is added before row 1, so the records come in the expected order only if the loader
  // sorts by row. The sequence numbers count the records from 1 in that order.
  const std::int32_t second = Add(2, 3, 2);
  const std::int32_t first = Add(1, 2, 1);
  Write(first, "[GroupID] = -1, [Quantity] = 12.5, [Type] = 3, [Avg Rock Temperature] = 30");
  std::vector<CBranch> records;
  ASSERT_EQ(set_.LoadBranchesByRow(records), 1);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].m_nBranchID, first);
  EXPECT_EQ(records[0].m_nSequence, 1);
  EXPECT_EQ(records[1].m_nBranchID, second);
  EXPECT_EQ(records[1].m_nSequence, 2);
  EXPECT_EQ(records[0].m_nGroupID, 5);  // its From junction's group, in the record only
  EXPECT_EQ(Stored(first, "GroupID"), "-1");
  EXPECT_EQ(records[0].m_dStartQuantity, 12.5);
  EXPECT_EQ(records[0].m_nType, 3);
  EXPECT_EQ(records[0].m_dLoadedRockTemperature, 30.0);
  EXPECT_EQ(records[0].m_dReserved12, 2.0);
  // The table's order is unchanged: renumbering still follows the rows.
  std::vector<std::int32_t> ids;
  // RenumberRows hands back the keys in the order it numbered them, which makes it a check on the
  // order the set itself still uses.
  set_.RenumberRows(ids);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{first, second}));
}

// The records in row order are read in one pass over the table: each is the record of its
// branch read alone, whether the rows lie in the keys' order or against it, with a column left
// empty in one row and filled in the next.
TEST_F(BranchLoadersTest, RowOrderedRecordsAreTheRecordsReadOneByOne) {
  set_.SetChoiceLists(SampleGroups());
  std::vector<std::int32_t> ids;
  // The keys are collected in the order of adding: ids[0] has row 3, ids[1] row 1 and ids[2] row
  // 4.
  for (const int row : {3, 1, 4, 2, 5}) ids.push_back(Add(row, row + 1, row));
  // In row order the first record has a description but no quantity, and the third has a quantity
  // but no description. A loader that reuses its buffers and skips empty columns would carry a
  // value over from an earlier row, and the record would then differ from the one read alone.
  Write(ids[0], "[Description] = NULL, [Quantity] = 4.5, [KFactor] = 0.02, [Flag] = 2");
  Write(ids[1], "[Description] = 'second', [Quantity] = NULL, [Length] = 75");
  Write(ids[2], "[Auto Area] = 1, [Airway Profile] = 0, [Width] = 3, [Height] = 2");
  std::vector<CBranch> records;
  ASSERT_EQ(set_.LoadBranchesByRow(records), 1);
  ASSERT_EQ(records.size(), ids.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const CBranch& record = records[i];
    SCOPED_TRACE("branch " + std::to_string(record.m_nBranchID));
    EXPECT_EQ(record.m_nRow, static_cast<std::int32_t>(i + 1));
    CBranch alone;
    // Despite its name, LoadBranchByRow is given the branch's key here. The sequence number is
    // passed in, since a branch read alone has no position in a list; without it the two records
    // could not be compared as a whole.
    ASSERT_EQ(set_.LoadBranchByRow(record.m_nBranchID, alone, record.m_nSequence), 1);
    EXPECT_TRUE(record == alone);
  }
}

// 65537 is 65536 + 1 and 131073 is 2 x 65536 + 1. Cut to 16 bits both would become 1, and the map
// would hold one record instead of two.
TEST_F(BranchLoadersTest, RecordsKeyedByTheirFullId) {
  // Keys beyond 16 bits stay apart.
  db_.Execute("INSERT INTO BranchData (BranchID, [From], [To], Row) VALUES (65537, 1, 2, 1)");
  db_.Execute("INSERT INTO BranchData (BranchID, [From], [To], Row) VALUES (131073, 2, 3, 2)");
  // The rows were inserted by SQL, past the record set, to get these particular keys. The set has
  // to read the table again before it is asked for them.
  set_.Requery();
  std::unordered_map<std::int32_t, CBranch> records;
  ASSERT_EQ(set_.LoadBranchesByID(records), 1);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records.at(65537).m_nFrom, 1);
  EXPECT_EQ(records.at(131073).m_nFrom, 2);
  // The sequence is the record's position in row order and has nothing to do with the key it is
  // stored under.
  EXPECT_EQ(records.at(131073).m_nSequence, 2);
}

// Three readers of the same row, each taking the columns its own record needs. The two that are
// given a key answer 0 when no branch has it, where success is 1.
TEST_F(BranchLoadersTest, AirwaysTemplateAndSummary) {
  const std::int32_t id = Add(6, 7, 3);
  Write(id,
        "[Airway Profile] = 2, [Width] = 4, [Height] = 3, [Rib Height] = 2.5,"
        " [Arch Factor] = 90, [Auto Rib Height] = 0, [Note 2] = 'wet', [Type] = 2,"
        " [Description] = 'Ramp', [Equivelent Length] = 12");
  std::vector<CAirway> airways;
  ASSERT_EQ(set_.LoadAirways(airways), 1);
  ASSERT_EQ(airways.size(), 1u);
  EXPECT_EQ(airways[0].m_nAirwayProfile, 2);
  EXPECT_EQ(airways[0].m_dArchFactor, 90.0);
  EXPECT_EQ(airways[0].m_byAutoRibHeight, 0);

  CTemplate record;
  // The template's name is made from the branch's junctions, 6 and 7, not from its key or row, so
  // branches between the same junctions give templates of the same name.
  ASSERT_EQ(set_.MakeTemplateRecord(id, record), 1);
  EXPECT_EQ(record.m_strTemplateName, "Made from Branch 6/7");
  EXPECT_EQ(record.m_strDescription, "Ramp");
  EXPECT_EQ(record.m_strNote2, "wet");
  EXPECT_EQ(record.m_dEquivelentLength, 12.0);
  EXPECT_EQ(set_.MakeTemplateRecord(id + 9, record), 0);

  // The summary uses the CBranch record too, and one of its values travels in a member whose name
  // doesn't tell: m_byReserved1 must be filled and read with the same meaning on both sides.
  CBranch summary;
  ASSERT_EQ(set_.GetBranchSummary(id, summary), 1);
  EXPECT_EQ(summary.m_nRow, 3);
  EXPECT_EQ(summary.m_dRibHeight, 2.5);
  EXPECT_EQ(summary.m_byReserved1, 0);  // the auto rib height flag
  EXPECT_EQ(set_.GetBranchSummary(id + 9, summary), 0);
}

}  // namespace
}  // namespace galv::test
