#pragma once
// The data of the contaminant dialog as plain values: what the contaminants table fills in
// before the dialog runs and what the document reads back (the emission rate and concentration,
// which the dialog keeps consistent through the branch's quantity).
#include <cstdint>
#include <string>

namespace galv {

struct ContaminantDialogData {
  double threshold = 0.005;  // rates and concentrations below it count as none
  int units = 0;             // 1 metric, 0 imperial

  std::int32_t branchId = -1;
  std::int32_t from = 0;
  std::int32_t to = 0;
  std::string description;
  double quantity = 0.0;
  double emissionRate = 0.0;           // edited
  double emissionConcentration = 0.0;  // edited
  double gasFlowResult = 0.0;
  double gasConcentration = 0.0;
  std::string surfaceStateText;
};

}  // namespace galv
