/*
 * Binds the members of a source record to their table columns and moves their values between the
 * record, the edit dialog, a grid cell and the run's input list. Unit rules are attached once, in
 * the constructor, and the methods copy members as they stand. The methods that take a record id
 * make that record current first, so a successful call leaves the recordset on it. Edits open the
 * record, change members and then finish or update it; the dialog path also logs each difference
 * as text.
 */
#include "fire/sr_contaminants_data_set.h"

#include "fire/kernel_units.h"
#include "modeldb/field_text.h"

namespace galv {

namespace {

// Flow rates: ft³/min in one m³/s.
constexpr double kCubicFeetPerMinute = kernel_units::kCubicFeetPerMinutePerCubicMetrePerSecond;

// Together with kWholeColumns, the names GetColumnValue accepts. Each must also be declared in the
// constructor, because GetColumnValue uses the answer of FindColumn directly.
constexpr const char* kNumberColumns[] = {
    "Flow Rate",        "Concentration",          "Heat Transfer",
    "O2 Concentration", "Contaminant Production", "Heat Production",
    "Reference Q"};
constexpr const char* kWholeColumns[] = {"From", "To", "Lead Time", "BranchID", "Row"};

template <class T, class V, class Text>
bool StoreLogged(const char* name, T& member, const V& value, FieldValueLists* action, Text text) {
  // Converted before the comparison, so that the test and the log both see the value that is
  // really stored.
  const T converted = static_cast<T>(value);
  if (member == converted) return false;
  // Logged before the assignment, while the member still holds the old value.
  if (action != nullptr) action->Append(name, text(member), text(converted));
  member = converted;
  return true;
}

std::string WholeText(std::int32_t value) { return LogText(static_cast<std::int64_t>(value)); }
std::string NumberText(double value) { return LogText(value); }
std::string PlainText(const std::string& value) { return value; }

}  // namespace

CSRContaminantsDataSet::CSRContaminantsDataSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "Sorvanta Contaminants", "[Row]") {
  // Dividing ft³/min by the constant gives m³/s. Reference Q uses the same rule as Flow Rate, so
  // the two stay comparable after a conversion.
  const UnitRule flow = UnitRule::Divisor(kCubicFeetPerMinute);
  Column("RecordID", m_nRecordID).Flags(kColumnKey);
  Column("BranchID", m_nBranchID);
  Column("Row", m_nRow).Flags(kColumnRow);
  Column("From", m_nFrom);
  Column("To", m_nTo);
  Column("Flow Rate", m_dFlowRate).Units(flow);
  Column("Concentration", m_dConcentration);
  Column("Heat Transfer", m_dHeatTransfer)
      .Units(UnitRule::Factor(kernel_units::kKWPerBtuPerMinute));
  Column("O2 Concentration", m_dO2Concentration);
  Column("Contaminant Production", m_dContaminantProduction);
  Column("Heat Production", m_dHeatProduction)
      .Units(UnitRule::Factor(kernel_units::kHeatProduction));
  Column("Reference Q", m_dReferenceQ).Units(flow);
  Column("Lead Time", m_nLeadTime);
  Column("Description", m_strDescription);
}

// The branch is set in the callback so that it belongs to the record being added and needs no
// second edit.
std::int32_t CSRContaminantsDataSet::AddNew(std::int32_t branchId) {
  return AddRecord([&] { m_nBranchID = branchId; });
}

// An empty set is answered without a search. A hit moves the current record to the source found.
std::int32_t CSRContaminantsDataSet::FindByBranchID(std::int32_t branchId) {
  if (IsEmptySet()) return -1;
  return FindFirst("[BranchID] = " + std::to_string(branchId)) ? m_nRecordID : -1;
}

// The dialog stays untouched when the record is missing. Branch and row are not handed over, so
// editing in the dialog cannot change them.
int CSRContaminantsDataSet::FillDialog(std::int32_t recordId, SRContaminantsDialogData& dialog) {
  if (!FindRecord(recordId)) return 0;
  dialog.from = m_nFrom;
  dialog.to = m_nTo;
  dialog.description = m_strDescription;
  dialog.flowRate = m_dFlowRate;
  dialog.concentration = m_dConcentration;
  dialog.heatTransfer = m_dHeatTransfer;
  dialog.o2Concentration = m_dO2Concentration;
  dialog.contaminantProduction = m_dContaminantProduction;
  dialog.heatProduction = m_dHeatProduction;
  dialog.referenceQ = m_dReferenceQ;
  dialog.leadTime = m_nLeadTime;
  return 1;
}

