// The three-dimensional view: the document's updates and the record operations they use.
#include <cstdint>

#include "document/model_document.h"
#include "document/update_batch.h"
#include "platform/dao/fault_reports.h"
#include "schematic/schematic_settings.h"
#include "view3d/view3d_view.h"
#include "networkviews/view_records.h"

namespace galv {

void CVisualView::OnUpdate(CViewBase* sender, long hint, CObject* hintObject) {
  // An update the model cannot answer (it answers no read) leaves the records as they were read
  // last and the picture as it is; the fault is the action's that sent the update.
  try {
    ApplyUpdate(sender, hint, hintObject);
  } catch (const CDaoException& e) {
    ReportDatabaseFault(e);
    Invalidate();
  }
  // The caption follows the document's title (a save may have given it another).
  if (window_ != nullptr) window_->SetCaption(GetCaption());
}

void CVisualView::ApplyUpdate(CViewBase* sender, long hint, CObject* hintObject) {
  auto* batch = dynamic_cast<const CKTRMultiAction*>(hintObject);
  if (sender == nullptr && hint == HINT_RELOAD_MAPS) {
    // 1. Everything again.
    ReloadBranches();
    ReloadJunctions();
    ReloadGroupStatus();
    fire_.RecordsReloaded();
    Invalidate();
  } else if (sender == nullptr && hint == HINT_GROUP_MODE) {
    // 2. The stored mode (-1 added when missing).
    int mode = -1;
    doc_.GetMiscInt(visual_settings::kGroupMode, mode, true);
    SetGroupMode(mode);
  } else if (hint == HINT_LEVEL_FILTER && sender != this) {
    // 3. The active group or the groups changed elsewhere.
    Invalidate();
  } else if (hint == HINT_RELOAD_BRANCHES && sender != this) {
    // 4.
    ReloadBranches();
    fire_.RecordsReloaded();
    state_.pickedBranch = -1;
    state_.pass.scenePrepared = false;
    Invalidate();
  } else if (sender == nullptr && batch != nullptr) {
    // 5. A change batch another view or the document made.
    if (batch->m_pSender != this) ApplyBatch(*batch);
  } else if (hint == HINT_REPLAY_END) {
    // What the batches of an undo or redo left, once for them all.
    if (replayPending_) FinishBatches();
  } else if (hint == HINT_CHANGES && hintObject == nullptr) {
    // 6. A plain repaint.
    Invalidate();
  } else if (hint == HINT_FIRE_RUN) {
    // 7. A fire run ended: its steps anew, the playback stopped; the branches read again when the
    //    run's airways are other branches' than the last one's.
    firePlayback_ = false;
    if (inStep_.FireResultsMoved(doc_)) ReloadBranches();
    fire_.OnFireRunEnded();
  }
}

void CVisualView::ApplyBatch(const CKTRMultiAction& batch) {
  // The maps an undo or redo asked for so far stay asked for.
  if (!replayPending_) {
    reloadBranches_ = reloadJunctions_ = reloadGroups_ = refreshRecords_ = false;
    replayAffected_ = false;
  }
  for (int i = 0; i < batch.GetSize(); ++i)
    replayAffected_ = ApplyChange(*batch.GetAt(i)) || replayAffected_;
  // An undo or redo brings one batch for each row it replays: what follows is done once at its
  // end, where each batch read the branches and the junctions again.
  replayPending_ = doc_.IsReplaying();
  if (!replayPending_) FinishBatches();
}

void CVisualView::FinishBatches() {
  bool affected = replayAffected_;
  replayPending_ = replayAffected_ = false;
  // The rows written since the records were read, unless both maps are read whole anyway.
  bool refreshed = false;
  if (refreshRecords_ && !(reloadBranches_ && reloadJunctions_)) {
    const RecordsRefresh refresh = inStep_.Refresh(doc_, branches_, junctions_);
    if (refresh.whole) reloadBranches_ = reloadJunctions_ = true;
    // The labels and the scene follow the values read.
    if (refresh.changed) state_.pass.scenePrepared = false;
    refreshed = refresh.changed;
    // New results lose the selection, as a reload of the branches does.
    selected_.clear();
    junctionsInBand_.clear();
  }
  // The fire results of other branches dropped, or of these taken, by every record.
  if (!reloadBranches_ && inStep_.FireResultsMoved(doc_)) {
    reloadBranches_ = true;
    affected = true;
  }
  // Each map asked for reloaded once, after every record.
  if (reloadBranches_) ReloadBranches();
  if (reloadJunctions_) ReloadJunctions();
  if (reloadGroups_) ReloadGroupStatus();
  // The records read again take the fire results' step shown.
  if (reloadBranches_ || reloadJunctions_ || refreshed) fire_.RecordsReloaded();
  reloadBranches_ = reloadJunctions_ = reloadGroups_ = refreshRecords_ = false;
  if (affected) {
    state_.pass.coloursValid = false;
    Invalidate();
  }
}

void CVisualView::CommonTail() {
  RequestFrame();
  state_.pass.coloursValid = state_.pass.scenePrepared = false;
  Invalidate();
}

bool CVisualView::ApplyChange(const CKTRAction& change) {
  const int id1 = change.m_nID1, id2 = change.m_nID2;
  switch (change.m_nKind) {
    case CHANGE_UNITS:
      state_.metric = doc_.GetUnits() == 1;
      reloadBranches_ = reloadJunctions_ = reloadGroups_ = true;
      return true;
    case CHANGE_RESULTS:
    case CHANGE_CONTAMINANT_RESULTS: refreshRecords_ = true; return true;
    case CHANGE_BRANCHES_INSERTED: reloadBranches_ = reloadJunctions_ = true; return true;
    case CHANGE_MODEL_INFO:
      reloadBranches_ = true;
      Invalidate();
      return true;
    case CHANGE_BRANCH_CODES:
      if (settings_.colorMode != 2) return false;
      state_.pass.coloursValid = false;
      codeColours_.Load(doc_);
      return true;
    case CHANGE_BRANCH_ENDS:
    case CHANGE_BRANCH_DATA:
      RefreshBranch(id1);
      reloadBranches_ = reloadJunctions_ = true;
      CommonTail();
      return true;
    case CHANGE_BRANCH_ADDED:
      AddBranch(id1);
      CommonTail();
      return true;
    case CHANGE_BRANCH_DELETED:
      RemoveBranch(id1);
      reloadBranches_ = reloadJunctions_ = reloadGroups_ = true;
      return true;
    case CHANGE_JUNCTION_ADDED: AddJunction(id1); return true;
    case CHANGE_JUNCTION_DELETED: RemoveJunction(id1); return true;
    case CHANGE_JUNCTION_RENUMBERED: RenumberJunction(id1, id2); return true;
    case CHANGE_JUNCTION_DATA: RefreshJunction(id1); return true;
    case CHANGE_IMPORT:
      // A drawing added to the model: new branches, junctions and a group, and the junctions
      // there were may have moved into a wider frame.
      reloadBranches_ = reloadJunctions_ = true;
      [[fallthrough]];
    case CHANGE_GROUPS:
      ReloadGroupStatus();
      FillGroupCombo();
      return true;
    case CHANGE_FAN_DELETED:
    case CHANGE_FAN_ADDED: return true;
    case CHANGE_FIXEDQ_DATA:
    case CHANGE_FIXEDQ_DELETED:
    case CHANGE_FIXEDQ_ADDED: RefreshBranch(id2); return true;
    default: return false;
  }
}

// ---- record operations ----------------------------------------------------------------------

void CVisualView::AddBranch(int branchId) {
  // The branch keeps the group the model gives it.
  view_records::AddBranch(doc_, branches_, branchId);
}

void CVisualView::RemoveBranch(int branchId) {
  view_records::RemoveBranch(branches_, branchId);
  state_.pickedBranch = -1;
}

void CVisualView::RefreshBranch(int branchId) {
  view_records::ReloadBranch(doc_, branches_, branchId);
}

void CVisualView::ReloadBranch(int branchId) {
  if (view_records::ReloadBranch(doc_, branches_, branchId)) fire_.RecordsReloaded();
}

void CVisualView::AddJunction(int number) { view_records::AddJunction(doc_, junctions_, number); }

void CVisualView::RemoveJunction(int number) { view_records::RemoveJunction(junctions_, number); }

void CVisualView::RenumberJunction(int oldNumber, int newNumber) {
  view_records::RenumberJunction(doc_, junctions_, branches_, oldNumber, newNumber);
}

void CVisualView::RefreshJunction(int number) {
  view_records::ReloadJunction(doc_, junctions_, number);
}

void CVisualView::SetGroupMode(int mode) {
  // A byte: -1 is 255. Only modes 1 and 2 ghost branches.
  const int stored = static_cast<std::uint8_t>(mode);
  if (stored == settings_.groupMode) return;
  settings_.groupMode = stored;
  Invalidate();
}

}  // namespace galv
