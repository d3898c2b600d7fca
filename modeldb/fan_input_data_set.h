#pragma once
// The model's fans ([FanData]): one row per fan, naming the branch it sits on with a copy of the
// branch's junctions, and holding either a fixed fan pressure or a link to a fan curve, the
// numbers of identical fans in parallel and in series, a motor power, a description and an
// on/off status. The document keeps the branch's fan flag and the model's fan limit; this table
// enforces neither.
//
// The key, the branch and its junctions are not edited through cells or undo elements: a fan
// changes branch only through MoveToBranch, whose caller keeps both branches' flags right. The
// curve link changes only through the curve operations.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modeldb/branch_copy_rows.h"
#include "modeldb/choice_list.h"
#include "modeldb/fan_dialog_data.h"
#include "modeldb/model_recordset.h"
#include "network/fan_record.h"

namespace galv {

class CFanInputDataSet : public CModelRecordset {
 public:
  // The upgrade step that added [Motor Power] and [Fan Status].
  static constexpr unsigned kUpgradeMotorPowerAndStatus = 1;

  explicit CFanInputDataSet(CDaoDatabase* pDatabase);

  // ---- finders -------------------------------------------------------------------------------
  bool FindFan(std::int32_t fanId) { return FindByKey(fanId); }
  // The [FanID] of the first fan (in row order) on that branch, or -1.
  std::int32_t FindFanByBranch(std::int32_t branchId);

  // ---- accessors (not found: the value given) ------------------------------------------------
  std::int32_t GetFanCurveID(std::int32_t fanId);  // -1
  std::int32_t GetFanStatus(std::int32_t fanId);   // -1
  std::int32_t GetBranchID(std::int32_t fanId);    // -1
  bool GetParallelSeries(std::int32_t fanId, std::int32_t& parallel, std::int32_t& series);
  // Stores the curve link (also when it is the same); false when the fan is not found.
  bool SetFanCurveID(std::int32_t fanId, std::int32_t curveId);
  // Stores the counts that differ; true when one did.
  bool SetParallelSeries(std::int32_t fanId, std::int32_t parallel, std::int32_t series);
  // The same, logging ("Fans in Parallel", old, new) and ("Fans in Series", old, new) for the
  // counts that change.
  bool SetParallelSeriesLogged(std::int32_t fanId, std::int32_t parallel, std::int32_t series,
                               FieldValueLists& element);
  // Deletes the fan; branchId := the branch it sat on. False when not found.
  bool DeleteFan(std::int32_t fanId, std::int32_t& branchId);
  // Moves the fan to another branch: [BranchID], [From] and [To] take the given values, each
  // change logged into element when given. Answers the branch the fan sat on, or -1 when the fan
  // is not found (nothing written).
  std::int32_t MoveToBranch(std::int32_t fanId, std::int32_t branchId, std::int32_t from,
                            std::int32_t to, FieldValueLists* element);

  // ---- rows ----------------------------------------------------------------------------------
  // A new fan on that branch (every other column at the table's default); answers its [FanID].
  std::int32_t AddFan(std::int32_t branchId);
  // A new fan from a field list (the lists written by DeleteFanLogged, or an importer's): [Row]
  // := row, then every column the lists name except the key and the branch, which is branchId.
  using CModelRecordset::AddFromFieldList;
  std::int32_t AddFromFieldList(const std::vector<std::string>& names,
                                const std::vector<std::string>& values, std::int32_t branchId,
                                std::int32_t row);
  // Empties the element's lists, appends every column of the fan to its names and old values
  // (exact texts), then deletes the fan; branchId := its branch. False when not found.
  bool DeleteFanLogged(std::int32_t fanId, std::int32_t& branchId, FieldValueLists& element);
  // Undo (useOldValues) or redo of a logged change of the fan's data; the key, branch, curve
  // link and row are not touched. False when the fan is not found or nothing applied.
  using CModelRecordset::UpdateFromFieldList;
  bool UpdateFromFieldList(std::int32_t fanId, const FieldValueLists& element, bool useOldValues);

  // ---- grid and print ------------------------------------------------------------------------
  // Cell edits (SetCellText of the base): "Fan Pressure", "Motor Power", "Fans in Parallel",
  // "Fans in Series", "Fan Status" (its list text, else the text read as a number) and
  // "Description" are stored with no change test (answer 1); every other column is refused (0).
  //
  // The seven print texts: From, To, Fan Pressure (3 places), Motor Power (0 places), the two
  // counts (the "not applicable" text for a fan without a curve) and Description. Not found:
  // seven empty texts, false.
  bool FormatRow(std::int32_t fanId, std::array<std::string, 7>& texts);

  // ---- dialog --------------------------------------------------------------------------------
  bool FillDialog(std::int32_t fanId, FanDataDialogData& dialog);
  // Empties the element's lists, then stores and logs, in this order, each field that differs
  // from the dialog: "Fan Pressure", "Fans in Parallel", "Fans in Series", "Description",
  // "From", "To", "Fan Status", "Motor Power". True when anything changed.
  bool UpdateFromDialog(std::int32_t fanId, const FanDataDialogData& dialog,
                        FieldValueLists& element);

  // ---- model records, maintenance, conversion ------------------------------------------------
  // Appends one fan record per row (without its curve points); answers 1.
  int LoadFans(std::vector<CFan>& fans);
  // Every [From] or [To] equal to oldNumber becomes newNumber; true when any row changed.
  bool RenumberJunction(std::int32_t oldNumber, std::int32_t newNumber, MovedEnds* moved = nullptr);
  // Gives [From] (fromEnd) or [To] of the row the number (the undo of a renumbering); false
  // when not found.
  bool SetJunctionEnd(std::int32_t id, bool fromEnd, std::int32_t number);
  // Swaps [From] and [To] of the fan on that reversed branch: the fan of branchId when one is
  // given (above 0), else the first fan (in row order) with exactly those junctions. False when
  // none.
  bool ReverseBranch(std::int32_t from, std::int32_t to, std::int32_t branchId = -1);
  // [Fan Pressure] x 0.249089 to metric, / 0.249089 to imperial, 3 places, kept within 0..100
  // (each correction counted). ConvertUnits of the base.
  // The upgrade step that added [Motor Power] and [Fan Status]: both 0 on every row.
  using CModelRecordset::SetDefaultsForNewFields;
  int SetDefaultsForNewFields() { return SetDefaultsForNewFields(kUpgradeMotorPowerAndStatus); }

  // Bound members, in table order.
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  double m_dFanPressure = 0.0;
  double m_dMotorPower = 0.0;
  std::int32_t m_nFanCurveID = -1;
  std::int32_t m_nFansInParallel = 1;
  std::int32_t m_nFansInSeries = 1;
  std::string m_strDescription;
  std::int32_t m_nFanStatus = 1;
  std::int32_t m_nFanID = -1;
  std::int32_t m_nBranchID = -1;
  std::int32_t m_nRow = -1;

 protected:
  BranchCopyColumns Copies() { return {m_nBranchID, m_nFrom, m_nTo, m_nRow}; }
  bool FillCell(std::string_view column, CellValue& cell) override;
  int StoreCellText(std::string_view column, std::string_view text, CellEdit& edit) override;

 private:
  // Refuses fewer than 1 fan in parallel (raises 3001 with its message): every point of the
  // curve would lie at quantity 0, where the solver's slopes divide by zero.
  static void RequireFansInParallel(std::int32_t parallel);
  bool HasCurve() const { return m_nFanCurveID >= 1; }

  ChoiceList m_statusChoices;  // [Fan Status] 0 and 1
};

}  // namespace galv
