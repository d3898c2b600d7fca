/*
 * Turns the four fan-law edits into numbers in one all-or-nothing read, and picks the density
 * caption by unit system.
 */
#include "fancurves/ui/fan_law_edits.h"

#include <limits>

#include "windowkit/layout_dialog.h"

namespace galv::ui {

bool ReadFanLawEdits(CLayoutDialog& dialog, FanLawEditValues& values) {
  constexpr std::int32_t kAny = std::numeric_limits<std::int32_t>::max();
  FanLawEditValues read;
  if (!dialog.ReadDouble(IDC_ORIGINAL_DENSITY, read.originalDensity) ||
      !dialog.ReadDouble(IDC_ACTUAL_DENSITY, read.actualDensity) ||
      !dialog.ReadInt(IDC_ORIGINAL_FREQUENCY, -kAny, kAny, read.originalFrequency) ||
      !dialog.ReadInt(IDC_ACTUAL_FREQUENCY, -kAny, kAny, read.actualFrequency))
    return false;
  // Copied only after all four reads, so a refused frequency cannot leave new densities beside old
  // frequencies.
  values = read;
  return true;
}

std::string DensityCaption(int units) {
  return units == 1 ? "Air Density (kg/m\xC2\xB3)" : "Air Density (lb/ft\xC2\xB3)";
}

}  // namespace galv::ui
