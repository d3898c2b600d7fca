// The tables of the model document: each getter hands out the document's recordset of its table
// (recordset_store.h), after pushing in the lists a table needs before its first read.
#include "document/model_tables.h"

#include "document/choice_list_area.h"
#include "document/recordset_store.h"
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

// Gives the rest of the document one typed entry point per table: the class named as the template
// argument of Get picks the recordset, and recordsets_ holds it between calls. The getters for the
// branch, junction and branch template tables also pass a callback, through which choiceLists_
// pushes lists in; the others pass none. No getter keeps state of its own. Saving the document
// drops its recordsets, which come back on first use, so a pointer from here must not be kept
// across a save: call the getter again instead.
CModelInfoSet* ModelTables::GetModelInfoSet() { return recordsets_.Get<CModelInfoSet>(); }

CMiscDataSet* ModelTables::GetMiscDataSet() { return recordsets_.Get<CMiscDataSet>(); }

// Created with the branch codes pushed in.
CBranchInputDataSet* ModelTables::GetBranchInputDataSet() {
  // The push sits in the callback because the lists must be in place before the table's first
  // read; done after Get returned, it could come too late. The callback leaves its recordset
  // argument unused and reaches choiceLists_ through the captured this. Since the push belongs to
  // creation, a recordset dropped by a save and created anew gets its lists again.
  return recordsets_.Get<CBranchInputDataSet>(
      [this](CBranchInputDataSet&) { choiceLists_.UpdateBranchCodeLists(); });
}

// Created with the choice lists of the branch, template and junction tables pushed in.
CJunctionDataSet* ModelTables::GetJunctionDataSet() {
  // This push is wider than the junction table itself: a first request for junctions also updates
  // the lists of the branch and template tables. The two calls that push only branch codes, used
  // by the getters around this one, would not cover the junction lists.
  return recordsets_.Get<CJunctionDataSet>(
      [this](CJunctionDataSet&) { choiceLists_.UpdateChoiceLists(); });
}

// Created with the branch codes pushed in.
CBranchTemplateDataSet* ModelTables::GetBranchTemplateDataSet() {
  // Templates have their own update call, separate from the one for branch input, although both
  // push branch codes. A change to how the codes are pushed has to consider both paths.
  return recordsets_.Get<CBranchTemplateDataSet>(
      [this](CBranchTemplateDataSet&) { choiceLists_.UpdateTemplateBranchCodeLists(); });
}

CFanInputDataSet* ModelTables::GetFanInputDataSet() { return recordsets_.Get<CFanInputDataSet>(); }

CFixedQDataSet* ModelTables::GetFixedQDataSet() { return recordsets_.Get<CFixedQDataSet>(); }

CFanCurveSet* ModelTables::GetFanCurveSet() { return recordsets_.Get<CFanCurveSet>(); }

CSorvaFanDataSet* ModelTables::GetSorvaFanDataSet() { return recordsets_.Get<CSorvaFanDataSet>(); }

CGroupDataSet* ModelTables::GetGroupDataSet() { return recordsets_.Get<CGroupDataSet>(); }

CLabelSet* ModelTables::GetLabelSet() { return recordsets_.Get<CLabelSet>(); }

CColumnDataSet* ModelTables::GetColumnDataSet() { return recordsets_.Get<CColumnDataSet>(); }

// No callback here: the codes are pushed into the branch and template recordsets, not into this
// one.
CBranchCodeSet* ModelTables::GetBranchCodeSet() { return recordsets_.Get<CBranchCodeSet>(); }

CPageSetupSet* ModelTables::GetPageSetupSet() { return recordsets_.Get<CPageSetupSet>(); }

CKFactorSet* ModelTables::GetKFactorSet() { return recordsets_.Get<CKFactorSet>(); }

CRperLSet* ModelTables::GetRperLSet() { return recordsets_.Get<CRperLSet>(); }

