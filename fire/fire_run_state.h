#pragma once
// What the model document keeps of its fire runs between commands: the network of the last deck
// (the listing's airway numbers lead back to its branches) and the time a kernel run may take.
#include <chrono>
#include <cstdint>
#include <vector>

#include "fire/kernel_run.h"
#include "network/branch_record.h"

namespace galv {

struct FireRunState {
  // Airway n of the last deck is element n - 1: the model's branches, then the atmosphere
  // branches (BranchID -1).
  std::vector<CBranch> airways;
  // The last deck's atmosphere junction, -1 once its listing has been read.
  std::int32_t atmosphereJunction = -1;
  std::chrono::milliseconds timeout = kDefaultKernelTimeout;
};

}  // namespace galv
