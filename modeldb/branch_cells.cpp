// The branch table: grid cells, edits by column name and what follows from them.
#include <array>
#include <string_view>

#include "modeldb/branch_column_sets.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_strings.h"
#include "modeldb/column_names.h"
#include "modeldb/field_text.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

constexpr std::string_view kGroupNumber = "Group Number";
constexpr std::string_view kGroupName = "Group Name";
constexpr std::string_view kBranchCode = column::kBranchCode;

// Edits after which the caller must look at the rest of the row (answer 2): the resistance's
// inputs (branch_column_sets.h) and these.
constexpr std::array<std::string_view, 7> kAnswerTwoBeyondResistance = {
    column::kAreaEntry, column::kDiameter,  column::kInvertHeight, column::kWidth,
    column::kHeight,    column::kRibHeight, column::kArchFactor};
// Columns the plain cell edit (the K-factor and R-per-L selections) leaves alone.
constexpr std::array<std::string_view, 7> kNotPlainEditable = {
    column::kShockLossFactor, column::kDiameter,  column::kInvertHeight, column::kWidth,
    column::kHeight,          column::kRibHeight, column::kArchFactor};

// A read-only cell showing a text.
CellValue StaticText(std::string text) {
  CellValue cell;
  cell.text = std::move(text);
  cell.kind = CellKind::kStatic;
  return cell;
}

}  // namespace

// ---- derived values --------------------------------------------------------------------------

CBranchInputDataSet::Derived CBranchInputDataSet::CurrentDerived() const {
  return Derived{m_dCalculatedResistance, m_dArea, m_dPerimeter, m_dRibHeight};
}

void CBranchInputDataSet::LogDerivedChanges(const Derived& before, FieldValueLists& log,
                                            std::string_view except) const {
  const Derived now = CurrentDerived();
  const struct {
    const char* name;
    double before, now;
  } values[] = {
      {"Rib Height", before.ribHeight, now.ribHeight},
      {"Area", before.area, now.area},
      {"Perimeter", before.perimeter, now.perimeter},
      {"Calculated Resistance", before.calculatedResistance, now.calculatedResistance},
  };
  for (const auto& value : values) {
    if (value.before == value.now || except == value.name) continue;
    log.Append(value.name, LogText(value.before), LogText(value.now));
  }
}

// ---- cell values -----------------------------------------------------------------------------

std::string CBranchInputDataSet::GetFlagText() const {
  std::string text;
  if (m_nFlag & BRANCH_FLAG_FAN) text += LoadResString(IDS_FLAG_FAN);
  if (m_nFlag & BRANCH_FLAG_FIXED_QUANTITY)
    text += LoadResString((m_nFlag & BRANCH_FLAG_FIXED_QUANTITY_IR) ? IDS_FLAG_FIXED_QUANTITY_IR
                                                                    : IDS_FLAG_FIXED_QUANTITY);
  if (m_nFlag & 0x20) text += "WR";
  if (m_nFlag & 0x40) text += "WN";
  return text;
}

std::string CBranchInputDataSet::GetChoiceList(std::string_view column) const {
  if (column == kGroupName) return groups_.Names().Joined();
  if (column == kGroupNumber) return groups_.NumberTexts().Joined();
  if (column == kBranchCode) return codes_.Names().Joined();
  return CModelRecordset::GetChoiceList(column);
}

bool CBranchInputDataSet::FillCell(std::string_view column, CellValue& cell) {
  if (column == kGroupNumber || column == kGroupName) {
    // A branch without a group is shown in the first group (nothing is stored).
    const std::int32_t group = m_nGroupID < 1 ? groups_.FirstGroupID() : m_nGroupID;
    const bool byNumber = column == kGroupNumber;
    cell.text = byNumber ? groups_.GroupNumberText(group) : groups_.GroupName(group);
    cell.choices = (byNumber ? groups_.NumberTexts() : groups_.Names()).Shared();
    return true;
  }
  if (column == kBranchCode) {
    cell.text = codes_.NameOf(m_byBranchCode);
    cell.choices = codes_.Names().Shared();
    return true;
  }
  if (column == "FQi") {
    cell = StaticText(GetFlagText());
    return true;
  }
  if (!CModelRecordset::FillCell(column, cell)) return false;
  const int type = m_byType;
  const int profile = m_nAirwayProfile;
  if (column == "Resistance") {
    if (type != 0) cell = CellValue::Empty();
  } else if (column == "Quantity" || column == "Pressure Drop") {
    if (type != 1) cell = CellValue::Empty();
  } else if (column == "RPerL") {
    if (type != 3) cell = CellValue::Empty();
  } else if (column == "Equivelent Length") {
    if (type != 2 && type != 3) cell = CellValue::Empty();
  } else if (column == "Length") {
    if (m_byAutoLength == 1) {
      cell.kind = CellKind::kStatic;
      cell.dimmed = true;
    }
  } else if (column == "Area" || column == "Perimeter") {
    // An auto-area branch shows the cross-section of its profile, stored as it is shown.
    if (m_byAutoArea == 1) {
      if (!StoreProfileGeometry())
        cell = StaticText("N/A");
      else
        cell = StaticText(CellText(column == "Area" ? m_dArea : m_dPerimeter));
    }
  } else if (column == "Shock Resistance") {
    if (m_byShockResistanceEntry != 1) cell.kind = CellKind::kStatic;
  } else if (column == "Diameter" || column == "Invert Height") {
    if (profile != AIRWAY_PROFILE_CIRCULAR) cell = CellValue::Empty();
  } else if (column == "Width" || column == "Height") {
    if (profile != AIRWAY_PROFILE_RECTANGULAR && profile != AIRWAY_PROFILE_ARCHED)
      cell = CellValue::Empty();
  } else if (column == "Rib Height") {
    if (profile != AIRWAY_PROFILE_ARCHED)
      cell = CellValue::Empty();
    else if (m_byAutoRibHeight != 0)
      cell.kind = CellKind::kStatic;
  } else if (column == "Arch Factor") {
    if (profile != AIRWAY_PROFILE_ARCHED) cell = CellValue::Empty();
  } else if (column == "Auto Rib Height") {
    if (profile != AIRWAY_PROFILE_ARCHED) cell.kind = CellKind::kStatic;
  }
  return true;
}

