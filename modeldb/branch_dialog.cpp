// The branch table: exchange with the branch data dialog.
#include "modeldb/branch_input_data_set.h"
#include "modeldb/field_text.h"
#include "platform/dao/dao_exception.h"

namespace galv {

namespace {

std::string ValueText(double value) { return LogText(value); }
std::string ValueText(std::int32_t value) { return LogText(std::int64_t{value}); }
std::string ValueText(std::uint8_t value) { return LogText(std::int64_t{value}); }
std::string ValueText(const std::string& value) { return value; }

}  // namespace

template <class T>
bool CBranchInputDataSet::StoreDialogValue(T& member, const T& value, const char* name,
                                           FieldValueLists* log) {
  if (member == value) return false;
  if (log != nullptr) {
    // A NULL (an older file's empty text) comes back as NULL on undo.
    if (IsFieldNull(&member)) log->NoteNull(name);
    log->Append(name, ValueText(member), ValueText(value));
  }
  member = value;
  return true;
}

bool CBranchInputDataSet::FillDialog(std::int32_t id, CBranchDataDlgData& dialog) {
  if (!FindBranch(id)) return false;
  dialog.branchID = m_nBranchID;
  dialog.from = m_nFrom;
  dialog.to = m_nTo;
  dialog.row = m_nRow;
  dialog.description = m_strDescription;
  dialog.type = m_byType;
  dialog.resistance = m_dResistance;
  dialog.pressureDrop = m_dPressureDrop;
  dialog.quantity = m_dQuantity;
  dialog.kFactor = m_dKFactor;
  dialog.rPerL = m_dRPerL;
  dialog.length = m_dLength;
  dialog.equivelentLength = m_dEquivelentLength;
  dialog.area = m_dArea;
  dialog.perimeter = m_dPerimeter;
  dialog.parallelFactor = m_dParallelFactor;
  dialog.autoLength = m_byAutoLength;
  dialog.shockResistanceEntry = m_byShockResistanceEntry;
  dialog.shockResistance = m_dShockResistance;
  dialog.shockLossFactor = m_dShockLossFactor;
  dialog.surfaceState = m_bySurfaceState;
  dialog.symbol = m_bySymbol;
  dialog.branchCodePosition = codes_.IndexOf(m_byBranchCode);
  dialog.conductivity = m_dConductivity;
  dialog.diffusivity = m_dDiffusivity;
  dialog.ch4EmissionRate = m_dCH4EmissionRate;
  dialog.ch4EmissionPerUnitArea = m_dCH4EmissionPerUnitArea;
  dialog.avgRockTemperature = m_dAvgRockTemperature;
  dialog.airwayProfile = m_nAirwayProfile;
  dialog.diameter = m_dDiameter;
  dialog.invertHeight = m_dInvertHeight;
  dialog.width = m_dWidth;
  dialog.height = m_dHeight;
  dialog.ribHeight = m_dRibHeight;
  dialog.archFactor = m_dArchFactor;
  dialog.note1 = m_strNote1;
  dialog.note2 = m_strNote2;
  dialog.note3 = m_strNote3;
  dialog.note4 = m_strNote4;
  dialog.autoArea = m_byAutoArea;
  dialog.autoRibHeight = m_byAutoRibHeight;
  dialog.excluded = m_byExcluded;
  dialog.inAtmosphere = m_byInAtmosphere;
  dialog.groupID = m_nGroupID;
  dialog.groupName = groups_.GroupName(m_nGroupID);
  dialog.groupNumberText = groups_.GroupNumberText(m_nGroupID);
  dialog.onOffChoices = m_onOffChoices.Entries();
  dialog.branchCodeNames = codes_.Names().Entries();
  dialog.surfaceStateChoices = m_surfaceStateChoices.Entries();
  dialog.symbolChoices = m_symbolChoices.Entries();
  dialog.typeChoices = m_typeChoices.Entries();
  dialog.profileChoices = m_profileChoices.Entries();
  dialog.groupNames = groups_.Names().Entries();
  dialog.groupNumberTexts = groups_.NumberTexts().Entries();
  return true;
}

int CBranchInputDataSet::UpdateFromDialog(std::int32_t id, const CBranchDataDlgData& dialog,
                                          int units, FieldValueLists* element) {
  if (!FindBranch(id)) return 0;
  // Logged aside: the element receives the changes only once the row is stored.
  FieldValueLists staged;
  FieldValueLists* log = element != nullptr ? &staged : nullptr;
  Edit();
  const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
  bool changed = StoreDialogValue(m_strDescription, dialog.description, "Description", log);
  // The inputs of the resistance.
  bool resistance = false;
  resistance |= StoreDialogValue(m_byType, byte(dialog.type), "Type", log);
  resistance |= StoreDialogValue(m_dResistance, dialog.resistance, "Resistance", log);
  resistance |= StoreDialogValue(m_dPressureDrop, dialog.pressureDrop, "Pressure Drop", log);
  resistance |= StoreDialogValue(m_dQuantity, dialog.quantity, "Quantity", log);
  resistance |= StoreDialogValue(m_dKFactor, dialog.kFactor, "KFactor", log);
  resistance |= StoreDialogValue(m_dRPerL, dialog.rPerL, "RPerL", log);
  resistance |= StoreDialogValue(m_dLength, dialog.length, "Length", log);
  resistance |=
      StoreDialogValue(m_dEquivelentLength, dialog.equivelentLength, "Equivelent Length", log);
  resistance |= StoreDialogValue(m_dArea, dialog.area, "Area", log);
  resistance |= StoreDialogValue(m_dPerimeter, dialog.perimeter, "Perimeter", log);
  resistance |= StoreDialogValue(m_dParallelFactor, dialog.parallelFactor, "Parallel Factor", log);
  resistance |= StoreDialogValue(m_byAutoLength, byte(dialog.autoLength), "Auto Length", log);
  resistance |= StoreDialogValue(m_byShockResistanceEntry, byte(dialog.shockResistanceEntry),
                                 "Shock Resistance Entry", log);
  resistance |=
      StoreDialogValue(m_dShockResistance, dialog.shockResistance, "Shock Resistance", log);
  resistance |=
      StoreDialogValue(m_dShockLossFactor, dialog.shockLossFactor, "Shock Loss Factor", log);
  changed |= resistance;
  changed |= StoreDialogValue(m_bySurfaceState, byte(dialog.surfaceState), "Surface State", log);
  changed |= StoreDialogValue(m_bySymbol, byte(dialog.symbol), "Symbol", log);
  // A code position outside the code list changes nothing.
  if (const std::optional<std::uint8_t> code = codes_.CodeAt(dialog.branchCodePosition))
    changed |= StoreDialogValue(m_byBranchCode, *code, "Branch Code", log);
  changed |= StoreDialogValue(m_dConductivity, dialog.conductivity, "Conductivity", log);
  changed |= StoreDialogValue(m_dDiffusivity, dialog.diffusivity, "Diffusivity", log);
  changed |= StoreDialogValue(m_dCH4EmissionRate, dialog.ch4EmissionRate, "CH4 Emission Rate", log);
  changed |= StoreDialogValue(m_dCH4EmissionPerUnitArea, dialog.ch4EmissionPerUnitArea,
                              "CH4 Emission Per Unit Area", log);
  changed |= StoreDialogValue(m_dAvgRockTemperature, dialog.avgRockTemperature,
                              "Avg Rock Temperature", log);
  // The group chosen by its number; a text that names no group keeps the branch's group.
  const std::int32_t group = groups_.GroupIDByNumberText(dialog.groupNumberText);
  if (group != 0) changed |= StoreDialogValue(m_nGroupID, group, "GroupID", log);
  // The profile: the dialog computed area, perimeter and rib height with the same formulas.
  bool geometry = false;
  geometry |=
      StoreDialogValue(m_nAirwayProfile, std::int32_t{dialog.airwayProfile}, "Airway Profile", log);
  geometry |= StoreDialogValue(m_dDiameter, dialog.diameter, "Diameter", log);
  geometry |= StoreDialogValue(m_dWidth, dialog.width, "Width", log);
  geometry |= StoreDialogValue(m_dHeight, dialog.height, "Height", log);
  geometry |= StoreDialogValue(m_dInvertHeight, dialog.invertHeight, "Invert Height", log);
  geometry |= StoreDialogValue(m_dRibHeight, dialog.ribHeight, "Rib Height", log);
  geometry |= StoreDialogValue(m_dArchFactor, dialog.archFactor, "Arch Factor", log);
  geometry |= StoreDialogValue(m_byAutoArea, byte(dialog.autoArea), "Auto Area", log);
  changed |= geometry;
  changed |= StoreDialogValue(m_byInAtmosphere, byte(dialog.inAtmosphere), "In Atmosphere", log);
  changed |= StoreDialogValue(m_byExcluded, byte(dialog.excluded), "Excluded", log);
  const bool autoRib =
      StoreDialogValue(m_byAutoRibHeight, byte(dialog.autoRibHeight), "Auto Rib Height", log);
  geometry |= autoRib;
  changed |= autoRib;
  changed |= StoreDialogValue(m_strNote1, dialog.note1, "Note 1", log);
  changed |= StoreDialogValue(m_strNote2, dialog.note2, "Note 2", log);
  changed |= StoreDialogValue(m_strNote3, dialog.note3, "Note 3", log);
  changed |= StoreDialogValue(m_strNote4, dialog.note4, "Note 4", log);
  if (resistance || geometry) {
    const Derived before = CurrentDerived();
    CalcResistance(units);
    if (log != nullptr) LogDerivedChanges(before, *log);
  }
  try {
    FinishEdit(changed);
  } catch (const CDaoException&) {
    DropPendingEdit();
    throw;
  }
  if (changed && element != nullptr) element->AppendAll(std::move(staged));
  return changed ? 1 : 0;
}

}  // namespace galv
