/*
 * Converts a fume front in place to metres and °C for units 1, and records units on it either way.
 */
#include "fire/result_dialog_units.h"

#include "fire/kernel_units.h"

namespace galv {

namespace ku = kernel_units;

void ToModelUnits(FumeFrontDialogData& front, int units) {
  front.units = units;
  if (units != 1) return;
  front.position *= ku::kMetresPerFoot;
  front.temperature = ku::Celsius(front.temperature);
}

}  // namespace galv
