// Replay of the fan and fan-curve undo elements. Fans are found by [FanID], curves by [FanCurveID];
// a fan or curve re-created under a new key has that key written wherever the undo history names it
// (UndoKeyRenamings::Rename), so that the rest of the action and every later undo or redo find it.
// The branch's fan flag follows every fan that is re-created, deleted or moved.
#include <memory>

#include "document/change_records.h"
#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/undo_key_remap.h"
#include "document/undo/undo_replay_handlers.h"
#include "document/undo/undo_replay_ids.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_set.h"
#include "modeldb/fan_input_data_set.h"
#include "network/branch_record.h"
#include "network/fan_record.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// A fan re-created from a snapshot may name a curve that is gone (its own element brings it
// back and links it): such a link is dropped rather than left dangling.
void DropLinkToMissingCurve(CGalvwinDoc& doc, CFanInputDataSet& fans, std::int32_t fanId) {
  const std::int32_t curve = fans.GetFanCurveID(fanId);
  if (curve < 1) return;
  CFanCurveSet* curves = doc.Tables().GetFanCurveSet();
  if (curves == nullptr || !curves->FindCurve(curve)) fans.SetFanCurveID(fanId, -1);
}

// Re-creates a fan from the element's snapshot on the branch and marks the branch.
std::int32_t RecreateFan(UndoReplay& replay, CFanInputDataSet& fans, std::int32_t branch) {
  CKTRElement& element = replay.element;
  const std::int32_t fan =
      element.IsEmpty() ? fans.AddFan(branch)
                        : fans.AddFromFieldList(element.names, element.oldValues, branch, -1);
  fans.RestoreNulls(fan, element.nullColumns);
  DropLinkToMissingCurve(replay.doc, fans, fan);
  replay.renamings.Rename(UndoKeyTable::kFan, element.m_nID1, fan);
  element.m_nID1 = fan;
  element.m_nID2 = branch;
  replay.doc.Fans().SetBranchFlagBits(branch, BRANCH_FLAG_FAN, true);
  replay.Announce(CHANGE_FAN_ADDED, fan, branch);
  return fan;
}

// Deletes a fan, snapshotting it into the element first when asked, and clears the branch's
// flag. Answers the branch, or -1 when the fan is not there.
std::int32_t RemoveFan(UndoReplay& replay, CFanInputDataSet& fans, std::int32_t fan,
                       bool snapshot) {
  std::int32_t branch = -1;
  const bool deleted =
      snapshot ? fans.DeleteFanLogged(fan, branch, replay.element) : fans.DeleteFan(fan, branch);
  if (!deleted) return -1;
  replay.element.m_nID2 = branch;
  replay.doc.Fans().SetBranchFlagBits(branch, BRANCH_FLAG_FAN, false);
  replay.Announce(CHANGE_FAN_DELETED, fan, branch);
  return branch;
}

// Removes the element's curve, keeping its header (names, old values) and points (the before
// object) in the element so that the curve can be re-created.
void RemoveCurve(UndoReplay& replay, std::int32_t fan) {
  CGalvwinDoc& doc = replay.doc;
  CKTRElement& element = replay.element;
  const std::int32_t curve = element.m_nID2;
  CFanCurveSet* curves = doc.Tables().GetFanCurveSet();
  if (curves == nullptr || !curves->FindCurve(curve)) return;
  auto points = std::make_unique<CFan>();
  doc.FanCurves().LoadFanCurvePoints(curve, *points);
  element.Clear();
  if (!doc.FanCurves().DropFanCurve(curve, fan, &element)) return;
  element.m_pBefore = std::move(points);
  replay.Announce(CHANGE_FAN_CURVE_DELETED, curve, fan);
}

// Re-creates the element's curve under a new id from its header and points and links the fan.
void RecreateCurve(UndoReplay& replay, std::int32_t fan) {
  CKTRElement& element = replay.element;
  const CFan* points = dynamic_cast<const CFan*>(element.m_pBefore.get());
  const std::int32_t curve =
      replay.doc.FanCurves().RecreateFanCurve(element.names, element.oldValues, points, fan);
  if (curve < 0) return;
  if (CFanCurveSet* curves = replay.doc.Tables().GetFanCurveSet())
    curves->RestoreNulls(curve, element.nullColumns);
  replay.renamings.Rename(UndoKeyTable::kCurve, element.m_nID2, curve);
  element.m_nID2 = curve;
  replay.Announce(CHANGE_FAN_CURVE_ADDED, curve, fan);
}

