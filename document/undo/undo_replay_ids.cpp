/*
 * Finds a column's value by scanning parallel name and value lists for the first match.
 */
#include "document/undo/undo_replay_ids.h"

namespace galv {

std::optional<std::string> LoggedValue(const FieldValueLists& element, std::string_view name,
                                       bool undo) {
  const std::vector<std::string>& values = undo ? element.oldValues : element.newValues;
  // A name with no value at its index counts as not logged.
  for (size_t i = 0; i < element.names.size() && i < values.size(); ++i)
    if (element.names[i] == name) return values[i];
  return std::nullopt;
}

}  // namespace galv