CColorRangesSet* ModelTables::GetColorRangesSet() { return recordsets_.Get<CColorRangesSet>(); }

COKARSequenceListSet* ModelTables::GetOKARSequenceListSet() {
  return recordsets_.Get<COKARSequenceListSet>();
}

CBranchResultsSet* ModelTables::GetBranchResultsSet() {
  return recordsets_.Get<CBranchResultsSet>();
}

CFanResultsSet* ModelTables::GetFanResultsSet() { return recordsets_.Get<CFanResultsSet>(); }

CContaminantsDataSet* ModelTables::GetContaminantsDataSet() {
  return recordsets_.Get<CContaminantsDataSet>();
}

CErrorSet* ModelTables::GetErrorSet() { return recordsets_.Get<CErrorSet>(); }

CSRParametersDataSet* ModelTables::GetSRParametersDataSet() {
  return recordsets_.Get<CSRParametersDataSet>();
}

CSRContaminantsDataSet* ModelTables::GetSRContaminantsDataSet() {
  return recordsets_.Get<CSRContaminantsDataSet>();
}

CSorvaTimeTableDataSet* ModelTables::GetSorvaTimeTableDataSet() {
  return recordsets_.Get<CSorvaTimeTableDataSet>();
}

// As in the other plain getters, the recordset class stands twice, as the return type and as the
// template argument. When copying a neighbour to add a table, change both: a mismatch between
// unrelated classes does not compile, but one between a base class and its derived class could
// pass unnoticed.
CSorvaAttDataSet* ModelTables::GetSorvaAttDataSet() { return recordsets_.Get<CSorvaAttDataSet>(); }

CSorvaRefDataSet* ModelTables::GetSorvaRefDataSet() { return recordsets_.Get<CSorvaRefDataSet>(); }

CSorvaNcrDataSet* ModelTables::GetSorvaNcrDataSet() { return recordsets_.Get<CSorvaNcrDataSet>(); }

CSorvaBscDataSet* ModelTables::GetSorvaBscDataSet() { return recordsets_.Get<CSorvaBscDataSet>(); }

CSorvaRadDataSet* ModelTables::GetSorvaRadDataSet() { return recordsets_.Get<CSorvaRadDataSet>(); }

CSorvaCtpDataSet* ModelTables::GetSorvaCtpDataSet() { return recordsets_.Get<CSorvaCtpDataSet>(); }

CSorvaHcpDataSet* ModelTables::GetSorvaHcpDataSet() { return recordsets_.Get<CSorvaHcpDataSet>(); }

CSorvaTncDataSet* ModelTables::GetSorvaTncDataSet() { return recordsets_.Get<CSorvaTncDataSet>(); }

CSorvaHsdDataSet* ModelTables::GetSorvaHsdDataSet() { return recordsets_.Get<CSorvaHsdDataSet>(); }

CSorvaAjpDataSet* ModelTables::GetSorvaAjpDataSet() { return recordsets_.Get<CSorvaAjpDataSet>(); }

CSorvaRcpDataSet* ModelTables::GetSorvaRcpDataSet() { return recordsets_.Get<CSorvaRcpDataSet>(); }

CSorvaAccDataSet* ModelTables::GetSorvaAccDataSet() { return recordsets_.Get<CSorvaAccDataSet>(); }

CSorvaJccDataSet* ModelTables::GetSorvaJccDataSet() { return recordsets_.Get<CSorvaJccDataSet>(); }

CSorvaFfdDataSet* ModelTables::GetSorvaFfdDataSet() { return recordsets_.Get<CSorvaFfdDataSet>(); }

CSorvaCommonDataSet* ModelTables::GetSorvaCommonDataSet() {
  return recordsets_.Get<CSorvaCommonDataSet>();
}

CSorvaPhaseDataSet* ModelTables::GetSorvaPhaseDataSet() {
  return recordsets_.Get<CSorvaPhaseDataSet>();
}

}  // namespace galv
