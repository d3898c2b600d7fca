#pragma once
// The rows whose junction ends a renumbering moved, by key: which had their [From] and which
// their [To] at the old number. Undoing the renumbering moves exactly these ends back, and leaves
// alone any end that had the new number already (a branch end at a number no junction had).
#include <cstdint>
#include <vector>

namespace galv {

struct MovedEnds {
  std::vector<std::int32_t> from;
  std::vector<std::int32_t> to;
};

}  // namespace galv
