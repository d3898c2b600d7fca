// The schematic view's records kept in step with the model: the change records of a batch and
// the record operations they use, and the maps read again.
#include "schematic/schematic_record_updates.h"

#include "document/model_document.h"
#include "document/group_area.h"
#include "document/main_frame_services.h"
#include "document/undo_element.h"
#include "document/update_batch.h"
#include "schematic/model_extents.h"
#include "schematic/schematic_window_host.h"
#include "schematic/schematic_group_selection.h"
#include "networkviews/view_records.h"

namespace galv {

namespace {

// Fire-result change kinds of branches, whose second id names the branch.
constexpr int kFireBranchKindFirst = 1011;
constexpr int kFireBranchKindLast = 1015;
constexpr int kFireKindNoRecord = 1022;

}  // namespace

bool SchematicRecordUpdates::ApplyBatch(const CKTRMultiAction& batch) {
  // What the batches of an undo or redo asked for so far stays asked for.
  if (!replayPending_) {
    reloadBranches_ = reloadJunctions_ = reloadGroups_ = reloadLabels_ = reloadFans_ = false;
    refreshRecords_ = branchRead_ = extents_ = repaint_ = false;
  }
  for (int i = 0; i < batch.GetSize(); ++i) repaint_ = ApplyChange(*batch.GetAt(i)) || repaint_;
  replayPending_ = view_.Doc().IsReplaying();
  return replayPending_ ? false : FinishBatches();
}

bool SchematicRecordUpdates::FinishReplay() { return replayPending_ && FinishBatches(); }

bool SchematicRecordUpdates::FinishBatches() {
  bool repaint = repaint_;
  replayPending_ = repaint_ = false;
  if (repaint) view_.InvalidateValues();
  // The rows written since the records were read, unless both maps are read whole anyway.
  bool refreshed = false;
  if (refreshRecords_ && !(reloadBranches_ && reloadJunctions_)) {
    const RecordsRefresh refresh =
        inStep_.Refresh(view_.Doc(), view_.ChangeBranches(), view_.ChangeJunctions());
    if (refresh.whole) {
      reloadBranches_ = reloadJunctions_ = true;
    } else if (refresh.moved) {
      view_.InvalidateLayout();
      extents_ = true;
    }
    refreshed = refresh.changed;
  }
  // The fire results of other branches dropped, or of these taken, by every record.
  if (!reloadBranches_ && FireResultsMoved()) {
    reloadBranches_ = true;
    view_.InvalidateValues();
    repaint = true;
  }
  // The whole maps asked for, each once, after every record.
  if (reloadBranches_) ReloadBranchMap();
  if (reloadJunctions_) ReloadJunctionMap();
  // Once for every junction of the batches that was added, moved or deleted.
  if (reloadJunctions_ || extents_) UpdateModelExtents();
  if (reloadGroups_) ReloadGroupMap();
  if (reloadLabels_) ReloadLabels();
  if (reloadFans_) ReloadFans();
  const bool mapsRead = reloadBranches_ || reloadJunctions_ || refreshed || branchRead_;
  reloadBranches_ = reloadJunctions_ = reloadGroups_ = reloadLabels_ = reloadFans_ = false;
  refreshRecords_ = branchRead_ = extents_ = false;
  if (repaint) view_.Repaint();
  return mapsRead;
}

bool SchematicRecordUpdates::ApplyChange(const CKTRAction& change) {
  const int id1 = change.m_nID1, id2 = change.m_nID2;
  switch (change.m_nKind) {
    case CHANGE_UNITS: reloadBranches_ = reloadJunctions_ = reloadGroups_ = true; return true;
    case CHANGE_RESULTS:
    case CHANGE_CONTAMINANT_RESULTS:
      view_.InvalidateValues();
      refreshRecords_ = true;
      return true;
    case CHANGE_MODEL_INFO:
      reloadBranches_ = true;
      if (view_.Window() != nullptr) view_.Window()->Invalidate();
      return true;
    case CHANGE_BRANCH_CODES: return view_.Settings().colorMode == 2;
    case CHANGE_BRANCH_ENDS:
      ReloadBranchRecord(id1);
      reloadBranches_ = reloadJunctions_ = true;
      return true;
    case CHANGE_BRANCH_ADDED: AddBranchRecord(id1); return true;
    case CHANGE_BRANCH_DELETED:
      RemoveBranchRecord(id1);
      view_.BranchDeleted(id1);
      if (MainFrame().IsSorvaEnabled()) reloadGroups_ = true;
      return true;
    case CHANGE_BRANCH_DATA: ReloadBranchRecord(id1); return true;
    case CHANGE_BRANCHES_INSERTED: reloadBranches_ = reloadJunctions_ = true; return true;
    case CHANGE_JUNCTION_ADDED:
      AddJunctionRecord(id1);
      extents_ = true;
      return true;
    case CHANGE_JUNCTION_DELETED:
      RemoveJunctionRecord(id1);
      view_.JunctionDeleted(id1);
      extents_ = true;
      return true;
    case CHANGE_JUNCTION_RENUMBERED: RenumberJunctionRecord(id1, id2); return true;
    case CHANGE_JUNCTION_DATA:
      // The lengths that follow a moved junction are the document's (recorded in the same
      // batch): the view only takes the junction's new place.
      ReloadJunctionRecord(id1);
      extents_ = true;
      return true;
    case CHANGE_IMPORT:
      // A drawing added to the model: new branches, junctions, labels and a group, and the
      // junctions there were may have moved into a wider frame.
      reloadBranches_ = reloadJunctions_ = reloadLabels_ = true;
      [[fallthrough]];
    case CHANGE_GROUPS:
      ReloadGroupMap();
      view_.SetActiveGroup(view_.Doc().GetActiveGroupID(),
                           view_.Doc().Groups().IsDefaultGroupActive());
      view_.GroupSelection().FillLevelCombo();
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

void SchematicRecordUpdates::AddBranchRecord(int branchId) {
  if (view_records::AddBranch(view_.Doc(), view_.ChangeBranches(), branchId))
    view_.InvalidateLayout();
}

bool SchematicRecordUpdates::ReloadBranchRecord(int branchId) {
  if (!view_.Branches().Contains(branchId)) return false;
  branchRead_ =
      view_records::ReloadBranch(view_.Doc(), view_.ChangeBranches(), branchId) || branchRead_;
  view_.InvalidateLayout();
  return true;
}

bool SchematicRecordUpdates::FireResultsMoved() { return inStep_.FireResultsMoved(view_.Doc()); }

void SchematicRecordUpdates::RemoveBranchRecord(int branchId) {
  if (view_records::RemoveBranch(view_.ChangeBranches(), branchId)) view_.InvalidateLayout();
}

void SchematicRecordUpdates::AddJunctionRecord(int number) {
  if (view_records::AddJunction(view_.Doc(), view_.ChangeJunctions(), number))
    view_.InvalidateLayout();
}

void SchematicRecordUpdates::ReloadJunctionRecord(int number) {
  if (view_records::ReloadJunction(view_.Doc(), view_.ChangeJunctions(), number))
    view_.InvalidateLayout();
}

void SchematicRecordUpdates::RemoveJunctionRecord(int number) {
  if (view_records::RemoveJunction(view_.ChangeJunctions(), number)) view_.InvalidateLayout();
}

void SchematicRecordUpdates::RenumberJunctionRecord(int oldNumber, int newNumber) {
  if (view_records::RenumberJunction(view_.Doc(), view_.ChangeJunctions(), view_.ChangeBranches(),
                                     oldNumber, newNumber))
    view_.InvalidateLayout();
}

void SchematicRecordUpdates::UpdateModelExtents() {
  view_.ChangeGeometry().SetNetwork(NetworkExtentsOf(ComputeModelExtents(
      view_.Branches(), view_.Junctions(), GroupModeAll, view_.Modes().activeGroup)));
  view_.InvalidateLayout();
}

void SchematicRecordUpdates::ReloadBranchMap() {
  view_records::ReloadBranches(view_.Doc(), view_.ChangeBranches());
  inStep_.BranchesRead(view_.Doc());
  view_.InvalidateLayout();
}

void SchematicRecordUpdates::ReloadJunctionMap() {
  view_records::ReloadJunctions(view_.Doc(), view_.ChangeJunctions());
  inStep_.JunctionsRead(view_.Doc());
  view_.InvalidateLayout();
}

void SchematicRecordUpdates::ReloadGroupMap() {
  view_records::ReloadGroups(view_.Doc(), view_.ChangeGroups());
  view_.InvalidateLayout();
}

void SchematicRecordUpdates::ReloadLabels() { view_.ChangeLabels().Load(view_.Doc()); }

void SchematicRecordUpdates::ReloadFans() {
  view_.SetFans(LoadSchematicFans(view_.Doc()));
  view_.InvalidateValues();
}

}  // namespace galv
