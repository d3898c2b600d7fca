#pragma once
// A point in a drawing view's logical units (world units of the model, in 64 bits).
#include <cstdint>

namespace galv {

struct LogicalPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const LogicalPoint&) const = default;
};

}  // namespace galv
