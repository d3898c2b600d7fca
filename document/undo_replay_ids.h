#pragma once
// What the replay handlers of the fan, fan-curve, fixed-quantity and contaminant kinds share:
// which id of an element or its action names a row, the values a logged column takes, and the
// rewriting of ids when a replay re-creates a row under a new key.
#include <optional>
#include <string>
#include <string_view>

#include "document/undo_action.h"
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

// A re-created row's new key replaces its old one wherever the action's elements name that row:
// fans in the first id of the fan and curve kinds, curves in the second id of the curve kinds,
// fixed quantities in the first id of the fixed-quantity kinds.
void RenameFanInAction(CKTRUndoAction& action, int oldId, int newId);
void RenameCurveInAction(CKTRUndoAction& action, int oldId, int newId);
void RenameFixedQInAction(CKTRUndoAction& action, int oldId, int newId);

}  // namespace galv
