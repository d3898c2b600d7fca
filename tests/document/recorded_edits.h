#pragma once
// The model edits of today's document, made the way the operations that make them record them:
// each opens a change batch and an undo recording (joining the caller's when one is open),
// changes the model through the recordsets, marks the branches' flag bits and adds its undo
// elements. The undo tests and the undo/redo property test drive the document through these.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/galvwin_doc.h"
#include "fancurves/tables/fan_curve_dialog_data.h"
#include "modeldb/fan_dialog_data.h"
#include "modeldb/fixed_q_dialog_data.h"

namespace galv::test {

// ---- branches ----------------------------------------------------------------------------------
// A new branch between the junctions with its description; the junctions count it (created when
// missing). Answers its key.
std::int32_t RecordAddBranch(CGalvwinDoc& doc, std::int32_t from, std::int32_t to,
                             const std::string& description);
// A grid edit of one column (SetCellTextLogged). False when nothing was stored.
bool RecordBranchCell(CGalvwinDoc& doc, std::int32_t branch, const std::string& column,
                      const std::string& text);
// Deletes the branch with what it carries: its fan (and the fan's curve) and fixed quantity
// first, then the branch, then its ends leave their junctions. False when not found.
bool RecordDeleteBranch(CGalvwinDoc& doc, std::int32_t branch);
// Moves one end of the branch to another junction (the junctions count it).
bool RecordMoveBranchEnd(CGalvwinDoc& doc, std::int32_t branch, bool fromEnd,
                         std::int32_t junction);

// ---- junctions ---------------------------------------------------------------------------------
// A grid edit of one column of the junction; a new number renumbers the references of the other
// tables in the same action. False when nothing was stored.
bool RecordJunctionCell(CGalvwinDoc& doc, std::int32_t number, const std::string& column,
                        const std::string& text);

// ---- fans and their curves ---------------------------------------------------------------------
// A new fan on the branch (flag set), its dialog's values changed by `change` when given.
std::int32_t RecordAddFan(CGalvwinDoc& doc, std::int32_t branch,
                          const std::function<void(FanDataDialogData&)>& change = {});
// The fan dialog's OK: the values changed by `change`. False when nothing changed.
bool RecordEditFan(CGalvwinDoc& doc, std::int32_t fan,
                   const std::function<void(FanDataDialogData&)>& change);
// Deletes the fan, its curve first (flag cleared). False when not found.
bool RecordDeleteFan(CGalvwinDoc& doc, std::int32_t fan);
// A new curve drawn for the fan in the curve editor: header, point table, link, points (the
// grid's rows: quantity, pressure, efficiency, -, description). Answers the curve.
std::int32_t RecordAddCurve(CGalvwinDoc& doc, std::int32_t fan,
                            const std::vector<FanCurvePointGrid::Row>& rows,
                            const std::string& name,
                            const std::function<void(FanCurveDialogData&)>& change = {});
// The curve editor's OK on the fan's curve: the header and grid changed by `change`.
bool RecordEditCurve(CGalvwinDoc& doc, std::int32_t fan,
                     const std::function<void(FanCurveDialogData&)>& change);
// Deletes the fan's curve; the fan keeps running without one. False when it has none.
bool RecordDeleteCurve(CGalvwinDoc& doc, std::int32_t fan);

// ---- fixed quantities --------------------------------------------------------------------------
// A new fixed quantity on the branch (flags set) with the dialog's values.
std::int32_t RecordAddFixedQ(CGalvwinDoc& doc, std::int32_t branch,
                             const std::function<void(FixedQDialogData&)>& change = {});
// The fixed-quantity dialog's OK (the IR flag of the branch follows).
bool RecordEditFixedQ(CGalvwinDoc& doc, std::int32_t id,
                      const std::function<void(FixedQDialogData&)>& change);
// Deletes the fixed quantity (flags cleared). False when not found.
bool RecordDeleteFixedQ(CGalvwinDoc& doc, std::int32_t id);

}  // namespace galv::test
