// The fire run's parameters record: its defaults per unit system, its conversion between the
// systems, and the transfers to and from the control cards and the average values.
#include <gtest/gtest.h>

#include "fire/sr_parameters_data_set.h"
#include "tests/fire/fire_tables_fixture.h"

namespace galv::test {
namespace {

// Gives every test one stored parameters record with the set placed on it. AddNew and Update store
// the record, and MoveFirst then makes it the current one, which the tests edit and read through
// the set's members.
class ParametersTest : public FireTablesTest {
 protected:
  void SetUp() override {
    FireTablesTest::SetUp();
    set_.Open();
    set_.AddNew();
    set_.Update();
    set_.MoveFirst();
  }
  // Reads the stored record again.
  void Reread() {
    // Querying again makes the checks that follow look at what was stored, not at values a call
    // may have left in the members.
    set_.Requery();
    set_.MoveFirst();
  }

  CSRParametersDataSet set_{&db_};
};

TEST_F(ParametersTest, TheDefaultsFollowTheUnitSystem) {
  // The metric temperatures are the imperial ones converted: (75 - 32) / 1.8 is 23.89 and (100 -
  // 32) / 1.8 is 37.78. The metric density is 0.07378261 x 16.0185 in full, without the rounding
  // to three places that ConvertUnits applies.
  const struct {
    int units;
    double refTemp, refDensity, startTemp, highTemp, thermalDiff;
  } cases[] = {
      {1, 23.888888888888889, 1.181886738285, 23.888888888888889, 37.777777777777779, 0.0000025806},
      {0, 75.0, 0.07378261, 75.0, 100.0, 0.1},
      {2, 75.0, 0.07378261, 75.0, 100.0, 0.1},  // any other value is imperial
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    // These three fields get values of their own before SetDefaults runs, so the end of the loop
    // can tell a field left alone from one that was reset.
    set_.Edit();
    set_.m_nCalcSel = 2;
    set_.m_dAllowableError = 0.0003;
    set_.m_strComments = "kept";
    set_.Update();
    EXPECT_EQ(set_.SetDefaults(c.units), 1);
    Reread();
    EXPECT_DOUBLE_EQ(set_.m_dRefTemp, c.refTemp);
    EXPECT_DOUBLE_EQ(set_.m_dRefDensity, c.refDensity);
    EXPECT_DOUBLE_EQ(set_.m_dStartTemp, c.startTemp);
    EXPECT_DOUBLE_EQ(set_.m_dHighTempCriteria, c.highTemp);
    EXPECT_DOUBLE_EQ(set_.m_dThermalDiffRock, c.thermalDiff);
    EXPECT_EQ(set_.m_nItersInTempPart, 20);
    EXPECT_EQ(set_.m_nTimeIncr, 30);
    EXPECT_EQ(set_.m_nTimeSpan, 5);
    EXPECT_DOUBLE_EQ(set_.m_dFumeCriteria, 0.05);
    EXPECT_DOUBLE_EQ(set_.m_dLengthAirway, 500.0);
    // What the defaults do not cover stays.
    EXPECT_EQ(set_.m_nCalcSel, 2);
    EXPECT_DOUBLE_EQ(set_.m_dAllowableError, 0.0003);
    EXPECT_EQ(set_.GetComments(), "kept");
  }
}

TEST_F(ParametersTest, ConvertingToMetricAndBackRestoresTheImperialValues) {
  set_.SetDefaults(0);
  // The conversion starts from the imperial defaults, so each metric value below can be worked out
  // from them. The airway length, for one, is 500 x 0.3048 = 152.4.
  ASSERT_EQ(set_.ConvertUnits(1, nullptr), 1);
  Reread();
  EXPECT_DOUBLE_EQ(set_.m_dRefTemp, (75.0 - 32.0) / 1.8);
  EXPECT_DOUBLE_EQ(set_.m_dHighTempCriteria, (100.0 - 32.0) / 1.8);
  EXPECT_DOUBLE_EQ(set_.m_dRefDensity, 1.182);  // 0.07378261 x 16.0185, three places
  EXPECT_DOUBLE_EQ(set_.m_dTempAccuracy, 0.18);
  EXPECT_DOUBLE_EQ(set_.m_dLengthAirway, 152.4);
  EXPECT_DOUBLE_EQ(set_.m_dAreaAirway, 9.29);
  // The default perimeter of 40 gives 40 x 0.3048 = 12.192, stored as 12.19. Going back, 12.19 /
  // 0.3048 is 39.993, which is why 39.99 is expected below and not 40.
  EXPECT_DOUBLE_EQ(set_.m_dPerimeter, 12.19);
  EXPECT_DOUBLE_EQ(set_.m_dThermalDiffRock, 0.0000025806);
  EXPECT_NEAR(set_.m_dThermalCondRock, 5.192203998, 1e-12);
  EXPECT_DOUBLE_EQ(set_.m_dFrictionFactor, 100.0 * 5.39e-7);
  EXPECT_DOUBLE_EQ(set_.m_dFumeAccuracy, 0.005);  // no unit
  ASSERT_EQ(set_.ConvertUnits(0, nullptr), 1);
  Reread();
  EXPECT_NEAR(set_.m_dRefTemp, 75.0, 1e-12);
  EXPECT_DOUBLE_EQ(set_.m_dTempAccuracy, 0.1);
  EXPECT_NEAR(set_.m_dThermalDiffRock, 0.1, 1e-12);
  EXPECT_NEAR(set_.m_dThermalCondRock, 3.0, 1e-7);  // the precision of the two factors
  EXPECT_DOUBLE_EQ(set_.m_dLengthAirway, 500.0);
  EXPECT_DOUBLE_EQ(set_.m_dPerimeter, 39.99);  // the two places of the way there
  EXPECT_DOUBLE_EQ(set_.m_dFrictionFactor, 100.0);
}

TEST_F(ParametersTest, OnlyTheTwoDirectionsConvertAndAnEmptyTableHasNothingToConvert) {
  set_.SetDefaults(0);
  // An unknown unit system must be refused before anything is stored; the reference temperature
  // read again is still 75.
  EXPECT_EQ(set_.ConvertUnits(2, nullptr), -1);
  Reread();
  EXPECT_DOUBLE_EQ(set_.m_dRefTemp, 75.0);
  // The row is deleted through db_, so the set needs a Requery to notice that it has no record
  // left.
  db_.Execute("DELETE FROM [Sorva CC Parameters]");
  set_.Requery();
  EXPECT_EQ(set_.ConvertUnits(1, nullptr), 0);
}

TEST_F(ParametersTest, TheCardsCarryTheirColumnsAndStoreOnlyWhatChanged) {
  set_.SetDefaults(0);
  SRControlCard1Data card1;
  SRControlCard2Data card2;
  SRAvgValuesData averages;
  // Filling all three structures from the record first makes them equal to it, so the first round
  // of From calls has nothing to store and each gives 0.
  set_.ToControlCard1(card1);
  set_.ToControlCard2(card2);
  set_.ToAvgValuesDlg(averages);
  EXPECT_EQ(card1.timeIncr, 30);
  EXPECT_DOUBLE_EQ(card1.refTemp, 75.0);
  EXPECT_DOUBLE_EQ(card2.highTempCriteria, 100.0);
  EXPECT_DOUBLE_EQ(averages.perimeter, 40.0);
  // Unchanged: nothing stored.
  EXPECT_EQ(set_.FromControlCard1(card1), 0);
  EXPECT_EQ(set_.FromControlCard2(card2), 0);
  EXPECT_EQ(set_.FromAvgValuesDlg(averages), 0);
  card1.timeSpan = 9;
  card1.allowableError = 0.0005;
  card2.fanPlot = 2;
  averages.frictionFactor = 0.0;  // a zero is a value like any other
  averages.useAvgValues = 1;
  // Each call stores the columns of its own structure, and the query below finds the changes of
  // all three together in the one record.
  EXPECT_EQ(set_.FromControlCard1(card1), 1);
  EXPECT_EQ(set_.FromControlCard2(card2), 1);
  EXPECT_EQ(set_.FromAvgValuesDlg(averages), 1);
  EXPECT_EQ(Scalar("SELECT [Time Span] || ' ' || [Allowable Error] || ' ' || [Fan Plot] || ' ' ||"
                   " [Friction Factor] || ' ' || [Use Avg Values] FROM [Sorva CC Parameters]"),
            "9 0.0005 2 0.0 1");
  EXPECT_TRUE(set_.GetUseAvgValues());
}

TEST_F(ParametersTest, CommentsAreStoredOnlyWhenTheyDiffer) {
  EXPECT_EQ(set_.SetComments("Fire at the face\nsecond line"), 1);
  // The same text a second time gives 0, which tells the caller that nothing was stored.
  EXPECT_EQ(set_.SetComments("Fire at the face\nsecond line"), 0);
  EXPECT_EQ(Scalar("SELECT Comments FROM [Sorva CC Parameters]"), "Fire at the face\nsecond line");
  EXPECT_EQ(set_.SetComments(""), 1);
  EXPECT_EQ(Scalar("SELECT Comments FROM [Sorva CC Parameters]"), "");
}

}  // namespace
}  // namespace galv::test
