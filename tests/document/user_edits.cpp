/*
 * Runs the document's edit operations with the dialogs they open answered from code. Each dialog
 * helper first builds a DialogAnswer for a dialog id as a local and only then calls the operation,
 * so the answer is in place when the dialog opens and lasts until the helper returns. The answer
 * lets the caller's function change the dialog's values, then gives back a button id.
 * OnceThenCancel keeps a refused answer from being given again, and Accept turns the curve
 * editor's refusal into Cancel. The two branch helpers answer no dialog.
 */
#include "tests/document/user_edits.h"

#include <utility>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_editor.h"
#include "fantables/fan_placement_dialog_data.h"
#include "fantables/fan_placement_dialog_rules.h"
#include "platform/host/dialogs.h"
#include "platform/text/number_text.h"
#include "tests/document/scoped_answers.h"

namespace galv::test {

namespace {

// The curve editor's answer after its remove button was confirmed.
constexpr int kEditorRemovedCurve = 1010;

// The user clears the grid, types the rows and names the curve.
void Draw(FanCurveDialogData& editor, const CurveRows& rows, const std::string& name) {
  editor.name = name;
  // Every row is emptied first, so a curve already in the grid leaves no points below a shorter
  // set of typed rows.
  for (FanCurvePointGrid::Row& row : editor.points.rows) row = {};
  // The grid is not grown: rows beyond its size are dropped without a word.
  for (size_t i = 0; i < rows.size() && i < editor.points.rows.size(); ++i)
    editor.points.rows[i] = rows[i];
}

// The editor's OK: refused (the dialog stays open, which a test reads as Cancel) when the
// editor's own check refuses its values.
int Accept(FanCurveDialogData& editor) { return AcceptFanCurveEditor(editor) ? IDOK : IDCANCEL; }

// The user's answer the first time the dialog shows. A dialog shown again (its OK was refused
// and it shows what was typed, to be confirmed again) is cancelled, as a user gives up the edit.
template <class Data>
std::function<int(Data&)> OnceThenCancel(std::function<int(Data&)> answer) {
  // The flag lives in the closure, which must be mutable to change it. The first call finds false,
  // sets true and runs the answer; each later call finds true and cancels. Without it a refused
  // dialog would be given the same values again at every showing.
  return [answer = std::move(answer), shown = false](Data& data) mutable {
    if (std::exchange(shown, true)) return static_cast<int>(IDCANCEL);
    return answer(data);
  };
}

}  // namespace

std::int32_t AddNamedBranch(CGalvwinDoc& doc, int from, int to, const std::string& description) {
  // Locals are destroyed in reverse order, so the undo recording ends before the batch, and both
  // span the branch and its description.
  CUpdateBatch batch(doc);
  CUndoRecording undo(doc, IDS_UNDO_ADD_BRANCH);
  const std::int32_t id = doc.Branches().AddBranch(from, to);
  // The description is stored only for a positive key, and its own result is not looked at: the
  // key is returned either way.
  if (id > 0) doc.Branches().SetBranchCellText("Description", id, description);
  return id;
}

bool MoveBranchEnd(CGalvwinDoc& doc, std::int32_t branch, bool fromEnd, int junction) {
  std::string value = FormatInt(junction);
  std::string message;
  // Only an answer of exactly 1 goes on to the store. The check's message is dropped, so a caller
  // learns of a refusal by false alone.
  if (doc.Branches().CheckBranchEndChange(branch, value, &message, fromEnd) != 1) return false;
  return doc.Branches().SetBranchCellText(fromEnd ? "From" : "To", branch, value) > 0;
}

std::int32_t AddFanInDialog(CGalvwinDoc& doc, std::int32_t branch,
                            const std::function<void(FanDataDialogData&)>& change) {
  DialogAnswer<FanDataDialogSession> answer(
      IDD_FAN_DATA, OnceThenCancel<FanDataDialogSession>([&](FanDataDialogSession& session) {
        // The function is optional here, and calling an empty std::function would throw
        // std::bad_function_call.
        if (change) change(session.fan);
        return static_cast<int>(IDOK);
      }));
  return doc.Fans().AddFanWithDialog(branch);
}

std::int32_t AddFanWithCurveInDialog(CGalvwinDoc& doc, std::int32_t branch,
                                     const std::function<void(FanDataDialogData&)>& change,
                                     const CurveRows& rows, const std::string& name,
                                     const std::function<void(FanCurveDialogData&)>& editor) {
  // Both answers must stand before AddFanWithDialog is called, because the curve editor opens from
  // inside the fan dialog's answer.
  DialogAnswer<FanDataDialogSession> fanDialog(
      IDD_FAN_DATA, OnceThenCancel<FanDataDialogSession>([&](FanDataDialogSession& session) {
        if (change) change(session.fan);
        // The curve button opens the editor beside the dialog.
        if (!EditFanDataCurve(session)) return static_cast<int>(IDCANCEL);
        // A cancelled or refused curve has already cancelled the fan dialog above; here the fan's
        // own values can still be refused, which cancels it too.
        return AcceptFanData(session) ? static_cast<int>(IDOK) : static_cast<int>(IDCANCEL);
      }));
  DialogAnswer<FanCurveDialogData> curveEditor(IDD_FAN_CURVE, [&](FanCurveDialogData& values) {
    Draw(values, rows, name);
    // Runs after the rows and name are drawn, so the caller can overwrite either before the
    // editor's check.
    if (editor) editor(values);
    return Accept(values);
  });
  return doc.Fans().AddFanWithDialog(branch);
}

bool EditFanInDialog(CGalvwinDoc& doc, std::int32_t fan,
                     const std::function<void(FanDataDialogData&)>& change) {
  DialogAnswer<FanDataDialogSession> answer(
      IDD_FAN_DATA, OnceThenCancel<FanDataDialogSession>([&](FanDataDialogSession& session) {
        // Called without a test for empty, so the caller must pass a real function.
        change(session.fan);
        return static_cast<int>(IDOK);
      }));
  return doc.Fans().EditFanData(fan);
}

std::int32_t DrawFanCurve(CGalvwinDoc& doc, std::int32_t fan, const CurveRows& rows,
                          const std::string& name,
                          const std::function<void(FanCurveDialogData&)>& editor) {
  DialogAnswer<FanCurveDialogData> answer(
      IDD_FAN_CURVE, OnceThenCancel<FanCurveDialogData>([&](FanCurveDialogData& values) {
        Draw(values, rows, name);
        if (editor) editor(values);
        return Accept(values);
      }));
  // The edit's own answer is not used; the fan's curve is read back instead, so a caller judges
  // the result by the key.
  doc.FanCurves().EditFanCurves(fan);
  return doc.Fans().GetFanCurveID(fan);
}

bool EditFanCurve(CGalvwinDoc& doc, std::int32_t fan,
                  const std::function<void(FanCurveDialogData&)>& editor) {
  DialogAnswer<FanCurveDialogData> answer(
      IDD_FAN_CURVE, OnceThenCancel<FanCurveDialogData>([&](FanCurveDialogData& values) {
        // Nothing is drawn here: the editor keeps the values it opened with except those the
        // caller changes.
        editor(values);
        return Accept(values);
      }));
  return doc.FanCurves().EditFanCurves(fan);
}

bool RemoveFanCurve(CGalvwinDoc& doc, std::int32_t fan) {
  DialogAnswer<FanCurveDialogData> answer(
      IDD_FAN_CURVE, OnceThenCancel<FanCurveDialogData>([&](FanCurveDialogData& values) {
        if (!values.hasCurve) return static_cast<int>(IDCANCEL);
        // The removal is told in two ways, by the change mark in the values and by the button id
        // returned. Accept is not called, so the editor's check of its values plays no part.
        values.changed = FAN_CURVE_DELETED;
        return kEditorRemovedCurve;
      }));
  return doc.FanCurves().EditFanCurves(fan);
}

std::int32_t AddFixedQInDialog(CGalvwinDoc& doc, std::int32_t branch,
                               const std::function<void(FixedQDialogData&)>& change) {
  DialogAnswer<FixedQDialogData> answer(
      IDD_FIXED_QUANTITY, OnceThenCancel<FixedQDialogData>([&](FixedQDialogData& dialog) {
        if (change) change(dialog);
        return static_cast<int>(IDOK);
      }));
  return doc.Fans().AddFixedQWithDialog(branch);
}

bool EditFixedQInDialog(CGalvwinDoc& doc, std::int32_t id,
                        const std::function<void(FixedQDialogData&)>& change) {
  DialogAnswer<FixedQDialogData> answer(
      IDD_FIXED_QUANTITY, OnceThenCancel<FixedQDialogData>([&](FixedQDialogData& dialog) {
        change(dialog);
        return static_cast<int>(IDOK);
      }));
  // The operation answers with a number; zero and negative values count as failure.
  return doc.Fans().EditFixedQ(id) > 0;
}

}  // namespace galv::test
