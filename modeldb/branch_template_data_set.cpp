// The branch template table: its columns, accessors, adding, lists and the resistance.
#include "modeldb/branch_template_data_set.h"

#include "modeldb/branch_column_units.h"
#include "modeldb/branch_resistance.h"
#include "modeldb/branch_shared_values.h"
#include "modeldb/branch_strings.h"
#include "modeldb/column_names.h"
#include "modeldb/modeldb_strings.h"
#include "modeldb/new_field_flags.h"
#include "modeldb/template_apply_mask.h"

namespace galv {

// Binds each member to its database column and gives the column its choices, flags and upgrade
// value. A stored choice is a position in its list, so the order of the ids above is part of the
// data: [Type] 2 means IDS_TYPE_KFACTOR. Inserting or reordering entries would change the meaning
// of stored rows.
CBranchTemplateDataSet::CBranchTemplateDataSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "BranchTemplateData", "[Row]"),
      m_typeChoices(ChoiceList::FromResources(
          {IDS_TYPE_RESISTANCE, IDS_TYPE_PRESSURE_QUANTITY, IDS_TYPE_KFACTOR, IDS_TYPE_R_PER_L})),
      m_onOffChoices(ChoiceList::FromResources({IDS_CHOICE_OFF, IDS_CHOICE_ON})),
      m_surfaceStateChoices(
          ChoiceList::FromResources({IDS_SURFACE_NONE, IDS_SURFACE_FROM_END, IDS_SURFACE_TO_END})),
      m_symbolChoices(ChoiceList::FromResources(
          {IDS_SYMBOL_NONE, IDS_SYMBOL_DOOR, IDS_SYMBOL_REGULATOR, IDS_SYMBOL_STOPPING,
           IDS_SYMBOL_OVERCAST, IDS_SYMBOL_SEAL, IDS_SYMBOL_CURTAIN})),
      m_yesNoChoices(ChoiceList::FromResources({IDS_CHOICE_NO, IDS_CHOICE_YES})),
      m_profileChoices(ChoiceList::FromResources(
          {IDS_PROFILE_RECTANGULAR, IDS_PROFILE_CIRCULAR, IDS_PROFILE_ARCHED})) {
  // The first schema's 24 columns.
  Column(column::kDescription, m_strDescription);
  Column("Template Name", m_strTemplateName);
  Column(column::kType, m_byType).Choices(m_typeChoices);
  Column(column::kResistance, m_dResistance);
  Column(column::kPressureDrop, m_dPressureDrop);
  Column(column::kQuantity, m_dQuantity);
  Column(column::kKFactor, m_dKFactor);
  Column(column::kRPerL, m_dRPerL);
  Column(column::kLength, m_dLength);
  Column(column::kEquivalentLength, m_dEquivelentLength);
  Column(column::kArea, m_dArea);
  Column(column::kPerimeter, m_dPerimeter);
  Column(column::kParallelFactor, m_dParallelFactor);
  // Read-only keeps StoreCellText from accepting typed text here; the value comes from
  // CalcResistance.
  Column(column::kCalculatedResistance, m_dCalculatedResistance).Flags(kColumnReadOnly);
  Column(column::kAutoLength, m_byAutoLength).Choices(m_onOffChoices);
  // A CodeID, shown by the code's name (not a position in a list).
  Column(column::kBranchCode, m_byBranchCode);
  Column(column::kSurfaceState, m_bySurfaceState).Choices(m_surfaceStateChoices);
  Column(column::kSymbol, m_bySymbol).Choices(m_symbolChoices);
  // The key flag makes StoreCellText refuse edits, so a template's id cannot be changed through a
  // cell.
  Column(column::kBranchID, m_nBranchID).Flags(kColumnKey);
  Column(column::kFlag, m_nFlag).Flags(kColumnReadOnly);
  Column(column::kRow, m_nRow).Flags(kColumnRow | kColumnReadOnly);
  // The masks change through the dialog and the template view's mask command, not as cells.
  Column("Apply", m_nApply).Flags(kColumnReadOnly);
  // The group is edited through the grid's group columns, by number or by name.
  Column(column::kGroupID, m_nGroupID)
      .Flags(kColumnReadOnly)
      .Upgrade(NEWFIELDS_GROUP, std::int64_t{-1});
  Column(column::kDisplayParameter, m_byDisplayParameter)
      .Choices(m_yesNoChoices)
      .Upgrade(NEWFIELDS_DISPLAY_PARAMETER, std::int64_t{1});
  // The 20 columns of later schemas.
  Column(column::kAirwayProfile, m_nAirwayProfile)
      .Choices(m_profileChoices)
      .Upgrade(NEWFIELDS_PROFILE, std::int64_t{0});
  Column(column::kDiameter, m_dDiameter).Upgrade(NEWFIELDS_PROFILE, 0.0);
  Column(column::kInvertHeight, m_dInvertHeight).Upgrade(NEWFIELDS_PROFILE, 0.0);
  Column(column::kWidth, m_dWidth).Upgrade(NEWFIELDS_PROFILE, 0.0);
  Column(column::kHeight, m_dHeight).Upgrade(NEWFIELDS_PROFILE, 0.0);
  Column(column::kRibHeight, m_dRibHeight).Upgrade(NEWFIELDS_PROFILE, 0.0);
  Column(column::kArchFactor, m_dArchFactor).Upgrade(NEWFIELDS_PROFILE, 0.0);
  Column(column::kAutoRibHeight, m_byAutoRibHeight)
      .Choices(m_onOffChoices)
      .Upgrade(NEWFIELDS_PROFILE, std::int64_t{0});
  Column(column::kNote1, m_strNote1).Upgrade(NEWFIELDS_PROFILE, std::string());
  Column(column::kNote2, m_strNote2).Upgrade(NEWFIELDS_PROFILE, std::string());
  Column(column::kNote3, m_strNote3).Upgrade(NEWFIELDS_PROFILE, std::string());
  Column(column::kNote4, m_strNote4).Upgrade(NEWFIELDS_PROFILE, std::string());
  Column(column::kAutoArea, m_byAutoArea)
      .Choices(m_onOffChoices)
      .Upgrade(NEWFIELDS_PROFILE, std::int64_t{1});
  Column(column::kExcluded, m_byExcluded)
      .Choices(m_yesNoChoices)
      .Upgrade(NEWFIELDS_PROFILE, std::int64_t{0});
  // The upgrade value has every bit of the second mask set, whereas the member itself starts at 0.
  Column("Apply2", m_nApply2)
      .Flags(kColumnReadOnly)
      .Upgrade(NEWFIELDS_HEAT_GAS, std::int64_t{kApply2All});
  // The upgrade values of conductivity, diffusivity and rock temperature differ from the 0.0 these
  // members start with in the class, so the two defaults are not interchangeable.
  Column(column::kConductivity, m_dConductivity).Upgrade(NEWFIELDS_HEAT_GAS, 3.0);
  Column(column::kDiffusivity, m_dDiffusivity).Upgrade(NEWFIELDS_HEAT_GAS, 0.1);
  Column(column::kAvgRockTemperature, m_dAvgRockTemperature).Upgrade(NEWFIELDS_HEAT_GAS, 60.0);
  Column(column::kCH4EmissionPerUnitArea, m_dCH4EmissionPerUnitArea)
      .Upgrade(NEWFIELDS_HEAT_GAS, 0.0);
  Column(column::kCH4EmissionRate, m_dCH4EmissionRate).Upgrade(NEWFIELDS_HEAT_GAS, 0.0);
  // The branch columns' units and limits, for those of them a template has.
  for (const BranchColumnUnit& unit : BranchColumnUnits())
    if (ModelColumn* column = MutableColumn(unit.column))
      column->Units(unit.rule).Limit(unit.limit);
}

