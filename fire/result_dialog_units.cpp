#include "fire/result_dialog_units.h"

#include "fire/kernel_units.h"

namespace galv {

namespace ku = kernel_units;

namespace {

double Temperature(double fahrenheit, int units) {
  return units == 1 ? ku::Celsius(fahrenheit) : fahrenheit;
}
double Length(double feet, int units) { return units == 1 ? feet * ku::kMetresPerFoot : feet; }
double Headloss(double inches, int units) {
  return units == 1 ? inches * ku::kKPaPerInchWater : inches;
}
double SourceFlow(double cfm, int units) {
  return units == 1 ? cfm / ku::kCubicFeetPerMinutePerCubicMetrePerSecond : cfm;
}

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
  branch.headloss = Headloss(branch.headloss, units);
}

void ToModelUnits(HeatContamDialogData& source, int units) {
  source.units = units;
  source.fixedFlux = SourceFlow(source.fixedFlux, units);
  source.refQ = SourceFlow(source.refQ, units);
  if (units != 1) return;
  source.fixedHeat *= ku::kKWPerBtuPerMinute;
  source.fuelRichHeat *= ku::kHeatProduction;
}

}  // namespace galv
