// Replay of the fire-source undo elements. Sources are found by [RecordID]; one re-created under
// a new key has that key written wherever the undo history names it (UndoKeyRenamings::Rename).
#include "document/change_records.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/undo_key_remap.h"
#include "document/undo/undo_replay_handlers.h"
#include "document/undo/undo_replay_ids.h"
#include "fire/sr_contaminants_data_set.h"

namespace galv {

namespace {

// The source comes back whole from the element.
void RecreateSource(UndoReplay& replay, CSRContaminantsDataSet& sources) {
  CKTRElement& element = replay.element;
  const std::int32_t id = sources.AddFromFieldList(element.names, element.oldValues);
  sources.RestoreNulls(id, element.nullColumns);
  const std::int32_t oldId = ElementOrActionId(element.m_nID1, replay.action.m_nID2);
  replay.renamings.Rename(UndoKeyTable::kFireSource, oldId, id);
  element.m_nID1 = id;
  if (sources.FindRecord(id)) element.m_nID2 = sources.m_nBranchID;
  replay.Announce(CHANGE_SR_CONTAMINANT, id, element.m_nID2);
}

void RemoveSource(UndoReplay& replay, CSRContaminantsDataSet& sources) {
  const std::int32_t id = ElementOrActionId(replay.element.m_nID1, replay.action.m_nID2);
  std::int32_t branch = -1;
  FieldValueLists unused;
  if (!sources.DeleteRecord(id, &branch, &unused)) return;
  replay.Announce(CHANGE_SR_CONTAMINANT, id, branch);
}

}  // namespace

void ReplayFireSourceDeleted(UndoReplay& replay) {
  CSRContaminantsDataSet* sources = replay.doc.Tables().GetSRContaminantsDataSet();
  if (sources == nullptr) return;
  if (replay.undo)
    RecreateSource(replay, *sources);
  else
    RemoveSource(replay, *sources);
}

void ReplayFireSourceData(UndoReplay& replay) {
  CSRContaminantsDataSet* sources = replay.doc.Tables().GetSRContaminantsDataSet();
  const std::int32_t id = ElementOrActionId(replay.element.m_nID1, replay.action.m_nID2);
  if (sources == nullptr || !sources->ApplyElementValues(id, replay.element, replay.undo)) return;
  replay.Announce(CHANGE_SR_CONTAMINANT, id, sources->FindRecord(id) ? sources->m_nBranchID : -1);
}

}  // namespace galv
