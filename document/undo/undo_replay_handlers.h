#pragma once
// The replay handlers of every area, listed by change kind in undo_replay_table.cpp.
#include "document/undo/undo_replay.h"

namespace galv {

// Model information (undo_replay_model_info.cpp).
void ReplayComments(UndoReplay& replay);   // CHANGE_COMMENTS
void ReplayModelInfo(UndoReplay& replay);  // CHANGE_MODEL_INFO

// Branches (undo_replay_branches.cpp).
void ReplayBranchEnds(UndoReplay& replay);     // CHANGE_BRANCH_ENDS
void ReplayBranchAdded(UndoReplay& replay);    // CHANGE_BRANCH_ADDED
void ReplayBranchDeleted(UndoReplay& replay);  // CHANGE_BRANCH_DELETED
void ReplayBranchData(UndoReplay& replay);     // CHANGE_BRANCH_DATA
// Junctions (undo_replay_junctions.cpp).
void ReplayJunctionAdded(UndoReplay& replay);       // CHANGE_JUNCTION_ADDED
void ReplayJunctionDeleted(UndoReplay& replay);     // CHANGE_JUNCTION_DELETED
void ReplayJunctionAttached(UndoReplay& replay);    // CHANGE_JUNCTION_ATTACHED
void ReplayJunctionDetached(UndoReplay& replay);    // CHANGE_JUNCTION_DETACHED
void ReplayJunctionData(UndoReplay& replay);        // CHANGE_JUNCTION_DATA
void ReplayJunctionRenumbered(UndoReplay& replay);  // CHANGE_JUNCTION_RENUMBERED

// Templates (undo_replay_templates.cpp).
void ReplayTemplateAdded(UndoReplay& replay);    // CHANGE_TEMPLATE_ADDED
void ReplayTemplateDeleted(UndoReplay& replay);  // CHANGE_TEMPLATE_DELETED
void ReplayTemplateData(UndoReplay& replay);     // CHANGE_TEMPLATE_DATA

// Labels (undo_replay_labels.cpp).
void ReplayLabelAdded(UndoReplay& replay);    // CHANGE_LABEL_ADDED
void ReplayLabelData(UndoReplay& replay);     // CHANGE_LABEL_DATA
void ReplayLabelDeleted(UndoReplay& replay);  // CHANGE_LABEL_DELETED

// Fans and fan curves (undo_replay_fans.cpp).
void ReplayFanData(UndoReplay& replay);           // CHANGE_FAN_DATA
void ReplayFanDeleted(UndoReplay& replay);        // CHANGE_FAN_DELETED
void ReplayFanAdded(UndoReplay& replay);          // CHANGE_FAN_ADDED
void ReplayFanCurveReplaced(UndoReplay& replay);  // CHANGE_FAN_CURVE_REPLACED
void ReplayFanCurveDeleted(UndoReplay& replay);   // CHANGE_FAN_CURVE_DELETED
void ReplayFanCurveAdded(UndoReplay& replay);     // CHANGE_FAN_CURVE_ADDED

// Fixed quantities and contaminants (undo_replay_fixed_q.cpp).
void ReplayFixedQData(UndoReplay& replay);     // CHANGE_FIXEDQ_DATA
void ReplayFixedQDeleted(UndoReplay& replay);  // CHANGE_FIXEDQ_DELETED
void ReplayFixedQAdded(UndoReplay& replay);    // CHANGE_FIXEDQ_ADDED
void ReplayContaminant(UndoReplay& replay);    // CHANGE_CONTAMINANT

// Fire sources (undo_replay_fire.cpp).
void ReplayFireSourceDeleted(UndoReplay& replay);  // CHANGE_SR_CONTAMINANT
void ReplayFireSourceData(UndoReplay& replay);     // CHANGE_SR_CONTAMINANT_DATA

}  // namespace galv
