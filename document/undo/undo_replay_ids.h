#pragma once
// What the replay handlers of the fan, fan-curve, fixed-quantity and contaminant kinds share:
// which id of an element or its action names a row, and the values a logged column takes. (A
// replay that re-creates a row under a new key renames it with UndoKeyRenamings::Rename,
// undo_key_remap.h.)
#include <optional>
#include <string>
#include <string_view>

#include "modeldb/field_value_lists.h"

namespace galv {

// The id an element names, or the action's when the element leaves it unset (0 or below).
inline int ElementOrActionId(int elementId, int actionId) {
  return elementId > 0 ? elementId : actionId;
}

// The value a logged column takes in the replay's direction (old values for undo), or nothing
// when the element does not name the column.
std::optional<std::string> LoggedValue(const FieldValueLists& element, std::string_view name,
                                       bool undo);

}  // namespace galv
