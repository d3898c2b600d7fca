#pragma once
// The data of the fan data dialog and the operating point of a fan, as plain values: what the
// fan and fan-result tables fill in before the dialog runs and what the document reads back.
#include <cstdint>
#include <string>

namespace galv {

// A fan's operating point of the last run (fan-pressure and quantity units, kW or hp).
struct FanOperatingPoint {
  double fanPressure = 0.0;
  double fanQuantity = 0.0;
  double airPower = 0.0;
  double inputPower = 0.0;
};

struct FanDataDialogData {
  // Edited by the user.
  std::string description;
  double fanPressure = 0.0;  // used while the fan has no curve
  std::int32_t from = 0;
  std::int32_t to = 0;
  std::int32_t fansInParallel = 1;
  std::int32_t fansInSeries = 1;
  std::int32_t fanStatus = 0;  // 0 runs, nonzero switched off
  double motorPower = 0.0;

  // Shown only.
  std::string curveText;      // set when the fan has a curve
  std::int32_t curveId = -1;  // the fan's curve, -1 for none
  int editFlag = 0;           // 0 a new fan, 1 an existing one
  int units = 0;              // 1 metric, 0 imperial
  // The operating data of the last run, as texts.
  std::string resultFanPressure;
  std::string resultFanQuantity;
  std::string resultInputPower;
  std::string resultAirPower;
  std::string resultOperatingCost;
  std::string resultCurveStatus;
};

}  // namespace galv
