// The schematic view's records kept in step with the model: the change records of a batch and
// the record operations they use, and the maps read again.
#include "schematic/schematic_record_updates.h"

#include "document/model_document.h"
#include "document/group_area.h"
#include "document/main_frame_services.h"
#include "document/undo_element.h"
#include "document/update_batch.h"
#include "schematic/model_extents.h"
#include "schematic/schematic_view_context.h"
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
  reloadBranches_ = reloadJunctions_ = reloadGroups_ = reloadLabels_ = reloadFans_ = false;
  bool repaint = false;
  for (int i = 0; i < batch.GetSize(); ++i) repaint = ApplyChange(*batch.GetAt(i)) || repaint;
  if (repaint) ctx_.modes.valuesCurrent = false;
  // The whole maps asked for, each once, after every record.
  if (reloadBranches_) ReloadBranchMap();
  if (reloadJunctions_) {
    ReloadJunctionMap();
    UpdateModelExtents();
  }
  if (reloadGroups_) ReloadGroupMap();
  if (reloadLabels_) ReloadLabels();
  if (reloadFans_) ReloadFans();
  const bool mapsRead = reloadBranches_ || reloadJunctions_;
  reloadBranches_ = reloadJunctions_ = reloadGroups_ = reloadLabels_ = reloadFans_ = false;
  if (repaint) ctx_.view.Repaint();
  return mapsRead;
}

bool SchematicRecordUpdates::ApplyChange(const CKTRAction& change) {
  const int id1 = change.m_nID1, id2 = change.m_nID2;
  switch (change.m_nKind) {
    case CHANGE_UNITS: reloadBranches_ = reloadJunctions_ = reloadGroups_ = true; return true;
    case CHANGE_RESULTS:
    case CHANGE_CONTAMINANT_RESULTS:
      ctx_.modes.valuesCurrent = false;
      reloadBranches_ = reloadJunctions_ = true;
      return true;
    case CHANGE_MODEL_INFO:
      reloadBranches_ = true;
      if (ctx_.window != nullptr) ctx_.window->Invalidate();
      return true;
    case CHANGE_BRANCH_CODES: return ctx_.settings.colorMode == 2;
    case CHANGE_BRANCH_ENDS:
      ReloadBranchRecord(id1);
      reloadBranches_ = reloadJunctions_ = true;
      return true;
    case CHANGE_BRANCH_ADDED: AddBranchRecord(id1); return true;
    case CHANGE_BRANCH_DELETED:
      RemoveBranchRecord(id1);
      if (ctx_.marks.currentBranch == id1) ctx_.marks.currentBranch = -1;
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
      if (ctx_.marks.currentJunction == id1) ctx_.marks.currentJunction = -1;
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
      ctx_.modes.activeGroupOff = ctx_.doc.Groups().IsDefaultGroupActive();
      ctx_.modes.activeGroup = ctx_.doc.GetActiveGroupID();
      ctx_.groupSelection.FillLevelCombo();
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
  if (view_records::AddBranch(ctx_.doc, ctx_.branches, branchId)) ctx_.view.InvalidateLayout();
}

bool SchematicRecordUpdates::ReloadBranchRecord(int branchId) {
  if (!ctx_.branches.Contains(branchId)) return false;
  view_records::ReloadBranch(ctx_.doc, ctx_.branches, branchId);
  ctx_.view.InvalidateLayout();
  return true;
}

void SchematicRecordUpdates::RemoveBranchRecord(int branchId) {
  if (view_records::RemoveBranch(ctx_.branches, branchId)) ctx_.view.InvalidateLayout();
}

void SchematicRecordUpdates::AddJunctionRecord(int number) {
  if (view_records::AddJunction(ctx_.doc, ctx_.junctions, number)) ctx_.view.InvalidateLayout();
}

void SchematicRecordUpdates::ReloadJunctionRecord(int number) {
  if (view_records::ReloadJunction(ctx_.doc, ctx_.junctions, number)) ctx_.view.InvalidateLayout();
}

void SchematicRecordUpdates::RemoveJunctionRecord(int number) {
  if (view_records::RemoveJunction(ctx_.junctions, number)) ctx_.view.InvalidateLayout();
}

void SchematicRecordUpdates::RenumberJunctionRecord(int oldNumber, int newNumber) {
  if (view_records::RenumberJunction(ctx_.doc, ctx_.junctions, ctx_.branches, oldNumber, newNumber))
    ctx_.view.InvalidateLayout();
}

void SchematicRecordUpdates::UpdateModelExtents() {
  ctx_.geometry.SetNetwork(NetworkExtentsOf(
      ComputeModelExtents(ctx_.branches, ctx_.junctions, GroupModeAll, ctx_.modes.activeGroup)));
  ctx_.view.InvalidateLayout();
}

void SchematicRecordUpdates::ReloadBranchMap() {
  view_records::ReloadBranches(ctx_.doc, ctx_.branches);
  ctx_.view.InvalidateLayout();
}

void SchematicRecordUpdates::ReloadJunctionMap() {
  view_records::ReloadJunctions(ctx_.doc, ctx_.junctions);
  ctx_.view.InvalidateLayout();
}

void SchematicRecordUpdates::ReloadGroupMap() {
  view_records::ReloadGroups(ctx_.doc, ctx_.groups);
  ctx_.view.InvalidateLayout();
}

void SchematicRecordUpdates::ReloadLabels() { ctx_.labels.Load(ctx_.doc); }

void SchematicRecordUpdates::ReloadFans() {
  ctx_.fans = LoadSchematicFans(ctx_.doc);
  ctx_.modes.valuesCurrent = false;
}

}  // namespace galv
