/*
 * Applies single edits to an open document's branches, junctions, fans, fan curves and fixed
 * quantities so that they can be undone. An edit opens a CUpdateBatch and a CUndoRecording as
 * scope objects, changes the data sets, reports the change with RecordChange and hands the
 * document a CKTRElement with AddUndoElement. Larger edits are built from smaller ones: deleting a
 * branch first deletes its fan, which in turn deletes its curve, inside the outer batch and
 * recording. The functions that add return the new number, the others false when the edit was not
 * made.
 */
#include "tests/document/recorded_edits.h"

#include <memory>

#include "document/branch_undo_elements.h"
#include "document/document_strings.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "fancurves/fan_curve_point_table_set.h"
#include "fancurves/fan_curve_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/junction_data_set.h"
#include "network/branch_record.h"
#include "network/fan_record.h"

namespace galv::test {

namespace {

// Deleting a fixed quantity clears both bits at once, since the second is set only for some of
// them.
constexpr std::int32_t kFixedQBits = BRANCH_FLAG_FIXED_QUANTITY | BRANCH_FLAG_FIXED_QUANTITY_IR;

// A branch end arrives at the junction: counted, or the junction created.
void RecordAttach(CGalvwinDoc& doc, std::int32_t junction) {
  // The result selects the record: 0 leaves nothing to log, 2 means the junction was created, and
  // other values mean it was only counted.
  const int result = doc.GetJunctionDataSet()->AttachBranch(junction, false);
  if (result == 0) return;
  const int kind = result == 2 ? CHANGE_JUNCTION_ADDED : CHANGE_JUNCTION_ATTACHED;
  doc.RecordChange(kind, junction, -1);
  doc.AddUndoElement(std::make_unique<CKTRElement>(kind, junction, 0));
}

// A branch end leaves the junction: uncounted, or the junction deleted with its last branch.
void RecordDetach(CGalvwinDoc& doc, std::int32_t junction) {
  // The element has to exist before the call, which fills it. Its kind starts as detached and is
  // corrected below once the result tells that the junction went too.
  auto element = std::make_unique<CKTRElement>(CHANGE_JUNCTION_DETACHED, junction, 0);
  const int result = doc.GetJunctionDataSet()->DetachBranchLogged(junction, *element);
  if (result == 0) return;
  if (result == 2) element->m_nKind = CHANGE_JUNCTION_DELETED;
  // The kind is read from the element here, so this has to come before the element is moved away.
  doc.RecordChange(element->m_nKind, junction, -1);
  doc.AddUndoElement(std::move(element));
}

// The curve of the fan as the curve editor's data.
FanCurveDialogData CurveEditor(CGalvwinDoc& doc, std::int32_t curve) {
  FanCurveDialogData editor;
  doc.LoadFanCurveIntoDlg(curve, editor);
  return editor;
}

// Stores the editor's header and grid into the curve, logged as one replaced-curve element.
void StoreCurveEdit(CGalvwinDoc& doc, std::int32_t fan, std::int32_t curve,
                    const FanCurveDialogData& editor) {
  CFanCurveSet& curves = *doc.GetFanCurveSet();
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_CURVE_REPLACED, fan, curve);
  curves.UpdateHeaderLogged(curve, editor, *element);
  // The old points must be loaded before StoreFromGrid overwrites the table. The element then owns
  // one copy from before and one read back after, so the second holds what was really stored
  // rather than what the editor asked for.
  auto before = std::make_unique<CFan>();
  doc.LoadFanCurvePoints(curve, *before);
  doc.GetFanCurvePointSet(curves.GetPointTableName(curve))->StoreFromGrid(editor.points);
  auto after = std::make_unique<CFan>();
  doc.LoadFanCurvePoints(curve, *after);
  element->m_pBefore = std::move(before);
  element->m_pAfter = std::move(after);
  // The order of the numbers differs: the change names the curve first and the fan second, the
  // element above the fan first.
  doc.RecordChange(CHANGE_FAN_CURVE_REPLACED, curve, fan);
  doc.AddUndoElement(std::move(element));
}

}  // namespace

// Both ends are attached before the branch is added, each with its own record. For a branch from 4
// to 4, junction 4 is attached twice.
std::int32_t RecordAddBranch(CGalvwinDoc& doc, std::int32_t from, std::int32_t to,
                             const std::string& description) {
  CBranchInputDataSet& branches = *doc.GetBranchInputDataSet();
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_ADD_BRANCH);
  RecordAttach(doc, from);
  RecordAttach(doc, to);
  const std::int32_t id = branches.AddBranch(0, from, to, -1);
  branches.SetCellText("Description", id, description, nullptr, 0);
  doc.RecordChange(CHANGE_BRANCH_ADDED, id, -1);
  // Built only now, when the row exists and holds its description.
  doc.AddUndoElement(BranchAddedElement(branches, id));
  return id;
}

