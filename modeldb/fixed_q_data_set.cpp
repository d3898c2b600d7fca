// The fixed-quantity table: columns, finders, accessors, rows, run results and maintenance.
#include "modeldb/fixed_q_data_set.h"

#include "modeldb/branch_copy_rows.h"
#include "modeldb/logged_field.h"
#include "modeldb/record_snapshot.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// Multiplying by this gives metric: 100 kcfm becomes 47.2 m³/s, and dividing 47.2 by it gives 100
// again.
constexpr double kQuantityFactor = 0.472;  // kcfm to m³/s

}  // namespace

// Binds each column name to its member. The same names are spelled out in FindFixedQByBranch and
// in the snapshot list of DeleteFixedQLogged, so a renamed column has to change there too. The
// sort on [Row] decides which row counts as the first one on a branch.
CFixedQDataSet::CFixedQDataSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "FixedQData", "[Row]") {
  // The junctions are copies of the branch's: they follow it, never a cell.
  Column("From", m_nFrom).Flags(kColumnReadOnly);
  Column("To", m_nTo).Flags(kColumnReadOnly);
  // Whoever changes IR needs its old value to keep the branch's flag bit in step, hence the
  // reporting flag.
  Column("IR", m_bIR).Flags(kColumnReportsOld);
  // The limits apply after conversion too, so a round trip can drift at the edges: 0.1 kcfm gives
  // 0.0472, which is held at 0.1, and 0.1 converted back gives 0.21.
  Column("Fixed Quantity", m_dFixedQuantity)
      .Units(UnitRule::Factor(kQuantityFactor, 2, 2))
      .Limit(UnitLimit{kMinQuantity, kMaxQuantity, kMaxQuantity});
  Column("Booster Pressure", m_dBoosterPressure);
  Column("Branch Resistance", m_dBranchResistance);
  Column("Regulator Resistance", m_dRegulatorResistance);
  Column("Total Resistance", m_dTotalResistance);
  Column("Orifice Area", m_dOrificeArea);
  // Results of a run that the grid shows but does not edit; undo and redo leave the cost alone.
  Column("Operating Cost", m_dOperatingCost).Flags(kColumnReadOnly | kColumnNoUndo);
  Column("Description", m_strDescription);
  Column("Is Booster", m_bIsBooster).Flags(kColumnReadOnly);
  // The grid shows the key as "FixedQ ID" or "FixedQID".
  Column("FixedQID", m_nFixedQID).Flags(kColumnKey).Grid("FixedQ ID");
  // A cell edit here would leave the flags of both branches behind, so the branch changes through
  // MoveToBranch instead.
  Column("BranchID", m_nBranchID).Grid("Branch ID").Flags(kColumnReadOnly | kColumnNoUndo);
  // The row order is the grid's: undo and redo leave it alone.
  Column("Row", m_nRow).Flags(kColumnRow | kColumnReadOnly | kColumnNoUndo);
}

// Leaves the found row current, so the bound members hold it afterwards. A closed set answers -1
// just as a missing branch does, and quantity is then not written.
std::int32_t CFixedQDataSet::FindFixedQByBranch(std::int32_t branchId, double* quantity) {
  if (!IsOpen() || !FindFirstEqual("BranchID", std::int64_t{branchId})) return -1;
  if (quantity != nullptr) *quantity = m_dFixedQuantity;
  return m_nFixedQID;
}

// emplace ignores a key that is already there, so the first row of a branch wins: rows 7 and 9 on
// branch 3 leave only row 7 under key 3. Entries the caller left in the map survive for the same
// reason, so pass an empty map to get just the table's state.
bool CFixedQDataSet::LoadByBranch(std::unordered_map<std::int32_t, FixedQOfBranch>& byBranch) {
  ForEachRecord([&] {
    byBranch.emplace(m_nBranchID, FixedQOfBranch{m_nFixedQID, m_dFixedQuantity});
  });
  return true;
}

// A successful find loads the row into the bound members, which is why the value can be read
// straight from one.
bool CFixedQDataSet::GetBoosterPressure(std::int32_t id, double& value) {
  if (!FindFixedQ(id)) return false;
  value = m_dBoosterPressure;
  return true;
}

bool CFixedQDataSet::GetRegulatorResistance(std::int32_t id, double& value) {
  if (!FindFixedQ(id)) return false;
  value = m_dRegulatorResistance;
  return true;
}

bool CFixedQDataSet::GetIR(std::int32_t id, int& value) {
  if (!FindFixedQ(id)) return false;
  value = m_bIR ? 1 : 0;
  return true;
}

