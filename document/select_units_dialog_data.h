#pragma once
// The units question of a new file (dialog 119): the caller presets the unit system, the user
// picks imperial (0) or metric (1); a cancelled question leaves the preset.
namespace galv {

inline constexpr unsigned IDD_SELECT_UNITS = 119;

struct SelectUnitsDialogData {
  int units = 0;  // 1 metric, 0 imperial
};

}  // namespace galv
