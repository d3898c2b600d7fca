#pragma once
// The fans, the fixed quantities and what a branch carries as a whole, of the model document.
// A fan or fixed quantity sits on a branch whose [Flag] marks it (BRANCH_FLAG_FAN,
// BRANCH_FLAG_FIXED_QUANTITY and, for a fixed quantity with the IR option,
// BRANCH_FLAG_FIXED_QUANTITY_IR); every operation that adds, deletes or moves one keeps the bits
// of the branches concerned in step. Reached as doc.Fans() (model_document.h); the tables'
// recordsets are the tables' (Tables(): GetFanInputDataSet, GetFixedQDataSet,
// GetSorvaFanDataSet). A fan's curve: doc.FanCurves() (fan_curve_area.h).
//
// Defined in areas/fan_area_fans.cpp (fans, flag bits, moves), areas/fan_area_fixed_q.cpp (fixed
// quantities) and areas/fan_area_branch_items.cpp (picking the branch, the double click, the
// schematic's value).
//
// Tests: tests/document/fan_operations_test.cpp, fan_undo_test.cpp,
// fixed_q_operations_test.cpp, fixed_q_undo_test.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace galv {

class ModelDocument;
struct FanDataDialogSession;

// The name under which the fixed-quantity dialog's edit logs the branch's IR bit beside the
// option (old and new "0" or "1"), for its undo and redo; no table has such a column.
inline constexpr const char* kBranchIRBitName = "Branch IR Bit";

class FanArea {
 public:
  explicit FanArea(ModelDocument& doc) : doc_(doc) {}
  FanArea(const FanArea&) = delete;
  FanArea& operator=(const FanArea&) = delete;

  // Sets (set) or clears bits of a branch's [Flag]; false when there is no such branch.
  bool SetBranchFlagBits(std::int32_t branchId, std::int32_t bits, bool set);
  // The bits leave one branch and mark another (a fan or fixed quantity that moved).
  void MoveBranchFlagBits(std::int32_t fromBranch, std::int32_t toBranch, std::int32_t bits);
  // Moves a fan (a fixed quantity) to another branch, which takes the fan's (fixed quantity's)
  // flag bits from the branch it leaves; the row's junctions follow the new branch. Undoable, in
  // a batch of its own (or the caller's). False, with a message, when the branch already carries
  // a fan or a fixed quantity; false without one when the row or the branch does not exist or
  // the row is on that branch already.
  bool MoveFanToBranch(std::int32_t fanId, std::int32_t branchId);
  bool MoveFixedQToBranch(std::int32_t fixedQId, std::int32_t branchId);

  // The fan table's answers for the fan report (no batch): the fan's curve (-1 none) and the
  // row's texts.
  std::int32_t GetFanCurveID(std::int32_t fanId);
  bool FormatFanRow(std::int32_t fanId, std::array<std::string, 7>& texts);

  // ---- Fans (areas/fan_area_fans.cpp) -----------------------------------------------------------
  // A new fan on the branch: the branch's fan bit, CHANGE_FAN_ADDED. No undo of its own (the
  // caller's recording takes it). -1 after message 807 when the model holds MAX_FANS fans.
  std::int32_t AddFan(std::int32_t branchId);
  // The Add Fan command on a branch (or, with -1, on the branch the junction dialog picks): the
  // fan data dialog with its curve editor, then the fan row, the branch's bit and the curve
  // drawn in the editor, as one undo action. The new fan, or -1 (limit, refusal, Cancel).
  std::int32_t AddFanWithDialog(std::int32_t branchId);
  // The fan data dialog on a fan: OK stores the fan and its edited curve as one undo action, in
  // a change batch of its own written before the dialog is left; junctions that name another
  // free branch move the fan there (a refused move is shown and the fan stays). The dialog's
  // delete button deletes the fan. True when anything changed. What the model cannot write is
  // said not changed (IDS_FAN_NOT_CHANGED, then the engine's reason) and shown again in the
  // dialog, to be confirmed once the model can be written, or cancelled. Called outside a batch,
  // that is how it is shown again (inside one, the fault is the batch's at its end).
  bool EditFanData(std::int32_t fanId);
  // Deletes a fan with its curve (header and point table), clearing the branch's fan bit, as
  // one undo action. False when there is no such fan.
  bool DeleteFan(std::int32_t fanId);
  // One grid cell of the fan table, in a batch of its own (CHANGE_FAN_DATA); not undoable. The
  // fan table's answer.
  int SetFanCellText(std::string_view column, std::int32_t fanId, std::string_view text);

