/*
 * Plays the solver's part against the callback that answers it from the model's records: each test
 * fills a SolverRequest, hands it over and looks at the return value, the request's fields and the
 * records. Get requests are answered in the request itself, put requests change the records, and
 * error requests append to the reports. The callback works on the caller's records, so a test may
 * alter them between requests and see the effect. Results are order dependent in one place: a
 * fixed quantity result is worked out from the quantity already stored in the branch.
 */
#include "network/solver_record_callback.h"

#include <cmath>

#include <gtest/gtest.h>

#include "network/fire_input_records.h"
#include "network/fire_result_records.h"
#include "network/junction_record.h"
#include "network/template_record.h"

namespace galv {
namespace {

// Fields not named here keep the defaults of SolverRequest, so a test sets only those its
// operation reads. What the index and kind mean depends on the operation.
SolverRequest Request(int op, int index, int kind = 0) {
  SolverRequest r;
  r.m_nOp = op;
  r.m_nIndex = index;
  r.m_nKind = kind;
  return r;
}

// One branch and one fan, whose IDs 31 and 8 differ from their index 1, so an answer that confuses
// ID and index shows up.
class SolverRecordCallbackTest : public ::testing::Test {
 protected:
  SolverRecordCallbackTest() {
    CBranch branch;
    branch.m_nBranchID = 31;
    branch.m_nFrom = 4;
    branch.m_nTo = 9;
    branch.m_dCalculatedResistance = 0.75;
    branch.m_nType = BRANCH_TYPE_FIXED_QUANTITY;
    branch.m_dStartQuantity = 12.5;
    records.branches.push_back(branch);

    CFan fan;
    fan.m_nFanID = 8;
    fan.m_nFrom = 9;
    fan.m_nTo = 4;
    fan.m_dFanPressure = 1.25;
    fan.m_points = {{2.0, 0.0, 60.0, ""}, {1.5, 20.0, 80.0, ""}};
    records.fans.push_back(fan);
  }

  int Serve(SolverRequest& r) { return callback.SolverCallback(&r); }

