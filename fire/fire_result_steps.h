#pragma once
// The time steps a fire run's results hold, as the drawing views and their fire-result bars
// offer them, and the time of a step as the bar and the messages name it.
//
// Tests: tests/document/fire_run_test.cpp, tests/ui/view3d_window_test.cpp (the views and
// their bars after a run that stopped early).
#include <string>

namespace galv {

struct FireResultSteps {
  // The last time index the results hold: the deck's last step, or the last step the kernel
  // wrote when it stopped early.
  int last = 0;
  // The time between two steps, in the unit of the listing's times.
  int increment = 1;
  // That unit as the listing gives it ("MIN"); empty when the results hold none.
  std::string units;
};

// A time and its unit word as the listing writes them ("60 MIN"; the number alone without a
// word).
std::string FireTimeText(int time, const std::string& units);
// The time of a time index as the fire-result bar lists it: the index times the increment.
std::string FireStepTimeText(const FireResultSteps& steps, int timeIndex);

}  // namespace galv
