#pragma once
// Fan-curve files for the tests in a window, made by the fan-curve document before the program
// starts (its units question answered by a script of its own).
#include <filesystem>
#include <string>
#include <vector>

#include "fantables/fan_curve_dialog_data.h"

namespace galv::test {

struct TestCurve {
  std::string name;
  std::string setting;
  std::string comments;
  std::vector<FanCurvePointGrid::Row> points;
};

// A metric file holding the curves in this order, each measured at 1.2 kg/m³ and 60 Hz.
void MakeMetricFanCurveFile(const std::filesystem::path& path,
                            const std::vector<TestCurve>& curves);

}  // namespace galv::test
