#pragma once
// The rows an undo history names by key, and the renaming of a key when a replay re-creates its
// row under a new one. Branches, fans, fixed quantities, fan curves, templates, labels and fire
// sources have AutoNumber keys that are never handed out twice: a row that an undo or redo
// brings back gets a new key, and every action on both stacks (and the action being replayed,
// which is on neither) must then name the new key wherever it named the old one, or its later
// replay silently misses the row.
//
// Where a key can stand, per change kind (see undo_key_remap.cpp for the table):
// - an element's first or second id;
// - the action's first or second id, which an element reads in place of its own id when that is
//   unset (0 or below);
// - a logged column that holds a key ("BranchID" and "FanCurveID" of the fan and fixed-quantity
//   kinds), in its old and new value texts;
// - a whole object an element keeps, when that object names rows (CKeyedUndoObject).
//
// Tests: tests/document/undo_key_remap_test.cpp, tests/document/undo_property_test.cpp.
#include <cstdint>

#include "platform/docview/object.h"

namespace galv {

class CGalvwinDoc;
class CKTRUndoAction;

// The tables whose rows an undo history names by an AutoNumber key.
enum class UndoKeyTable { kBranch, kFan, kFixedQ, kCurve, kTemplate, kLabel, kFireSource };

// An object kept by an undo element that names rows by key: it renames them itself.
class CKeyedUndoObject : public CObject {
 public:
  virtual void RenameKey(UndoKeyTable table, std::int32_t oldKey, std::int32_t newKey) = 0;
};

// After a replay re-created a row of `table` under newKey: every place of the replayed action and
// of every action on both stacks that names oldKey as a row of that table names newKey instead.
// Nothing for an unset old key (0 or below) or an unchanged one.
void RemapUndoKey(CGalvwinDoc& doc, CKTRUndoAction& replayed, UndoKeyTable table,
                  std::int32_t oldKey, std::int32_t newKey);

}  // namespace galv
