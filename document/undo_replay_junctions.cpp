// Replay of the junction table's undo elements. Junctions keep their numbers when they are
// re-created, so the elements' ids stay valid from one replay to the next.
#include "document/change_records.h"
#include "document/galvwin_doc.h"
#include "document/undo_replay_handlers.h"
#include "modeldb/junction_data_set.h"

namespace galv {

namespace {

// Announces what a branch end did at the element's junction: countKind when it only changed the
// count (1), junctionKind when it created or deleted the junction (2).
void AnnounceBranchEnd(UndoReplay& replay, int result, int countKind, int junctionKind) {
  if (result == 1)
    replay.Announce(countKind, replay.element.m_nID1, -1);
  else if (result == 2)
    replay.Announce(junctionKind, replay.element.m_nID1, -1);
}

// A branch end arrives at the junction: counted, or the junction created.
void ReplayAttach(UndoReplay& replay, CJunctionDataSet& junctions) {
  AnnounceBranchEnd(replay, junctions.AttachBranch(replay.element.m_nID1, false),
                    CHANGE_JUNCTION_ATTACHED, CHANGE_JUNCTION_ADDED);
}

// A branch end leaves the junction: uncounted, or the junction deleted with its last branch.
void ReplayDetach(UndoReplay& replay, CJunctionDataSet& junctions) {
  AnnounceBranchEnd(replay, junctions.DetachBranch(replay.element.m_nID1),
                    CHANGE_JUNCTION_DETACHED, CHANGE_JUNCTION_DELETED);
}

// A branch end counted at a junction that existed before it leaves again: the junction stays
// (it may have been placed without branches).
void ReplayUncount(UndoReplay& replay, CJunctionDataSet& junctions) {
  if (junctions.UncountBranch(replay.element.m_nID1) == 1)
    replay.Announce(CHANGE_JUNCTION_DETACHED, replay.element.m_nID1, -1);
}

// Re-creates a junction from the element's snapshot.
void ReplayRecreate(UndoReplay& replay, CJunctionDataSet& junctions) {
  const std::int32_t number = junctions.AddFromFieldList(replay.element.names,
                                                         replay.element.oldValues);
  if (number == -1) return;  // a junction has the number: nothing is re-created over it
  replay.element.m_nID1 = number;
  replay.Announce(CHANGE_JUNCTION_ADDED, number, -1);
}

void ReplayDelete(UndoReplay& replay, CJunctionDataSet& junctions) {
  const int number = replay.element.m_nID1;
  if (junctions.DeleteJunction(number) == 0) return;
  replay.Announce(CHANGE_JUNCTION_DELETED, number, -1);
}

// Redo of an added junction: one created by a branch end arriving comes back the same way,
// one created on its own from its logged columns.
void ReplayAddedAgain(UndoReplay& replay, CJunctionDataSet& junctions) {
  if (replay.element.IsEmpty())
    ReplayAttach(replay, junctions);
  else
    ReplayRecreate(replay, junctions);
}

using ReplayStep = void (*)(UndoReplay&, CJunctionDataSet&);

void ReplayBothWays(UndoReplay& replay, ReplayStep onUndo, ReplayStep onRedo) {
  CJunctionDataSet* junctions = replay.doc.GetJunctionDataSet();
  if (junctions == nullptr) return;
  (replay.undo ? onUndo : onRedo)(replay, *junctions);
}

}  // namespace

void ReplayJunctionAdded(UndoReplay& replay) {
  ReplayBothWays(replay, &ReplayDetach, &ReplayAddedAgain);
}

void ReplayJunctionDeleted(UndoReplay& replay) {
  ReplayBothWays(replay, &ReplayRecreate, &ReplayDelete);
}

void ReplayJunctionAttached(UndoReplay& replay) {
  ReplayBothWays(replay, &ReplayUncount, &ReplayAttach);
}

void ReplayJunctionDetached(UndoReplay& replay) {
  ReplayBothWays(replay, &ReplayAttach, &ReplayDetach);
}

void ReplayJunctionData(UndoReplay& replay) {
  if (replay.element.IsEmpty()) return;
  CJunctionDataSet* junctions = replay.doc.GetJunctionDataSet();
  if (junctions == nullptr) return;
  CJunctionDataSet::Renumbering numbers;
  if (!junctions->UpdateFromFieldList(replay.element.m_nID1, replay.element, replay.undo,
                                      &numbers))
    return;
  if (numbers.after != numbers.before) replay.doc.RenumberJunction(numbers.before, numbers.after);
  replay.Announce(CHANGE_JUNCTION_DATA, numbers.after, -1);
}

}  // namespace galv
