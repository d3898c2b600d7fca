// The branch template table: the template dialog and the template selection grid.
#include <algorithm>
#include <unordered_map>

#include "modeldb/assign_changed.h"
#include "modeldb/branch_shared_values.h"
#include "modeldb/branch_template_data_set.h"
#include "modeldb/template_apply_mask.h"
#include "platform/text/number_text.h"

namespace galv {

// Once FindTemplate has succeeded, the members hold the values of the template found, and the
// dialog is filled straight from them. For an unknown id the method stops before it writes to the
// dialog.
bool CBranchTemplateDataSet::FillDialog(std::int32_t id, CTemplateDataDlgData& dialog) {
  if (!FindTemplate(id)) return false;
  // A template without a group is shown in the first group (nothing is stored).
  FillSharedDialogFields(*this, ShownGroupID(), dialog);
  dialog.templateID = m_nBranchID;
  dialog.templateName = m_strTemplateName;
  dialog.apply = m_nApply;
  dialog.apply2 = m_nApply2;
  dialog.displayParameter = m_byDisplayParameter;
  return true;
}

// Takes over a dialog value only where its apply bit is set; a field whose bit is clear keeps the
// stored value, whatever the dialog shows. The name and the two masks are taken regardless.
// Everything between Edit and FinishEdit works on the one record that FindTemplate made current.
bool CBranchTemplateDataSet::UpdateFromDialog(std::int32_t id, const CTemplateDataDlgData& dialog) {
  if (!FindTemplate(id)) return false;
  Edit();
  bool changed = AssignChanged(m_strTemplateName, dialog.templateName);
  // The first mask must be assigned before the fields, because the bit tests below read it from
  // m_nApply. With the old mask, a field ticked in this very dialog would be skipped.
  changed |= AssignChanged(m_nApply, dialog.apply);
  // The second mask comes from the dialog, since m_nApply2 still holds the old one until it is
  // assigned further down.
  const auto take = [&](const TemplateApplyBit& bit, auto& member, const auto& value) {
    if (bit.IsSetIn(m_nApply, dialog.apply2)) changed |= AssignChanged(member, value);
  };
  take(kApplyDescription, m_strDescription, dialog.description);
  // The group needs more than a plain copy: the dialog holds a number text, which groups_ turns
  // into the id to store.
  if (kApplyGroup.IsSetIn(m_nApply, 0))
    changed |= AssignChanged(m_nGroupID, groups_.GroupIDByNumberText(dialog.groupNumberText));
  take(kApplyAirwayProfile, m_nAirwayProfile, dialog.airwayProfile);
  take(kApplyNote1, m_strNote1, dialog.note1);
  take(kApplyNote2, m_strNote2, dialog.note2);
  take(kApplyNote3, m_strNote3, dialog.note3);
  take(kApplyNote4, m_strNote4, dialog.note4);
  take(kApplyType, m_byType, dialog.type);
  take(kApplyResistance, m_dResistance, dialog.resistance);
  take(kApplyKFactor, m_dKFactor, dialog.kFactor);
  take(kApplyRPerL, m_dRPerL, dialog.rPerL);
  take(kApplyParallelFactor, m_dParallelFactor, dialog.parallelFactor);
  take(kApplyWidth, m_dWidth, dialog.width);
  take(kApplyDiameter, m_dDiameter, dialog.diameter);
  take(kApplyHeight, m_dHeight, dialog.height);
  take(kApplyInvertHeight, m_dInvertHeight, dialog.invertHeight);
  take(kApplyRibHeight, m_dRibHeight, dialog.ribHeight);
  take(kApplyArchFactor, m_dArchFactor, dialog.archFactor);
  take(kApplyArea, m_dArea, dialog.area);
  take(kApplyPerimeter, m_dPerimeter, dialog.perimeter);
  take(kApplyLength, m_dLength, dialog.length);
  take(kApplyAutoLength, m_byAutoLength, dialog.autoLength);
  if (kApplyBranchCode.IsSetIn(m_nApply, 0)) {
    // A position outside the code list leaves the code as it is.
    if (const std::optional<std::uint8_t> code = codes_.CodeAt(dialog.branchCodePosition))
      changed |= AssignChanged(m_byBranchCode, *code);
  }
  take(kApplySymbol, m_bySymbol, dialog.symbol);
  take(kApplyExcluded, m_byExcluded, dialog.excluded);
  take(kApplyAutoRibHeight, m_byAutoRibHeight, dialog.autoRibHeight);
  take(kApplyAutoArea, m_byAutoArea, dialog.autoArea);
  take(kApplyDisplayParameter, m_byDisplayParameter, dialog.displayParameter);
  changed |= AssignChanged(m_nApply2, dialog.apply2);
  take(kApplyConductivity, m_dConductivity, dialog.conductivity);
  take(kApplyDiffusivity, m_dDiffusivity, dialog.diffusivity);
  take(kApplyAvgRockTemperature, m_dAvgRockTemperature, dialog.avgRockTemperature);
  take(kApplyCH4EmissionRate, m_dCH4EmissionRate, dialog.ch4EmissionRate);
  take(kApplyCH4EmissionPerUnitArea, m_dCH4EmissionPerUnitArea, dialog.ch4EmissionPerUnitArea);
  // The flag tells whether at least one assignment above really altered a member, so an unchanged
  // dialog ends the edit with false.
  return FinishEdit(changed);
}

// Writes each template to the row its id has in idsByRow, counted from 1. With ids {7, 3, 7},
// template 7 goes to row 1, template 3 to row 2, and a template not in the list to row 4. The
// result is 0 only when the requery fails; an empty set counts as success and leaves the grid
// alone.
int CBranchTemplateDataSet::FillGrid(TextGrid& grid, const std::vector<std::int32_t>& idsByRow) {
  if (IsEmptySet()) return 1;
  if (!Rescan()) return 0;
  std::unordered_map<std::int32_t, int> rowOfId;
  for (size_t i = 0; i < idsByRow.size(); ++i)
    rowOfId.emplace(idsByRow[i], static_cast<int>(i) + 1);  // the first position wins
  const int pastEnd = static_cast<int>(idsByRow.size()) + 1;
  // The walk loads one record after another into the members, so the lambda reads them instead of
  // taking an argument.
  ForEachRecord([&] {
    auto it = rowOfId.find(m_nBranchID);
    const int row = it == rowOfId.end() ? pastEnd : it->second;
    grid.SetValue(row, TEMPLATE_GRID_ROW, FormatInt(row));
    grid.SetValue(row, TEMPLATE_GRID_NAME, m_strTemplateName);
    grid.SetValue(row, TEMPLATE_GRID_DESCRIPTION, m_strDescription);
    grid.SetValue(row, TEMPLATE_GRID_ID, FormatInt(m_nBranchID));
  });
  return 1;
}

}  // namespace galv
