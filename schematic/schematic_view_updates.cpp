// The schematic view: the document's updates, and the record operations they use.
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "document/undo_element.h"
#include "document/update_batch.h"
#include "schematic/schematic_view.h"
#include "schematic/view_records.h"

namespace galv {

namespace {

// Fire-result change kinds of branches, whose second id names the branch.
constexpr int kFireBranchKindFirst = 1011;
constexpr int kFireBranchKindLast = 1015;
constexpr int kFireKindNoRecord = 1022;

}  // namespace

void CSchematicView::OnUpdate(CViewBase* sender, long hint, CObject* hintObject) {
  auto* batch = dynamic_cast<const CKTRMultiAction*>(hintObject);
  if (sender == nullptr && hint == HINT_RELOAD_MAPS) {
    // 1. Everything again.
    ReloadBranchMap();
    ReloadJunctionMap();
    ReloadGroupMap();
    ReloadFans();
    UpdateModelExtents();
    Repaint();
  } else if (sender == nullptr && hint == HINT_GROUP_MODE) {
    // 2. Another window changed the group mode; a missing item is the view's own mode.
    int mode = settings_.groupMode;
    doc_.GetMiscInt(schematic_settings::kGroupMode, mode, true);
    SetGroupMode(ClampGroupMode(mode));
    valuesCurrent_ = false;
  } else if (hint == HINT_GROUP_MODE) {
    // A group mode another view sends (naming itself) is not acted on.
  } else if (sender == this) {
    // 3. This view's own update: a plain repaint at most.
    if (hint == HINT_CHANGES && hintObject == nullptr) Repaint();
  } else if (hint == HINT_LEVEL_FILTER) {
    // 4. The hints from anywhere.
    activeGroup_ = doc_.GetActiveGroupID();
    SelectBranchesOfGroup(activeGroup_);
    InvalidateLayout();
    Repaint();
  } else if (hint == HINT_REPAINT) {
    Repaint();
  } else if (hint == HINT_FIRE_RUN) {
    OnFireRunEnded();
  } else if (hint == HINT_SELECT_BRANCH) {
    if (auto* element = dynamic_cast<const CKTRElement*>(hintObject))
      MarkBranchesAtJunctions(element->m_nID1, element->m_nID2);
    Repaint();
  } else if (hint == HINT_RELOAD_BRANCHES) {
    ReloadBranchMap();
    currentBranch = -1;
    Repaint();
  } else if (sender == nullptr && batch != nullptr) {
    // 5. A change batch another view or the document made.
    if (batch->m_pSender != this) ApplyBatch(*batch);
  } else if (hint == HINT_CHANGES && hintObject == nullptr) {
    // 6. A plain refresh.
    Repaint();
  }
  // 7. Contaminant mode needs current results; the caption follows the title.
  if (editMode_ == EditModeContaminant && doc_.IsModifiedSinceSimulation() != 0)
    editMode_ = EditModeSelect;
  ShowCaption();
}

void CSchematicView::ApplyBatch(const CKTRMultiAction& batch) {
  reloadBranches_ = reloadJunctions_ = reloadGroups_ = reloadLabels_ = reloadFans_ = false;
  bool repaint = false;
  for (int i = 0; i < batch.GetSize(); ++i) repaint = ApplyChange(*batch.GetAt(i)) || repaint;
  if (repaint) valuesCurrent_ = false;
  // The whole maps asked for, each once, after every record.
  if (reloadBranches_) ReloadBranchMap();
  if (reloadJunctions_) {
    ReloadJunctionMap();
    UpdateModelExtents();
  }
  if (reloadGroups_) ReloadGroupMap();
  if (reloadLabels_) ReloadLabels();
  if (reloadFans_) ReloadFans();
  reloadBranches_ = reloadJunctions_ = reloadGroups_ = reloadLabels_ = reloadFans_ = false;
  if (repaint) Repaint();
}

bool CSchematicView::ApplyChange(const CKTRAction& change) {
  const int id1 = change.m_nID1, id2 = change.m_nID2;
  switch (change.m_nKind) {
    case CHANGE_UNITS: reloadBranches_ = reloadJunctions_ = reloadGroups_ = true; return true;
    case CHANGE_RESULTS:
    case CHANGE_CONTAMINANT_RESULTS:
      valuesCurrent_ = false;
      reloadBranches_ = reloadJunctions_ = true;
      return true;
    case CHANGE_MODEL_INFO:
      reloadBranches_ = true;
      if (window_ != nullptr) window_->Invalidate();
      return true;
    case CHANGE_BRANCH_CODES: return settings_.colorMode == 2;
    case CHANGE_BRANCH_ENDS:
      ReloadBranchRecord(id1);
      reloadBranches_ = reloadJunctions_ = true;
      return true;
    case CHANGE_BRANCH_ADDED: AddBranchRecord(id1); return true;
    case CHANGE_BRANCH_DELETED:
      RemoveBranchRecord(id1);
      if (currentBranch == id1) currentBranch = -1;
      if (MainFrame().IsSorvaEnabled()) reloadGroups_ = true;
      return true;
    case CHANGE_BRANCH_DATA: ReloadBranchRecord(id1); return true;
    case CHANGE_BRANCHES_INSERTED: reloadBranches_ = reloadJunctions_ = true; return true;
    case CHANGE_JUNCTION_ADDED:
      AddJunctionRecord(id1);
      UpdateModelExtents();
      return true;
    case CHANGE_JUNCTION_DELETED:
      RemoveJunctionRecord(id1);
      if (currentJunction == id1) currentJunction = -1;
      UpdateModelExtents();
      return true;
    case CHANGE_JUNCTION_RENUMBERED: RenumberJunctionRecord(id1, id2); return true;
    case CHANGE_JUNCTION_DATA:
      // The lengths that follow a moved junction are the document's (recorded in the same
      // batch): the view only takes the junction's new place.
      ReloadJunctionRecord(id1);
      UpdateModelExtents();
      return true;
    case CHANGE_IMPORT:
      // A drawing added to the model: new branches, junctions, labels and a group, and the
      // junctions there were may have moved into a wider frame.
      reloadBranches_ = reloadJunctions_ = reloadLabels_ = true;
      [[fallthrough]];
    case CHANGE_GROUPS:
      ReloadGroupMap();
      activeGroupOff_ = doc_.IsDefaultGroupActive();
      activeGroup_ = doc_.GetActiveGroupID();
      FillLevelCombo();
      return true;
    case CHANGE_FAN_DATA:
    case CHANGE_FAN_DELETED:
    case CHANGE_FAN_ADDED: reloadFans_ = true; return true;
    case CHANGE_FIXEDQ_DATA:
    case CHANGE_FIXEDQ_DELETED:
    case CHANGE_FIXEDQ_ADDED: ReloadBranchRecord(id2); return true;
    case CHANGE_LABEL_ADDED:
    case CHANGE_LABEL_DATA:
    case CHANGE_LABEL_DELETED: reloadLabels_ = true; return true;
    case kFireKindNoRecord: return true;
    default:
      if (change.m_nKind >= kFireBranchKindFirst && change.m_nKind <= kFireBranchKindLast) {
        ReloadBranchRecord(id2);
        return true;
      }
      return false;
  }
}

// ---- record operations ----------------------------------------------------------------------

void CSchematicView::AddBranchRecord(int branchId) {
  if (view_records::AddBranch(doc_, branches_, branchId)) InvalidateLayout();
}

bool CSchematicView::ReloadBranchRecord(int branchId) {
  if (!branches_.Contains(branchId)) return false;
  view_records::ReloadBranch(doc_, branches_, branchId);
  InvalidateLayout();
  return true;
}

void CSchematicView::RemoveBranchRecord(int branchId) {
  if (view_records::RemoveBranch(branches_, branchId)) InvalidateLayout();
}

void CSchematicView::AddJunctionRecord(int number) {
  if (view_records::AddJunction(doc_, junctions_, number)) InvalidateLayout();
}

void CSchematicView::ReloadJunctionRecord(int number) {
  if (view_records::ReloadJunction(doc_, junctions_, number)) InvalidateLayout();
}

void CSchematicView::RemoveJunctionRecord(int number) {
  if (view_records::RemoveJunction(junctions_, number)) InvalidateLayout();
}

void CSchematicView::RenumberJunctionRecord(int oldNumber, int newNumber) {
  if (view_records::RenumberJunction(doc_, junctions_, branches_, oldNumber, newNumber))
    InvalidateLayout();
}

void CSchematicView::SetGroupMode(int mode) {
  const std::uint8_t clamped = ClampGroupMode(mode);
  if (clamped == settings_.groupMode) return;
  settings_.groupMode = clamped;
  doc_.SetMiscInt(schematic_settings::kGroupMode, clamped, true);
  doc_.UpdateAllViews(this, HINT_GROUP_MODE, nullptr);
  InvalidateLayout();
  Repaint();
}

void CSchematicView::FillLevelCombo() {
  std::vector<std::string> entries;
  int active = -1;
  if (doc_.FillGroupList(entries, active) > 0 && window_ != nullptr)
    window_->FillLevelList(entries, active);
}

void CSchematicView::OnLevelChanged() {
  if (window_ == nullptr) return;
  const int selection = window_->GetLevelSelection();
  int changed = 0;
  {
    CUpdateBatch batch(doc_, this);
    changed = doc_.SetActiveGroup(selection);
  }
  if (changed == 0) return;
  activeGroup_ = doc_.GetActiveGroupID();
  activeGroupOff_ = doc_.IsDefaultGroupActive();
  SelectBranchesOfGroup(activeGroup_);
  InvalidateLayout();
  Repaint();
  if (settings_.groupMode == GroupModeActive) {
    doc_.UpdateAllViews(this, HINT_LEVEL_FILTER, nullptr);
    Repaint();
  }
}

}  // namespace galv
