#pragma once
// Edits made as a user makes them, for the tests of undo and redo: each calls the document's own
// operation and answers the dialogs it opens (the fan data dialog with its curve editor, the
// curve editor, the fixed-quantity dialog) for the extent of the call. A dialog shown again after
// its OK was refused (it shows what was typed, to be confirmed again) is cancelled.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/galvwin_doc.h"
#include "fantables/fan_curve_dialog_data.h"
#include "modeldb/fan_dialog_data.h"
#include "modeldb/fixed_q_dialog_data.h"

namespace galv::test {

// ---- branches ----------------------------------------------------------------------------------
// A branch drawn between the junctions (AddBranch) and its description typed (SetBranchCellText),
// as one undo action, as the schematic's branch tool with a name makes it. Its key, or -1.
std::int32_t AddNamedBranch(CGalvwinDoc& doc, int from, int to, const std::string& description);
// A grid edit of one end of the branch (From or To), checked first as the grid checks it. False
// when the check refuses it or nothing was stored.
bool MoveBranchEnd(CGalvwinDoc& doc, std::int32_t branch, bool fromEnd, int junction);

// ---- fans and their curves ---------------------------------------------------------------------
// The rows a user types into the curve editor's grid: quantity, pressure, efficiency, -,
// description.
using CurveRows = std::vector<FanCurvePointGrid::Row>;

// The Add Fan command on the branch (AddFanWithDialog): the fan data dialog's values changed by
// `change`, then OK; no curve. The new fan, or -1.
std::int32_t AddFanInDialog(CGalvwinDoc& doc, std::int32_t branch,
                            const std::function<void(FanDataDialogData&)>& change = {});
// As AddFanInDialog, with a curve drawn in the dialog's curve editor: the rows, the name, then
// `editor` on the editor's values before its OK.
std::int32_t AddFanWithCurveInDialog(CGalvwinDoc& doc, std::int32_t branch,
                                     const std::function<void(FanDataDialogData&)>& change,
                                     const CurveRows& rows, const std::string& name,
                                     const std::function<void(FanCurveDialogData&)>& editor = {});
// The fan data dialog on the fan (EditFanData): `change`, then OK. The document's answer.
bool EditFanInDialog(CGalvwinDoc& doc, std::int32_t fan,
                     const std::function<void(FanDataDialogData&)>& change);
// The curve command on the fan (EditFanCurves) on a fan without a curve: the rows drawn, named,
// `editor`, then OK. The fan's curve afterwards (-1 when it has none).
std::int32_t DrawFanCurve(CGalvwinDoc& doc, std::int32_t fan, const CurveRows& rows,
                          const std::string& name,
                          const std::function<void(FanCurveDialogData&)>& editor = {});
// The curve command on a fan with a curve: `editor` on the editor's values, then OK. The
// document's answer.
bool EditFanCurve(CGalvwinDoc& doc, std::int32_t fan,
                  const std::function<void(FanCurveDialogData&)>& editor);
// The curve editor's remove button on the fan's curve, confirmed. The document's answer.
bool RemoveFanCurve(CGalvwinDoc& doc, std::int32_t fan);

// ---- fixed quantities --------------------------------------------------------------------------
// The Add Fixed Quantity command on the branch (AddFixedQWithDialog): `change`, then OK. The new
// row, or -1.
std::int32_t AddFixedQInDialog(CGalvwinDoc& doc, std::int32_t branch,
                               const std::function<void(FixedQDialogData&)>& change = {});
// The fixed-quantity dialog on the row (EditFixedQ): `change`, then OK. The document's answer.
bool EditFixedQInDialog(CGalvwinDoc& doc, std::int32_t id,
                        const std::function<void(FixedQDialogData&)>& change);

}  // namespace galv::test
