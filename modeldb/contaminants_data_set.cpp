/*
 * Binds the contaminant rows to members and moves them between the table, the branch records of a
 * run, the grid and the dialog. The row methods work on the current record: FindBranch or a walk
 * makes a row current, its columns land in the bound members, and a change is made between Edit
 * and Update or FinishEdit. A run writes rows through NumbersOf, which serves both
 * AssignContaminant and AppendWrittenValues, so both ways store the same values. Gas flows are
 * added later by StoreGasFlow. Rates and concentrations are tied together by ConcentrationOf, and
 * UpdateContaminant also applies its inverse.
 */
#include "modeldb/contaminants_data_set.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "modeldb/column_names.h"
#include "modeldb/logged_field.h"
#include "modeldb/branch_strings.h"
#include "modeldb/modeldb_strings.h"
#include "modeldb/table_rows.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr double kFlowFactor = 0.472;      // kcfm to m³/s
constexpr double kMaxEmissionRate = 10.0;  // m³/s or kcfm
constexpr std::string_view kRate = column::kEmissionRate;
constexpr std::string_view kConcentration = column::kEmissionConcentration;

// A gas flow as a percentage of the branch's air: 100·gas / (gas + |quantity|), 5 places.
double ConcentrationOf(double gas, double quantity) {
  // The gas comes on top of the branch's air, and the direction of the air does not matter: gas
  // 0.5 with quantity -99.5 gives 0.5 / 100, so 0.5 percent. With no air, any positive gas gives
  // 100. The test for a positive total avoids 0 / 0.
  const double total = gas + std::fabs(quantity);
  return total > 0.0 ? RoundToPlaces(gas / total * 100.0, 5) : 0.0;
}

}  // namespace

CContaminantsDataSet::CContaminantsDataSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "Contaminants", "[BranchID]") {
  // Only the rate and the concentration are edited, and undone; the rest is the run's. Only the
  // rate is converted between unit systems, within the range the grid takes in either.
  Column(column::kFrom, m_nFrom).Flags(kColumnNoUndo);
  Column(column::kTo, m_nTo).Flags(kColumnNoUndo);
  Column(column::kSurfaceState, m_bySurfaceState).Flags(kColumnNoUndo);
  Column(column::kQuantity, m_dQuantity).Flags(kColumnNoUndo);
  // With the factor, 10 kcfm becomes 4.72 m³/s; the other way 10 m³/s would become about 21.2
  // kcfm, which the limit brings back to 10.
  Column(column::kEmissionRate, m_dEmissionRate)
      .Units(UnitRule::Factor(kFlowFactor, 6, 6))
      .Limit(UnitLimit::UpTo(kMaxEmissionRate));
  Column(column::kEmissionConcentration, m_dEmissionConcentration);
  Column(column::kGasFlowResult, m_dGasFlowResult).Flags(kColumnNoUndo);
  Column(column::kGasConcentration, m_dGasConcentration).Flags(kColumnNoUndo);
  Column(column::kDescription, m_strDescription).Flags(kColumnNoUndo);
  Column(column::kBranchID, m_nBranchID).Flags(kColumnKey).Grid("Branch ID");
  Column(column::kRow, m_nRow).Flags(kColumnRow | kColumnNoUndo);
  // This loop has to follow the last Column call, because it reaches only the columns declared so
  // far. A column added later in the constructor would miss the read-only flag.
  for (const ModelColumn& column : Columns())
    if (column.Name() != kRate && column.Name() != kConcentration)
      MutableColumn(column.Name())->Flags(kColumnReadOnly);
}

// Branches are indexed by id first, so one walk over the rows serves them all. The pointers stay
// valid because the vector is not resized meanwhile. Records with id -1 are left out, and of two
// records with the same id only the first gets the rate. A branch without a row keeps the rate it
// had.
bool CContaminantsDataSet::LoadEmissionRates(std::vector<CBranch>& branches) {
  std::unordered_map<std::int32_t, CBranch*> byId;
  byId.reserve(branches.size());
  for (CBranch& branch : branches)
    if (branch.m_nBranchID != -1) byId.emplace(branch.m_nBranchID, &branch);
  // Only these two columns are asked for, so the callback must not rely on the other bound
  // members.
  ForEachRecordReading({column::kBranchID, kRate}, [&] {
    auto it = byId.find(m_nBranchID);
    if (it != byId.end()) it->second->m_dEmissionRate = m_dEmissionRate;
  });
  return true;
}

