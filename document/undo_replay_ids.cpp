/*
 * Looks up logged column values by direction and rewrites row ids in an action's elements in
 * place, so that later replays of the same action find a row re-created under a new key.
 */
#include "document/undo_replay_ids.h"

#include <algorithm>
#include <initializer_list>

#include "document/change_records.h"

namespace galv {

namespace {

void Rename(CKTRUndoAction& action, std::initializer_list<int> kinds, int CKTRElement::*id,
            int oldId, int newId) {
  // An id of 0 or below means unset; matching on it would give newId to elements that name no row.
  if (oldId <= 0 || oldId == newId) return;
  // The kind is checked too, since equal numbers can name rows of different tables: renaming fan 7
  // to 12 leaves a fixed quantity 7 alone.
  for (const std::unique_ptr<CKTRElement>& element : action.m_elements)
    if (std::find(kinds.begin(), kinds.end(), element->m_nKind) != kinds.end() &&
        (*element).*id == oldId)
      (*element).*id = newId;
}

}  // namespace

std::optional<std::string> LoggedValue(const FieldValueLists& element, std::string_view name,
                                       bool undo) {
  const std::vector<std::string>& values = undo ? element.oldValues : element.newValues;
  // Stops at the shorter list, so a name logged without a value in this direction yields nothing.
  for (size_t i = 0; i < element.names.size() && i < values.size(); ++i)
    if (element.names[i] == name) return values[i];
  return std::nullopt;
}

void RenameFanInAction(CKTRUndoAction& action, int oldId, int newId) {
  Rename(action,
         {CHANGE_FAN_DATA, CHANGE_FAN_DELETED, CHANGE_FAN_ADDED, CHANGE_FAN_CURVE_REPLACED,
          CHANGE_FAN_CURVE_ADDED},
         &CKTRElement::m_nID1, oldId, newId);
}

void RenameCurveInAction(CKTRUndoAction& action, int oldId, int newId) {
  Rename(action, {CHANGE_FAN_CURVE_REPLACED, CHANGE_FAN_CURVE_DELETED, CHANGE_FAN_CURVE_ADDED},
         &CKTRElement::m_nID2, oldId, newId);
}

void RenameFixedQInAction(CKTRUndoAction& action, int oldId, int newId) {
  Rename(action, {CHANGE_FIXEDQ_DATA, CHANGE_FIXEDQ_DELETED, CHANGE_FIXEDQ_ADDED},
         &CKTRElement::m_nID1, oldId, newId);
}

}  // namespace galv
