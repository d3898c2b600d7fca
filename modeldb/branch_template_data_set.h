#pragma once
// The branch template table ([BranchTemplateData]): named, reusable sets of branch values that
// the document copies into new or existing branches. A template column has the name, meaning and
// unit of the branch column of the same name; [Template Name] is the template's own, and the
// template's id is its [BranchID] (a series of its own). Two bit masks, [Apply] and [Apply2]
// (template_apply_mask.h), say which of its values a template gives a branch: it reaches a
// branch only as the name/value list GetAppliedFieldList makes, which the branch table applies
// like any field list.
//
// Besides plain access the class keeps the lists the document pushes in (branch codes, groups),
// edits by column name with undo logging, the template grid's cells and choice lists, the
// exchange with the template dialog and the selection grid, and the template's own resistance.
// Conventions as CModelRecordset. Tests: tests/modeldb/branch_template_*_test.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modeldb/branch_code_lists.h"
#include "modeldb/choice_list.h"
#include "modeldb/field_value_lists.h"
#include "modeldb/group_lists.h"
#include "modeldb/model_recordset.h"
#include "modeldb/template_dialog_data.h"
#include "modeldb/text_grid.h"
#include "network/airway_profile.h"
#include "network/template_record.h"

namespace galv {

// The columns of the template selection grid.
enum TemplateGridColumn : int {
  TEMPLATE_GRID_ROW = 0,
  TEMPLATE_GRID_NAME = 1,
  TEMPLATE_GRID_DESCRIPTION = 2,
  TEMPLATE_GRID_ID = 3,
};

class CBranchTemplateDataSet : public CModelRecordset, public CAirwayProfile {
 public:
  explicit CBranchTemplateDataSet(CDaoDatabase* pDatabase);

  // ==== Finders and accessors ==================================================================
  bool FindTemplate(std::int32_t id) { return FindByKey(id); }
  bool GetRow(std::int32_t id, std::int32_t& row);
  // [Type]; -1 when not found.
  int GetType(std::int32_t id);
  bool GetApply(std::int32_t id, std::int32_t& apply);
  bool GetApply2(std::int32_t id, std::int32_t& apply2);
  // Store a mask where it differs; answer whether the template was found.
  bool SetApply(std::int32_t id, std::int32_t apply);
  bool SetApply2(std::int32_t id, std::int32_t apply2);
  // Deletes the template; false when not found.
  bool DeleteTemplate(std::int32_t id);
  // Every template id in [Row] order (the sort is set to "[Row]"). 1 (also on an empty table);
  // 0 when the set cannot be requeried.
  int GetTemplateIDsByRow(std::vector<std::int32_t>& ids);

  // ==== Lists pushed in by the document, and look-ups over them =================================
  int SetBranchCodeLists(BranchCodeListsData lists);
  int SetChoiceLists(const std::vector<std::int32_t>& ids, const std::vector<std::int32_t>& numbers,
                     const std::vector<std::string>& names);
  // The position of a text in a list (exact, first match); -1 when absent.
  static int FindTextIndex(std::string_view text, const ChoiceList& list) {
    return list.IndexOf(text);
  }
  std::uint8_t GetBranchCodeByName(std::string_view name) const { return codes_.CodeByName(name); }
  std::string GetBranchCodeName(std::uint8_t code) const { return codes_.NameOf(code); }
  int GetBranchCodeIndex(std::uint8_t code) const { return codes_.IndexOf(code); }
  std::int32_t GetGroupIDByName(std::string_view name) const { return groups_.GroupIDByName(name); }
  std::int32_t GetGroupIDByNumberText(std::string_view text) const {
    return groups_.GroupIDByNumberText(text);
  }
  std::string GetGroupName(std::int32_t groupId) const { return groups_.GroupName(groupId); }
  std::string GetGroupNumberText(std::int32_t groupId) const {
    return groups_.GroupNumberText(groupId);
  }
  const BranchCodeLists& BranchCodes() const { return codes_; }
  const GroupLists& Groups() const { return groups_; }

  // ==== Adding and deleting with a snapshot ===================================================
  // A new template with the default branch code and [Flag] 0; with a record, its values (every
  // column the record has) and a mask that applies everything. Answers the new id.
  std::int32_t AddTemplate(const CTemplate* record);
  // A template re-created from a snapshot (DeleteTemplateToFieldList), under a new id: every
  // column the list names; [Apply] is everything unless the list gives it. Unknown names are
  // skipped.
  std::int32_t AddFromFieldList(const std::vector<std::string>& names,
                                const std::vector<std::string>& values);
  // The undoable deletion: appends every column of the template (its id excepted, numbers in the
  // form that reads back exactly) to the element's names and old values, then deletes it; the
  // template re-created from them is the one deleted. False when no element is given or the
  // template is not found.
  bool DeleteTemplateToFieldList(std::int32_t id, FieldValueLists* element);