bool CContaminantsDataSet::DeleteAll() { return DeleteAllRecords(*this); }

int CContaminantsDataSet::DeleteAllExcept(const std::unordered_set<std::int32_t>& keep) {
  // With nothing to keep, the rows go in one call instead of a walk with a lookup for each.
  if (keep.empty()) return DeleteAll() ? 1 : 0;
  int deleted = 0;
  ForEachRecord([&] {
    if (keep.count(m_nBranchID) == 0) {
      Delete();
      ++deleted;
    }
  });
  return deleted;
}

std::int32_t CContaminantsDataSet::AddContaminant(const CBranch* branch) {
  return AddRecord([&] { AssignContaminant(branch); });
}

void CContaminantsDataSet::AddContaminants(std::span<const CBranch* const> branches) {
  AddRecords(branches.size(), [&](std::size_t i) { AssignContaminant(branches[i]); });
}

namespace {

// The numbers of a branch's row in the order of WrittenColumns: its ends, surface state and row
// as they are at the run, its quantity and emission rate; the concentration follows from an
// emission rate of the least flow or more (else it keeps the column's default, 0); the gas flow
// and its concentration keep their defaults (0) until a contaminant calculation.
std::array<double, 9> NumbersOf(const CBranch& branch) {
  // The size of the rate decides the concentration, while the rate itself is stored with its sign.
  // A rate of -2 with quantity 98 is stored as -2 with a concentration of 2 percent.
  const double rate = std::fabs(branch.m_dEmissionRate);
  const double concentration =
      rate >= CContaminantsDataSet::kMinimumFlow ? ConcentrationOf(rate, branch.m_dQuantity) : 0.0;
  // The positions are a contract: WrittenColumns lists its numeric columns in this order and
  // AssignContaminant reads by index, so a new column has to be entered in all three. The 32-bit
  // integers pass through double without loss.
  return {static_cast<double>(branch.m_nFrom),
          static_cast<double>(branch.m_nTo),
          static_cast<double>(branch.m_bySurfaceState),
          branch.m_dQuantity,
          branch.m_dEmissionRate,
          concentration,
          0.0,
          0.0,
          static_cast<double>(branch.m_nRow)};
}

}  // namespace

std::span<const ResultColumn> CContaminantsDataSet::WrittenColumns() {
  using C = ResultColumn;
  // Description is the one text column; its value goes to the texts and not among the nine
  // numbers, so its place after Row does not shift them. The key BranchID is left out.
  static constexpr ResultColumn kColumns[] = {{column::kFrom, C::kWhole},
                                              {column::kTo, C::kWhole},
                                              {column::kSurfaceState, C::kWhole},
                                              {column::kQuantity},
                                              {column::kEmissionRate},
                                              {column::kEmissionConcentration},
                                              {column::kGasFlowResult},
                                              {column::kGasConcentration},
                                              {column::kRow, C::kWhole},
                                              {column::kDescription, C::kText}};
  return kColumns;
}

// Values are added at the end, nine numbers and one text per branch, so calls for several branches
// lay their rows one after another.
void CContaminantsDataSet::AppendWrittenValues(const CBranch& branch, ResultValues& values) {
  const std::array<double, 9> numbers = NumbersOf(branch);
  values.numbers.insert(values.numbers.end(), numbers.begin(), numbers.end());
  values.texts.push_back(branch.m_strDescription);
}

void CContaminantsDataSet::AssignContaminant(const CBranch* branch) {
  // The new record is left as AddRecord prepared it.
  if (branch == nullptr) return;
  // The key is set apart, since NumbersOf does not carry it.
  m_nBranchID = branch->m_nBranchID;
  const std::array<double, 9> numbers = NumbersOf(*branch);
  m_nFrom = static_cast<std::int32_t>(numbers[0]);
  m_nTo = static_cast<std::int32_t>(numbers[1]);
  m_bySurfaceState = static_cast<std::uint8_t>(numbers[2]);
  m_dQuantity = numbers[3];
  m_dEmissionRate = numbers[4];
  m_dEmissionConcentration = numbers[5];
  m_dGasFlowResult = numbers[6];
  m_dGasConcentration = numbers[7];
  m_nRow = static_cast<std::int32_t>(numbers[8]);
  m_strDescription = branch->m_strDescription;
}

