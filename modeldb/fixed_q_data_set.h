#pragma once
// The model's fixed quantities ([FixedQData]): one row per branch whose airflow is forced, with
// the quantity asked for, a copy of the branch's junctions, the IR option, a description and
// the results of the last run (booster or regulator). The document keeps the branch's [Flag]
// bits (2 fixed quantity, 4 IR) in step with these rows.
//
// The key, the branch and its junctions are not edited through cells or undo elements: a fixed
// quantity changes branch only through MoveToBranch, whose caller keeps both branches' flags
// right. A cell edit or dialog change of the IR option reports it (CellEdit::oldValue, the
// dialog's branch output) so that the caller can update bit 4.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modeldb/branch_copy_rows.h"
#include "modeldb/fixed_q_dialog_data.h"
#include "modeldb/model_recordset.h"
#include "network/branch_record.h"

namespace galv {

// A fixed quantity as the simulation finds it from its branch.
struct FixedQOfBranch {
  std::int32_t id = -1;
  double quantity = 0.0;
};

class CFixedQDataSet : public CModelRecordset {
 public:
  // The range of a fixed quantity (m³/s or kcfm), which a unit conversion keeps.
  static constexpr double kMinQuantity = 0.1;
  static constexpr double kMaxQuantity = 10000.0;

  explicit CFixedQDataSet(CDaoDatabase* pDatabase);

  // ---- finders and accessors (not found: false, nothing written) -----------------------------
  bool FindFixedQ(std::int32_t id) { return FindByKey(id); }
  // The [FixedQID] of the first row (in row order) on that branch, or -1; quantity := its
  // [Fixed Quantity] when found and given.
  std::int32_t FindFixedQByBranch(std::int32_t branchId, double* quantity = nullptr);
  // Every branch's fixed quantity in one walk: for each branch, the first row on it (in row
  // order), as FindFixedQByBranch finds it. True.
  bool LoadByBranch(std::unordered_map<std::int32_t, FixedQOfBranch>& byBranch);
  bool GetBoosterPressure(std::int32_t id, double& value);
  bool GetRegulatorResistance(std::int32_t id, double& value);
  bool GetIR(std::int32_t id, int& value);
  // Deletes the row; branchId := its branch.
  bool DeleteFixedQ(std::int32_t id, std::int32_t& branchId);
  // Moves the row to another branch: [BranchID], [From] and [To] take the given values, each
  // change logged into element when given. Answers the branch it was on, or -1 when not found.
  std::int32_t MoveToBranch(std::int32_t id, std::int32_t branchId, std::int32_t from,
                            std::int32_t to, FieldValueLists* element);

  // ---- rows ----------------------------------------------------------------------------------
  // A new row on that branch (every other column at the table's default); answers its key.
  std::int32_t AddFixedQ(std::int32_t branchId);
  // A new row from a field list (the lists written by DeleteFixedQLogged, or an importer's):
  // [Row] := row, then every column the lists name except the key and the branch, which is
  // branchId. Answers the new key.
  using CModelRecordset::AddFromFieldList;
  std::int32_t AddFromFieldList(const std::vector<std::string>& names,
                                const std::vector<std::string>& values, std::int32_t branchId,
                                std::int32_t row);
  // Appends every column of the row (exact texts) to the element's names and old values (the
  // lists are not emptied first), then deletes the row; branchId := its branch.
  bool DeleteFixedQLogged(std::int32_t id, std::int32_t& branchId, FieldValueLists& element);
  // Undo (useOldValues) or redo of a logged change; the key, branch, row and operating cost are
  // not touched.
  using CModelRecordset::UpdateFromFieldList;
  bool UpdateFromFieldList(std::int32_t id, const FieldValueLists& element, bool useOldValues);
  // Writes the results of a run from the solved branch record: booster or regulator, the
  // branch's resistance, the orifice area given, the junctions and the operating cost.
  bool SetFromBranch(std::int32_t id, const CBranch& branch, double orificeArea);

  // ---- grid ----------------------------------------------------------------------------------
  // Cell edits (SetCellText of the base, logged when the CellEdit carries a log): "Fixed
  // Quantity", the pressure, resistance and orifice results, "Description" and "IR" (set
  // exactly by the text "i") are
  // stored with no change test (answer 1) and logged as (column, old, given text), "IR" as
  // (IR, old 1 or 0, new 1 or 0), and reports its old value; the key, branch, junctions, row,
  // operating cost and kind of balance are refused (0).

  // ---- dialog --------------------------------------------------------------------------------
  bool FillDialog(std::int32_t id, FixedQDialogData& dialog);
  // Stores and logs (when element is given) each of [Fixed Quantity], [Description], [IR],
  // [From], [To] that differs from the dialog; a change of [IR] sets branchId := the row's
  // branch. When anything changed and an element is given, the result columns are appended with
  // the same old and new value. True when anything changed.
  bool UpdateFromDialog(std::int32_t id, const FixedQDialogData& dialog, std::int32_t& branchId,
                        FieldValueLists* element);

  // ---- maintenance and conversion ------------------------------------------------------------
  bool RenumberJunction(std::int32_t oldNumber, std::int32_t newNumber, MovedEnds* moved = nullptr);
  // Gives [From] (fromEnd) or [To] of the row the number (the undo of a renumbering); false
  // when not found.
  bool SetJunctionEnd(std::int32_t id, bool fromEnd, std::int32_t number);
  // Swaps [From] and [To] of the row on that reversed branch: the row of branchId when one is
  // given (above 0), else the first row (in row order) with exactly those junctions.
  bool ReverseBranch(std::int32_t from, std::int32_t to, std::int32_t branchId = -1);
  // [Fixed Quantity] x 0.472 to metric, / 0.472 to imperial, 2 places, kept within 0.1..10000
  // (each correction counted): ConvertUnits of the base. The results are left for the next run.

  // Bound members, in table order.
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  bool m_bIR = false;
  double m_dFixedQuantity = 0.0;
  double m_dBoosterPressure = 0.0;
  double m_dBranchResistance = 0.0;
  double m_dRegulatorResistance = 0.0;
  double m_dTotalResistance = 0.0;
  double m_dOrificeArea = 0.0;
  double m_dOperatingCost = 0.0;
  std::string m_strDescription;
  bool m_bIsBooster = false;
  std::int32_t m_nFixedQID = -1;
  std::int32_t m_nBranchID = -1;
  std::int32_t m_nRow = -1;

 protected:
  BranchCopyColumns Copies() { return {m_nBranchID, m_nFrom, m_nTo, m_nRow}; }
  bool FillCell(std::string_view column, CellValue& cell) override;
  int StoreCellText(std::string_view column, std::string_view text, CellEdit& edit) override;
};

}  // namespace galv