bool RecordBranchCell(CGalvwinDoc& doc, std::int32_t branch, const std::string& column,
                      const std::string& text) {
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_CHANGE_BRANCH, branch, 0);
  std::unique_ptr<CKTRElement> element = BranchDataElement(branch);
  // Only a positive result counts as a change. Otherwise the function leaves with nothing recorded
  // and no element added.
  if (doc.GetBranchInputDataSet()->SetCellTextLogged(column, branch, text, nullptr, doc.GetUnits(),
                                                     element.get()) <= 0)
    return false;
  doc.RecordChange(CHANGE_BRANCH_DATA, branch, -1);
  doc.AddUndoElement(std::move(element));
  return true;
}

bool RecordDeleteBranch(CGalvwinDoc& doc, std::int32_t branch) {
  CBranchInputDataSet& branches = *doc.GetBranchInputDataSet();
  if (!branches.FindBranch(branch)) return false;
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_DELETE_BRANCH, branch, 0);
  // The fan and the fixed quantity go first: they are found through the branch, and deleting them
  // clears flag bits on it. For a branch with all of them the elements follow in the order curve,
  // fan, fixed quantity, branch, junctions.
  const std::int32_t fan = doc.GetFanInputDataSet()->FindFanByBranch(branch);
  if (fan > 0) RecordDeleteFan(doc, fan);
  const std::int32_t fixedQ = doc.GetFixedQDataSet()->FindFixedQByBranch(branch);
  if (fixedQ > 0) RecordDeleteFixedQ(doc, fixedQ);
  std::int32_t from = 0, to = 0;
  // The two ends are handed out by the deletion because they are needed below, when the branch can
  // no longer be asked for them.
  std::unique_ptr<CKTRElement> element = DeleteBranchLogged(branches, branch, &from, &to);
  if (!element) return false;
  doc.RecordChange(CHANGE_BRANCH_DELETED, branch, -1);
  doc.AddUndoElement(std::move(element));
  RecordDetach(doc, from);
  RecordDetach(doc, to);
  return true;
}

bool RecordMoveBranchEnd(CGalvwinDoc& doc, std::int32_t branch, bool fromEnd,
                         std::int32_t junction) {
  CBranchInputDataSet& branches = *doc.GetBranchInputDataSet();
  std::int32_t from = 0, to = 0;
  if (!branches.GetFromTo(branch, from, to)) return false;
  const std::int32_t old = fromEnd ? from : to;
  // Without this test a move to the same junction would detach and attach it again, and a junction
  // with no other branch would be deleted in between.
  if (old == junction) return false;
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_CHANGE_BRANCH_JUNCTION, branch, 0);
  if (fromEnd)
    branches.SetFrom(branch, junction);
  else
    branches.SetTo(branch, junction);
  doc.RecordChange(CHANGE_BRANCH_ENDS, branch, -1);
  // Moving the From end of branch 1-2 to junction 5 gives old = 1: the element keeps "From", 1 and
  // 5, then junction 1 is detached and 5 attached.
  doc.AddUndoElement(BranchEndsElement(branch, fromEnd ? "From" : "To", old, junction));
  RecordDetach(doc, old);
  RecordAttach(doc, junction);
  return true;
}

bool RecordJunctionCell(CGalvwinDoc& doc, std::int32_t number, const std::string& column,
                        const std::string& text) {
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_EDIT_JUNCTION, number, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_JUNCTION_DATA, number, 0);
  CJunctionDataSet& junctions = *doc.GetJunctionDataSet();
  if (junctions.SetCellText(column, number, text, element.get()) < 1) return false;
  std::int32_t renumbered = number;
  if (column == "Junction Number") renumbered = std::stoi(text);
  // After a renumbering the change is filed under the new number while the element keeps the old
  // one. Setting "Junction Number" of junction 7 to "12" records a change of 12, an element for 7,
  // and then calls RenumberJunction(7, 12).
  doc.RecordChange(CHANGE_JUNCTION_DATA, renumbered, -1);
  doc.AddUndoElement(std::move(element));
  if (renumbered != number) doc.RenumberJunction(number, renumbered);
  return true;
}

