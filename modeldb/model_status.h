#pragma once
// The bits of the model's change-status byte ([ModelInfo] [Modified]).
#include <cstdint>

namespace galv {

// The model changed since the last simulation: its results are stale.
inline constexpr std::uint8_t MODEL_STATUS_RESULTS_STALE = 2;
// Network objects were added, inserted, imported or deleted: the solver must not start from the
// previous results.
inline constexpr std::uint8_t MODEL_STATUS_STRUCTURE_CHANGED = 4;

}  // namespace galv