// The curve of a curve element exists on one side of the change: removed in the direction that
// undoes its existence, re-created in the other.
void ReplayCurvePresence(UndoReplay& replay, std::int32_t fan, bool removedByUndo) {
  if (replay.undo == removedByUndo)
    RemoveCurve(replay, fan);
  else
    RecreateCurve(replay, fan);
}

}  // namespace

void ReplayFanData(UndoReplay& replay) {
  const std::int32_t fan = ElementOrActionId(replay.element.m_nID1, replay.action.m_nID1);
  if (!replay.element.IsEmpty()) {
    CFanInputDataSet* fans = replay.doc.Tables().GetFanInputDataSet();
    if (fans == nullptr || !fans->FindFan(fan)) return;
    // A fan moved between branches: its flag moves with it (the junctions follow below).
    if (std::optional<std::string> branch = LoggedValue(replay.element, "BranchID", replay.undo)) {
      const std::int32_t target = Atol(*branch);
      const std::int32_t current = fans->m_nBranchID;
      fans->MoveToBranch(fan, target, fans->m_nFrom, fans->m_nTo, nullptr);
      replay.doc.Fans().MoveBranchFlagBits(current, target, BRANCH_FLAG_FAN);
    }
    fans->UpdateFromFieldList(fan, replay.element, replay.undo);
  }
  replay.Announce(CHANGE_FAN_DATA, fan, -1);
}

void ReplayFanDeleted(UndoReplay& replay) {
  CFanInputDataSet* fans = replay.doc.Tables().GetFanInputDataSet();
  if (fans == nullptr) return;
  if (replay.undo) {
    const std::int32_t branch = ElementOrActionId(replay.element.m_nID2, replay.action.m_nID1);
    replay.action.m_nID2 = RecreateFan(replay, *fans, branch);
  } else {
    const std::int32_t fan = ElementOrActionId(replay.element.m_nID1, replay.action.m_nID2);
    const std::int32_t branch = RemoveFan(replay, *fans, fan, false);
    if (branch >= 0) replay.action.m_nID1 = branch;
  }
}

void ReplayFanAdded(UndoReplay& replay) {
  CFanInputDataSet* fans = replay.doc.Tables().GetFanInputDataSet();
  if (fans == nullptr) return;
  if (replay.undo) {
    // The whole fan goes into the element, so that redo brings it back as it was.
    RemoveFan(replay, *fans, ElementOrActionId(replay.element.m_nID1, replay.action.m_nID1), true);
  } else {
    replay.action.m_nID1 = RecreateFan(replay, *fans, replay.element.m_nID2);
  }
}

void ReplayFanCurveReplaced(UndoReplay& replay) {
  CGalvwinDoc& doc = replay.doc;
  CKTRElement& element = replay.element;
  const std::int32_t curve = element.m_nID2;
  CFanCurveSet* curves = doc.Tables().GetFanCurveSet();
  if (curves == nullptr || !curves->FindCurve(curve)) return;
  const CObject* object = replay.undo ? element.m_pBefore.get() : element.m_pAfter.get();
  if (const CFan* points = dynamic_cast<const CFan*>(object)) {
    if (auto set = doc.GetFanCurvePointSet(curves->GetPointTableName(curve)))
      set->ReplaceWithFanPoints(*points);
  }
  if (!element.IsEmpty()) curves->UpdateFromFieldList(curve, element, replay.undo);
  replay.Announce(CHANGE_FAN_CURVE_REPLACED, curve, element.m_nID1);
}

void ReplayFanCurveDeleted(UndoReplay& replay) {
  // Undo brings the deleted curve back, redo removes it again.
  ReplayCurvePresence(replay, ElementOrActionId(replay.element.m_nID1, replay.action.m_nID2),
                      false);
}

void ReplayFanCurveAdded(UndoReplay& replay) {
  // Undo removes the added curve, redo brings it back.
  ReplayCurvePresence(replay, ElementOrActionId(replay.element.m_nID1, replay.action.m_nID1), true);
}

}  // namespace galv
