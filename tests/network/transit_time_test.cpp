// The transit-time calculation: the junction-list reader, one step's time and status texts, and
// the calculation over a model given as branches with flows.
#include "network/transit_time.h"
#include "network/transit_time_dialog_data.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/host.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace {

// Both texts are compared whole, line breaks included, so a change of wording in the reader must
// be made here as well.
constexpr const char* kInvalid =
    "The junction list is not valid.\nPlease enter positive integers separated by commas.";
constexpr const char* kTooFew = "The junction list must contain at least two junctions.\n";

// ---- the junction list -----------------------------------------------------------------------

struct ListCase {
  const char* text;
  // Left empty in the refused cases, where the test does not look at what the reader left in its
  // output.
  std::vector<int> junctions;  // read, when valid
  const char* message;         // null: valid
};

TEST(ParseJunctionListTest, ReadsValidListsAndRefusesTheOthersWithTheirMessage) {
  // The refusals come in two kinds. Text that breaks the form (an empty entry, a space, a sign, a
  // leading zero, a number past 2147483647) gets the first message; well-formed text with fewer
  // than two numbers gets the second. So "7," is too short rather than malformed, since its last
  // comma is allowed, and the empty text counts as a list of no junctions.
  const ListCase cases[] = {
      {"1,2,3", {1, 2, 3}, nullptr},
      {"1,2,", {1, 2}, nullptr},         // a last comma ends the list
      {"4,9,4", {4, 9, 4}, nullptr},     // a number may repeat
      {"0,10000", {0, 10000}, nullptr},  // 0 passes the reader; it is no junction
      {"12345,2147483647", {12345, 2147483647}, nullptr},
      {"1,,2", {}, kInvalid},
      {",1,2", {}, kInvalid},
      {"1, 2", {}, kInvalid},
      {"01,2", {}, kInvalid},
      {"-1,2", {}, kInvalid},
      {"+1,2", {}, kInvalid},
      {"1,2,,", {}, kInvalid},
      {"1;2", {}, kInvalid},
      {"1.5,2", {}, kInvalid},
      {"1,2147483648", {}, kInvalid},  // beyond any number a list can hold
      {"1,99999999999999999999", {}, kInvalid},
      {"7", {}, kTooFew},
      {"7,", {}, kTooFew},
      {"", {}, kTooFew},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.text);
    // A new host for each case keeps the messages of one case out of the count of the next.
    ScriptedHost host;
    // The 99 is there to be replaced: a reader that appended to the vector would give 99,1,2,3 for
    // the first case and fail the comparison.
    std::vector<int> junctions{99};
    const bool valid = ParseJunctionList(c.text, junctions);
    EXPECT_EQ(valid, c.message == nullptr);
    if (c.message == nullptr) {
      EXPECT_EQ(junctions, c.junctions);
      EXPECT_TRUE(host.messages.empty());
    } else {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, c.message);
      EXPECT_EQ(host.messages[0].type, static_cast<unsigned>(MB_OK | MB_ICONSTOP));
    }
  }
}

// ---- one step --------------------------------------------------------------------------------

struct StepCase {
  double quantity;
  double area;
  double length;
  // 1 selects metric units and 0 imperial ones.
  int units;
  std::uint8_t status;
  // Area times length over quantity, in seconds. Metric: 10 x 100 / 20 = 50. Imperial: 100 x 1000
  // / 10 = 10,000 thousandths of a minute, which is 10 minutes or 600 s, so the imperial quotient
  // is multiplied by 0.06.
  double seconds;
};

TEST(TransitTimeCalcTest, TimesAndStatusesOfOneStepInBothUnitSystems) {
  const StepCase cases[] = {
      {20.0, 10.0, 100.0, 1, TT_COMPUTED, 50.0},     // m² x m / (m³/s)
      {10.0, 100.0, 1000.0, 0, TT_COMPUTED, 600.0},  // ft² x ft / kcfm, in thousandths of a minute
      {1.0, 2.0, 3.0, 1, TT_COMPUTED, 6.0},          // exactly the least airflow
      {0.999, 2.0, 3.0, 1, TT_FLOW_TOO_SMALL, 0.0},  {0.0, 2.0, 3.0, 0, TT_FLOW_TOO_SMALL, 0.0},
      {-25.0, 2.0, 3.0, 1, TT_WRONG_DIRECTION, 0.0}, {-0.5, 2.0, 3.0, 1, TT_WRONG_DIRECTION, 0.0},
  };
  // The -0.5 case fixes the order of the checks: its size is below the least airflow of 1 too, but
  // the sign decides first and the step is reported as running the wrong way.
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.quantity);
    CTTCalc step;
    step.m_dQuantity = c.quantity;
    step.m_dArea = c.area;
    step.m_dLength = c.length;
    // Calc answers true for the failing steps as well; whether a time was computed has to be read
    // from the status.
    EXPECT_TRUE(step.Calc(c.units));
    EXPECT_EQ(step.m_byStatus, c.status);
    EXPECT_DOUBLE_EQ(step.m_dTime, c.seconds);
  }
}

