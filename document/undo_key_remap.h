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
// A replay that brings back thousands of rows renames thousands of keys: each renaming finds the
// places that name its old key through an index of the action made once per replay, and the
// stacks take all of a replay's renamings in one pass over each action, so that the work grows
// with the rows and the history, never with their product. The result is that of renaming
// every place of every action once for each renaming, in the order the renamings were made.
//
// Tests: tests/document/undo_key_remap_test.cpp, tests/document/undo_property_test.cpp,
// tests/document/undo_under_fault_test.cpp.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/docview/object.h"

namespace galv {

class CKTRUndoAction;
class CKTRUndoRedo;

// The tables whose rows an undo history names by an AutoNumber key.
enum class UndoKeyTable { kBranch, kFan, kFixedQ, kCurve, kTemplate, kLabel, kFireSource };
inline constexpr std::size_t kUndoKeyTables = 7;

// A row of `table` re-created under newKey in place of oldKey.
struct UndoKeyRenaming {
  UndoKeyTable table;
  std::int32_t oldKey;
  std::int32_t newKey;
};

// The renamings of one table among many, in the order they were made: what a key becomes when
// they are applied one after the other, found without going through them all.
class UndoKeyChain {
 public:
  UndoKeyChain(std::span<const UndoKeyRenaming> renamings, UndoKeyTable table);
  bool Empty() const { return byOldKey_.empty(); }
  // The key after every renaming, in order, that named it as it then was.
  std::int64_t Follow(std::int64_t key) const;

 private:
  // Per old key, the renamings that name it: their place in the order and their new key.
  std::unordered_map<std::int64_t, std::vector<std::pair<std::size_t, std::int32_t>>> byOldKey_;
};

// An object kept by an undo element that names rows by key: it renames them itself.
class CKeyedUndoObject : public CObject {
 public:
  virtual void RenameKey(UndoKeyTable table, std::int32_t oldKey, std::int32_t newKey) = 0;
  // Every renaming, in order, as RenameKey would one after the other; an object that keeps many
  // rows renames them in one pass.
  virtual void RenameKeys(std::span<const UndoKeyRenaming> renamings) {
    for (const UndoKeyRenaming& r : renamings) RenameKey(r.table, r.oldKey, r.newKey);
  }
};

class UndoKeyPlaces;

// The renamings of one replay: made in the replayed action at once, and waiting for the actions
// on both stacks, which follow once the replay's changes are stored, so that a replay that could
// not be stored leaves every other action naming the rows it named before.
class UndoKeyRenamings {
 public:
  explicit UndoKeyRenamings(CKTRUndoAction& replayed);
  ~UndoKeyRenamings();
  UndoKeyRenamings(const UndoKeyRenamings&) = delete;
  UndoKeyRenamings& operator=(const UndoKeyRenamings&) = delete;

  // The element of the replayed action whose handler runs from now until EndElement: it may
  // rewrite the element, which each renaming meanwhile looks through whole.
  void BeginElement(std::size_t index);
  void EndElement();

  // A row of `table` re-created under newKey: every place of the replayed action that names
  // oldKey as a row of that table names newKey instead, and so will every action on both stacks
  // (ApplyTo). Nothing for an unset old key (0 or below) or an unchanged one.
  void Rename(UndoKeyTable table, std::int32_t oldKey, std::int32_t newKey);

  // Every action on both stacks names each new key wherever it named the old one, in the order
  // the renamings were made; the renamings are then forgotten.
  void ApplyTo(CKTRUndoRedo& stacks);

 private:
  CKTRUndoAction& replayed_;
  // Where the replayed action names each key, made at the first renaming.
  std::unique_ptr<UndoKeyPlaces> places_;
  std::optional<std::size_t> current_;
  std::vector<UndoKeyRenaming> renamings_;
};

}  // namespace galv