  // Has to stay declared ahead of the callback, which is constructed from it. The constructor body
  // adds the branch and the fan only after both members exist.
  SolverRecords records;
  SolverRecordCallback callback{records, 0};
};

TEST_F(SolverRecordCallbackTest, GivesTheSolverItsInputs) {
  // The 7 is there to be overwritten: the answer comes back in the index field and is the 0 the
  // fixture passed to the callback's constructor.
  SolverRequest units = Request(SOLVER_GET_UNITS, 7);
  EXPECT_EQ(Serve(units), 1);
  EXPECT_EQ(units.m_nIndex, 0);

  SolverRequest count = Request(SOLVER_GET_BRANCH_COUNT, 0);
  EXPECT_EQ(Serve(count), 1);
  EXPECT_EQ(count.m_nIndex, 1);

  // Requests count from 1, so index 1 is records.branches[0].
  SolverRequest branch = Request(SOLVER_GET_BRANCH, 1);
  EXPECT_EQ(Serve(branch), 1);
  EXPECT_EQ(branch.m_nFrom, 4);
  EXPECT_EQ(branch.m_nTo, 9);
  EXPECT_EQ(branch.m_nKind, BRANCH_TYPE_FIXED_QUANTITY);
  EXPECT_EQ(branch.m_dResistance, 0.75);
  // The quantity handed to the solver is the start quantity, not the result field of the same
  // record.
  EXPECT_EQ(branch.m_dQuantity, 12.5);

  SolverRequest fans = Request(SOLVER_GET_FAN_COUNT, 0);
  EXPECT_EQ(Serve(fans), 1);
  EXPECT_EQ(fans.m_nIndex, 1);

  SolverRequest fan = Request(SOLVER_GET_FAN, 1);
  EXPECT_EQ(Serve(fan), 1);
  EXPECT_EQ(fan.m_nFrom, 9);
  EXPECT_EQ(fan.m_nTo, 4);
  EXPECT_EQ(fan.m_dPressure, 1250.0);  // kPa to Pa
  EXPECT_EQ(fan.m_nPoints, 2);

  // The index names the fan and the kind names the point, both from 1. Point 2 is {1.5, 20.0}, and
  // its 1.5 kPa arrives as 1500 Pa.
  SolverRequest point = Request(SOLVER_GET_FAN_POINT, 1, 2);
  EXPECT_EQ(Serve(point), 1);
  EXPECT_EQ(point.m_dQuantity, 20.0);
  EXPECT_EQ(point.m_dPressure, 1500.0);
}

TEST_F(SolverRecordCallbackTest, FanSwitchedOffHasNoPressureAndNoCurve) {
  // The fixture's fan has 1.25 kPa and two points; a status other than 0 must hide both, while the
  // request itself is still served.
  records.fans[0].m_nFanStatus = 2;
  SolverRequest fan = Request(SOLVER_GET_FAN, 1);
  EXPECT_EQ(Serve(fan), 1);
  EXPECT_EQ(fan.m_dPressure, 0.0);
  EXPECT_EQ(fan.m_nPoints, 0);
}

TEST_F(SolverRecordCallbackTest, RoundsTheResultsIntoTheRecords) {
  SolverRequest iterations = Request(SOLVER_PUT_ITERATIONS, 37);
  EXPECT_EQ(Serve(iterations), 1);
  EXPECT_EQ(records.lastIterationCount, 37);

  SolverRequest branch = Request(SOLVER_PUT_BRANCH_RESULT, 1);
  branch.m_dQuantity = -12.345678;
  branch.m_dPressure = 987.654;
  EXPECT_EQ(Serve(branch), 1);
  // Quantities keep two places and pressure drops one: -12.345678 becomes -12.35 and 987.654
  // becomes 987.7.
  EXPECT_EQ(records.branches[0].m_dQuantity, -12.35);
  EXPECT_EQ(records.branches[0].m_dPressureDrop, 987.7);

  // A new record starts with m_nOnCurve at 1, so kind 1 goes first to show the flag being cleared,
  // and kind 0 then shows it being set again.
  for (const int kind : {1, 0}) {
    SolverRequest fan = Request(SOLVER_PUT_FAN_RESULT, 1, kind);
    fan.m_dQuantity = 21.236;
    fan.m_dPressure = 1234.5678;
    EXPECT_EQ(Serve(fan), 1);
    EXPECT_EQ(records.fans[0].m_dResultQuantity, 21.24);
    EXPECT_EQ(records.fans[0].m_dResultPressure, 1.235);  // Pa to kPa, 3 places
    EXPECT_EQ(records.fans[0].m_nOnCurve, kind == 0 ? 1 : 0);
  }
}

// The branch has R = 0.75 and the quantity its branch result left: 10.
struct FixedCase {
  const char* name;
  int kind;
  double resistance;  // required (regulator request)
  double pressure;    // booster request, Pa
  int booster;
  double value;
  double pressureDrop;
};

class FixedQuantityResult : public ::testing::TestWithParam<FixedCase> {};

// Kind 1 carries a required resistance and kind 0 a booster pressure, and each case fills only the
// field its kind reads. The stored drop of 400 is chosen to differ from R·Q² = 0.75 · 10² = 75, so
// the expected drop tells whether the callback left it alone (regulator) or replaced it (booster).
TEST_P(FixedQuantityResult, BecomesRegulatorOrBooster) {
  const FixedCase& c = GetParam();
  SolverRecords records;
  CBranch branch;
  branch.m_dCalculatedResistance = 0.75;
  branch.m_dQuantity = 10.0;
  branch.m_dPressureDrop = 400.0;
  records.branches.push_back(branch);
  SolverRecordCallback callback(records, 1);
  SolverRequest r = Request(SOLVER_PUT_FIXEDQ_RESULT, 1, c.kind);
  r.m_dResistance = c.resistance;
  r.m_dPressure = c.pressure;
  EXPECT_EQ(callback.SolverCallback(&r), 1);
  const CBranch& result = records.branches[0];
  EXPECT_EQ(result.m_nBooster, c.booster);
  // Compared with a margin because the value comes from a subtraction: 4.0000049 rounds to
  // 4.00000, and less 0.75 that leaves 3.25.
  EXPECT_NEAR(result.m_dRegulatorOrBooster, c.value, 1e-12);
  EXPECT_EQ(result.m_dPressureDrop, c.pressureDrop);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedQuantityResult,
    ::testing::Values(
        // The required resistance, rounded to 5 places, less the branch's own.
        FixedCase{"Regulator", 1, 4.0000049, 0, 0, 3.25, 400.0},
        // Not above the branch's own: a booster for the difference, (0.75 - 0.5) * 100 Pa.
        FixedCase{"RegulatorTooSmallNeedsBooster", 1, 0.5, 0, 1, 0.025, 75.0},
        // Exactly the branch's own after rounding: a booster of nothing.
        FixedCase{"RegulatorEqualNeedsNothing", 1, 0.750004, 0, 1, 0.0, 75.0},
        // A booster request in Pa, kept in kPa to 3 places.
        FixedCase{"Booster", 0, 0, 1234.56, 1, 1.235, 75.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A boosted branch's drop is R·Q², whatever way its air runs (it used to take the sign of the
// flow, R·Q·|Q|).
TEST(SolverRecordCallback, BoosterDropIsTheResistanceTimesTheQuantitySquared) {
  SolverRecords records;
  CBranch branch;
  branch.m_dCalculatedResistance = 2.0;
  branch.m_dQuantity = -3.0;
  records.branches.push_back(branch);
  SolverRecordCallback callback(records, 1);
  SolverRequest r = Request(SOLVER_PUT_FIXEDQ_RESULT, 1, 0);
  r.m_dPressure = 50.0;
  ASSERT_EQ(callback.SolverCallback(&r), 1);
  // 2 · (-3)² = 18, where a drop signed like the flow would be -18.
  EXPECT_EQ(records.branches[0].m_dPressureDrop, 18.0);
}

TEST_F(SolverRecordCallbackTest, KeepsReportsInCallOrder) {
  // The kinds are out of numeric order, so sorted reports would fail. Kind 1 looks up a fan and
  // kinds 2, 3 and 4 a branch, while for 5, 6 and 7 the second number is a plain count: 14 is
  // accepted though there is only one branch.
  const std::pair<int, int> calls[] = {{1, 1}, {2, 1}, {6, 14}, {5, 3}, {3, 1}, {7, 2}, {4, 1}};
  for (const auto& [kind, index] : calls) {
    SolverRequest r = Request(SOLVER_ADD_ERROR, index, kind);
    EXPECT_EQ(Serve(r), 1);
  }
  // Fatal, since the lambda below indexes the reports without checking.
  ASSERT_EQ(records.reports.size(), 7u);
  auto fields = [&](size_t i) {
    const CError& e = records.reports[i];
    return std::vector<int>{e.m_nKind, e.m_nID, e.m_nFrom, e.m_nTo};
  };
  EXPECT_EQ(fields(0), (std::vector<int>{1, 8, 9, 4}));   // the fan
  EXPECT_EQ(fields(1), (std::vector<int>{2, 31, 4, 9}));  // the branch
  EXPECT_EQ(fields(2), (std::vector<int>{6, 14, 0, 0}));  // a count
  EXPECT_EQ(fields(3), (std::vector<int>{5, 3, 0, 0}));
  EXPECT_EQ(fields(4), (std::vector<int>{3, 31, 4, 9}));
  EXPECT_EQ(fields(5), (std::vector<int>{7, 2, 0, 0}));
  EXPECT_EQ(fields(6), (std::vector<int>{4, 31, 4, 9}));
}

// A request the records cannot serve is refused and changes nothing.
TEST_F(SolverRecordCallbackTest, RefusesWhatItCannotServe) {
  EXPECT_EQ(callback.SolverCallback(nullptr), 0);
  // With one branch and one fan of two points, the valid indices are 1 and the valid points 1 and
  // 2. The entries sit just outside these on either side, next to two unknown operations.
  const SolverRequest refused[] = {
      Request(11, 1),
      Request(-1, 1),
      Request(SOLVER_GET_BRANCH, 0),
      Request(SOLVER_GET_BRANCH, 2),
      Request(SOLVER_PUT_BRANCH_RESULT, 2),
      Request(SOLVER_PUT_FIXEDQ_RESULT, -3, 1),
      Request(SOLVER_GET_FAN, 2),
      Request(SOLVER_GET_FAN_POINT, 1, 0),
      Request(SOLVER_GET_FAN_POINT, 1, 3),
      Request(SOLVER_GET_FAN_POINT, 0, 1),
      Request(SOLVER_PUT_FAN_RESULT, 2),
      Request(SOLVER_ADD_ERROR, 2, 1),
      Request(SOLVER_ADD_ERROR, 0, 4),
  };
  const CBranch branchBefore = records.branches[0];
  const CFan fanBefore = records.fans[0];
  for (SolverRequest r : refused) {
    // Set to values the records do not hold, so that a refused put which wrote anyway would be
    // noticed below.
    r.m_dQuantity = 5.0;
    r.m_dPressure = 5.0;
    const SolverRequest sent = r;
    EXPECT_EQ(Serve(r), 0) << "op " << sent.m_nOp << " index " << sent.m_nIndex;
    EXPECT_EQ(r.m_nFrom, sent.m_nFrom);
    EXPECT_EQ(r.m_dQuantity, sent.m_dQuantity);
  }
  EXPECT_TRUE(records.reports.empty());
  EXPECT_EQ(records.branches[0].m_dQuantity, branchBefore.m_dQuantity);
  EXPECT_EQ(records.branches[0].m_nBooster, branchBefore.m_nBooster);
  EXPECT_EQ(records.fans[0].m_dResultQuantity, fanBefore.m_dResultQuantity);
}

// An ID of -1 marks a record that has none yet, while the counts of fans and the parallel factor
// start at 1, the neutral value for a multiplier.
TEST(ModelRecords, DefaultsOfRecordsMadeWithoutALoader) {
  const CBranch branch;
  EXPECT_EQ(branch.m_nType, BRANCH_TYPE_KFACTOR);
  EXPECT_EQ(branch.m_nBranchID, -1);
  EXPECT_EQ(branch.m_dArchFactor, 93.0);
  EXPECT_EQ(branch.m_byDisplayParameter, 1);
  EXPECT_EQ(branch.m_nSequence, -1);
  EXPECT_EQ(branch.m_nGroupID, -1);

  const CFan fan;
  EXPECT_EQ(fan.m_nFanCurveID, -1);
  EXPECT_TRUE(fan.m_points.empty());
  EXPECT_EQ(fan.m_nFansInParallel, 1);
  EXPECT_EQ(fan.m_nFansInSeries, 1);
  EXPECT_EQ(fan.m_nOnCurve, 1);

  const CAirway airway;
  EXPECT_EQ(airway.m_byAutoArea, 1);
  EXPECT_EQ(airway.m_dArchFactor, 93.0);
  const CJunction junction;
  EXPECT_EQ(junction.m_nVisible, 1);
  EXPECT_TRUE(junction.m_airways.empty());
  const CTemplate tmpl;
  EXPECT_EQ(tmpl.m_nType, BRANCH_TYPE_KFACTOR);
  EXPECT_EQ(tmpl.m_dParallelFactor, 1.0);
  EXPECT_EQ(tmpl.m_byAutoLength, 1);
  const CSRPhaseData phase;
  EXPECT_EQ(phase.m_nAirwayID, -1);
  EXPECT_EQ(phase.m_nACCFromID, -1);
  const CSorvantaData airwayData;
  EXPECT_EQ(airwayData.m_nType, BRANCH_TYPE_KFACTOR);
}

}  // namespace
}  // namespace galv
