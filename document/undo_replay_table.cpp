// Which handler replays which change kind. Kinds not listed are skipped by the replay.
#include "document/change_records.h"
#include "document/undo_replay_handlers.h"

namespace galv {
namespace {

struct UndoReplayEntry {
  int kind;
  UndoReplayHandler handler;
};

const UndoReplayEntry kUndoReplayTable[] = {
    {CHANGE_COMMENTS, &ReplayComments},
    {CHANGE_MODEL_INFO, &ReplayModelInfo},
};

}  // namespace

UndoReplayHandler FindUndoReplayHandler(int kind) {
  for (const UndoReplayEntry& entry : kUndoReplayTable)
    if (entry.kind == kind) return entry.handler;
  return nullptr;
}

}  // namespace galv
