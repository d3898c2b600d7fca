#pragma once
// Renaming a row's key throughout the undo history, for tables whose undo elements name their
// row by key in the element's first id (templates, labels). A replay that re-creates such a row
// gets a new key; every element of those kinds that named the old key, in the replayed action
// and in every action on both stacks, then names the new one, and so does an action's first id
// that stands for the row.
#include <cstdint>
#include <initializer_list>

namespace galv {

class CGalvwinDoc;
class CKTRUndoAction;

void RenameRowKeyInHistory(CGalvwinDoc& doc, CKTRUndoAction& replayed,
                           std::initializer_list<int> kinds, std::int32_t oldKey,
                           std::int32_t newKey);

}  // namespace galv