bool CBranchInputDataSet::StoreProfileGeometry() {
  try {
    return RecalcGeometry(m_nBranchID, true) != 0;
  } catch (const CDaoException& e) {
    // A working copy that takes no write (a full disk) still shows the cross-section: the cell
    // is read inside a paint, which the failure must not leave.
    DropPendingEdit();
    ReportDatabaseFault(e);
    return AssignGeometry();
  }
}

// ---- cell edits ------------------------------------------------------------------------------

int CBranchInputDataSet::SetCellText(std::string_view column, std::int32_t id,
                                     std::string_view text, std::string* oldValue, int units) {
  plainCellEdit_ = true;
  const int result = EditCell(column, id, text, oldValue, units, nullptr);
  plainCellEdit_ = false;
  return result;
}

int CBranchInputDataSet::SetCellTextLogged(std::string_view column, std::int32_t id,
                                           std::string_view text, std::string* oldValue, int units,
                                           FieldValueLists* element) {
  return EditCell(column, id, text, oldValue, units, element);
}

int CBranchInputDataSet::EditCell(std::string_view column, std::int32_t id, std::string_view text,
                                  std::string* oldValue, int units, FieldValueLists* element) {
  // The changes are logged aside and reach the element only once the row is stored, so that a
  // refused write (a text too long for its column) leaves no entry for a change that did not
  // happen.
  FieldValueLists staged;
  CellEdit edit;
  edit.units = units;
  edit.log = &staged;
  edit.oldValue = oldValue;
  int result = 0;
  try {
    result = CModelRecordset::SetCellText(column, id, text, edit);
  } catch (const CDaoException&) {
    plainCellEdit_ = false;
    DropPendingEdit();
    throw;
  }
  if (element != nullptr && result > 0) element->AppendAll(std::move(staged));
  return result;
}

void CBranchInputDataSet::DropPendingEdit() {
  if (GetEditMode() != dbEditNone) CancelUpdate();
}

int CBranchInputDataSet::StoreGroupCell(std::string_view column, std::string_view text,
                                        CellEdit& edit) {
  if (plainCellEdit_) return 0;
  const std::int32_t group =
      column == kGroupNumber ? groups_.GroupIDByNumberText(text) : groups_.GroupIDByName(text);
  // A text that names no group gives group 0, which is stored like any other.
  if (group == m_nGroupID) return 0;
  if (edit.log != nullptr)
    edit.log->Append("GroupID", LogText(std::int64_t{m_nGroupID}), LogText(std::int64_t{group}));
  m_nGroupID = group;
  const double z = groups_.GroupDefaultZ(group);
  if (z == m_dLastGroupZ) return 1;
  m_dLastGroupZ = z;
  return 2;
}

int CBranchInputDataSet::StoreCellText(std::string_view name, std::string_view text,
                                       CellEdit& edit) {
  if (name == kGroupNumber || name == kGroupName) return StoreGroupCell(name, text, edit);
  ModelColumn* column = const_cast<ModelColumn*>(FindGridColumn(name));
  if (column == nullptr || column->Has(kColumnKey) || column->Has(kColumnReadOnly)) return 0;
  const std::string& columnName = column->Name();
  if (plainCellEdit_ && IsOneOf(std::string_view(columnName), kNotPlainEditable)) return 0;
  // Area and perimeter follow from the profile while [Auto Area] is set.
  if (m_byAutoArea == 1 && (columnName == "Area" || columnName == "Perimeter")) return 0;

  const Derived before = CurrentDerived();
  std::string old = column->LogText();
  FieldValueLists nulls;
  NoteNullBeforeChange(*column, &nulls);
  const bool changed = columnName == kBranchCode
                           ? column->SetValue(std::int64_t{codes_.CodeByName(text)})
                           : column->SetFromCellText(text);
  if (!changed) return 0;
  if (edit.oldValue != nullptr && column->Has(kColumnReportsOld)) *edit.oldValue = old;
  int result = AfterCellChange(*column, edit);
  if (edit.log != nullptr) {
    // The stored value, not the typed text: a choice is logged as its position, a number in the
    // form that reads back exactly.
    edit.log->Append(columnName, std::move(old), column->LogText());
    edit.log->AppendAll(std::move(nulls));
    LogDerivedChanges(before, *edit.log, columnName);
  }
  const Derived after = CurrentDerived();
  if (after.calculatedResistance != before.calculatedResistance || after.area != before.area ||
      after.perimeter != before.perimeter || after.ribHeight != before.ribHeight)
    result = 2;
  return result;
}

int CBranchInputDataSet::AfterCellChange(const ModelColumn& column, CellEdit& edit) {
  RecomputeAfter({column.Name()}, edit.units);
  const std::string_view name = column.Name();
  return IsOneOf(name, branch_columns::kResistanceInputs) ||
                 IsOneOf(name, kAnswerTwoBeyondResistance)
             ? 2
             : 1;
}

}  // namespace galv