// Entries are appended to action in the order of the calls below, after whatever it already holds.
// If only the flow rate goes from 10 to 12 and the lead time from 0 to 5, two entries are added,
// Flow Rate first.
int CSRContaminantsDataSet::UpdateFromDialog(std::int32_t recordId,
                                             const SRContaminantsDialogData& dialog,
                                             FieldValueLists* action) {
  if (!FindRecord(recordId)) return 0;
  Edit();
  bool changed = false;
  // The |= evaluates its right side every time; a short-circuiting || would stop storing fields
  // after the first change.
  changed |= StoreLogged("Flow Rate", m_dFlowRate, dialog.flowRate, action, NumberText);
  changed |=
      StoreLogged("Concentration", m_dConcentration, dialog.concentration, action, NumberText);
  changed |= StoreLogged("Heat Transfer", m_dHeatTransfer, dialog.heatTransfer, action, NumberText);
  changed |= StoreLogged("O2 Concentration", m_dO2Concentration, dialog.o2Concentration, action,
                         NumberText);
  changed |= StoreLogged("Contaminant Production", m_dContaminantProduction,
                         dialog.contaminantProduction, action, NumberText);
  changed |=
      StoreLogged("Heat Production", m_dHeatProduction, dialog.heatProduction, action, NumberText);
  changed |= StoreLogged("Reference Q", m_dReferenceQ, dialog.referenceQ, action, NumberText);
  changed |= StoreLogged("Lead Time", m_nLeadTime, dialog.leadTime, action, WholeText);
  changed |= StoreLogged("Description", m_strDescription, dialog.description, action, PlainText);
  changed |= StoreLogged("From", m_nFrom, dialog.from, action, WholeText);
  changed |= StoreLogged("To", m_nTo, dialog.to, action, WholeText);
  return FinishEdit(changed) ? 1 : 0;
}

// Writes even when the branch is the same, and logs nothing.
int CSRContaminantsDataSet::SetBranchID(std::int32_t recordId, std::int32_t branchId) {
  if (!FindRecord(recordId)) return 0;
  Edit();
  m_nBranchID = branchId;
  Update();
  return 1;
}

// The null test on action comes first, so such a call does not move the current record. branchId
// may be null when the caller does not need the branch; otherwise it is filled before the
// deletion.
int CSRContaminantsDataSet::DeleteRecord(std::int32_t recordId, std::int32_t* branchId,
                                         FieldValueLists* action) {
  if (action == nullptr || !FindRecord(recordId)) return 0;
  // The branch, not the record id the caller has: the caller's undo entry names the branch.
  if (branchId != nullptr) *branchId = m_nBranchID;
  action->Clear();
  Delete();
  return 1;
}

// The name is checked before the record is looked up, so an unknown name leaves both the current
// record and the cell alone. RecordID is a column of the table but is in none of the accepted
// names, so it is answered with 0.
int CSRContaminantsDataSet::GetColumnValue(std::string_view column, std::int32_t recordId,
                                           CellValue& cell) {
  bool known = false;
  for (const char* name : kWholeColumns) known |= column == name;
  for (const char* name : kNumberColumns) known |= column == name;
  known |= column == "Description";
  if (!known || !FindRecord(recordId)) return 0;
  cell.text = FindColumn(column)->CellText();
  cell.numberLimit = FindColumn(column)->NumberLimit();
  return 1;
}

int CSRContaminantsDataSet::LoadContaminants(std::vector<CSRContaminant>& out) {
  // Sources added since the last scan would come last, not in their row order.
  if (!IsEmptySet()) Rescan();
  // The callback reads the members, which hold the record being visited, so every field wanted in
  // the input list has to be copied here.
  return LoadRecords(out, [&](CSRContaminant& source) {
    source.m_nRecordID = m_nRecordID;
    source.m_nBranchID = m_nBranchID;
    source.m_nRow = m_nRow;
    source.m_nFrom = m_nFrom;
    source.m_nTo = m_nTo;
    source.m_dFlowRate = m_dFlowRate;
    source.m_dConcentration = m_dConcentration;
    source.m_dHeatTransfer = m_dHeatTransfer;
    source.m_dO2Concentration = m_dO2Concentration;
    source.m_dContaminantProduction = m_dContaminantProduction;
    source.m_dHeatProduction = m_dHeatProduction;
    source.m_dReferenceQ = m_dReferenceQ;
    source.m_nLeadTime = m_nLeadTime;
    source.m_strDescription = m_strDescription;
  });
}

}  // namespace galv
