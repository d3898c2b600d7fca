/*
 * Words a time step for display: index 3 at an increment of 20 with unit "MIN" gives "60 MIN".
 */
#include "fire/fire_result_steps.h"

#include "platform/text/number_text.h"

namespace galv {

std::string FireTimeText(int time, const std::string& units) {
  return units.empty() ? FormatInt(time) : FormatInt(time) + " " + units;
}

std::string FireStepTimeText(const FireResultSteps& steps, int timeIndex) {
  return FireTimeText(timeIndex * steps.increment, steps.units);
}

}  // namespace galv
