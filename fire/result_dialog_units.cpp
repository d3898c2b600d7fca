#include "fire/result_dialog_units.h"

#include "fire/kernel_units.h"

namespace galv {

namespace ku = kernel_units;

namespace {

double Temperature(double fahrenheit, int units) {
  return units == 1 ? ku::Celsius(fahrenheit) : fahrenheit;
}
double Length(double feet, int units) { return units == 1 ? feet * ku::kMetresPerFoot : feet; }

}  // namespace

void ToModelUnits(FumeFrontDialogData& front, int units) {
  front.units = units;
  front.position = Length(front.position, units);
  front.temperature = Temperature(front.temperature, units);
}

void ToModelUnits(JunctionCriticalDialogData& junction, int units) {
  junction.units = units;
  junction.temperature = Temperature(junction.temperature, units);
}

void ToModelUnits(BranchCriticalDialogData& branch, int units) {
  branch.units = units;
  branch.temperature = Temperature(branch.temperature, units);
}

}  // namespace galv
