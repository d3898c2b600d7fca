#pragma once
// The data of the fan-curve editor as plain values: the curve's header, its point grid and the
// fan it serves, which the fan-curve tables and the documents fill in before the editor runs and
// read back after it closed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "modeldb/fan_dialog_data.h"

namespace galv {

// The editor's point grid: one row of five texts per point.
struct FanCurvePointGrid {
  enum Column { kQuantity = 0, kPressure, kEfficiency, kInputPower, kDescription, kColumns };
  // The editor offers this many rows.
  static constexpr int kEditorRows = 20;

  using Row = std::array<std::string, kColumns>;
  std::vector<Row> rows;
};

// What the editor reports when it closes.
enum FanCurveChange : int {
  FAN_CURVE_UNCHANGED = 0,
  FAN_CURVE_EDITED = 1,   // confirmed with a valid grid
  FAN_CURVE_DELETED = 2,  // the user confirmed deleting the curve
};

struct FanCurveDialogData {
  int units = 0;  // 1 metric, 0 imperial
  bool hasCurve = false;
  std::int32_t curveId = -1;
  // A curve of a fan-curve file, or a fan's curve edited from the fan data dialog: the curve
  // stays at its measured density and frequency (the actual values follow the original ones)
  // and the fan counts and the remove button are not offered.
  bool fanFileMode = false;
  // The stored curve whose point count the graph plots (0: the grid's rows).
  std::int32_t graphCurveId = 0;

  // The curve's header. Densities in kg/m³ or lb/ft³, frequencies in Hz.
  std::string name;
  std::string setting;
  std::string comments;
  double originalDensity = 0.075;
  double actualDensity = 0.075;
  double savedDensity = 0.075;
  std::int32_t originalFrequency = 60;
  std::int32_t actualFrequency = 60;
  std::int32_t savedFrequency = 60;

  FanCurvePointGrid points;

  // The fan the curve serves.
  std::int32_t fansInParallel = 1;
  std::int32_t fansInSeries = 1;
  FanOperatingPoint operatingPoint;
  bool hasOperatingPoint = false;

  FanCurveChange changed = FAN_CURVE_UNCHANGED;
};

}  // namespace galv
