// Resistance and geometry of stored branches.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modeldb/branch_test_support.h"
#include "tests/support/sql_query.h"

namespace galv::test {
namespace {

using BranchCalcTest = BranchTableTest;

TEST_F(BranchCalcTest, RecalcGeometryStoresAreaAndPerimeterOnlyWhenAsked) {
  const std::int32_t id = Add(1, 2, 1);
  Write(id, "[Airway Profile] = 0, [Width] = 4, [Height] = 3, [Parallel Factor] = 2");
  // With false the result stays in the set's members: 4 x 3 x parallel factor 2 = 24. The
  // perimeter is multiplied as well, 2 x (4 + 3) x 2 = 28.
  EXPECT_EQ(set_.RecalcGeometry(id, false), 1);
  EXPECT_EQ(set_.m_dArea, 24.0);
  EXPECT_EQ(Stored(id, "Area"), "0.0");  // in the members only
  EXPECT_EQ(set_.RecalcGeometry(id, true), 1);
  EXPECT_EQ(Stored(id, "Area"), "24.0");
  EXPECT_EQ(Stored(id, "Perimeter"), "28.0");
  // A missing branch answers 1, the same as success, so the result does not tell whether the
  // branch exists.
  EXPECT_EQ(set_.RecalcGeometry(id + 9, true), 1);  // not found: nothing happens
}

TEST_F(BranchCalcTest, RecalcGeometryOfAnUnusableProfileChangesNothing) {
  const std::int32_t id = Add(1, 2, 1);
  // The entered rib height equals the full height, which leaves no room for an arch. Auto Rib
  // Height must be 0 here, otherwise the value 3 would be replaced by a calculated one. The area 5
  // and perimeter 6 are made up so that any overwrite shows.
  Write(id,
        "[Airway Profile] = 2, [Width] = 4, [Height] = 3, [Rib Height] = 3,"
        " [Auto Rib Height] = 0, [Area] = 5, [Perimeter] = 6");
  EXPECT_EQ(set_.RecalcGeometry(id, true), 0);
  EXPECT_EQ(Stored(id, "Area"), "5.0");
  EXPECT_EQ(Stored(id, "Perimeter"), "6.0");
}

TEST_F(BranchCalcTest, AnArchedProfileTakesItsRibHeightFromTheArchFactor) {
  const std::int32_t id = Add(1, 2, 1);
  // Auto Rib Height is not written, so this relies on a new branch having it switched on.
  Write(id, "[Airway Profile] = 2, [Width] = 4, [Height] = 3, [Arch Factor] = 93");
  ASSERT_EQ(set_.RecalcGeometry(id, true), 1);
  EXPECT_NEAR(set_.m_dRibHeight, 2.343, 1e-9);
  // 12 is the enclosing rectangle, 4 x 3. The arch fills about 93 percent of it, which is what the
  // factor 93 asks for; the tolerance allows for the share being 0.9301 and not exactly 0.93.
  EXPECT_NEAR(set_.m_dArea / 12.0, 0.9301, 5e-5);
  // CalcAreaPerimeterFromProfile takes no branch number and works on the members of the current
  // row, so the branch has to be loaded first.
  ASSERT_TRUE(set_.FindBranch(id));
  double area = 0, perimeter = 0;
  EXPECT_EQ(set_.CalcAreaPerimeterFromProfile(area, perimeter), 1);
  EXPECT_DOUBLE_EQ(area, set_.m_dArea);  // parallel factor 1
}

// CalcRibHeight also works on the members alone. With a width of 0 it answers 0 and leaves the old
// rib height of 1.5 in place, so a caller must check the result before using the member.
TEST_F(BranchCalcTest, CalcRibHeightNeedsWidthAndHeight) {
  const std::int32_t id = Add(1, 2, 1);
  ASSERT_TRUE(set_.FindBranch(id));
  set_.m_dWidth = 0;
  set_.m_dHeight = 3;
  set_.m_dRibHeight = 1.5;
  EXPECT_EQ(set_.CalcRibHeight(), 0);
  EXPECT_EQ(set_.m_dRibHeight, 1.5);
}

// Stored inputs and the resistance they give.
struct ResistanceCase {
  // The text is the column list of an update, applied to a new branch, so columns it does not name
  // keep their defaults.
  const char* inputs;
  int units;
  // Compared as stored text, so the expected value needs the decimal form of the column, such as
  // "0.0" and not "0".
  const char* expected;
};
// Worked values: type 0 gives (2 + 0.5) / 2^2 = 0.625, the parallel factor being squared. Type 1
// with no quantity gives 0 and does not divide by it. Type 2 gives 100 x 0.01 x 10 / 10^3 = 0.01,
// and much less for the same inputs under units 0. Type 3 gives 0.5 x 200 / 1000. Results stop at
// 100000, also for type 7, which otherwise keeps the stored resistance. A parallel factor of 0
// gives 0.
const ResistanceCase kResistanceCases[] = {
    {"[Type] = 0, [Resistance] = 2, [Shock Resistance] = 0.5, [Shock Resistance Entry] = 1,"
     " [Parallel Factor] = 2",
     1, "0.625"},
    {"[Type] = 1, [Pressure Drop] = 100, [Quantity] = 0", 1, "0.0"},
    {"[Type] = 2, [Length] = 100, [KFactor] = 0.01, [Perimeter] = 10, [Area] = 10,"
     " [Auto Area] = 0",
     1, "0.01"},
    {"[Type] = 2, [Length] = 100, [KFactor] = 0.01, [Perimeter] = 10, [Area] = 10,"
     " [Auto Area] = 0",
     0, "0.00019"},
    {"[Type] = 3, [RPerL] = 0.5, [Length] = 200", 1, "0.1"},
    {"[Type] = 0, [Resistance] = 250000", 1, "100000.0"},
    {"[Type] = 7, [Calculated Resistance] = 150000", 1, "100000.0"},
    {"[Type] = 7, [Calculated Resistance] = 7.25", 1, "7.25"},
    {"[Type] = 0, [Resistance] = 2, [Parallel Factor] = 0", 1, "0.0"},
};

TEST_F(BranchCalcTest, ResistanceOfEachTypeFromTheStoredInputs) {
  for (const ResistanceCase& c : kResistanceCases) {
    const std::int32_t id = Add(1, 2, 1);
    Write(id, c.inputs);
    ASSERT_TRUE(set_.FindBranch(id));
    // CalcResistance puts its result in a member of the current row. The row has to be found and
    // opened for editing before it, and Update then writes the member to the table.
    set_.Edit();
    set_.CalcResistance(c.units);
    set_.Update();
    EXPECT_EQ(Stored(id, "Calculated Resistance"), c.expected) << c.inputs;
  }
}

// The recalculation works the resistance out of the stored cross-section and stores nothing else,
// also for an auto-area branch: it used to store the profile's area and perimeter first.
TEST_F(BranchCalcTest, WithAutoAreaTheResistanceUsesTheStoredCrossSection) {
  const std::int32_t id = Add(1, 2, 1);
  // The stored area and perimeter are not the profile's (which gives 12 and 14).
  Write(id,
        "[Type] = 2, [Length] = 100, [KFactor] = 0.012, [Auto Area] = 1,"
        " [Airway Profile] = 0, [Width] = 4, [Height] = 3, [Area] = 2, [Perimeter] = 6");
  // Had the profile's 12 and 14 been used, the resistance would be 100 x 0.012 x 14 / 12^3, about
  // 0.0097, so the 0.9 expected below shows clearly which cross-section was taken.
  ASSERT_EQ(set_.RecalcAllResistances(1), 1);
  EXPECT_EQ(Stored(id, "Area"), "2.0");
  EXPECT_EQ(Stored(id, "Perimeter"), "6.0");
  EXPECT_EQ(Stored(id, "Calculated Resistance"), "0.9");  // 100 x 0.012 x 6 / 2^3
}

// The walk over the whole table reads only the columns the resistance needs: every row must
// still be worked out from its own inputs, none from what the row before left.
TEST_F(BranchCalcTest, RecalcAllResistancesWorksEveryRowOutFromItsOwnInputs) {
  // The pointers lead into the static table of cases, which outlives the test, so growing the
  // vector does not harm them.
  std::vector<std::pair<std::int32_t, const ResistanceCase*>> rows;
  for (const ResistanceCase& c : kResistanceCases) {
    // One walk uses one units value for the whole table, so the units 0 case cannot take part.
    if (c.units != 1) continue;
    // The row is one more than the number of branches added so far, which numbers the rows from 1
    // without gaps although a case is skipped.
    const std::int32_t id = Add(1, 2, static_cast<std::int32_t>(rows.size()) + 1);
    Write(id, c.inputs);
    rows.emplace_back(id, &c);
  }
  ASSERT_EQ(set_.RecalcAllResistances(1), 1);
  for (const auto& [id, c] : rows)
    EXPECT_EQ(Stored(id, "Calculated Resistance"), c->expected) << c->inputs;
}

// Recalculating after every run must not rewrite a table of 10,000 branches whose resistances
// stand as stored.
TEST_F(BranchCalcTest, RecalcAllResistancesWritesOnlyTheRowsThatChange) {
  for (std::int32_t row = 1; row <= 5; ++row)
    Write(Add(row, row + 1, row), "[Type] = 0, [Resistance] = " + std::to_string(row));
  // This first run brings the stored resistances up to date. Only after it can the next run be
  // expected to write nothing, which is why the counting trigger is made afterwards.
  ASSERT_EQ(set_.RecalcAllResistances(1), 1);
  db_.Execute("CREATE TEMP TABLE Written (BranchID LONG)");
  db_.Execute(
      "CREATE TEMP TRIGGER CountWrites AFTER UPDATE ON BranchData "
      "BEGIN INSERT INTO Written VALUES (new.BranchID); END");
  ASSERT_EQ(set_.RecalcAllResistances(1), 1);
  EXPECT_EQ(QueryText(db_, "SELECT count(*) FROM Written"), "0");
  // This update fires the trigger too, so the record of writes is emptied before the run that is
  // to be measured.
  db_.Execute("UPDATE BranchData SET Resistance = 9 WHERE [Row] = 3");
  db_.Execute("DELETE FROM Written");
  ASSERT_EQ(set_.RecalcAllResistances(1), 1);
  // The joined list equals a single number only if row 3 was written exactly once; a second write
  // or another branch would add to the list.
  EXPECT_EQ(QueryText(db_, "SELECT group_concat(BranchID) FROM Written"),
            QueryText(db_, "SELECT BranchID FROM BranchData WHERE [Row] = 3"));
  EXPECT_EQ(QueryText(db_, "SELECT [Calculated Resistance] FROM BranchData WHERE [Row] = 3"),
            "9.0");
}

TEST_F(BranchCalcTest, RecalcAllResistancesOnAnEmptyTable) {
  // No rows is a success, not a failure.
  EXPECT_EQ(set_.RecalcAllResistances(1), 1);
}

TEST_F(BranchCalcTest, ShockResistanceFromTheFactor) {
  const std::int32_t id = Add(1, 2, 1);
  Write(id, "[Shock Loss Factor] = 2, [Area] = 10, [Shock Resistance] = 7");
  ASSERT_TRUE(set_.FindBranch(id));
  EXPECT_TRUE(set_.CalcShockResistance(1, 1.2));
  // 2 x 1.2 / (2 x 10^2) = 0.012, which replaces the stored 7.
  EXPECT_DOUBLE_EQ(set_.m_dShockResistance, 0.012);
  set_.m_dArea = 0;
  // The call above overwrote the member, so the 7 is put back. It must survive the refused
  // calculation, in which the area of 0 would be a divisor.
  set_.m_dShockResistance = 7;
  EXPECT_FALSE(set_.CalcShockResistance(1, 1.2));
  EXPECT_EQ(set_.m_dShockResistance, 7.0);
}

}  // namespace
}  // namespace galv::test
