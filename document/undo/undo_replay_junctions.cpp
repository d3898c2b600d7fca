// Replay of the junction table's undo elements. Junctions keep their numbers when they are
// re-created, so the elements' ids stay valid from one replay to the next. A renumbering's
// references follow through its own element (junction_renumbering.h) when the action has one.
#include "document/change_records.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/junction_renumbering.h"
#include "document/model_tables.h"
#include "document/undo/undo_replay_handlers.h"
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
  AnnounceBranchEnd(replay, junctions.DetachBranch(replay.element.m_nID1), CHANGE_JUNCTION_DETACHED,
                    CHANGE_JUNCTION_DELETED);
}

// A counted branch end is taken back: the junction existed before it arrived, and stays.
void ReplayUncount(UndoReplay& replay, CJunctionDataSet& junctions) {
  if (junctions.UncountBranch(replay.element.m_nID1) == 1)
    replay.Announce(CHANGE_JUNCTION_DETACHED, replay.element.m_nID1, -1);
}

// Re-creates a junction from the element's snapshot.
void ReplayRecreate(UndoReplay& replay, CJunctionDataSet& junctions) {
  const std::int32_t number =
      junctions.AddFromFieldList(replay.element.names, replay.element.oldValues);
  if (number == -1) return;  // a junction has the number: nothing is re-created over it
  junctions.RestoreNulls(number, replay.element.nullColumns);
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

// Whether the action moves the references of that renumbering through an element of its own.
bool HasRenumberingElement(const CKTRUndoAction& action, std::int32_t oldNumber,
                           std::int32_t newNumber) {
  for (const std::unique_ptr<CKTRElement>& element : action.m_elements)
    if (element->m_nKind == CHANGE_JUNCTION_RENUMBERED && element->m_nID1 == oldNumber &&
        element->m_nID2 == newNumber)
      return true;
  return false;
}

using ReplayStep = void (*)(UndoReplay&, CJunctionDataSet&);

void ReplayBothWays(UndoReplay& replay, ReplayStep onUndo, ReplayStep onRedo) {
  CJunctionDataSet* junctions = replay.doc.Tables().GetJunctionDataSet();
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
  CJunctionDataSet* junctions = replay.doc.Tables().GetJunctionDataSet();
  if (junctions == nullptr) return;
  CJunctionDataSet::Renumbering numbers;
  if (!junctions->UpdateFromFieldList(replay.element.m_nID1, replay.element, replay.undo, &numbers))
    return;
  if (numbers.after != numbers.before) {
    const std::int32_t from = replay.undo ? numbers.after : numbers.before;
    const std::int32_t to = replay.undo ? numbers.before : numbers.after;
    if (!HasRenumberingElement(replay.action, from, to))
      replay.doc.Junctions().RenumberJunction(numbers.before, numbers.after);
  }
  replay.Announce(CHANGE_JUNCTION_DATA, numbers.after, -1);
}

void ReplayJunctionRenumbered(UndoReplay& replay) {
  CKTRElement& element = replay.element;
  const std::int32_t oldNumber = element.m_nID1;
  const std::int32_t newNumber = element.m_nID2;
  auto* moved = dynamic_cast<JunctionRenumbering*>(element.m_pAfter.get());
  if (replay.undo) {
    replay.Announce(CHANGE_JUNCTION_RENUMBERED, newNumber, oldNumber);
    if (moved != nullptr) RestoreJunctionReferences(replay.doc, *moved, oldNumber);
  } else {
    replay.Announce(CHANGE_JUNCTION_RENUMBERED, oldNumber, newNumber);
    element.m_pAfter = std::make_unique<JunctionRenumbering>(
        MoveJunctionReferences(replay.doc, oldNumber, newNumber));
  }
}

}  // namespace galv