// ---- finders and accessors ---------------------------------------------------------------------

bool CBranchTemplateDataSet::GetRow(std::int32_t id, std::int32_t& row) {
  // When the template is not found, row keeps the value the caller passed in.
  if (!FindTemplate(id)) return false;
  row = m_nRow;
  return true;
}

// The stored type is an unsigned byte, so -1 cannot be mistaken for a type.
int CBranchTemplateDataSet::GetType(std::int32_t id) { return FindTemplate(id) ? m_byType : -1; }

bool CBranchTemplateDataSet::GetApply(std::int32_t id, std::int32_t& apply) {
  if (!FindTemplate(id)) return false;
  apply = m_nApply;
  return true;
}

bool CBranchTemplateDataSet::GetApply2(std::int32_t id, std::int32_t& apply2) {
  if (!FindTemplate(id)) return false;
  apply2 = m_nApply2;
  return true;
}

// True means only that the template exists; it is also the answer when the mask already had this
// value.
bool CBranchTemplateDataSet::SetApply(std::int32_t id, std::int32_t apply) {
  if (!FindTemplate(id)) return false;
  SetMember(id, m_nApply, apply);
  return true;
}

bool CBranchTemplateDataSet::SetApply2(std::int32_t id, std::int32_t apply2) {
  if (!FindTemplate(id)) return false;
  SetMember(id, m_nApply2, apply2);
  return true;
}