bool CContaminantsDataSet::LoadContaminants(std::vector<CBranch>& out) {
  LoadRecords(out, [&](CBranch& branch) {
    branch.m_nBranchID = m_nBranchID;
    branch.m_nFrom = m_nFrom;
    branch.m_nTo = m_nTo;
    branch.m_bySurfaceState = m_bySurfaceState;
    branch.m_dQuantity = m_dQuantity;
    branch.m_dEmissionRate = m_dEmissionRate;
    // The contaminant calculation keeps the previous gas flow in the pressure-drop slot.
    branch.m_dPressureDrop = m_dGasFlowResult;
  });
  return true;
}

// The row must already be current. The concentration uses the quantity stored in that row, so the
// run's quantities have to be written first: flow 1 with quantity 49 gives 2 percent. The flow is
// tested with its sign, so a negative one is stored but gets concentration 0.
void CContaminantsDataSet::StoreGasFlow(double flow) {
  Edit();
  m_dGasFlowResult = flow;
  m_dGasConcentration = flow >= kMinimumFlow ? ConcentrationOf(flow, m_dQuantity) : 0.0;
  Update();
}

bool CContaminantsDataSet::SetGasFlowResult(std::int32_t branchId, double flow) {
  if (!FindBranch(branchId)) return false;
  StoreGasFlow(flow);
  return true;
}

// A row whose branch is not in the map is not edited and keeps its earlier gas flow; a flow whose
// branch has no row is ignored.
bool CContaminantsDataSet::SetGasFlowResults(
    const std::unordered_map<std::int32_t, double>& flows) {
  ForEachRecord([&] {
    const auto found = flows.find(m_nBranchID);
    if (found != flows.end()) StoreGasFlow(found->second);
  });
  return true;
}

bool CContaminantsDataSet::GetRow(std::int32_t branchId, std::int32_t& row) {
  // On failure the caller's variable is left untouched, here and in the two readers that follow.
  if (!FindBranch(branchId)) return false;
  row = m_nRow;
  return true;
}

bool CContaminantsDataSet::GetGasFlowResult(std::int32_t branchId, double& flow) {
  if (!FindBranch(branchId)) return false;
  flow = m_dGasFlowResult;
  return true;
}

bool CContaminantsDataSet::GetGasConcentration(std::int32_t branchId, double& concentration) {
  if (!FindBranch(branchId)) return false;
  concentration = m_dGasConcentration;
  return true;
}

bool CContaminantsDataSet::LoadGasResults(
    std::unordered_map<std::int32_t, std::pair<double, double>>& out) {
  out.clear();
  // The count only sizes the map; a negative one is raised to 0, since the cast would otherwise
  // turn it into a huge reservation.
  out.reserve(static_cast<std::size_t>(std::max(GetRecordCount(), 0L)));
  ForEachRecordReading({column::kBranchID, column::kGasFlowResult, column::kGasConcentration}, [&] {
    // If a branch has two rows, the first one read stays and the second is dropped silently,
    // whereas LoadGasResultsOf reports that case.
    out.emplace(m_nBranchID, std::pair(m_dGasFlowResult, m_dGasConcentration));
  });
  return true;
}

bool CContaminantsDataSet::LoadGasResultsOf(
    std::span<const std::int64_t> branchIds,
    std::unordered_map<std::int32_t, std::pair<double, double>>& out) {
  // Cleared before the open test, so a closed set leaves an empty map and not old results.
  out.clear();
  if (!IsOpen()) return false;
  bool twice = false;
  WithReadColumns({column::kBranchID, column::kGasFlowResult, column::kGasConcentration}, [&] {
    ReadSetRowsIn(column::kBranchID, branchIds, [&] {
      // emplace answers false in its second part when the id is already there. Once that has
      // happened, the short circuit skips all further inserts, so after a false answer the map may
      // be incomplete and should not be used.
      twice = twice ||
              !out.emplace(m_nBranchID, std::pair(m_dGasFlowResult, m_dGasConcentration)).second;
    });
  });
  return !twice;
}

bool CContaminantsDataSet::FillCell(std::string_view column, CellValue& cell) {
  // The size is tested, so a rate of -0.5 is still shown. The cell is left as it came in.
  if (column == kRate && std::fabs(m_dEmissionRate) < kMinimumFlow) return false;
  if (column == "Surface State") {
    // Marks the surface branches, through which fresh air enters: those open at their From end.
    cell.text = m_bySurfaceState == SURFACE_STATE_FROM_OPEN ? LoadResString(IDS_SURFACE_FROM_END)
                                                            : std::string();
    cell.kind = CellKind::kStatic;
    return true;
  }
  return CModelRecordset::FillCell(column, cell);
}

