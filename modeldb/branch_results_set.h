#pragma once
// The branch results of the last simulation run ([BranchResults]): one row per branch of the
// run with its ends, description and row as they were then, its computed results and the result
// flags. The simulation empties and rewrites the table; everything else reads it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modeldb/model_recordset.h"
#include "modeldb/table_rows.h"
#include "network/branch_record.h"

namespace galv {

class CBranchResultsSet : public CModelRecordset {
 public:
  // The upgrade step that added [Velocity].
  static constexpr unsigned kUpgradeVelocity = 1;

  explicit CBranchResultsSet(CDaoDatabase* pDatabase);

  // ---- finders and accessors (false, or 0, when the branch has no row) -----------------------
  bool FindBranch(std::int32_t branchId) { return FindByKey(branchId); }
  bool GetRow(std::int32_t branchId, std::int32_t& row);
  bool GetQuantity(std::int32_t branchId, double& quantity);
  // "Quantity", "Pressure Drop", "Air Power Loss" or "Operating Cost"; any other name: false.
  bool GetValueByName(std::int32_t branchId, std::string_view name, double& value);
  // [Flag] & mask.
  std::int32_t TestFlag(std::int32_t branchId, std::int32_t mask);
  // The result-flag text of the current record: "W" (bit 0x20), the fan text (bit 1), the
  // booster text (bit 8), the regulator text (bit 16) and "WN" (bit 0x40), in that order.
  std::string GetFlagText() const;
  // Grid cells: every column read-only; "FBR" is the flag text (GetCellValue of the base).

  // ---- writers -------------------------------------------------------------------------------
  // Deletes every row; true.
  bool DeleteAll();
  // Appends the row of a solved branch (an empty row for null) and answers its [BranchID]. A
  // fixed-quantity branch gets the booster (8) or regulator (16) result bit; a regulated one's
  // total resistance includes the regulator's.
  std::int32_t AddResult(const CBranch* branch);
  // The rows of many branches at once, in their order (no row is made current).
  void AddResults(std::span<const CBranch* const> branches);
  // Every column of a row but its key [BranchID], and their values for a solved branch as
  // AddResult stores them, appended to `values`: a run that finds the rows of the run before
  // compares and writes these, so a column left out would keep the earlier run's value.
  static std::span<const ResultColumn> WrittenColumns();
  static void AppendWrittenValues(const CBranch& branch, ResultValues& values);
  // For every branch of the map that has a row: quantity, pressure drop, air power loss,
  // operating cost and velocity from the row, and the row's [Flag] OR-ed into its flag. True.
  bool LoadResults(const std::unordered_map<std::int32_t, CBranch*>& branches);
  // The same for the rows of those branches only, read in one query, as a look-up of each
  // finds its row (a branch without one keeps its record); false when a branch has two rows in
  // the set (the records are then incomplete).
  bool LoadResultsOf(const std::unordered_map<std::int32_t, CBranch*>& branches);
  // The [Quantity] of every row, by [BranchID] (a repeated id keeps its first row). True.
  bool LoadQuantities(std::unordered_map<std::int32_t, double>& quantities);
  // The upgrade step that added [Velocity]: 0 on every row.
  using CModelRecordset::SetDefaultsForNewFields;
  int SetDefaultsForNewFields() { return SetDefaultsForNewFields(kUpgradeVelocity); }

  // Bound members, in table order.
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  std::int32_t m_nFlag = 0;
  double m_dTotalResistance = 0.0;
  double m_dQuantity = 0.0;
  double m_dVelocity = 0.0;
  double m_dPressureDrop = 0.0;
  double m_dAirPowerLoss = 0.0;
  double m_dOperatingCost = 0.0;
  std::string m_strDescription;
  std::int32_t m_nBranchID = -1;
  std::int32_t m_nRow = -1;

 protected:
  bool FillCell(std::string_view column, CellValue& cell) override;

 private:
  // The columns of a solved branch's row into the members of a new record.
  void AssignResult(const CBranch* branch);
  // The current row's results merged into a branch's record (LoadResults).
  void MergeInto(CBranch& branch) const;
};

}  // namespace galv
