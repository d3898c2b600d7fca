/*
 * Renames a key by walking the elements of the replayed action, then those of the stacked actions,
 * so each call costs a full pass.
 */
#include "document/undo_history_keys.h"

#include <algorithm>

#include "document/galvwin_doc.h"
#include "document/undo_action.h"

namespace galv {

namespace {

void RenameInAction(CKTRUndoAction& action, std::initializer_list<int> kinds, std::int32_t oldKey,
                    std::int32_t newKey) {
  bool named = false;
  for (const std::unique_ptr<CKTRElement>& element : action.m_elements) {
    if (std::find(kinds.begin(), kinds.end(), element->m_nKind) == kinds.end()) continue;
    named = true;
    if (element->m_nID1 == oldKey) element->m_nID1 = newKey;
  }
  // The action's id carries no kind of its own, so it follows only when some element has one of
  // these kinds, even if that element names another row.
  if (named && action.m_nID1 == oldKey) action.m_nID1 = newKey;
}

}  // namespace

void RenameRowKeyInHistory(CGalvwinDoc& doc, CKTRUndoAction& replayed,
                           std::initializer_list<int> kinds, std::int32_t oldKey,
                           std::int32_t newKey) {
  // Ids of 0 or below mean unset; renaming from -1 would give unset ids the new key.
  if (oldKey <= 0 || oldKey == newKey) return;
  RenameInAction(replayed, kinds, oldKey, newKey);
  if (CKTRUndoRedo* stacks = doc.GetUndoRedo())
    stacks->ForEachAction(
        [&](CKTRUndoAction& action) { RenameInAction(action, kinds, oldKey, newKey); });
}

}  // namespace galv
