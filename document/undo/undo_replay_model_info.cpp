// Replay of the model-information table's undo elements.
#include "document/change_records.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/undo/undo_replay_handlers.h"
#include "document/unit_conversion_area.h"
#include "modeldb/model_info_set.h"
#include "modeldb/model_status.h"

namespace galv {

void ReplayComments(UndoReplay& replay) {
  if (!replay.element.IsEmpty()) {
    CModelInfoSet* info = replay.doc.Tables().GetModelInfoSet();
    if (info == nullptr) return;
    int numbersChanged = 0;
    info->ApplyUndoElement(numbersChanged, replay.element, replay.undo);
  }
  replay.Announce(CHANGE_COMMENTS, -1, -1);
}

void ReplayModelInfo(UndoReplay& replay) {
  // An element without names records a switch of the unit system: undone and redone alike, the
  // model is converted into the other system.
  if (replay.element.IsEmpty()) {
    replay.doc.UnitConversion().ConvertUnits(false);
    replay.Announce(CHANGE_UNITS, -1, -1);
    return;
  }
  CModelInfoSet* info = replay.doc.Tables().GetModelInfoSet();
  if (info == nullptr) return;
  int numbersChanged = 0;
  info->ApplyUndoElement(numbersChanged, replay.element, replay.undo);
  replay.Announce(CHANGE_MODEL_INFO, -1, -1,
                  MODEL_STATUS_RESULTS_STALE | MODEL_STATUS_STRUCTURE_CHANGED);
}

}  // namespace galv