bool CFixedQDataSet::DeleteFixedQ(std::int32_t id, std::int32_t& branchId) {
  if (!FindFixedQ(id)) return false;
  // Read before Delete, while the members still hold this row; the caller needs the branch to
  // update its flags. Nothing is logged on this path, unlike in DeleteFixedQLogged.
  branchId = m_nBranchID;
  Delete();
  return true;
}

// The shared helper works on the current row, so the find must come first. Copies() tells it which
// members hold the branch, the junctions and the row order.
std::int32_t CFixedQDataSet::MoveToBranch(std::int32_t id, std::int32_t branchId, std::int32_t from,
                                          std::int32_t to, FieldValueLists* element) {
  if (!FindFixedQ(id)) return -1;
  return MoveCurrentToBranch(*this, Copies(), branchId, from, to, element);
}

// Only the branch is set here. The junction copies are not filled in, so they do not match the
// branch until a later call writes them.
std::int32_t CFixedQDataSet::AddFixedQ(std::int32_t branchId) {
  return AddRecord([&] { m_nBranchID = branchId; });
}

std::int32_t CFixedQDataSet::AddFromFieldList(const std::vector<std::string>& names,
                                              const std::vector<std::string>& values,
                                              std::int32_t branchId, std::int32_t row) {
  return AddFromFieldListOnBranch(*this, Copies(), names, values, branchId, row);
}

// The key and the branch are left out of the snapshot: AddFromFieldList gives the restored row a
// new key and takes the branch as an argument, which is why branchId is handed back separately.
bool CFixedQDataSet::DeleteFixedQLogged(std::int32_t id, std::int32_t& branchId,
                                        FieldValueLists& element) {
  if (!FindFixedQ(id)) return false;
  branchId = m_nBranchID;
  // The snapshot has to precede Delete, because it reads the current row's values.
  AppendSnapshot(*this,
                 {"Fixed Quantity", "Description", "IR", "From", "To", "Booster Pressure",
                  "Branch Resistance", "Regulator Resistance", "Total Resistance", "Orifice Area",
                  "Operating Cost", "Is Booster", "Row"},
                 element);
  Delete();
  return true;
}

bool CFixedQDataSet::UpdateFromFieldList(std::int32_t id, const FieldValueLists& element,
                                         bool useOldValues) {
  return ApplyElementValues(id, element, useOldValues);
}

// The solved branch keeps one value for regulator or booster, and m_nBooster decides which column
// receives it. With a calculated resistance of 0.5 and a value of 2.0, a regulator row gets
// regulator resistance 2.0 and total 2.5, while a booster row gets pressure 2.0 and total 0.
bool CFixedQDataSet::SetFromBranch(std::int32_t id, const CBranch& branch, double orificeArea) {
  if (!FindFixedQ(id)) return false;
  Edit();
  m_bIsBooster = branch.m_nBooster != 0;
  m_dBranchResistance = branch.m_dCalculatedResistance;
  m_dOrificeArea = orificeArea;
  m_nFrom = branch.m_nFrom;
  m_nTo = branch.m_nTo;
  // Both cases write the same four columns, zeros included, so a row that changes kind between
  // runs keeps no result of the other kind.
  if (m_bIsBooster) {
    m_dBoosterPressure = branch.m_dRegulatorOrBooster;
    m_dRegulatorResistance = 0.0;
    m_dTotalResistance = 0.0;
    m_dOperatingCost = branch.m_dOperatingCost;
  } else {
    m_dBoosterPressure = 0.0;
    m_dRegulatorResistance = branch.m_dRegulatorOrBooster;
    m_dTotalResistance = branch.m_dCalculatedResistance + branch.m_dRegulatorOrBooster;
    m_dOperatingCost = 0.0;
  }
  Update();
  return true;
}

bool CFixedQDataSet::RenumberJunction(std::int32_t oldNumber, std::int32_t newNumber,
                                      MovedEnds* moved) {
  return RenumberJunctionCopies(*this, Copies(), oldNumber, newNumber, moved);
}

bool CFixedQDataSet::SetJunctionEnd(std::int32_t id, bool fromEnd, std::int32_t number) {
  return SetJunctionCopy(*this, Copies(), id, fromEnd, number);
}

bool CFixedQDataSet::ReverseBranch(std::int32_t from, std::int32_t to, std::int32_t branchId) {
  return ReverseJunctionCopies(*this, Copies(), from, to, branchId);
}

}  // namespace galv
