#pragma once
// The rows an undo history names by key, and the renaming of a key when a replay re-creates its
// row under a new one. Branches, fans, fixed quantities, fan curves, templates, labels and fire
// sources have AutoNumber keys that are never handed out twice: a row that an undo or redo
// brings back gets a new key, and every action on both stacks (and the action being replayed,
// which is on neither) must then name the new key wherever it named the old one, or its later
// replay silently misses the row. The replayed action takes the new key at once (its later
// elements look for the row); the actions on the stacks take it once the replay is stored.
//
// Where a key can stand, per change kind (see undo_key_remap.cpp for the table):
// - an element's first or second id;
// - the action's first or second id, which an element reads in place of its own id when that is
//   unset (0 or below);
// - a logged column that holds a key ("BranchID" and "FanCurveID" of the fan and fixed-quantity
//   kinds), in its old and new value texts;
// - a whole object an element keeps, when that object names rows (CKeyedUndoObject).
//
// Tests: tests/document/undo_key_remap_test.cpp, tests/document/undo_property_test.cpp,
// tests/document/undo_under_fault_test.cpp.
#include <cstdint>
#include <vector>

#include "platform/docview/object.h"

namespace galv {

class CKTRUndoAction;
class CKTRUndoRedo;

// The tables whose rows an undo history names by an AutoNumber key.
enum class UndoKeyTable { kBranch, kFan, kFixedQ, kCurve, kTemplate, kLabel, kFireSource };

// An object kept by an undo element that names rows by key: it renames them itself.
class CKeyedUndoObject : public CObject {
 public:
  virtual void RenameKey(UndoKeyTable table, std::int32_t oldKey, std::int32_t newKey) = 0;
};

// A row of `table` re-created under newKey in place of oldKey.
struct UndoKeyRenaming {
  UndoKeyTable table;
  std::int32_t oldKey;
  std::int32_t newKey;
};

// The renamings a replay made, waiting for the actions on both stacks: they follow once the
// replay's changes are stored, so that a replay that could not be stored leaves every other
// action naming the rows it named before.
class UndoKeyRenamings {
 public:
  // Every action on both stacks names each new key wherever it named the old one, in the order
  // the renamings were made; the renamings are then forgotten.
  void ApplyTo(CKTRUndoRedo& stacks);
  void Add(const UndoKeyRenaming& renaming) { renamings_.push_back(renaming); }

 private:
  std::vector<UndoKeyRenaming> renamings_;
};

// After a replay re-created a row of `table` under newKey: every place of the replayed action
// that names oldKey as a row of that table names newKey instead, and so will every action on both
// stacks once the replay is stored (`stacks`). Nothing for an unset old key (0 or below) or an
// unchanged one.
void RemapUndoKey(CKTRUndoAction& replayed, UndoKeyRenamings& stacks, UndoKeyTable table,
                  std::int32_t oldKey, std::int32_t newKey);

}  // namespace galv
