// The tables of the model document: each getter hands out the document's recordset of its table
// (CGalvwinDoc::GetSet), after pushing in the lists a table needs before its first read.
#include "document/model_tables.h"

#include "document/choice_list_area.h"
#include "document/galvwin_doc.h"
#include "fantables/fan_curve_set.h"
#include "fire/sorva_condition_sets.h"
#include "fire/sorva_fan_data_set.h"
#include "fire/sorva_listing_sets.h"
#include "fire/sorva_phase_data_set.h"
#include "fire/sorva_result_sets.h"
#include "fire/sorva_time_table_data_set.h"
#include "fire/sr_contaminants_data_set.h"
#include "fire/sr_parameters_data_set.h"
#include "modeldb/branch_code_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/branch_template_data_set.h"
#include "modeldb/color_ranges_set.h"
#include "modeldb/column_data_set.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/error_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fan_results_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/label_set.h"
#include "modeldb/misc_data_set.h"
#include "modeldb/model_info_set.h"
#include "modeldb/page_setup_set.h"
#include "modeldb/sequence_list_set.h"
#include "modeldb/value_library_sets.h"

namespace galv {

CModelInfoSet* ModelTables::GetModelInfoSet() { return doc_.GetSet<CModelInfoSet>(); }

CMiscDataSet* ModelTables::GetMiscDataSet() { return doc_.GetSet<CMiscDataSet>(); }

// Created with the branch codes pushed in.
CBranchInputDataSet* ModelTables::GetBranchInputDataSet() {
  return doc_.GetSet<CBranchInputDataSet>(
      [this](CBranchInputDataSet&) { doc_.ChoiceLists().UpdateBranchCodeLists(); });
}

// Created with the choice lists of the branch, template and junction tables pushed in.
CJunctionDataSet* ModelTables::GetJunctionDataSet() {
  return doc_.GetSet<CJunctionDataSet>(
      [this](CJunctionDataSet&) { doc_.ChoiceLists().UpdateChoiceLists(); });
}

// Created with the branch codes pushed in.
CBranchTemplateDataSet* ModelTables::GetBranchTemplateDataSet() {
  return doc_.GetSet<CBranchTemplateDataSet>(
      [this](CBranchTemplateDataSet&) { doc_.ChoiceLists().UpdateTemplateBranchCodeLists(); });
}

CFanInputDataSet* ModelTables::GetFanInputDataSet() { return doc_.GetSet<CFanInputDataSet>(); }

CFixedQDataSet* ModelTables::GetFixedQDataSet() { return doc_.GetSet<CFixedQDataSet>(); }

CFanCurveSet* ModelTables::GetFanCurveSet() { return doc_.GetSet<CFanCurveSet>(); }

CSorvaFanDataSet* ModelTables::GetSorvaFanDataSet() { return doc_.GetSet<CSorvaFanDataSet>(); }

CGroupDataSet* ModelTables::GetGroupDataSet() { return doc_.GetSet<CGroupDataSet>(); }

CLabelSet* ModelTables::GetLabelSet() { return doc_.GetSet<CLabelSet>(); }

CColumnDataSet* ModelTables::GetColumnDataSet() { return doc_.GetSet<CColumnDataSet>(); }

CBranchCodeSet* ModelTables::GetBranchCodeSet() { return doc_.GetSet<CBranchCodeSet>(); }

CPageSetupSet* ModelTables::GetPageSetupSet() { return doc_.GetSet<CPageSetupSet>(); }

CKFactorSet* ModelTables::GetKFactorSet() { return doc_.GetSet<CKFactorSet>(); }

CRperLSet* ModelTables::GetRperLSet() { return doc_.GetSet<CRperLSet>(); }

CColorRangesSet* ModelTables::GetColorRangesSet() { return doc_.GetSet<CColorRangesSet>(); }

COKARSequenceListSet* ModelTables::GetOKARSequenceListSet() {
  return doc_.GetSet<COKARSequenceListSet>();
}

CBranchResultsSet* ModelTables::GetBranchResultsSet() { return doc_.GetSet<CBranchResultsSet>(); }

CFanResultsSet* ModelTables::GetFanResultsSet() { return doc_.GetSet<CFanResultsSet>(); }

CContaminantsDataSet* ModelTables::GetContaminantsDataSet() {
  return doc_.GetSet<CContaminantsDataSet>();
}

CErrorSet* ModelTables::GetErrorSet() { return doc_.GetSet<CErrorSet>(); }

CSRParametersDataSet* ModelTables::GetSRParametersDataSet() {
  return doc_.GetSet<CSRParametersDataSet>();
}

CSRContaminantsDataSet* ModelTables::GetSRContaminantsDataSet() {
  return doc_.GetSet<CSRContaminantsDataSet>();
}

CSorvaTimeTableDataSet* ModelTables::GetSorvaTimeTableDataSet() {
  return doc_.GetSet<CSorvaTimeTableDataSet>();
}

CSorvaAttDataSet* ModelTables::GetSorvaAttDataSet() { return doc_.GetSet<CSorvaAttDataSet>(); }

CSorvaRefDataSet* ModelTables::GetSorvaRefDataSet() { return doc_.GetSet<CSorvaRefDataSet>(); }

CSorvaNcrDataSet* ModelTables::GetSorvaNcrDataSet() { return doc_.GetSet<CSorvaNcrDataSet>(); }

CSorvaBscDataSet* ModelTables::GetSorvaBscDataSet() { return doc_.GetSet<CSorvaBscDataSet>(); }

CSorvaRadDataSet* ModelTables::GetSorvaRadDataSet() { return doc_.GetSet<CSorvaRadDataSet>(); }

CSorvaCtpDataSet* ModelTables::GetSorvaCtpDataSet() { return doc_.GetSet<CSorvaCtpDataSet>(); }

CSorvaHcpDataSet* ModelTables::GetSorvaHcpDataSet() { return doc_.GetSet<CSorvaHcpDataSet>(); }

CSorvaTncDataSet* ModelTables::GetSorvaTncDataSet() { return doc_.GetSet<CSorvaTncDataSet>(); }

CSorvaHsdDataSet* ModelTables::GetSorvaHsdDataSet() { return doc_.GetSet<CSorvaHsdDataSet>(); }

CSorvaAjpDataSet* ModelTables::GetSorvaAjpDataSet() { return doc_.GetSet<CSorvaAjpDataSet>(); }

CSorvaRcpDataSet* ModelTables::GetSorvaRcpDataSet() { return doc_.GetSet<CSorvaRcpDataSet>(); }

CSorvaAccDataSet* ModelTables::GetSorvaAccDataSet() { return doc_.GetSet<CSorvaAccDataSet>(); }

CSorvaJccDataSet* ModelTables::GetSorvaJccDataSet() { return doc_.GetSet<CSorvaJccDataSet>(); }

CSorvaFfdDataSet* ModelTables::GetSorvaFfdDataSet() { return doc_.GetSet<CSorvaFfdDataSet>(); }

CSorvaCommonDataSet* ModelTables::GetSorvaCommonDataSet() {
  return doc_.GetSet<CSorvaCommonDataSet>();
}

CSorvaPhaseDataSet* ModelTables::GetSorvaPhaseDataSet() {
  return doc_.GetSet<CSorvaPhaseDataSet>();
}

}  // namespace galv
