#pragma once
// The fields of the model-information view, as plain data: what the document fills in for the
// view to show and what it reads back when the user has edited them.
#include <cstdint>
#include <string>

namespace galv {

struct ModelInfoFields {
  std::string title;                   // at most 50 characters in the view
  double avgFanEfficiency = 65.0;      // 1 to 100
  double costOfPower = 0.04;           // 0 to 10
  double avgAirDensity = 0.075;        // 0.01 to 2
  std::int32_t referenceJunction = 1;  // 1 to 10000
  std::string comments;
  int units = 0;  // 1 metric, 0 imperial

  // Shown only.
  std::string executeDate;
  std::string executeTime;
  std::string iterations;
  std::string status;  // whether the results are stale
  std::string branchCount;
  std::string fanCount;
  std::string junctionCount;
  std::string fixedQCount;
  std::string errorCount;
};

}  // namespace galv
