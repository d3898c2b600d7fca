// The branch table: exchange with the branch data dialog.
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_shared_values.h"
#include "modeldb/column_names.h"
#include "modeldb/field_text.h"
#include "platform/dao/dao_exception.h"

namespace galv {

namespace {

// One name for the value types StoreDialogValue is used with, so the template can log each of
// them. Bytes and keys both reach LogText as 64-bit integers, so a 3 is formatted alike for
// either.
std::string ValueText(double value) { return LogText(value); }
std::string ValueText(std::int32_t value) { return LogText(std::int64_t{value}); }
std::string ValueText(std::uint8_t value) { return LogText(std::int64_t{value}); }
std::string ValueText(const std::string& value) { return value; }

}  // namespace

// Brings one bound member to the dialog's value and answers whether it differed; the comparison is
// exact, for reals too. The record must already be in Edit. T is deduced from both member and
// value, so callers first convert the dialog's int to the member's exact type. The log is written
// before the assignment, while member still holds the old value.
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

// Moves the set to the branch, which stays current afterwards. An unknown id answers false before
// anything in dialog is touched.
bool CBranchInputDataSet::FillDialog(std::int32_t id, CBranchDataDlgData& dialog) {
  if (!FindBranch(id)) return false;
  FillSharedDialogFields(*this, m_nGroupID, dialog);
  dialog.branchID = m_nBranchID;
  dialog.from = m_nFrom;
  dialog.to = m_nTo;
  dialog.row = m_nRow;
  dialog.shockResistanceEntry = m_byShockResistanceEntry;
  dialog.shockResistance = m_dShockResistance;
  dialog.shockLossFactor = m_dShockLossFactor;
  dialog.inAtmosphere = m_byInAtmosphere;
  return true;
}

// Stores the dialog in one Edit: compare and assign field by field, recompute the resistance if an
// input moved, write the row, then hand over the log. Answers 1 for a changed row, 0 both for an
// unknown id and for a dialog equal to the row. The dialog's from, to and row are not read back
// here.
int CBranchInputDataSet::UpdateFromDialog(std::int32_t id, const CBranchDataDlgData& dialog,
                                          int units, FieldValueLists* element) {
  if (!FindBranch(id)) return 0;
  // Logged aside: the element receives the changes only once the row is stored.
  FieldValueLists staged;
  FieldValueLists* log = element != nullptr ? &staged : nullptr;
  Edit();
  // The byte columns need a uint8_t for T to match. A value above 255 would wrap, 256 to 0, so the
  // dialog has to keep its choices within a byte.
  const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
  bool changed = StoreDialogValue(m_strDescription, dialog.description, column::kDescription, log);
  // The inputs of the resistance.
  bool resistance = false;
  // The |= matters: its right side runs for every field. With a short-circuiting ||, the first
  // change would keep the remaining fields from being stored.
  resistance |= StoreDialogValue(m_byType, byte(dialog.type), column::kType, log);
  resistance |= StoreDialogValue(m_dResistance, dialog.resistance, column::kResistance, log);
  resistance |= StoreDialogValue(m_dPressureDrop, dialog.pressureDrop, column::kPressureDrop, log);
  resistance |= StoreDialogValue(m_dQuantity, dialog.quantity, column::kQuantity, log);
  resistance |= StoreDialogValue(m_dKFactor, dialog.kFactor, column::kKFactor, log);
  resistance |= StoreDialogValue(m_dRPerL, dialog.rPerL, column::kRPerL, log);
  resistance |= StoreDialogValue(m_dLength, dialog.length, column::kLength, log);
  resistance |= StoreDialogValue(m_dEquivelentLength, dialog.equivelentLength,
                                 column::kEquivalentLength, log);
  resistance |= StoreDialogValue(m_dArea, dialog.area, column::kArea, log);
  resistance |= StoreDialogValue(m_dPerimeter, dialog.perimeter, column::kPerimeter, log);
  resistance |=
      StoreDialogValue(m_dParallelFactor, dialog.parallelFactor, column::kParallelFactor, log);
  resistance |= StoreDialogValue(m_byAutoLength, byte(dialog.autoLength), column::kAutoLength, log);
  resistance |= StoreDialogValue(m_byShockResistanceEntry, byte(dialog.shockResistanceEntry),
                                 column::kShockResistanceEntry, log);
  resistance |=
      StoreDialogValue(m_dShockResistance, dialog.shockResistance, column::kShockResistance, log);
  resistance |=
      StoreDialogValue(m_dShockLossFactor, dialog.shockLossFactor, column::kShockLossFactor, log);
  changed |= resistance;
  // From here to the profile fields, a change marks the row for storing but does not by itself
  // cause a new resistance.
  changed |=
      StoreDialogValue(m_bySurfaceState, byte(dialog.surfaceState), column::kSurfaceState, log);
  changed |= StoreDialogValue(m_bySymbol, byte(dialog.symbol), column::kSymbol, log);
  // A code position outside the code list changes nothing.
  if (const std::optional<std::uint8_t> code = codes_.CodeAt(dialog.branchCodePosition))
    changed |= StoreDialogValue(m_byBranchCode, *code, column::kBranchCode, log);
  changed |= StoreDialogValue(m_dConductivity, dialog.conductivity, column::kConductivity, log);
  changed |= StoreDialogValue(m_dDiffusivity, dialog.diffusivity, column::kDiffusivity, log);
  changed |=
      StoreDialogValue(m_dCH4EmissionRate, dialog.ch4EmissionRate, column::kCH4EmissionRate, log);
  changed |= StoreDialogValue(m_dCH4EmissionPerUnitArea, dialog.ch4EmissionPerUnitArea,
                              column::kCH4EmissionPerUnitArea, log);
  changed |= StoreDialogValue(m_dAvgRockTemperature, dialog.avgRockTemperature,
                              column::kAvgRockTemperature, log);
  // The group chosen by its number (0 for a text that names no group).
  const std::int32_t group = groups_.GroupIDByNumberText(dialog.groupNumberText);
  // A 0 is stored like any other id. AssignMissingGroups takes only negative ids as missing, so it
  // leaves such a branch alone.
  changed |= StoreDialogValue(m_nGroupID, group, column::kGroupID, log);
  // The profile: the dialog computed area, perimeter and rib height with the same formulas.
  bool geometry = false;
  geometry |= StoreDialogValue(m_nAirwayProfile, std::int32_t{dialog.airwayProfile},
                               column::kAirwayProfile, log);
  geometry |= StoreDialogValue(m_dDiameter, dialog.diameter, column::kDiameter, log);
  geometry |= StoreDialogValue(m_dWidth, dialog.width, column::kWidth, log);
  geometry |= StoreDialogValue(m_dHeight, dialog.height, column::kHeight, log);
  geometry |= StoreDialogValue(m_dInvertHeight, dialog.invertHeight, column::kInvertHeight, log);
  geometry |= StoreDialogValue(m_dRibHeight, dialog.ribHeight, column::kRibHeight, log);
  geometry |= StoreDialogValue(m_dArchFactor, dialog.archFactor, column::kArchFactor, log);
  geometry |= StoreDialogValue(m_byAutoArea, byte(dialog.autoArea), column::kAutoArea, log);
  changed |= geometry;
  changed |=
      StoreDialogValue(m_byInAtmosphere, byte(dialog.inAtmosphere), column::kInAtmosphere, log);
  changed |= StoreDialogValue(m_byExcluded, byte(dialog.excluded), column::kExcluded, log);
  // Kept in its own variable because geometry was already merged into changed above. The result
  // has to reach both, or switching this option alone would recalculate the row without marking it
  // as changed.
  const bool autoRib =
      StoreDialogValue(m_byAutoRibHeight, byte(dialog.autoRibHeight), column::kAutoRibHeight, log);
  geometry |= autoRib;
  changed |= autoRib;
  changed |= StoreDialogValue(m_strNote1, dialog.note1, column::kNote1, log);
  changed |= StoreDialogValue(m_strNote2, dialog.note2, column::kNote2, log);
  changed |= StoreDialogValue(m_strNote3, dialog.note3, column::kNote3, log);
  changed |= StoreDialogValue(m_strNote4, dialog.note4, column::kNote4, log);
  if (resistance || geometry) {
    // Snapshot after the dialog's values are in and before the calculation, so that the log gets
    // just what CalcResistance changes. These entries follow those of the inputs, which is the
    // order undo expects when it applies them backwards.
    const Derived before = CurrentDerived();
    CalcResistance(units);
    if (log != nullptr) LogDerivedChanges(before, *log);
  }
  try {
    FinishEdit(changed);
  } catch (const CDaoException&) {
    // The edit is dropped before the exception goes on, so none stays pending on the set. The
    // staged log ends with this call, so element never receives a change that was not stored.
    DropPendingEdit();
    throw;
  }
  if (changed && element != nullptr) element->AppendAll(std::move(staged));
  return changed ? 1 : 0;
}

}  // namespace galv