TEST(TransitTimeCalcTest, GridTextsShowValuesOfAComputedStepAndTheStatusOtherwise) {
  // The status is not set before the first group of checks, so they also require that a new step
  // shows its values without Calc having run.
  CTTCalc step;
  step.m_nFrom = 3;
  step.m_nTo = 17;
  step.m_dQuantity = 12.345;
  step.m_dLength = 250.06;
  step.m_dArea = 9.994;
  // A half that binary holds exactly: its expected text is 202, not 203, so the rounding goes to
  // the even neighbour.
  step.m_dTime = 202.5;
  const std::vector<std::string> computed = {"3", "17", "12.35", "250.1", "9.99", "202"};
  for (int column = 1; column <= 6; ++column)
    EXPECT_EQ(step.GetStatusText(column), computed[column - 1]) << column;
  // Columns count from 1 to 6; a number on either side of that range gives an empty text.
  EXPECT_EQ(step.GetStatusText(0), "");
  EXPECT_EQ(step.GetStatusText(7), "");

  const std::pair<std::uint8_t, const char*> statuses[] = {
      {TT_NO_BRANCH, "Error -- branch not found"},
      {TT_WRONG_DIRECTION, "Error -- airflow in wrong direction"},
      {TT_FLOW_TOO_SMALL, "Error -- airflow too small"},
      {TT_NO_RESULT, "Error -- airflow not available"},
      {9, ""},
  };
  // The step keeps its quantity, length, area and time through this loop, so the blank columns 4
  // to 6 come from the status and not from missing values. The junction numbers stay visible,
  // which tells the user which step failed. The status 9 matches no known code and leaves column 3
  // blank too.
  for (const auto& [status, text] : statuses) {
    step.m_byStatus = status;
    EXPECT_EQ(step.GetStatusText(1), "3");
    EXPECT_EQ(step.GetStatusText(2), "17");
    EXPECT_EQ(step.GetStatusText(3), text);
    for (int column = 4; column <= 6; ++column) EXPECT_EQ(step.GetStatusText(column), "");
  }
}

TEST(TransitTimeCalcTest, TotalsOfMoreThanADayKeepTheirHours) {
  // Cutting the total at a day used to show 90,000 s as one hour.
  const std::pair<long long, const char*> cases[] = {
      {0, "00:00:00"},     {59, "00:00:59"},    {3661, "01:01:01"},    {86399, "23:59:59"},
      {86400, "24:00:00"}, {90000, "25:00:00"}, {360000, "100:00:00"},
  };
  // Hours are padded to two digits but neither wrapped at 24 nor cut to two digits: 90,000 / 3,600
  // gives 25, and 360,000 gives 100.
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatTransitTime(seconds), text);
}

// ---- the calculation over a model ------------------------------------------------------------

// Branches stored From -> To with their area, length and (when simulated) quantity.
class FakeModel : public ITransitTimeModel {
 public:
  struct Branch {
    int from, to;
    double area, length;
    // When false, GetBranchFlowData answers 2 and the quantity below is never handed out.
    bool simulated;
    double quantity;
  };
  // Kept apart from the branches, so a test can have a junction that exists but that no branch
  // meets.
  std::set<int> junctions;
  std::vector<Branch> branches;
  int units = 1;