  // ---- Fixed quantities (areas/fan_area_fixed_q.cpp) --------------------------------------------
  // A new row, the branch's bits (2, and 4 with the IR option), CHANGE_FIXEDQ_ADDED; no undo of
  // its own.
  std::int32_t AddFixedQToBranch(std::int32_t branchId, int irOption);
  // The Add Fixed Quantity command, as AddFanWithDialog with the fixed-quantity dialog.
  std::int32_t AddFixedQWithDialog(std::int32_t branchId);
  // The fixed-quantity dialog on a row: OK stores what changed (the branch's IR bit follows,
  // other junctions move the row as for a fan) as one undo action and answers whether anything
  // changed; its delete button deletes the row (the deletion's answer); Cancel 0.
  int EditFixedQ(std::int32_t fixedQId);
  // One grid cell, undoable; an edit of the IR option leaves the branch's [Flag] as it was.
  int SetFixedQCellText(std::string_view column, std::int32_t fixedQId, std::string_view text);
  // Deletes the row, clearing the branch's bits, as one undo action.
  bool DeleteFixedQ(std::int32_t fixedQId);

  // ---- What a branch carries (areas/fan_area_branch_items.cpp) ----------------------------------
  // Double click on a branch: edits its fan or fixed quantity (or, with the fire feature, its
  // fire source), or offers to add one (BranchElementChoice). False after message 801 for a
  // branch that does not join two junctions, and after Cancel.
  bool EditFanOrFixedQ(std::int32_t branchId);
  // The value the schematic writes beside a branch with a fan or fixed quantity: "(value)" of
  // the fire run's fan pressure where the fire output has one for the branch, else of the last
  // run's fan pressure, booster pressure or regulator resistance, with the column's decimals
  // (an empty text when the catalogue has no such column). False, with "(0.000)", for a branch
  // with none of these.
  bool FormatFanOrFixedQValue(std::int32_t branchId, std::string& text);

 private:
  // The junction dialog that picks a branch for a new fan or fixed quantity, with that caption;
  // from and to preset when preset, else the dialog's own. The branch with those junctions
  // (from and to given back), -1 after Cancel or a refusal shown (802 no such branch, 803 it has
  // a fan, 804 a fixed quantity), -2 when the dialog's option (shown only with showOption) was
  // chosen.
  std::int32_t AddFanDialog(std::int32_t& from, std::int32_t& to, unsigned captionId,
                            bool showOption, bool preset);
  // The branch that a dialog's junctions name for an element on branchId: branchId itself when
  // they are its ends, else the branch from `from` to `to` when it carries neither a fan nor a
  // fixed quantity; -1 after the refusal was shown (802, 803, 804).
  std::int32_t BranchOfDialogJunctions(std::int32_t branchId, std::int32_t from, std::int32_t to);
  // Shows 803 or 804 and answers true when the branch already carries a fan or fixed quantity.
  bool RefuseTakenBranch(std::int32_t branchId);
  // Fills the fan data dialog and its curve editor for a fan; false when there is no such fan.
  bool PrepareFanDataDialog(std::int32_t fanId, FanDataDialogSession& session);
  // What OK in the fan data dialog confirmed, stored as one undo action inside the caller's
  // batch; whether anything changed.
  bool StoreFanDataDialog(std::int32_t fanId, FanDataDialogSession& session);
  // The fire run's pressure of the fan on a branch (by the branch's junctions, in the model's
  // units); false when the fire run reported none there.
  bool GetFireFanPressure(std::int32_t branchId, double& pressure);

  ModelDocument& doc_;
};

}  // namespace galv