// Delete acts on the current record, so the search has to come first. Nothing is logged here;
// DeleteTemplateToFieldList is the variant that can be undone.
bool CBranchTemplateDataSet::DeleteTemplate(std::int32_t id) {
  if (!FindTemplate(id)) return false;
  Delete();
  return true;
}

int CBranchTemplateDataSet::GetTemplateIDsByRow(std::vector<std::int32_t>& ids) {
  // Emptied first, so a failed requery leaves no ids from an earlier call.
  ids.clear();
  // Set even when the table is empty, and left in place for later queries of this set.
  m_strSort = "[Row]";
  if (IsEmptySet()) return 1;
  if (!Rescan()) return 0;
  ForEachRecord([&] { ids.push_back(m_nBranchID); });
  return 1;
}

// ---- lists pushed in by the document -----------------------------------------------------------

int CBranchTemplateDataSet::SetBranchCodeLists(BranchCodeListsData lists) {
  // FillCell and StoreCellText translate between codes and names through these lists, so they have
  // to be pushed again whenever the document's codes change.
  codes_.Assign(std::move(lists));
  return 0;
}

// The group cells are shown and parsed through these lists. They are a copy, so later changes to
// the caller's vectors have no effect until this is called again. The answer is 0 in every case.
int CBranchTemplateDataSet::SetChoiceLists(const std::vector<std::int32_t>& ids,
                                           const std::vector<std::int32_t>& numbers,
                                           const std::vector<std::string>& names) {
  // Templates keep no junctions and no group heights.
  GroupJunctionLists lists;
  lists.groupIDs = ids;
  lists.groupNumbers = numbers;
  lists.groupNames = names;
  groups_.Assign(std::move(lists));
  return 0;
}

// Only a negative id is replaced for display; group 0 is looked up as it is. The stored id stays
// negative, and StoreGroupCell compares with that stored id. With first group 5 and stored -1, the
// cell shows group 5, yet typing that group's name is still a change and stores 5.
std::int32_t CBranchTemplateDataSet::ShownGroupID() const {
  return m_nGroupID < 0 ? groups_.FirstGroupID() : m_nGroupID;
}

// ---- adding ------------------------------------------------------------------------------------