  bool JunctionExists(int number) override { return junctions.count(number) > 0; }
  // Answers 1 for a branch stored in the asked direction, 2 for one stored the other way round,
  // and 0 with the number -1 for none. Branch numbers are 1-based positions in the vector.
  int FindBranchBetween(int from, int to, std::int32_t* branch) override {
    for (std::size_t i = 0; i < branches.size(); ++i)
      if (branches[i].from == from && branches[i].to == to) {
        *branch = static_cast<std::int32_t>(i + 1);
        return 1;
      }
    // A second pass, so that a branch stored in the asked direction wins even when a reversed one
    // stands earlier in the vector.
    for (std::size_t i = 0; i < branches.size(); ++i)
      if (branches[i].from == to && branches[i].to == from) {
        *branch = static_cast<std::int32_t>(i + 1);
        return 2;
      }
    *branch = -1;
    return 0;
  }
  // The quantity is given with the sign it has along the stored direction; turning it for a
  // reversed branch is left to the calculation under test. Without a simulation result the area
  // and length are still filled in, but the quantity is not touched. A number outside the stored
  // branches makes at() throw, which fails the test.
  int GetBranchFlowData(std::int32_t branch, CTTCalc* calc) override {
    const Branch& b = branches.at(static_cast<std::size_t>(branch - 1));
    calc->m_dArea = b.area;
    calc->m_dLength = b.length;
    if (!b.simulated) return 2;
    calc->m_dQuantity = b.quantity;
    return 1;
  }
  int GetUnits() override { return units; }
};

class TransitTimeCalculationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Junction 8 exists but has no branch, so a path through it passes the check for missing
    // junctions and fails at its steps instead.
    model_.junctions = {1, 2, 3, 4, 5, 6, 7, 8};
    model_.branches = {
        {1, 2, 10.0, 100.0, true, 20.0},  // 50 s
        {3, 2, 10.0, 30.0, true, -12.0},  // stored 3 -> 2, air moving 2 -> 3: 25 s
        {3, 4, 5.0, 10.0, true, 30.0},    // 1.67 s, counted as 2
        {4, 5, 5.0, 10.0, false, 0.0},    // no simulation result
        {6, 5, 8.0, 20.0, true, 4.0},     // stored 6 -> 5 with the air: against the path 5,6
        {6, 7, 8.0, 20.0, true, 0.5},     // too little air
    };
  }

  ScriptedHost host_;
  FakeModel model_;
};

TEST_F(TransitTimeCalculationTest, AddsTheStepsOfAPathAlongReversedBranches) {
  // Four junctions make three steps. The second finds its branch reversed, so -12 becomes 12 and
  // the time is 10 x 30 / 12 = 25 s.
  const TransitTimeResult result = CalculateTransitTimes(model_, "1,2,3,4");
  ASSERT_EQ(result.outcome, TransitTimeResult::kCalculated);
  ASSERT_EQ(result.rows.size(), 3u);
  EXPECT_FALSE(result.failed);
  // The branch from 3 to 2 carries -12: the air moves from 2 to 3, along the path.
  EXPECT_DOUBLE_EQ(result.rows[1].m_dQuantity, 12.0);
  EXPECT_DOUBLE_EQ(result.rows[1].m_dTime, 25.0);
  EXPECT_EQ(result.rows[2].GetStatusText(6), "2");
  // The total agrees with the whole seconds shown in the grid: 50 + 25 + 2 = 77, shown as 1 minute
  // 17 seconds.
  EXPECT_EQ(result.totalSeconds, 50 + 25 + 2);
  EXPECT_EQ(result.totalText, "00:01:17");
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(host_.dialogsShown.empty());
}

TEST_F(TransitTimeCalculationTest, EveryFailingStepShowsItsStatusAndTheTotalSaysError) {
  // 2 -> 1 runs against the air of branch 1 -> 2; 5 -> 6 against the stored 6 -> 5 flow.
  const TransitTimeResult result = CalculateTransitTimes(model_, "2,1,8,3,4,5,6,7");
  // Failing steps do not change the outcome: it says that rows were produced, while the failed
  // flag and the total text tell that some of them have no time.
  ASSERT_EQ(result.outcome, TransitTimeResult::kCalculated);
  // One status for each step, in path order: 2-1, 1-8, 8-3, 3-4, 4-5, 5-6 and 6-7. The steps on
  // both sides of junction 8 find no branch.
  const std::vector<std::uint8_t> statuses = {TT_WRONG_DIRECTION, TT_NO_BRANCH, TT_NO_BRANCH,
                                              TT_COMPUTED,        TT_NO_RESULT, TT_WRONG_DIRECTION,
                                              TT_FLOW_TOO_SMALL};
  ASSERT_EQ(result.rows.size(), statuses.size());
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    EXPECT_EQ(result.rows[i].m_byStatus, statuses[i]) << i;
    EXPECT_EQ(result.rows[i].m_nFrom, std::vector<int>({2, 1, 8, 3, 4, 5, 6})[i]);
  }
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.totalText, "Error");
  // The step between the failures is still computed.
  EXPECT_DOUBLE_EQ(result.rows[3].m_dTime, 5.0 * 10.0 / 30.0);
}

