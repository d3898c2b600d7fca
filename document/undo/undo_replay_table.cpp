// Which handler replays which change kind. Kinds not listed are skipped by the replay.
#include "document/change_records.h"
#include "document/undo/undo_replay_handlers.h"

namespace galv {
namespace {

// One row of the dispatch table. The same handler serves undo and redo, because the direction
// travels in the UndoReplay it is given: ReplayTemplateAdded, for one, removes the template when
// replay.undo is set and re-creates it otherwise.
struct UndoReplayEntry {
  int kind;
  UndoReplayHandler handler;
};

// A kind whose elements name rows by AutoNumber key also needs a row in kKindKeys of
// undo_key_remap.cpp; without it, a re-created row's new key would not reach those elements, and
// their later replay would miss the row.
const UndoReplayEntry kUndoReplayTable[] = {
    {CHANGE_COMMENTS, &ReplayComments},
    {CHANGE_MODEL_INFO, &ReplayModelInfo},
    {CHANGE_BRANCH_ENDS, &ReplayBranchEnds},
    {CHANGE_BRANCH_ADDED, &ReplayBranchAdded},
    {CHANGE_BRANCH_DELETED, &ReplayBranchDeleted},
    {CHANGE_BRANCH_DATA, &ReplayBranchData},
    {CHANGE_TEMPLATE_ADDED, &ReplayTemplateAdded},
    {CHANGE_TEMPLATE_DELETED, &ReplayTemplateDeleted},
    {CHANGE_TEMPLATE_DATA, &ReplayTemplateData},
    {CHANGE_JUNCTION_ADDED, &ReplayJunctionAdded},
    {CHANGE_JUNCTION_DELETED, &ReplayJunctionDeleted},
    {CHANGE_JUNCTION_ATTACHED, &ReplayJunctionAttached},
    {CHANGE_JUNCTION_DETACHED, &ReplayJunctionDetached},
    {CHANGE_JUNCTION_DATA, &ReplayJunctionData},
    {CHANGE_JUNCTION_RENUMBERED, &ReplayJunctionRenumbered},
    {CHANGE_CONTAMINANT, &ReplayContaminant},
    {CHANGE_FAN_DATA, &ReplayFanData},
    {CHANGE_FAN_DELETED, &ReplayFanDeleted},
    {CHANGE_FAN_ADDED, &ReplayFanAdded},
    {CHANGE_FAN_CURVE_REPLACED, &ReplayFanCurveReplaced},
    {CHANGE_FAN_CURVE_DELETED, &ReplayFanCurveDeleted},
    {CHANGE_FAN_CURVE_ADDED, &ReplayFanCurveAdded},
    {CHANGE_FIXEDQ_DATA, &ReplayFixedQData},
    {CHANGE_FIXEDQ_DELETED, &ReplayFixedQDeleted},
    {CHANGE_FIXEDQ_ADDED, &ReplayFixedQAdded},
    {CHANGE_LABEL_ADDED, &ReplayLabelAdded},
    {CHANGE_LABEL_DATA, &ReplayLabelData},
    {CHANGE_LABEL_DELETED, &ReplayLabelDeleted},
    {CHANGE_SR_CONTAMINANT, &ReplayFireSourceDeleted},
    {CHANGE_SR_CONTAMINANT_DATA, &ReplayFireSourceData},
};

}  // namespace

// Scans in order, so a second row for the same kind would never be reached.
UndoReplayHandler FindUndoReplayHandler(int kind) {
  for (const UndoReplayEntry& entry : kUndoReplayTable)
    if (entry.kind == kind) return entry.handler;
  // Null is an ordinary answer here, so test the result before calling it.
  return nullptr;
}

}  // namespace galv
