#pragma once
// The contaminant sources and results ([Contaminants]): one row per branch of the last
// simulation run saying how much contaminant gas enters the branch (an emission rate, or the
// same as a concentration of the branch's air) and, after a contaminant calculation, how much
// gas flows in it. The simulation rebuilds the rows keeping the rates the user entered; the
// user edits rate or concentration (always as a pair, one derived from the other through the
// branch's quantity) with undo.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "modeldb/contaminant_dialog_data.h"
#include "modeldb/model_recordset.h"
#include "modeldb/table_rows.h"
#include "network/branch_record.h"

namespace galv {

class CContaminantsDataSet : public CModelRecordset {
 public:
  // A rate or gas flow below this counts as none when the simulation writes it.
  static constexpr double kMinimumFlow = 1e-6;

  explicit CContaminantsDataSet(CDaoDatabase* pDatabase);

  // ---- used by the simulation ----------------------------------------------------------------
  // Each branch record that has a row gets the row's [Emission Rate]. True.
  bool LoadEmissionRates(std::vector<CBranch>& branches);
  bool DeleteAll();
  // Deletes every row except those of the branches in keep (their typed-in rates stay); answers
  // the number of rows deleted.
  int DeleteAllExcept(const std::unordered_set<std::int32_t>& keep);
  // Appends the row of a branch of the run (an empty row for null): its ends, surface state,
  // quantity, emission rate and description, and the concentration of that rate. Answers its
  // [BranchID].
  std::int32_t AddContaminant(const CBranch* branch);
  // The rows of many branches at once, in their order (no row is made current).
  void AddContaminants(std::span<const CBranch* const> branches);
  // Every column of a row but its key [BranchID], and their values for a branch as
  // AddContaminant stores them, appended to `values`: a run that finds the rows of the run
  // before compares and writes these, so a column left out would keep the earlier run's value.
  static std::span<const ResultColumn> WrittenColumns();
  static void AppendWrittenValues(const CBranch& branch, ResultValues& values);

  // ---- used by the contaminant calculation ---------------------------------------------------
  // Appends one branch record per row (id, ends, surface state, quantity, emission rate and the
  // previous gas flow result). True.
  bool LoadContaminants(std::vector<CBranch>& out);
  // Stores a computed gas flow and its concentration; false when the branch has no row.
  bool SetGasFlowResult(std::int32_t branchId, double flow);
  // The same for every row whose branch has a flow in the map, in one walk. True.
  bool SetGasFlowResults(const std::unordered_map<std::int32_t, double>& flows);

  // ---- readers (false when the branch has no row) --------------------------------------------
  bool FindBranch(std::int32_t branchId) { return FindByKey(branchId); }
  bool GetRow(std::int32_t branchId, std::int32_t& row);
  bool GetGasFlowResult(std::int32_t branchId, double& flow);
  bool GetGasConcentration(std::int32_t branchId, double& concentration);
  // [Gas Flow Result] and [Gas Concentration] of every row by [BranchID], read in one walk (a
  // drawing view reads them all again after each run). True.
  bool LoadGasResults(std::unordered_map<std::int32_t, std::pair<double, double>>& out);
  // The same for the rows of those branches only, read in one query (a branch without a row is
  // not in out); false when a branch has two rows in the set.
  bool LoadGasResultsOf(std::span<const std::int64_t> branchIds,
                        std::unordered_map<std::int32_t, std::pair<double, double>>& out);
  // Grid cells (GetCellValue of the base): "Emission Rate" is empty (and the answer false)
  // below kMinimumFlow, "Surface State" shows the from-open text for state 1, else nothing.
  bool FillDialog(std::int32_t branchId, ContaminantDialogData& dialog);

  // ---- edits with undo -----------------------------------------------------------------------
  // The logged cell edit of "Emission Rate" or "Emission Concentration": the text is stored in
  // its column and the other column of the pair is derived from it through the branch's
  // quantity (0 below the threshold). Only the column typed into is logged (old, new): undo and
  // redo restore that column and leave the other as it is. False for another column or a branch
  // without a row.
  bool UpdateContaminant(std::string_view column, std::int32_t branchId, std::string_view text,
                         double threshold, FieldValueLists* element);
  // Stores the dialog's rate and concentration where they differ, each change logged. True when
  // anything changed.
  bool UpdateFromDialog(std::int32_t branchId, const ContaminantDialogData& dialog,
                        FieldValueLists* element);
  // Undo (useOldValues) or redo of such an element: the logged rate and concentration. True
  // when one of them was restored.
  bool CopyFrom(std::int32_t branchId, const FieldValueLists& element, bool useOldValues);

  // ---- other ---------------------------------------------------------------------------------
  // The legacy text importer's row; a rate above 0 sets the concentration to 100.
  using CModelRecordset::AddFromFieldList;
  std::int32_t AddFromFieldList(const std::vector<std::string>& names,
                                const std::vector<std::string>& values, std::int32_t branchId,
                                std::int32_t row);
  // Unit conversion (ConvertUnits of the base): [Emission Rate] x 0.472 to metric, / 0.472 to
  // imperial, 6 places, kept within 0..10 in either system (each correction counted). The
  // columns of the run (quantity, gas flow, concentrations) stay as they are: the conversion
  // marks the results out of date and the next run rewrites them.

  // Bound members, in table order.
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  std::uint8_t m_bySurfaceState = 0;
  double m_dQuantity = 0.0;
  double m_dEmissionRate = 0.0;
  double m_dEmissionConcentration = 0.0;
  double m_dGasFlowResult = 0.0;
  double m_dGasConcentration = 0.0;
  std::string m_strDescription;
  std::int32_t m_nBranchID = -1;
  std::int32_t m_nRow = -1;

 protected:
  bool FillCell(std::string_view column, CellValue& cell) override;
  // A cell edit needs the threshold and derives the pair: it goes through UpdateContaminant,
  // never through SetCellText of the base (which refuses every column here).
  int StoreCellText(std::string_view, std::string_view, CellEdit&) override { return 0; }

 private:
  // The gas flow and its concentration into the current record.
  void StoreGasFlow(double flow);
  // The columns of a branch's row into the members of a new record.
  void AssignContaminant(const CBranch* branch);
};

}  // namespace galv
