// The branch template table: the template grid's cells, choice lists and edits by column name.
#include <array>
#include <optional>
#include <string_view>

#include "modeldb/airway_geometry.h"
#include "modeldb/branch_column_sets.h"
#include "modeldb/branch_template_data_set.h"
#include "modeldb/column_names.h"
#include "modeldb/template_apply_mask.h"
#include "platform/dao/dao_exception.h"

namespace galv {

namespace {

constexpr std::string_view kGroupNumber = "Group Number";
constexpr std::string_view kGroupName = "Group Name";
constexpr std::string_view kBranchCode = column::kBranchCode;
constexpr std::string_view kNotApplied = "N/A";

// Profiles a dimension cell is offered for (bit 1 << profile).
constexpr unsigned kAnyProfile = 0;
constexpr unsigned kCircular = 1u << AIRWAY_PROFILE_CIRCULAR;
constexpr unsigned kRectangularOrArched =
    (1u << AIRWAY_PROFILE_RECTANGULAR) | (1u << AIRWAY_PROFILE_ARCHED);
constexpr unsigned kArched = 1u << AIRWAY_PROFILE_ARCHED;

// When the template grid shows a cell's value: the column's apply bit is set (and the profile's
// with the profile's own dimensions, for the profile it applies to). Otherwise the cell reads
// "N/A", read-only where readOnlyWhenNotShown says so.
struct TemplateCellRule {
  std::string_view column;
  std::optional<TemplateApplyBit> bit;  // none: always shown
  bool needsProfileBit = false;
  unsigned profiles = kAnyProfile;
  bool readOnlyWhenNotShown = false;
};

const TemplateCellRule kCellRules[] = {
    {"Template Name", std::nullopt},
    {column::kBranchID, std::nullopt},
    {column::kRow, std::nullopt},
    {column::kDescription, kApplyDescription},
    {column::kType, kApplyType},
    {column::kResistance, kApplyResistance},
    {column::kKFactor, kApplyKFactor},
    {column::kRPerL, kApplyRPerL},
    {column::kLength, kApplyLength},
    {column::kParallelFactor, kApplyParallelFactor},
    {column::kArea, kApplyArea, false, kAnyProfile, true},
    {column::kPerimeter, kApplyPerimeter, false, kAnyProfile, true},
    {column::kAutoLength, kApplyAutoLength},
    {column::kBranchCode, kApplyBranchCode},
    {column::kSymbol, kApplySymbol},
    {"Group Number", kApplyGroup},
    {"Group Name", kApplyGroup},
    {column::kDisplayParameter, kApplyDisplayParameter},
    {column::kAirwayProfile, kApplyAirwayProfile},
    {column::kDiameter, kApplyDiameter, true, kCircular, true},
    {column::kInvertHeight, kApplyInvertHeight, true, kCircular, true},
    {column::kWidth, kApplyWidth, true, kRectangularOrArched, true},
    {column::kHeight, kApplyHeight, true, kRectangularOrArched, true},
    {column::kRibHeight, kApplyRibHeight, true, kArched, true},
    {column::kArchFactor, kApplyArchFactor, true, kArched, true},
    {column::kAutoArea, kApplyAutoArea, false, kAnyProfile, true},
    {column::kAutoRibHeight, kApplyAutoRibHeight, true, kArched, true},
    {column::kExcluded, kApplyExcluded},
    {column::kNote1, kApplyNote1, false, kAnyProfile, true},
    {column::kNote2, kApplyNote2, false, kAnyProfile, true},
    {column::kNote3, kApplyNote3, false, kAnyProfile, true},
    {column::kNote4, kApplyNote4, false, kAnyProfile, true},
    {column::kConductivity, kApplyConductivity},
    {column::kDiffusivity, kApplyDiffusivity},
    {column::kAvgRockTemperature, kApplyAvgRockTemperature},
    {column::kCH4EmissionRate, kApplyCH4EmissionRate},
    {column::kCH4EmissionPerUnitArea, kApplyCH4EmissionPerUnitArea},
};

const TemplateCellRule* FindCellRule(std::string_view column) {
  for (const TemplateCellRule& rule : kCellRules)
    if (rule.column == column) return &rule;
  return nullptr;
}

// The resistance follows from these.
constexpr std::array<std::string_view, 11> kResistanceInputs = {
    column::kType,         column::kResistance,    column::kQuantity,
    column::kPressureDrop, column::kKFactor,       column::kRPerL,
    column::kLength,       column::kArea,          column::kEquivalentLength,
    column::kPerimeter,    column::kParallelFactor};
// Edits after which the caller looks at the rest of the row (answer 2), besides the resistance
// inputs and the group columns.
constexpr std::array<std::string_view, 7> kAnswerTwo = {
    column::kDiameter,  column::kInvertHeight, column::kWidth,     column::kHeight,
    column::kRibHeight, column::kArchFactor,   column::kAutoLength};

}  // namespace

// ---- grid cells --------------------------------------------------------------------------------

std::string CBranchTemplateDataSet::GetChoiceList(std::string_view column) const {
  if (column == kGroupName) return groups_.Names().Joined();
  if (column == kGroupNumber) return groups_.NumberTexts().Joined();
  if (column == kBranchCode) return codes_.Names().Joined();
  return CModelRecordset::GetChoiceList(column);
}

bool CBranchTemplateDataSet::FillCell(std::string_view column, CellValue& cell) {
  const TemplateCellRule* rule = FindCellRule(column);
  if (rule == nullptr) return false;
  bool shown = !rule->bit || rule->bit->IsSetIn(m_nApply, m_nApply2);
  if (rule->needsProfileBit) shown = shown && kApplyAirwayProfile.IsSetIn(m_nApply, m_nApply2);
  if (rule->profiles != kAnyProfile) {
    const bool known = m_nAirwayProfile >= 0 && m_nAirwayProfile < 32;
    shown = shown && known && ((rule->profiles >> m_nAirwayProfile) & 1u);
  }
  if (column == kGroupNumber || column == kGroupName) {
    const bool byNumber = column == kGroupNumber;
    cell.text =
        byNumber ? groups_.GroupNumberText(ShownGroupID()) : groups_.GroupName(ShownGroupID());
    cell.choices = (byNumber ? groups_.NumberTexts() : groups_.Names()).Shared();
  } else if (column == kBranchCode) {
    cell.text = codes_.NameOf(m_byBranchCode);
    cell.choices = codes_.Names().Shared();
  } else if (!CModelRecordset::FillCell(column, cell)) {
    return false;
  }
  if (!shown) {
    cell.text = std::string(kNotApplied);
    if (rule->readOnlyWhenNotShown) cell.kind = CellKind::kStatic;
    return true;
  }
  // Area and perimeter follow from the profile while [Auto Area] is set.
  if ((column == "Area" || column == "Perimeter") && m_byAutoArea != 0) cell = CellValue::Empty();
  return true;
}

// ---- edits by column name ----------------------------------------------------------------------

int CBranchTemplateDataSet::SetCellTextLogged(std::string_view column, std::int32_t id,
                                              std::string_view text, int units,
                                              FieldValueLists* element) {
  // The changes are logged aside and reach the element only once the row is stored, so that a
  // refused write leaves no entry for a change that did not happen.
  FieldValueLists staged;
  CellEdit edit;
  edit.units = units;
  edit.log = &staged;
  int result = 0;
  try {
    result = CModelRecordset::SetCellText(column, id, text, edit);
  } catch (const CDaoException&) {
    if (GetEditMode() != dbEditNone) CancelUpdate();
    throw;
  }
  if (element != nullptr && result > 0) element->AppendAll(std::move(staged));
  return result;
}

int CBranchTemplateDataSet::StoreGroupCell(std::string_view column, std::string_view text,
                                           CellEdit& edit) {
  const std::int32_t group =
      column == kGroupNumber ? groups_.GroupIDByNumberText(text) : groups_.GroupIDByName(text);
  // A text that names no group gives group 0, which is stored like any other. The change is
  // logged as GroupID, so that its undo step puts the group back.
  if (group == m_nGroupID) return 0;
  if (edit.log != nullptr)
    edit.log->Append("GroupID", LogText(std::int64_t{m_nGroupID}), LogText(std::int64_t{group}));
  m_nGroupID = group;
  return 2;
}

int CBranchTemplateDataSet::StoreCellText(std::string_view name, std::string_view text,
                                          CellEdit& edit) {
  if (name == kGroupNumber || name == kGroupName) return StoreGroupCell(name, text, edit);
  ModelColumn* column = MutableColumn(name);
  if (column == nullptr || column->Has(kColumnKey) || column->Has(kColumnReadOnly)) return 0;
  const std::string& columnName = column->Name();
  std::string old = column->LogText();
  const bool changed = columnName == kBranchCode
                           ? column->SetValue(std::int64_t{codes_.CodeByName(text)})
                           : column->SetFromCellText(text);
  if (!changed) return 0;
  const bool resistanceInput = IsOneOf(std::string_view(columnName), kResistanceInputs);
  if (resistanceInput) CalcResistance(edit.units);
  // Only the column typed into is logged, not the resistance it recomputed (undo and redo set
  // the logged columns and recompute nothing). The stored value is logged, not the typed text: a choice
  // as its position (its text would read back as 0), a number in the form that reads back
  // exactly (six decimals would turn a small value into 0).
  if (edit.log != nullptr && !column->Has(kColumnNotLogged))
    edit.log->Append(columnName, std::move(old), column->LogText());
  return resistanceInput || IsOneOf(std::string_view(columnName), kAnswerTwo) ? 2 : 1;
}

}  // namespace galv
