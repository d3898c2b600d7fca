#pragma once
// Search criteria of the branch table. They carry only numbers formatted here, never outside
// text; with the model's indexes on [From] and [To] each search is a look-up, not a scan.
#include <cstdint>
#include <string>

#include "platform/text/number_text.h"

namespace galv::branch_criteria {

// The display order of the branch table: rows, ties by key.
inline constexpr const char* kRowOrder = "[Row],[BranchID]";

inline std::string Between(std::int32_t from, std::int32_t to) {
  return StringPrintf("([From] = %d) AND ([To] = %d)", from, to);
}

inline std::string AtJunction(std::int32_t junction) {
  return StringPrintf("([From] = %d) OR ([To] = %d)", junction, junction);
}

}  // namespace galv::branch_criteria
