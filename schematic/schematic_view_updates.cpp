// The schematic view: the document's updates, handed to the parts that follow them.
#include "document/model_document.h"
#include "document/undo_element.h"
#include "platform/dao/fault_reports.h"
#include "schematic/schematic_view.h"

namespace galv {

void CSchematicView::OnUpdate(CViewBase* sender, long hint, CObject* hintObject) {
  // An update the model cannot answer (it answers no read) leaves the records as they were read
  // last and the picture as it is; the fault is the action's that sent the update.
  try {
    ApplyUpdate(sender, hint, hintObject);
  } catch (const CDaoException& e) {
    ReportDatabaseFault(e);
    Repaint();
  }
}

void CSchematicView::ApplyUpdate(CViewBase* sender, long hint, CObject* hintObject) {
  auto* batch = dynamic_cast<const CKTRMultiAction*>(hintObject);
  if (sender == nullptr && hint == HINT_RELOAD_MAPS) {
    // 1. Everything again.
    records_.ReloadBranchMap();
    records_.ReloadJunctionMap();
    records_.ReloadGroupMap();
    records_.ReloadFans();
    records_.UpdateModelExtents();
    fireBrowsing_.RecordsReloaded();
    Repaint();
  } else if (sender == nullptr && hint == HINT_GROUP_MODE) {
    // 2. Another window changed the group mode; a missing item is the view's own mode.
    int mode = settings_.groupMode;
    doc_.GetMiscInt(schematic_settings::kGroupMode, mode, true);
    groupSelection_.SetGroupMode(ClampGroupMode(mode));
    modes_.valuesCurrent = false;
  } else if (hint == HINT_GROUP_MODE) {
    // A group mode another view sends (naming itself) is not acted on.
  } else if (sender == this) {
    // 3. This view's own update: a plain repaint at most.
    if (hint == HINT_CHANGES && hintObject == nullptr) Repaint();
  } else if (hint == HINT_LEVEL_FILTER) {
    // 4. The hints from anywhere.
    modes_.activeGroup = doc_.GetActiveGroupID();
    groupSelection_.SelectBranchesOfGroup(modes_.activeGroup);
    InvalidateLayout();
    Repaint();
  } else if (hint == HINT_REPAINT) {
    Repaint();
  } else if (hint == HINT_FIRE_RUN) {
    // A run whose airways are other branches' than the last one's (or that belongs to none where
    // the last one did, or the reverse): every record takes its own airway's results, or none.
    if (records_.FireResultsMoved()) records_.ReloadBranchMap();
    fireBrowsing_.OnFireRunEnded();
  } else if (hint == HINT_SELECT_BRANCH) {
    if (auto* element = dynamic_cast<const CKTRElement*>(hintObject))
      groupSelection_.MarkBranchesAtJunctions(element->m_nID1, element->m_nID2);
    Repaint();
  } else if (hint == HINT_RELOAD_BRANCHES) {
    records_.ReloadBranchMap();
    fireBrowsing_.RecordsReloaded();
    currentBranch = -1;
    Repaint();
  } else if (hint == HINT_REPLAY_END) {
    // What the batches of an undo or redo left, once for them all.
    if (records_.FinishReplay() && fireBrowsing_.RecordsReloaded()) Repaint();
  } else if (sender == nullptr && batch != nullptr) {
    // 5. A change batch another view or the document made.
    // The records read again take the fire results' step shown.
    if (batch->m_pSender != this && records_.ApplyBatch(*batch) && fireBrowsing_.RecordsReloaded())
      Repaint();
  } else if (hint == HINT_CHANGES && hintObject == nullptr) {
    // 6. A plain refresh.
    Repaint();
  }
  // 7. Contaminant mode needs current results; the caption follows the title.
  if (modes_.editMode == EditModeContaminant && doc_.IsModifiedSinceSimulation() != 0)
    modes_.editMode = EditModeSelect;
  ShowCaption();
}

// ---- record operations ----------------------------------------------------------------------

}  // namespace galv
