#pragma once
// The air densities and frequencies that the curve editor and the curve selection show in the
// same four edits (original and actual density 1565 and 1567, original and actual frequency
// 1566 and 1568) under the density caption 1269.
#include <cstdint>
#include <string>

namespace galv {
class CLayoutDialog;
}

namespace galv::ui {

enum FanLawEditIds : unsigned {
  IDC_DENSITY_CAPTION = 1269,
  IDC_ORIGINAL_DENSITY = 1565,
  IDC_ORIGINAL_FREQUENCY = 1566,
  IDC_ACTUAL_DENSITY = 1567,
  IDC_ACTUAL_FREQUENCY = 1568,
};

struct FanLawEditValues {
  double originalDensity = 0.0;
  double actualDensity = 0.0;
  std::int32_t originalFrequency = 0;
  std::int32_t actualFrequency = 0;
};

// Reads the four edits as numbers (whether the fan laws take them is the caller's rule); false
// after the refusal of one (message, focus on it), values untouched.
bool ReadFanLawEdits(CLayoutDialog& dialog, FanLawEditValues& values);

// The density caption of the unit system (1 metric, 0 imperial).
std::string DensityCaption(int units);

}  // namespace galv::ui
