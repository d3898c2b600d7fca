// Browsing a fire run's results as both drawing views do: the parameter of each position of the
// result-kind list by mode, the time index each step leads to (kept within the run's steps),
// and the update rule of the result modes and time steps.
#include <gtest/gtest.h>

#include "platform/resources/command_ids.h"
#include "networkviews/branch_values.h"
#include "networkviews/fire_result_browsing.h"
#include "tests/views_support/forwarding_main_frame.h"

namespace galv::test {
namespace {

// The same position can mean different parameters in different modes: position 2 is the fire
// resistance in mode 0 but the airflow change in modes 1 and 2. Both arguments therefore have to
// reach the lookup.
TEST(FireResultBrowsing, EachPositionOfTheKindListShowsItsParameterByMode) {
  struct Case {
    int mode, position, parameter;
  };
  // The last two cases lie just outside the list, at 9 and at -1, and must give -1 instead of a
  // neighbouring parameter.
  for (const Case& c :
       {Case{0, 0, ParamNone}, Case{0, 1, ParamAirway}, Case{0, 2, ParamFireResistance},
        Case{0, 5, ParamRockTemperature}, Case{0, 8, ParamDiffusivity}, Case{1, 2, ParamDeltaQ},
        Case{1, 4, ParamAverageTemperature}, Case{1, 6, ParamFumes}, Case{1, 8, ParamHeadloss},
        Case{2, 2, ParamDeltaQ}, Case{2, 5, ParamEndTemperature}, Case{1, 9, -1}, Case{0, -1, -1}})
    EXPECT_EQ(FireResultKindParameter(c.mode, c.position), c.parameter)
        << c.mode << " " << c.position;
}

// The two functions must agree: a step leads on exactly when the stepped index differs from the
// index it started from.
TEST(FireResultBrowsing, StepsStayWithinTheRunsSteps) {
  struct Case {
    int step, index, last, expected;
    bool leads;
  };
  // With a last index of 3, next from 2 gives 3 and leads on, while next from 3 stays at 3 and
  // does not. The final case is a run whose last index is 0, where next has nowhere to go.
  for (const Case& c : {Case{kFirstTimeStep, 2, 3, 0, true}, Case{kFirstTimeStep, 0, 3, 0, false},
                        Case{kPreviousTimeStep, 2, 3, 1, true},
                        Case{kPreviousTimeStep, 0, 3, 0, false}, Case{kNextTimeStep, 2, 3, 3, true},
                        Case{kNextTimeStep, 3, 3, 3, false}, Case{kLastTimeStep, 1, 3, 3, true},
                        Case{kLastTimeStep, 3, 3, 3, false}, Case{kNextTimeStep, 0, 0, 0, false}}) {
    EXPECT_EQ(SteppedTimeIndex(c.step, c.index, c.last), c.expected) << c.step << " " << c.index;
    EXPECT_EQ(TimeStepLeadsOn(c.step, c.index, c.last), c.leads) << c.step << " " << c.index;
  }
}

class FireFeature : public ForwardingMainFrame {
 public:
  // Overridden so that each case can switch the fire feature through the public flag.
  bool IsSorvaEnabled() override { return on; }
  bool on = true;
};

// The ID_TIME_INDEX commands and the IDC_RESULT commands follow different rules. At the last index
// in mode 1 ID_TIME_INDEX_NEXT stays enabled, but IDC_RESULT_NEXT is disabled because it cannot
// lead on.
TEST(FireResultBrowsing, ModesAndStepsOfTheMenuAndTheBarByState) {
  FireFeature fire;
  struct Case {
    unsigned id;
    bool fireOn;
    int mode, index;
    bool enabled, checked;
  };
  const int last = 2;
  // A result mode is checked by the current mode alone, so mode 2 is still checked with the
  // feature off, though disabled. Time steps are disabled in mode 2.
  for (const Case& c : {Case{ID_FIRE_RESULT_MODE1, true, 0, 0, true, false},
                        Case{ID_FIRE_RESULT_MODE1, true, 1, 0, true, true},
                        Case{ID_FIRE_RESULT_MODE2, false, 2, 0, false, true},
                        Case{ID_TIME_INDEX_NEXT, true, 1, 1, true, false},
                        Case{IDC_RESULT_NEXT, true, 1, 2, false, false},
                        Case{IDC_RESULT_PREVIOUS, true, 1, 2, true, false},
                        Case{ID_TIME_INDEX_FIRST, true, 1, 0, true, false},
                        Case{IDC_RESULT_FIRST, true, 1, 0, false, false},
                        Case{ID_TIME_INDEX_NEXT, true, 1, 2, true, false},
                        Case{ID_TIME_INDEX_LAST, true, 2, 0, false, false},
                        Case{IDC_RESULT_LAST, false, 1, 0, false, false}}) {
    fire.on = c.fireOn;
    const FireBrowseCommand* command = FindFireBrowseCommand(c.id);
    // Fatal, since the command is dereferenced below.
    ASSERT_NE(command, nullptr) << c.id;
    ViewCommandState state;
    UpdateFireBrowseCommand(*command, c.mode, c.index, last, state);
    EXPECT_EQ(state.enabled, c.enabled) << c.id << " mode " << c.mode << " at " << c.index;
    // A check state left unset counts as unchecked, so this does not tell unset from false.
    EXPECT_EQ(state.checked.value_or(false), c.checked) << c.id << " mode " << c.mode;
  }
  EXPECT_EQ(FindFireBrowseCommand(ID_SHOW_FUME_FRONT), nullptr);
}

}  // namespace
}  // namespace galv::test
