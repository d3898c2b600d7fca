// The K-factor and R-per-L libraries: the selection grid both ways and conversion.
#include "modeldb/value_library_sets.h"

#include <gtest/gtest.h>

#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

class ValueLibraryTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    kFactors_.Open();
    rPerLs_.Open();
  }
  Strings KFactors() {
    return QueryColumn(db_,
                       "SELECT KFactor || '|' || ifnull(Description, '') FROM KFactorData "
                       "ORDER BY rowid");
  }

  CKFactorSet kFactors_{&db_};
  CRperLSet rPerLs_{&db_};
};

// Fault guarded: a grid with fewer rows than the table was filled only that far, and saving it
// deleted every row the grid did not show.
TEST_F(ValueLibraryTest, AGridFilledAndSavedUnchangedKeepsEveryRow) {
  kFactors_.AddKFactor(0.0185, "Smooth concrete");
  kFactors_.AddKFactor(0.0093, "Shotcrete");
  kFactors_.AddKFactor(0.0093, "Shotcrete, old");  // equal values may repeat
  TextGrid grid(1);
  ASSERT_EQ(kFactors_.FillGrid(grid, 4), 1);
  ASSERT_EQ(grid.GetRowCount(), 3);
  EXPECT_EQ(grid.GetValue(1, LIBRARY_GRID_VALUE), "0.0093");  // value order
  EXPECT_EQ(grid.GetValue(3, LIBRARY_GRID_VALUE), "0.0185");
  EXPECT_EQ(grid.GetValue(3, LIBRARY_GRID_DESCRIPTION), "Smooth concrete");
  ASSERT_EQ(kFactors_.SaveGrid(grid), 1);
  EXPECT_EQ(Scalar("SELECT count(*) FROM KFactorData"), "3");
}

TEST_F(ValueLibraryTest, SavingReplacesTheTableByTheGridsRowsWithAValue) {
  kFactors_.AddKFactor(0.5, "old");
  TextGrid grid;
  grid.SetValue(1, LIBRARY_GRID_VALUE, "12.5x");
  grid.SetValue(1, LIBRARY_GRID_DESCRIPTION, "typed");
  grid.SetValue(2, LIBRARY_GRID_DESCRIPTION, "no value: dropped");
  grid.SetValue(3, LIBRARY_GRID_VALUE, "abc");  // read as far as it is a number: 0
  ASSERT_EQ(kFactors_.SaveGrid(grid), 1);
  EXPECT_EQ(KFactors(), (Strings{"12.5|typed", "0.0|"}));

  TextGrid blank(4);
  ASSERT_EQ(kFactors_.SaveGrid(blank), 1);
  EXPECT_EQ(Scalar("SELECT count(*) FROM KFactorData"), "0");
  TextGrid untouched;
  untouched.SetValue(2, LIBRARY_GRID_DESCRIPTION, "as it was");
  kFactors_.Requery();
  EXPECT_EQ(kFactors_.FillGrid(untouched, 4), 1);
  EXPECT_EQ(untouched.GetRowCount(), 2);
  EXPECT_EQ(untouched.GetValue(2, LIBRARY_GRID_DESCRIPTION), "as it was");
}

TEST_F(ValueLibraryTest, ResistancesPerLengthShowFiveDecimals) {
  rPerLs_.AddRperL(1.23456789, "Drift");
  TextGrid grid;
  ASSERT_EQ(rPerLs_.FillGrid(grid), 1);
  EXPECT_EQ(grid.GetValue(1, LIBRARY_GRID_VALUE), "1.23457");
}

TEST_F(ValueLibraryTest, ConversionUsesTheBranchFactorsAndCountsClamps) {
  const struct {
    bool kFactor;
    double stored;
    int direction;
    const char* expected;
    int clamps;
  } cases[] = {
      {true, 0.0185, 0, "99.7", 0},  // metric to imperial, one decimal
      {true, 99.7, 1, "0.0185", 0},  // imperial to metric, four decimals
      {true, 6000.0, 1, "1.0", 1},   // above the metric bound
      {true, 0.5, 0, "1000.0", 1},   // 2694.8 above the imperial bound
      {false, 10.0, 1, "20.0", 1},   // 36.69 above 20
      {false, 100.0, 0, "20.0", 1},  // 27.25485 above 20 the other way too
      {false, 3.669, 0, "1.0", 0},  {false, -2.0, 1, "0.0", 1},  // below 0
  };
  for (const auto& c : cases) {
    db_.Execute("DELETE FROM KFactorData");
    db_.Execute("DELETE FROM RPerLData");
    CValueLibrarySet& set = c.kFactor ? static_cast<CValueLibrarySet&>(kFactors_) : rPerLs_;
    set.Requery();
    set.AddValue(c.stored, "");
    int clamped = 0;
    EXPECT_EQ(set.ConvertUnits(c.direction, &clamped), 1);
    EXPECT_EQ(Scalar(c.kFactor ? "SELECT KFactor FROM KFactorData" : "SELECT RperL FROM RPerLData"),
              c.expected)
        << c.stored;
    EXPECT_EQ(clamped, c.clamps) << c.stored;
  }
  EXPECT_EQ(kFactors_.ConvertUnits(2, nullptr), -1);
  db_.Execute("DELETE FROM KFactorData");
  kFactors_.Requery();
  EXPECT_EQ(kFactors_.ConvertUnits(1, nullptr), 0);
}

}  // namespace
}  // namespace galv::test