std::int32_t CBranchTemplateDataSet::AddTemplate(const CTemplate* record) {
  // The callback fills the fields of the new record, and the answer is what AddRecord returns. The
  // record's own id is not copied, since the new template gets another one.
  return AddRecord([&] {
    // Set before the null check so that a template without a record has a code too; with a record,
    // its own code replaces this one further down.
    m_byBranchCode = codes_.DefaultCode();
    m_nFlag = 0;
    // Without a record the masks are not set here either, so the new template is not marked as
    // applying everything.
    if (record == nullptr) return;
    const CTemplate& r = *record;
    m_strDescription = r.m_strDescription;
    m_strTemplateName = r.m_strTemplateName;
    // The column holds one byte. The four types, 0 to 3, pass the cast unchanged.
    m_byType = static_cast<std::uint8_t>(r.m_nType);
    m_dResistance = r.m_dResistance;
    m_dPressureDrop = r.m_dPressureDrop;
    m_dQuantity = r.m_dQuantity;
    m_dKFactor = r.m_dKFactor;
    m_dRPerL = r.m_dRPerL;
    m_dLength = r.m_dLength;
    m_dEquivelentLength = r.m_dEquivelentLength;
    m_dArea = r.m_dArea;
    m_dPerimeter = r.m_dPerimeter;
    m_dParallelFactor = r.m_dParallelFactor;
    m_byAutoLength = r.m_byAutoLength;
    m_byBranchCode = r.m_byBranchCode;
    m_nGroupID = r.m_nGroupID;
    m_bySymbol = r.m_bySymbol;
    // Assigns only the CAirwayProfile part of this object, so the profile and its dimensions are
    // copied in one step. The constructor bound those inherited members to columns, so they are
    // stored with the rest of the row. A field added to CAirwayProfile would be copied here but
    // would still need its own column.
    static_cast<CAirwayProfile&>(*this) = r;
    m_strNote1 = r.m_strNote1;
    m_strNote2 = r.m_strNote2;
    m_strNote3 = r.m_strNote3;
    m_strNote4 = r.m_strNote4;
    // These switches lie outside CAirwayProfile in this class, so the assignment above does not
    // cover them.
    m_byAutoArea = r.m_byAutoArea;
    m_byAutoRibHeight = r.m_byAutoRibHeight;
    m_byExcluded = static_cast<std::uint8_t>(r.m_nExcluded);
    m_dConductivity = r.m_dConductivity;
    m_dDiffusivity = r.m_dDiffusivity;
    m_dAvgRockTemperature = r.m_dAvgRockTemperature;
    m_dCH4EmissionRate = r.m_dCH4EmissionRate;
    m_dCH4EmissionPerUnitArea = r.m_dCH4EmissionPerUnitArea;
    // Both masks are set in full, so every value copied above is marked to be applied until the
    // masks are changed.
    m_nApply = kApplyAll;
    m_nApply2 = kApply2All;
  });
}

// ---- resistance --------------------------------------------------------------------------------

void CBranchTemplateDataSet::CalcResistance(int units) {
  // Sets only the member of the current record. StoreCellText calls this after the new input is in
  // its member and before the row is stored, so input and result are written together. Units is 1
  // for metric and 0 otherwise, as ConvertRecord passes it.
  m_dCalculatedResistance = CalculateResistance(ResistanceInputsOf(*this), units);
}

// The order matters: the base converts the columns first, then the first dimension is limited in
// the new units, and the resistance comes last. Calculated earlier, it would rest on values in the
// old units or not yet limited. Both limiting steps receive the same clampCounter.
void CBranchTemplateDataSet::ConvertRecord(bool toMetric, int* clampCounter) {
  CModelRecordset::ConvertRecord(toMetric, clampCounter);
  // The dimensions are limited as a branch's are.
  LimitFirstDimension([this](std::string_view name) { return MutableColumn(name); }, toMetric,
                      clampCounter);
  // The template's resistance follows from its converted inputs in the new unit system.
  CalcResistance(toMetric ? 1 : 0);
}

}  // namespace galv
