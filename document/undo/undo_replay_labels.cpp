// Replay of the label table's undo elements. The elements keep whole labels (CLabelCopy): the
// label before the change and after it. A label is named by its key in the element's first id
// (else the action's); a replay that adds a label back gives it a new key, which the undo
// history then follows. Label changes leave the results as they are: the views are told, the
// model's status bits are not touched.
#include "document/change_records.h"
#include "document/galvwin_doc.h"
#include "document/undo/label_undo_copy.h"
#include "document/model_tables.h"
#include "document/undo_key_remap.h"
#include "document/undo/undo_replay_handlers.h"
#include "document/undo/undo_replay_ids.h"
#include "modeldb/label_set.h"

namespace galv {

namespace {

std::int32_t LabelOf(const UndoReplay& replay) {
  return ElementOrActionId(replay.element.m_nID1, replay.action.m_nID1);
}

bool RemoveLabel(UndoReplay& replay, int announced) {
  CLabelSet* labels = replay.doc.Tables().GetLabelSet();
  const std::int32_t id = LabelOf(replay);
  if (labels == nullptr || !labels->DeleteLabel(id)) return false;
  if (announced != 0) replay.Announce(announced, id, -1, 0);
  return true;
}

// Adds the kept label back under a new key.
void AddLabelBack(UndoReplay& replay, const CObject* kept, int announced) {
  CLabelSet* labels = replay.doc.Tables().GetLabelSet();
  const auto* copy = dynamic_cast<const CLabelCopy*>(kept);
  if (labels == nullptr || copy == nullptr) return;
  const std::int32_t old = LabelOf(replay);
  const std::int32_t id = labels->AddLabel(copy->label);
  replay.renamings.Rename(UndoKeyTable::kLabel, old, id);
  replay.element.m_nID1 = id;
  replay.action.m_nID1 = id;
  replay.Announce(announced, id, -1, 0);
}

}  // namespace

void ReplayLabelAdded(UndoReplay& replay) {
  if (replay.undo)
    RemoveLabel(replay, CHANGE_LABEL_DELETED);
  else
    AddLabelBack(replay, replay.element.m_pAfter.get(), CHANGE_LABEL_ADDED);
}

void ReplayLabelData(UndoReplay& replay) {
  // The label is replaced by its copy from the other side of the change.
  if (RemoveLabel(replay, 0))
    AddLabelBack(replay,
                 replay.undo ? replay.element.m_pBefore.get() : replay.element.m_pAfter.get(),
                 CHANGE_LABEL_DATA);
}

void ReplayLabelDeleted(UndoReplay& replay) {
  if (replay.undo)
    AddLabelBack(replay, replay.element.m_pBefore.get(), CHANGE_LABEL_ADDED);
  else
    RemoveLabel(replay, CHANGE_LABEL_DELETED);
}

}  // namespace galv
