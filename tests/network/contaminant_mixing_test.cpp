#include "network/contaminant_mixing.h"

#include <gtest/gtest.h>

#include <vector>

namespace galv {
namespace {

constexpr double kThreshold = 0.005;

CBranch Record(int from, int to, double quantity, double rate, bool surface = false,
               double previousGas = 0.0) {
  CBranch record;
  record.m_nFrom = from;
  record.m_nTo = to;
  record.m_dQuantity = quantity;
  record.m_dEmissionRate = rate;
  record.m_bySurfaceState = surface ? SURFACE_STATE_FROM_OPEN : SURFACE_STATE_NONE;
  record.m_dPressureDrop = previousGas;
  return record;
}

TEST(ContaminantMixingTest, GasMixesAtJunctionsAndSplitsByFlow) {
  // Two intakes bring 0.2 and 0.1 of gas to junction 3; the air leaves in 3 -> 4 (30) and
  // 3 -> 5 (10), the second emitting 0.05 of its own; 4 and 5 join again at 6.
  const std::vector<CBranch> records = {
      Record(1, 3, 25.0, 0.2, true), Record(2, 3, 15.0, 0.1, true), Record(3, 4, 30.0, 0.0),
      Record(3, 5, 10.0, 0.05),      Record(4, 6, 30.0, 0.0),       Record(5, 6, 10.0, 0.0),
      Record(6, 7, 40.0, 0.0)};
  const ContaminantMixing mixing = MixContaminants(records, kThreshold, 200);
  EXPECT_DOUBLE_EQ(mixing.gas[0], 0.2);
  EXPECT_DOUBLE_EQ(mixing.gas[1], 0.1);
  EXPECT_NEAR(mixing.gas[2], 0.3 * 30.0 / 40.0, 1e-12);
  EXPECT_NEAR(mixing.gas[3], 0.05 + 0.3 * 10.0 / 40.0, 1e-12);
  EXPECT_NEAR(mixing.gas[4], mixing.gas[2], 1e-12);
  EXPECT_NEAR(mixing.gas[5], mixing.gas[3], 1e-12);
  // Everything emitted leaves in the last branch.
  EXPECT_NEAR(mixing.gas[6], 0.35, 1e-12);
  EXPECT_LT(mixing.passes, 200);
}

TEST(ContaminantMixingTest, AirRunningAgainstTheBranchCarriesGasFromItsToEnd) {
  // The second branch is stored from 3 to 2 but its air runs from 2 to 3.
  const std::vector<CBranch> records = {Record(1, 2, 10.0, 0.4, true), Record(3, 2, -10.0, 0.0),
                                        Record(3, 4, 10.0, 0.0)};
  const ContaminantMixing mixing = MixContaminants(records, kThreshold, 200);
  EXPECT_NEAR(mixing.gas[1], 0.4, 1e-12);
  EXPECT_NEAR(mixing.gas[2], 0.4, 1e-12);
}

TEST(ContaminantMixingTest, StartValuesBelowTheThresholdCountAsNone) {
  // The surface branch's rate is below the threshold; the others start from a previous gas flow
  // (one below the threshold) and have no air leaving their To junction.
  const std::vector<CBranch> records = {Record(1, 2, 10.0, 0.001, true),
                                        Record(5, 6, 10.0, 0.0, false, 0.002),
                                        Record(7, 8, 10.0, 0.0, false, 0.5)};
  const ContaminantMixing mixing = MixContaminants(records, kThreshold, 200);
  EXPECT_EQ(mixing.gas[0], 0.0);
  // Nothing flows into 5 or 7: the branches leaving them carry only their own emission.
  EXPECT_EQ(mixing.gas[1], 0.0);
  EXPECT_EQ(mixing.gas[2], 0.0);
}

TEST(ContaminantMixingTest, AJunctionWithoutOutflowDividesByALeastOutflow) {
  // Junction 2 receives gas and has an outgoing branch without air.
  const std::vector<CBranch> records = {Record(1, 2, 10.0, 0.3, true), Record(2, 3, 0.0, 0.0),
                                        Record(3, 4, 0.0, 0.0)};
  const ContaminantMixing mixing = MixContaminants(records, kThreshold, 200);
  EXPECT_EQ(mixing.gas[1], 0.0);  // 0.3 · 0 / 0.0001
}

TEST(ContaminantMixingTest, TheLastPassesValuesStayWhenTheyDoNotSettle) {
  // A loop with its own emission and no way out: the gas in it grows every pass.
  const std::vector<CBranch> records = {Record(1, 2, 10.0, 0.0, true), Record(2, 3, 10.0, 0.1),
                                        Record(3, 2, 10.0, 0.1)};
  const ContaminantMixing mixing = MixContaminants(records, kThreshold, 200);
  EXPECT_EQ(mixing.passes, 200);
  EXPECT_GT(mixing.gas[1], 10.0);
}

TEST(ContaminantMixingTest, ALoopBranchCountsOnceAtItsJunction) {
  const std::vector<CBranch> records = {Record(1, 2, 10.0, 0.2, true), Record(2, 2, 5.0, 0.0),
                                        Record(2, 3, 10.0, 0.0)};
  const ContaminantMixing mixing = MixContaminants(records, kThreshold, 200);
  EXPECT_LT(mixing.passes, 200);
  EXPECT_NEAR(mixing.gas[1], 0.2 * 5.0 / 15.0, 1e-12);
  EXPECT_NEAR(mixing.gas[2], 0.2 * 10.0 / 15.0, 1e-12);
}

}  // namespace
}  // namespace galv