// Only values of the row are filled in; threshold and units keep what the caller set. Unlike the
// grid cell, the text here also names branches open at their To end.
bool CContaminantsDataSet::FillDialog(std::int32_t branchId, ContaminantDialogData& dialog) {
  if (!FindBranch(branchId)) return false;
  dialog.branchId = m_nBranchID;
  dialog.from = m_nFrom;
  dialog.to = m_nTo;
  dialog.description = m_strDescription;
  dialog.quantity = m_dQuantity;
  dialog.emissionRate = m_dEmissionRate;
  dialog.emissionConcentration = m_dEmissionConcentration;
  dialog.gasFlowResult = m_dGasFlowResult;
  dialog.gasConcentration = m_dGasConcentration;
  dialog.surfaceStateText =
      LoadResString(m_bySurfaceState == SURFACE_STATE_FROM_OPEN ? IDS_SURFACE_FROM_END
                    : m_bySurfaceState == SURFACE_STATE_TO_OPEN ? IDS_SURFACE_TO_END
                                                                : IDS_SURFACE_NONE);
  return true;
}

bool CContaminantsDataSet::UpdateContaminant(std::string_view column, std::int32_t branchId,
                                             std::string_view text, double threshold,
                                             FieldValueLists* element) {
  const bool isRate = column == kRate;
  // The column is checked first, so an unsuitable name does not move the current record.
  if ((!isRate && column != kConcentration) || !FindBranch(branchId)) return false;
  Edit();
  // The old text has to be taken before either member is overwritten below.
  const std::string old = LogValueText(isRate ? m_dEmissionRate : m_dEmissionConcentration);
  const double value = Atof(text);
  const double quantity = std::fabs(m_dQuantity);
  if (isRate) {
    m_dEmissionRate = value;
    // A rate of 2 with quantity 98 gives 2 percent. A value below the threshold, negative ones
    // included, is stored as typed and only the derived concentration becomes 0.
    m_dEmissionConcentration = value >= threshold ? ConcentrationOf(value, quantity) : 0.0;
  } else {
    m_dEmissionConcentration = value;
    // Solves c = 100·r / (r + q) for the rate: 2 percent of quantity 98 gives 2 · 98 / 98 = 2. The
    // upper bound keeps the divisor above zero, so a concentration of 100 or more is stored with
    // rate 0.
    m_dEmissionRate = threshold <= value && value < 100.0
                          ? RoundToPlaces(value * quantity / (100.0 - value), 6)
                          : 0.0;
  }
  // Only the column typed into is logged, not the one derived from it.
  if (element != nullptr) element->Append(std::string(column), old, std::string(text));
  return FinishEdit(true);
}

// Both numbers are taken as the dialog left them, with nothing derived here. Each one that differs
// is logged, so undo can restore the pair, unlike after a cell edit.
bool CContaminantsDataSet::UpdateFromDialog(std::int32_t branchId,
                                            const ContaminantDialogData& dialog,
                                            FieldValueLists* element) {
  if (!FindBranch(branchId)) return false;
  Edit();
  bool changed = StoreLoggedField(m_dEmissionRate, dialog.emissionRate, kRate, element);
  // With |= the second field is stored even if the first one changed; || would skip it.
  changed |= StoreLoggedField(m_dEmissionConcentration, dialog.emissionConcentration,
                              kConcentration, element);
  return FinishEdit(changed);
}

bool CContaminantsDataSet::CopyFrom(std::int32_t branchId, const FieldValueLists& element,
                                    bool useOldValues) {
  return ApplyElementValues(branchId, element, useOldValues);
}

std::int32_t CContaminantsDataSet::AddFromFieldList(const std::vector<std::string>& names,
                                                    const std::vector<std::string>& values,
                                                    std::int32_t branchId, std::int32_t row) {
  return AddRecord([&] {
    // Surplus names or values at the end of the longer list are ignored.
    for (size_t i = 0; i < std::min(names.size(), values.size()); ++i) {
      const std::string& name = names[i];
      if (name != "From" && name != "To" && name != "Surface State" && name != "Description" &&
          name != kRate)
        continue;
      // Writes the bound member, which is why the rate can be tested right after it.
      MutableColumn(name)->SetFromFieldText(values[i]);
      // Imported without a quantity, a source is all contaminant.
      if (name == kRate && m_dEmissionRate > 0.0) m_dEmissionConcentration = 100.0;
    }
    // Key and row come from the arguments; the filter above passes over such names in the list.
    m_nBranchID = branchId;
    m_nRow = row;
  });
}

}  // namespace galv