TEST_F(TransitTimeCalculationTest, ImperialStepsAreInSecondsAndTotalsKeepTheirDays) {
  model_.units = 0;
  // With the imperial factor of 0.06 the steps take 100 x 1000 / 10 x 0.06 = 600 s and 1000 x
  // 89,400 / 60 x 0.06 = 89,400 s. Together they make 90,000 s, past the end of a day.
  model_.branches = {{1, 2, 100.0, 1000.0, true, 10.0},     // 600 s
                     {2, 3, 1000.0, 89400.0, true, 60.0}};  // 89,400 s
  const TransitTimeResult result = CalculateTransitTimes(model_, "1,2,3");
  ASSERT_EQ(result.outcome, TransitTimeResult::kCalculated);
  EXPECT_DOUBLE_EQ(result.rows[0].m_dTime, 600.0);
  EXPECT_EQ(result.totalSeconds, 90000);
  EXPECT_EQ(result.totalText, "25:00:00");
}

TEST_F(TransitTimeCalculationTest, JunctionsThatDoNotExistAreListedAndNothingIsCalculated) {
  std::string shown;
  host_.ExpectDialog<JunctionsNotFoundDialogData>(IDD_JUNCTIONS_NOT_FOUND,
                                                  [&](JunctionsNotFoundDialogData& dialog) {
                                                    shown = dialog.junctions;
                                                    return static_cast<int>(IDOK);
                                                  });
  const TransitTimeResult result = CalculateTransitTimes(model_, "4,9,12,0,4");
  EXPECT_EQ(result.outcome, TransitTimeResult::kMissingJunctions);
  // The missing numbers keep the order of the list and are not sorted. The 0 that the reader lets
  // through is caught here, and junction 4, which exists, is left out both times.
  EXPECT_EQ(shown, "9,12,0");
  EXPECT_EQ(result.missingJunctions, "9,12,0");
  EXPECT_TRUE(result.rows.empty());
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

TEST_F(TransitTimeCalculationTest, AnInvalidListStopsBeforeTheModelIsRead) {
  const TransitTimeResult result = CalculateTransitTimes(model_, "1,,2");
  EXPECT_EQ(result.outcome, TransitTimeResult::kInvalidList);
  EXPECT_TRUE(result.rows.empty());
  // Exactly one message: the reader has already told the user, and the calculation adds none of
  // its own.
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, kInvalid);
}

}  // namespace
}  // namespace galv::test

namespace galv::test {
namespace {

// ---- the junction list of a path of branches ------------------------------------------------

struct PathCase {
  const char* name;
  // Each pair is the from and to junction of one branch, in no required order.
  std::vector<PathBranch> branches;
  const char* list;  // empty: no single path
};

TEST(JunctionListOfPathTest, ChainsBecomeListsInTheAirsDirectionAndTheRestNothing) {
  // The direction is chosen by counting branches. In the "mostly one way" case, starting at 5
  // passes 4-3, 3-2 and 2-1 forwards and one branch backwards, three against one, so the list
  // starts at 5. In the tie each direction has one branch forwards, and the lower end, 1, comes
  // first. A loop has no end junction to start from, and two branches joining the same junctions
  // form a loop as well.
  const PathCase cases[] = {
      {"one branch", {{4, 9}}, "4,9"},
      {"a chain given out of order", {{7, 12}, {3, 7}, {12, 15}}, "3,7,12,15"},
      {"a chain against its branches' direction", {{12, 7}, {7, 3}}, "12,7,3"},
      {"mostly one way: the one branch the other way is passed backwards",
       {{4, 5}, {3, 2}, {2, 1}, {4, 3}},
       "5,4,3,2,1"},
      {"a tie starts at the lower end", {{1, 2}, {3, 2}}, "1,2,3"},
      {"no branches", {}, ""},
      {"two pieces", {{1, 2}, {5, 6}}, ""},
      {"a junction met by three", {{1, 2}, {2, 3}, {2, 4}}, ""},
      {"a loop", {{1, 2}, {2, 3}, {3, 1}}, ""},
      {"two branches joining the same junctions", {{1, 2}, {2, 1}}, ""},
      {"a branch from a junction to itself", {{6, 6}}, ""},
  };
  for (const PathCase& c : cases) EXPECT_EQ(JunctionListOfPath(c.branches), c.list) << c.name;
}

}  // namespace
}  // namespace galv::test
