#pragma once
// The replay of undo elements. Edit Undo and Edit Redo walk an action's elements and hand each to
// the handler of its change kind, which the area owning the table writes in
// undo_replay_<area>.cpp and lists in undo_replay_table.cpp. Each element is replayed inside a
// change batch of its own: the change records it announces reach the views as one batch (a
// handler that announces nothing sends nothing), and HINT_REPLAY_END follows the last of them,
// done or not (change_records.h). The whole action is one transaction around those
// batches: a database error that leaves a handler ends the walk, and nothing of the action is
// stored (CGalvwinDoc::DoUndoRedo).
//
// A handler finds its rows again by key, never by position or junction pair, and when it
// re-creates a row under a new key it writes that key back into the element and the action, so
// that the next undo or redo of the same action finds the row (replay.renamings.Rename, which
// renames the key in the other actions once the replay is stored). A step that does not find its
// row skips the rest of its element and returns; the walk goes on.
#include <cstdint>

#include "document/undo_key_remap.h"

namespace galv {

class CGalvwinDoc;
class CKTRElement;
class CKTRUndoAction;

struct UndoReplay {
  CGalvwinDoc& doc;
  CKTRUndoAction& action;
  CKTRElement& element;
  // true: Edit Undo (the old values); false: Edit Redo (the new values).
  bool undo;
  // The keys the replay renames, in the action now and in the actions on the stacks once stored.
  UndoKeyRenamings& renamings;
  // Whether the walk has cleared the fire results already: a walk that re-creates thousands of
  // branches clears them once, where each branch used to empty every fire table again.
  bool& fireResultsCleared;

  // Records (kind, id1, id2) for the views and marks the model's results out of date; the
  // second form sets the given status bits instead (for example stale and structure changed).
  void Announce(int kind, int id1, int id2);
  void Announce(int kind, int id1, int id2, std::uint8_t statusBits);
};

using UndoReplayHandler = void (*)(UndoReplay& replay);

// The handler of a change kind, or null for a kind that is not replayed.
UndoReplayHandler FindUndoReplayHandler(int kind);

}  // namespace galv
