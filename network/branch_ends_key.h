#pragma once
// One key for a branch's pair of ends, From in the high half and To in the low half.
#include <cstdint>

namespace galv {

inline std::uint64_t EndsKey(std::int32_t from, std::int32_t to) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) |
         static_cast<std::uint32_t>(to);
}

}  // namespace galv