  // ==== Applying ================================================================================
  // The name/value list of every value the template applies (kTemplateAppliedColumns order;
  // [Length] only while [Auto Length] is not applied). Empties both lists; false when not found.
  bool GetAppliedFieldList(std::int32_t id, std::vector<std::string>& names,
                           std::vector<std::string>& values);

  // ==== Edits by column name and grid cells =====================================================
  // The template grid's edit: -1 not found; 0 the text gives the stored value, or the column is
  // unknown or not editable (a group text that names no group gives group 0); 1 stored; 2 stored and the resistance was
  // recomputed, a dimension or the group changed (the caller looks at the rest of the row).
  // The change is logged into element (when given) as (name, old value, stored value), a change
  // of the group as GroupID (the edit's undo step would otherwise change nothing back); the
  // resistance a change recomputes is not logged.
  int SetCellTextLogged(std::string_view column, std::int32_t id, std::string_view text, int units,
                        FieldValueLists* element);
  std::string GetChoiceList(std::string_view column) const override;

  // ==== Dialogs =================================================================================
  // Fills the template dialog (with copies of the lists it offers); false when not found.
  bool FillDialog(std::int32_t id, CTemplateDataDlgData& dialog);
  // Takes the name and both masks in any case, and each value whose bit the new masks set,
  // writing only what differs. True when anything changed. Nothing is logged and the
  // resistance is not recomputed.
  bool UpdateFromDialog(std::int32_t id, const CTemplateDataDlgData& dialog);
  // The selection grid: row 1 + the position of each template's id in idsByRow (one past the
  // end when absent): its row number, name, description and id. 1; 0 when the set cannot be
  // requeried.
  int FillGrid(TextGrid& grid, const std::vector<std::int32_t>& idsByRow);

  // ==== Resistance ==============================================================================
  // [Calculated Resistance] of the current record from its type's inputs (the branch
  // calculation without shock resistance and without a cross-section from the profile); the
  // caller stores it.
  void CalcResistance(int units);

  // ==== Choice lists ===========================================================================
  ChoiceList m_typeChoices;
  ChoiceList m_onOffChoices;
  ChoiceList m_surfaceStateChoices;
  ChoiceList m_symbolChoices;
  ChoiceList m_yesNoChoices;
  ChoiceList m_profileChoices;

  // ==== The record (exchange order) ============================================================
  std::string m_strDescription;
  std::string m_strTemplateName;
  std::uint8_t m_byType = 0;
  double m_dResistance = 0.0;
  double m_dPressureDrop = 0.0;
  double m_dQuantity = 0.0;
  double m_dKFactor = 0.0;
  double m_dRPerL = 0.0;
  double m_dLength = 0.0;
  double m_dEquivelentLength = 0.0;
  double m_dArea = 0.0;
  double m_dPerimeter = 0.0;
  double m_dParallelFactor = 1.0;
  double m_dCalculatedResistance = 0.0;
  std::uint8_t m_byAutoLength = 0;
  std::uint8_t m_byBranchCode = 0;
  std::uint8_t m_bySurfaceState = 0;
  std::uint8_t m_bySymbol = 0;
  std::int32_t m_nBranchID = -1;
  std::int32_t m_nFlag = 0;
  std::int32_t m_nRow = -1;
  std::int32_t m_nApply = 0;
  std::int32_t m_nGroupID = -1;
  std::uint8_t m_byDisplayParameter = 1;
  // (The airway profile and its dimensions: CAirwayProfile.)
  std::uint8_t m_byAutoRibHeight = 0;
  std::string m_strNote1;
  std::string m_strNote2;
  std::string m_strNote3;
  std::string m_strNote4;
  std::uint8_t m_byAutoArea = 1;
  std::uint8_t m_byExcluded = 0;
  std::int32_t m_nApply2 = 0;
  double m_dConductivity = 0.0;
  double m_dDiffusivity = 0.0;
  double m_dAvgRockTemperature = 0.0;
  double m_dCH4EmissionPerUnitArea = 0.0;
  double m_dCH4EmissionRate = 0.0;

 protected:
  bool FillCell(std::string_view column, CellValue& cell) override;
  int StoreCellText(std::string_view column, std::string_view text, CellEdit& edit) override;
  // Unit conversion (ConvertUnits of the base): the branch columns' factors, roundings and limits
  // (branch_column_units.h), then the template's resistance recomputed in the new system.
  void ConvertRecord(bool toMetric, int* clampCounter) override;

 private:
  // The group a template without one is shown in: the first group (nothing is stored).
  std::int32_t ShownGroupID() const;
  int StoreGroupCell(std::string_view column, std::string_view text, CellEdit& edit);

  BranchCodeLists codes_;
  GroupLists groups_;
};

}  // namespace galv
