#pragma once
// The replay handlers of every area, listed by change kind in undo_replay_table.cpp.
#include "document/undo_replay.h"

namespace galv {

// Model information (undo_replay_model_info.cpp).
void ReplayComments(UndoReplay& replay);   // CHANGE_COMMENTS
void ReplayModelInfo(UndoReplay& replay);  // CHANGE_MODEL_INFO

}  // namespace galv
