// The model document: construction, destruction and the recordset getters of its own tables.
#include "document/galvwin_doc.h"

#include <atomic>

#include "document/model_tables.h"

namespace galv {

namespace doc_detail {
std::size_t NewRecordsetSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}
}  // namespace doc_detail

CGalvwinDoc::CGalvwinDoc() : ModelDocument(*this), m_pUndoRedo(std::make_unique<CKTRUndoRedo>()) {}

CGalvwinDoc::~CGalvwinDoc() {
  // Recordsets before the database they work on; then the working copy and its folder.
  CloseDatabase();
  m_workingCopyPath.clear();
  m_workingFolder.Remove();
}

CModelInfoSet* CGalvwinDoc::GetModelInfoSet() { return Tables().GetModelInfoSet(); }
CMiscDataSet* CGalvwinDoc::GetMiscDataSet() { return Tables().GetMiscDataSet(); }
CBranchInputDataSet* CGalvwinDoc::GetBranchInputDataSet() {
  return Tables().GetBranchInputDataSet();
}
CJunctionDataSet* CGalvwinDoc::GetJunctionDataSet() { return Tables().GetJunctionDataSet(); }
CBranchTemplateDataSet* CGalvwinDoc::GetBranchTemplateDataSet() {
  return Tables().GetBranchTemplateDataSet();
}
CFanInputDataSet* CGalvwinDoc::GetFanInputDataSet() { return Tables().GetFanInputDataSet(); }
CFixedQDataSet* CGalvwinDoc::GetFixedQDataSet() { return Tables().GetFixedQDataSet(); }
CFanCurveSet* CGalvwinDoc::GetFanCurveSet() { return Tables().GetFanCurveSet(); }
CSorvaFanDataSet* CGalvwinDoc::GetSorvaFanDataSet() { return Tables().GetSorvaFanDataSet(); }
CGroupDataSet* CGalvwinDoc::GetGroupDataSet() { return Tables().GetGroupDataSet(); }
CLabelSet* CGalvwinDoc::GetLabelSet() { return Tables().GetLabelSet(); }
CColumnDataSet* CGalvwinDoc::GetColumnDataSet() { return Tables().GetColumnDataSet(); }
CBranchCodeSet* CGalvwinDoc::GetBranchCodeSet() { return Tables().GetBranchCodeSet(); }
CPageSetupSet* CGalvwinDoc::GetPageSetupSet() { return Tables().GetPageSetupSet(); }
CKFactorSet* CGalvwinDoc::GetKFactorSet() { return Tables().GetKFactorSet(); }
CRperLSet* CGalvwinDoc::GetRperLSet() { return Tables().GetRperLSet(); }
CColorRangesSet* CGalvwinDoc::GetColorRangesSet() { return Tables().GetColorRangesSet(); }
COKARSequenceListSet* CGalvwinDoc::GetOKARSequenceListSet() {
  return Tables().GetOKARSequenceListSet();
}
CBranchResultsSet* CGalvwinDoc::GetBranchResultsSet() { return Tables().GetBranchResultsSet(); }
CFanResultsSet* CGalvwinDoc::GetFanResultsSet() { return Tables().GetFanResultsSet(); }
CContaminantsDataSet* CGalvwinDoc::GetContaminantsDataSet() {
  return Tables().GetContaminantsDataSet();
}
CErrorSet* CGalvwinDoc::GetErrorSet() { return Tables().GetErrorSet(); }
CSRParametersDataSet* CGalvwinDoc::GetSRParametersDataSet() {
  return Tables().GetSRParametersDataSet();
}
CSRContaminantsDataSet* CGalvwinDoc::GetSRContaminantsDataSet() {
  return Tables().GetSRContaminantsDataSet();
}
CSorvaTimeTableDataSet* CGalvwinDoc::GetSorvaTimeTableDataSet() {
  return Tables().GetSorvaTimeTableDataSet();
}
CSorvaAttDataSet* CGalvwinDoc::GetSorvaAttDataSet() { return Tables().GetSorvaAttDataSet(); }
CSorvaRefDataSet* CGalvwinDoc::GetSorvaRefDataSet() { return Tables().GetSorvaRefDataSet(); }
CSorvaNcrDataSet* CGalvwinDoc::GetSorvaNcrDataSet() { return Tables().GetSorvaNcrDataSet(); }
CSorvaBscDataSet* CGalvwinDoc::GetSorvaBscDataSet() { return Tables().GetSorvaBscDataSet(); }
CSorvaRadDataSet* CGalvwinDoc::GetSorvaRadDataSet() { return Tables().GetSorvaRadDataSet(); }
CSorvaCtpDataSet* CGalvwinDoc::GetSorvaCtpDataSet() { return Tables().GetSorvaCtpDataSet(); }
CSorvaHcpDataSet* CGalvwinDoc::GetSorvaHcpDataSet() { return Tables().GetSorvaHcpDataSet(); }
CSorvaTncDataSet* CGalvwinDoc::GetSorvaTncDataSet() { return Tables().GetSorvaTncDataSet(); }
CSorvaHsdDataSet* CGalvwinDoc::GetSorvaHsdDataSet() { return Tables().GetSorvaHsdDataSet(); }
CSorvaAjpDataSet* CGalvwinDoc::GetSorvaAjpDataSet() { return Tables().GetSorvaAjpDataSet(); }
CSorvaRcpDataSet* CGalvwinDoc::GetSorvaRcpDataSet() { return Tables().GetSorvaRcpDataSet(); }
CSorvaAccDataSet* CGalvwinDoc::GetSorvaAccDataSet() { return Tables().GetSorvaAccDataSet(); }
CSorvaJccDataSet* CGalvwinDoc::GetSorvaJccDataSet() { return Tables().GetSorvaJccDataSet(); }
CSorvaFfdDataSet* CGalvwinDoc::GetSorvaFfdDataSet() { return Tables().GetSorvaFfdDataSet(); }
CSorvaCommonDataSet* CGalvwinDoc::GetSorvaCommonDataSet() {
  return Tables().GetSorvaCommonDataSet();
}
CSorvaPhaseDataSet* CGalvwinDoc::GetSorvaPhaseDataSet() { return Tables().GetSorvaPhaseDataSet(); }

}  // namespace galv