std::int32_t RecordAddFan(CGalvwinDoc& doc, std::int32_t branch,
                          const std::function<void(FanDataDialogData&)>& change) {
  CFanInputDataSet& fans = *doc.GetFanInputDataSet();
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_ADD_FAN, branch, 0);
  const std::int32_t fan = fans.AddFan(branch);
  doc.SetBranchFlagBits(branch, BRANCH_FLAG_FAN, true);
  doc.RecordChange(CHANGE_FAN_ADDED, fan, branch);
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_ADDED, fan, branch);
  FanDataDialogData dialog;
  // The dialog starts from the new fan's own row, gets the ends of its branch, and is then altered
  // by the caller. Writing it back fills the element of the addition, so adding and first values
  // are one element.
  fans.FillDialog(fan, dialog);
  std::int32_t from = 0, to = 0;
  doc.GetBranchInputDataSet()->GetFromTo(branch, from, to);
  dialog.from = from;
  dialog.to = to;
  if (change) change(dialog);
  fans.UpdateFromDialog(fan, dialog, *element);
  doc.AddUndoElement(std::move(element));
  return fan;
}

bool RecordEditFan(CGalvwinDoc& doc, std::int32_t fan,
                   const std::function<void(FanDataDialogData&)>& change) {
  CFanInputDataSet& fans = *doc.GetFanInputDataSet();
  FanDataDialogData dialog;
  if (!fans.FillDialog(fan, dialog)) return false;
  // Works on the dialog copy before the batch and the recording open. The function must be
  // callable here; only the adding functions accept an empty one.
  change(dialog);
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_EDIT_FAN, fan, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_DATA, fan, -1);
  if (!fans.UpdateFromDialog(fan, dialog, *element)) return false;
  doc.RecordChange(CHANGE_FAN_DATA, fan, -1);
  doc.AddUndoElement(std::move(element));
  return true;
}

bool RecordDeleteFan(CGalvwinDoc& doc, std::int32_t fan) {
  CFanInputDataSet& fans = *doc.GetFanInputDataSet();
  if (!fans.FindFan(fan)) return false;
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_DELETE_FAN, 0, fan);
  // The curve is found through the fan's row, so it has to go before the fan. A false result only
  // means that there was no curve to delete, and is ignored.
  RecordDeleteCurve(doc, fan);
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_DELETED, fan, -1);
  std::int32_t branch = -1;
  if (!fans.DeleteFanLogged(fan, branch, *element)) return false;
  element->m_nID2 = branch;
  // The recording was opened with 0 in this place because the branch is known only after the
  // deletion has returned it.
  doc.GetChangeSet().RecordedUndo()->m_nID1 = branch;
  doc.AddUndoElement(std::move(element));
  doc.SetBranchFlagBits(branch, BRANCH_FLAG_FAN, false);
  doc.RecordChange(CHANGE_FAN_DELETED, fan, branch);
  return true;
}

std::int32_t RecordAddCurve(CGalvwinDoc& doc, std::int32_t fan,
                            const std::vector<FanCurvePointGrid::Row>& rows,
                            const std::string& name,
                            const std::function<void(FanCurveDialogData&)>& change) {
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_ADD_FAN_CURVE, fan, 0);
  std::string table;
  const std::int32_t curve = doc.GetFanCurveSet()->AddCurve(table);
  doc.AddUndoElement(std::make_unique<CKTRElement>(CHANGE_FAN_CURVE_ADDED, fan, curve));
  // AddCurve has filled in the table name. The table must exist before the editor's points are
  // stored into it.
  doc.CreateFanCurvePointTable(table);
  doc.GetFanInputDataSet()->SetFanCurveID(fan, curve);
  doc.RecordChange(CHANGE_FAN_CURVE_ADDED, curve, fan);
  FanCurveDialogData editor = CurveEditor(doc, curve);
  editor.name = name;
  editor.points.rows = rows;
  // Runs after the name and rows are set, so the caller can still replace them. The curve ends up
  // with two elements, one for the addition and one for the stored contents.
  if (change) change(editor);
  StoreCurveEdit(doc, fan, curve, editor);
  return curve;
}

bool RecordEditCurve(CGalvwinDoc& doc, std::int32_t fan,
                     const std::function<void(FanCurveDialogData&)>& change) {
  const std::int32_t curve = doc.GetFanInputDataSet()->GetFanCurveID(fan);
  // Numbers below 1 mean that the fan has no curve.
  if (curve < 1) return false;
  FanCurveDialogData editor = CurveEditor(doc, curve);
  change(editor);
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_EDIT_FAN_CURVE, curve, fan);
  StoreCurveEdit(doc, fan, curve, editor);
  return true;
}

