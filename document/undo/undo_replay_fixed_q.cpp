// Replay of the fixed-quantity and contaminant undo elements. Fixed quantities are found by
// [FixedQID]; one re-created under a new key has that key written wherever the undo history names
// it (UndoKeyRenamings::Rename). The branch's flag bits (fixed quantity, IR) follow every row that
// is re-created, deleted or moved, and every change of its IR option made in its dialog.
#include "document/change_records.h"
#include "document/fan_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/undo_key_remap.h"
#include "document/undo/undo_replay_handlers.h"
#include "document/undo/undo_replay_ids.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/model_status.h"
#include "network/branch_record.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr std::int32_t kFixedQBits = BRANCH_FLAG_FIXED_QUANTITY | BRANCH_FLAG_FIXED_QUANTITY_IR;

// The flag bits a fixed quantity gives its branch.
std::int32_t BitsOf(const CFixedQDataSet& fixedQs) {
  return BRANCH_FLAG_FIXED_QUANTITY | (fixedQs.m_bIR ? BRANCH_FLAG_FIXED_QUANTITY_IR : 0);
}

// Marks the branch of a re-created row (current in fixedQs) and announces it.
void AnnounceRecreated(UndoReplay& replay, CFixedQDataSet& fixedQs, std::int32_t id,
                       std::int32_t branch) {
  replay.renamings.Rename(UndoKeyTable::kFixedQ, replay.element.m_nID1, id);
  replay.element.m_nID1 = id;
  replay.element.m_nID2 = branch;
  if (fixedQs.FindFixedQ(id)) replay.doc.Fans().SetBranchFlagBits(branch, BitsOf(fixedQs), true);
  replay.Announce(CHANGE_FIXEDQ_ADDED, id, branch);
}

// Deletes the element's row and clears its branch's bits.
void RemoveFixedQ(UndoReplay& replay, CFixedQDataSet& fixedQs) {
  const std::int32_t id = replay.element.m_nID1;
  std::int32_t branch = -1;
  if (!fixedQs.DeleteFixedQ(id, branch)) return;
  replay.action.m_nID1 = branch;
  replay.element.m_nID2 = branch;
  replay.doc.Fans().SetBranchFlagBits(branch, kFixedQBits, false);
  replay.Announce(CHANGE_FIXEDQ_DELETED, id, branch);
}

}  // namespace

void ReplayFixedQData(UndoReplay& replay) {
  CKTRElement& element = replay.element;
  const std::int32_t id = ElementOrActionId(element.m_nID1, replay.action.m_nID1);
  std::uint8_t status = MODEL_STATUS_RESULTS_STALE;
  if (!element.IsEmpty()) {
    CFixedQDataSet* fixedQs = replay.doc.Tables().GetFixedQDataSet();
    if (fixedQs == nullptr || !fixedQs->FindFixedQ(id)) return;
    // Moved between branches: its bits move with it (the junctions follow below).
    if (std::optional<std::string> branch = LoggedValue(element, "BranchID", replay.undo)) {
      const std::int32_t target = Atol(*branch);
      const std::int32_t current = fixedQs->m_nBranchID;
      const std::int32_t bits = BitsOf(*fixedQs);
      fixedQs->MoveToBranch(id, target, fixedQs->m_nFrom, fixedQs->m_nTo, nullptr);
      replay.doc.Fans().MoveBranchFlagBits(current, target, bits);
      status |= MODEL_STATUS_STRUCTURE_CHANGED;
    }
    fixedQs->UpdateFromFieldList(id, element, replay.undo);
    // The branch's IR bit as the dialog's edit left it or found it (a grid cell's edit of the
    // option leaves the bit, and logs none).
    if (std::optional<std::string> bit = LoggedValue(element, kBranchIRBitName, replay.undo);
        bit && fixedQs->FindFixedQ(id))
      replay.doc.Fans().SetBranchFlagBits(fixedQs->m_nBranchID, BRANCH_FLAG_FIXED_QUANTITY_IR,
                                          *bit == "1");
  }
  replay.Announce(CHANGE_FIXEDQ_DATA, id, -1, status);
}

void ReplayFixedQDeleted(UndoReplay& replay) {
  CFixedQDataSet* fixedQs = replay.doc.Tables().GetFixedQDataSet();
  if (fixedQs == nullptr) return;
  if (replay.undo) {
    // The row comes back whole from the element's snapshot.
    const std::int32_t branch = ElementOrActionId(replay.element.m_nID2, replay.action.m_nID1);
    const std::int32_t id =
        fixedQs->AddFromFieldList(replay.element.names, replay.element.oldValues, branch, -1);
    fixedQs->RestoreNulls(id, replay.element.nullColumns);
    AnnounceRecreated(replay, *fixedQs, id, branch);
  } else {
    RemoveFixedQ(replay, *fixedQs);
  }
}

void ReplayFixedQAdded(UndoReplay& replay) {
  CFixedQDataSet* fixedQs = replay.doc.Tables().GetFixedQDataSet();
  if (fixedQs == nullptr) return;
  if (replay.undo) {
    RemoveFixedQ(replay, *fixedQs);
  } else {
    const std::int32_t branch = ElementOrActionId(replay.element.m_nID2, replay.action.m_nID1);
    const std::int32_t id = fixedQs->AddFixedQ(branch);
    // The recorded values first, so that the flags follow the restored IR option.
    if (!replay.element.IsEmpty()) fixedQs->UpdateFromFieldList(id, replay.element, false);
    AnnounceRecreated(replay, *fixedQs, id, branch);
  }
}

void ReplayContaminant(UndoReplay& replay) {
  const std::int32_t branch = ElementOrActionId(replay.element.m_nID1, replay.action.m_nID1);
  if (!replay.element.IsEmpty()) {
    CContaminantsDataSet* contaminants = replay.doc.Tables().GetContaminantsDataSet();
    if (contaminants == nullptr) return;
    contaminants->CopyFrom(branch, replay.element, replay.undo);
  }
  replay.Announce(CHANGE_CONTAMINANT, branch, -1);
}

}  // namespace galv
