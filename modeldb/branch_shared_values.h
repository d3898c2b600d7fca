#pragma once
// What the branch table and the branch template table do alike with the values they share (a
// template column has the name and meaning of the branch column of that name), written once for
// both tables' record members: the inputs of the resistance, and the fields their dialogs have in
// common. Each table adds its own (the branch its shock resistance, the cross-section from the
// profile, its ends; the template its name and apply masks).
//
// Cases: tests/modeldb/branch_calc_test.cpp, branch_dialog_test.cpp,
// branch_template_table_test.cpp, branch_template_cells_test.cpp.
#include <cstdint>

#include "modeldb/airway_geometry.h"
#include "modeldb/branch_resistance.h"

namespace galv {

// The resistance inputs of the current record of either table, without the branch's shock
// resistance and [Auto Area], which only the branch table has.
template <class Set>
BranchResistanceInputs ResistanceInputsOf(const Set& set) {
  BranchResistanceInputs in;
  in.type = set.m_byType;
  in.resistance = set.m_dResistance;
  in.pressureDrop = set.m_dPressureDrop;
  in.quantity = set.m_dQuantity;
  in.kFactor = set.m_dKFactor;
  in.rPerL = set.m_dRPerL;
  in.length = set.m_dLength;
  in.equivalentLength = set.m_dEquivelentLength;
  in.area = set.m_dArea;
  in.perimeter = set.m_dPerimeter;
  in.parallelFactor = set.m_dParallelFactor;
  in.current = set.m_dCalculatedResistance;
  return in;
}

// The fields the branch data dialog and the template dialog share, from the current record of
// either table, with copies of the lists the dialogs offer; the group shown is groupId.
template <class Set, class Dialog>
void FillSharedDialogFields(const Set& set, std::int32_t groupId, Dialog& dialog) {
  dialog.description = set.m_strDescription;
  dialog.type = set.m_byType;
  dialog.resistance = set.m_dResistance;
  dialog.pressureDrop = set.m_dPressureDrop;
  dialog.quantity = set.m_dQuantity;
  dialog.kFactor = set.m_dKFactor;
  dialog.rPerL = set.m_dRPerL;
  dialog.length = set.m_dLength;
  dialog.equivelentLength = set.m_dEquivelentLength;
  dialog.area = set.m_dArea;
  dialog.perimeter = set.m_dPerimeter;
  dialog.parallelFactor = set.m_dParallelFactor;
  dialog.autoLength = set.m_byAutoLength;
  dialog.surfaceState = set.m_bySurfaceState;
  dialog.symbol = set.m_bySymbol;
  dialog.branchCodePosition = set.BranchCodes().IndexOf(set.m_byBranchCode);
  dialog.conductivity = set.m_dConductivity;
  dialog.diffusivity = set.m_dDiffusivity;
  dialog.ch4EmissionRate = set.m_dCH4EmissionRate;
  dialog.ch4EmissionPerUnitArea = set.m_dCH4EmissionPerUnitArea;
  dialog.avgRockTemperature = set.m_dAvgRockTemperature;
  static_cast<AirwayProfileFields&>(dialog) = ProfileFieldsOf(set);
  dialog.note1 = set.m_strNote1;
  dialog.note2 = set.m_strNote2;
  dialog.note3 = set.m_strNote3;
  dialog.note4 = set.m_strNote4;
  dialog.autoArea = set.m_byAutoArea;
  dialog.autoRibHeight = set.m_byAutoRibHeight;
  dialog.excluded = set.m_byExcluded;
  dialog.groupID = groupId;
  dialog.groupName = set.Groups().GroupName(groupId);
  dialog.groupNumberText = set.Groups().GroupNumberText(groupId);
  dialog.onOffChoices = set.m_onOffChoices.Entries();
  dialog.branchCodeNames = set.BranchCodes().Names().Entries();
  dialog.surfaceStateChoices = set.m_surfaceStateChoices.Entries();
  dialog.symbolChoices = set.m_symbolChoices.Entries();
  dialog.typeChoices = set.m_typeChoices.Entries();
  dialog.profileChoices = set.m_profileChoices.Entries();
  dialog.groupNames = set.Groups().Names().Entries();
  dialog.groupNumberTexts = set.Groups().NumberTexts().Entries();
}

}  // namespace galv