bool RecordDeleteCurve(CGalvwinDoc& doc, std::int32_t fan) {
  const std::int32_t curve = doc.GetFanInputDataSet()->GetFanCurveID(fan);
  if (curve < 1) return false;
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_DELETE_FAN_CURVE, 0, fan);
  auto element = std::make_unique<CKTRElement>(CHANGE_FAN_CURVE_DELETED, fan, curve);
  auto points = std::make_unique<CFan>();
  // The points have to be read while the curve still exists; the element takes them over once the
  // drop has succeeded.
  doc.LoadFanCurvePoints(curve, *points);
  if (!doc.DropFanCurve(curve, fan, element.get())) return false;
  element->m_pBefore = std::move(points);
  doc.RecordChange(CHANGE_FAN_CURVE_DELETED, curve, fan);
  doc.AddUndoElement(std::move(element));
  return true;
}

std::int32_t RecordAddFixedQ(CGalvwinDoc& doc, std::int32_t branch,
                             const std::function<void(FixedQDialogData&)>& change) {
  CFixedQDataSet& fixedQs = *doc.GetFixedQDataSet();
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_ADD_FIXEDQ, branch, 0);
  const std::int32_t id = fixedQs.AddFixedQ(branch);
  auto element = std::make_unique<CKTRElement>(CHANGE_FIXEDQ_ADDED, id, branch);
  FixedQDialogData dialog;
  fixedQs.FillDialog(id, dialog);
  doc.GetBranchInputDataSet()->GetFromTo(branch, dialog.from, dialog.to);
  if (change) change(dialog);
  // The branch reported here is not needed, because the flags are set directly on the branch that
  // was passed in.
  std::int32_t unused = -1;
  fixedQs.UpdateFromDialog(id, dialog, unused, element.get());
  doc.SetBranchFlagBits(branch, BRANCH_FLAG_FIXED_QUANTITY, true);
  // With irOption 0 the branch gets only the first bit, with 1 it gets both.
  if (dialog.irOption != 0) doc.SetBranchFlagBits(branch, BRANCH_FLAG_FIXED_QUANTITY_IR, true);
  doc.RecordChange(CHANGE_FIXEDQ_ADDED, id, branch);
  doc.AddUndoElement(std::move(element));
  return id;
}

bool RecordEditFixedQ(CGalvwinDoc& doc, std::int32_t id,
                      const std::function<void(FixedQDialogData&)>& change) {
  CFixedQDataSet& fixedQs = *doc.GetFixedQDataSet();
  FixedQDialogData dialog;
  if (!fixedQs.FillDialog(id, dialog)) return false;
  change(dialog);
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_EDIT_FIXEDQ, id, 0);
  auto element = std::make_unique<CKTRElement>(CHANGE_FIXEDQ_DATA, id, -1);
  std::int32_t irBranch = -1;
  if (!fixedQs.UpdateFromDialog(id, dialog, irBranch, element.get())) return false;
  // irBranch stays -1 unless the update names a branch. The bit then follows the option both ways:
  // 0 clears it, other values set it.
  if (irBranch > 0)
    doc.SetBranchFlagBits(irBranch, BRANCH_FLAG_FIXED_QUANTITY_IR, dialog.irOption != 0);
  doc.RecordChange(CHANGE_FIXEDQ_DATA, id, -1);
  doc.AddUndoElement(std::move(element));
  return true;
}

bool RecordDeleteFixedQ(CGalvwinDoc& doc, std::int32_t id) {
  CFixedQDataSet& fixedQs = *doc.GetFixedQDataSet();
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_DELETE_FIXEDQ);
  auto element = std::make_unique<CKTRElement>(CHANGE_FIXEDQ_DELETED, id, -1);
  std::int32_t branch = -1;
  if (!fixedQs.DeleteFixedQLogged(id, branch, *element)) return false;
  // The element was made with -1 here; the branch comes from the deletion, and it also completes
  // the recording, which was opened without numbers.
  element->m_nID2 = branch;
  doc.GetChangeSet().RecordedUndo()->m_nID1 = branch;
  doc.AddUndoElement(std::move(element));
  doc.SetBranchFlagBits(branch, kFixedQBits, false);
  doc.RecordChange(CHANGE_FIXEDQ_DELETED, id, branch);
  return true;
}

}  // namespace galv::test
