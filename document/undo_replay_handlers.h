#pragma once
// The replay handlers of every area, listed by change kind in undo_replay_table.cpp.
#include "document/undo_replay.h"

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
void ReplayJunctionAdded(UndoReplay& replay);     // CHANGE_JUNCTION_ADDED
void ReplayJunctionDeleted(UndoReplay& replay);   // CHANGE_JUNCTION_DELETED
void ReplayJunctionAttached(UndoReplay& replay);  // CHANGE_JUNCTION_ATTACHED
void ReplayJunctionDetached(UndoReplay& replay);  // CHANGE_JUNCTION_DETACHED
void ReplayJunctionData(UndoReplay& replay);      // CHANGE_JUNCTION_DATA

}  // namespace galv
