// The tables of the model document: each getter passes on to the document's.
#include "document/model_tables.h"

#include "document/galvwin_doc.h"

namespace galv {

CModelInfoSet* ModelTables::GetModelInfoSet() { return doc_.GetModelInfoSet(); }
CMiscDataSet* ModelTables::GetMiscDataSet() { return doc_.GetMiscDataSet(); }
CBranchInputDataSet* ModelTables::GetBranchInputDataSet() { return doc_.GetBranchInputDataSet(); }
CJunctionDataSet* ModelTables::GetJunctionDataSet() { return doc_.GetJunctionDataSet(); }
CBranchTemplateDataSet* ModelTables::GetBranchTemplateDataSet() {
  return doc_.GetBranchTemplateDataSet();
}
CFanInputDataSet* ModelTables::GetFanInputDataSet() { return doc_.GetFanInputDataSet(); }
CFixedQDataSet* ModelTables::GetFixedQDataSet() { return doc_.GetFixedQDataSet(); }
CFanCurveSet* ModelTables::GetFanCurveSet() { return doc_.GetFanCurveSet(); }
CSorvaFanDataSet* ModelTables::GetSorvaFanDataSet() { return doc_.GetSorvaFanDataSet(); }
CGroupDataSet* ModelTables::GetGroupDataSet() { return doc_.GetGroupDataSet(); }
CLabelSet* ModelTables::GetLabelSet() { return doc_.GetLabelSet(); }
CColumnDataSet* ModelTables::GetColumnDataSet() { return doc_.GetColumnDataSet(); }
CBranchCodeSet* ModelTables::GetBranchCodeSet() { return doc_.GetBranchCodeSet(); }
CPageSetupSet* ModelTables::GetPageSetupSet() { return doc_.GetPageSetupSet(); }
CKFactorSet* ModelTables::GetKFactorSet() { return doc_.GetKFactorSet(); }
CRperLSet* ModelTables::GetRperLSet() { return doc_.GetRperLSet(); }
CColorRangesSet* ModelTables::GetColorRangesSet() { return doc_.GetColorRangesSet(); }
COKARSequenceListSet* ModelTables::GetOKARSequenceListSet() {
  return doc_.GetOKARSequenceListSet();
}
CBranchResultsSet* ModelTables::GetBranchResultsSet() { return doc_.GetBranchResultsSet(); }
CFanResultsSet* ModelTables::GetFanResultsSet() { return doc_.GetFanResultsSet(); }
CContaminantsDataSet* ModelTables::GetContaminantsDataSet() {
  return doc_.GetContaminantsDataSet();
}
CErrorSet* ModelTables::GetErrorSet() { return doc_.GetErrorSet(); }
CSRParametersDataSet* ModelTables::GetSRParametersDataSet() {
  return doc_.GetSRParametersDataSet();
}
CSRContaminantsDataSet* ModelTables::GetSRContaminantsDataSet() {
  return doc_.GetSRContaminantsDataSet();
}
CSorvaTimeTableDataSet* ModelTables::GetSorvaTimeTableDataSet() {
  return doc_.GetSorvaTimeTableDataSet();
}
CSorvaAttDataSet* ModelTables::GetSorvaAttDataSet() { return doc_.GetSorvaAttDataSet(); }
CSorvaRefDataSet* ModelTables::GetSorvaRefDataSet() { return doc_.GetSorvaRefDataSet(); }
CSorvaNcrDataSet* ModelTables::GetSorvaNcrDataSet() { return doc_.GetSorvaNcrDataSet(); }
CSorvaBscDataSet* ModelTables::GetSorvaBscDataSet() { return doc_.GetSorvaBscDataSet(); }
CSorvaRadDataSet* ModelTables::GetSorvaRadDataSet() { return doc_.GetSorvaRadDataSet(); }
CSorvaCtpDataSet* ModelTables::GetSorvaCtpDataSet() { return doc_.GetSorvaCtpDataSet(); }
CSorvaHcpDataSet* ModelTables::GetSorvaHcpDataSet() { return doc_.GetSorvaHcpDataSet(); }
CSorvaTncDataSet* ModelTables::GetSorvaTncDataSet() { return doc_.GetSorvaTncDataSet(); }
CSorvaHsdDataSet* ModelTables::GetSorvaHsdDataSet() { return doc_.GetSorvaHsdDataSet(); }
CSorvaAjpDataSet* ModelTables::GetSorvaAjpDataSet() { return doc_.GetSorvaAjpDataSet(); }
CSorvaRcpDataSet* ModelTables::GetSorvaRcpDataSet() { return doc_.GetSorvaRcpDataSet(); }
CSorvaAccDataSet* ModelTables::GetSorvaAccDataSet() { return doc_.GetSorvaAccDataSet(); }
CSorvaJccDataSet* ModelTables::GetSorvaJccDataSet() { return doc_.GetSorvaJccDataSet(); }
CSorvaFfdDataSet* ModelTables::GetSorvaFfdDataSet() { return doc_.GetSorvaFfdDataSet(); }
CSorvaCommonDataSet* ModelTables::GetSorvaCommonDataSet() { return doc_.GetSorvaCommonDataSet(); }
CSorvaPhaseDataSet* ModelTables::GetSorvaPhaseDataSet() { return doc_.GetSorvaPhaseDataSet(); }

}  // namespace galv
