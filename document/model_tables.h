#pragma once
// The tables of the model document: one getter per table, each handing out the document's own
// recordset of that table (created and opened at first use, kept until the database closes or a
// save drops the recordsets; views fetch them again on HINT_DATABASE_REOPENED). Null when the
// table cannot be opened (the engine's description was shown). Reached as doc.Tables()
// (model_document.h); a caller includes the header of the recordset it uses.
//
// Tests: tests/document/model_document_face_test.cpp.

namespace galv {

class CGalvwinDoc;
class CBranchCodeSet;
class CBranchInputDataSet;
class CBranchResultsSet;
class CBranchTemplateDataSet;
class CColorRangesSet;
class CColumnDataSet;
class CContaminantsDataSet;
class CErrorSet;
class CFanCurveSet;
class CFanInputDataSet;
class CFanResultsSet;
class CFixedQDataSet;
class CGroupDataSet;
class CJunctionDataSet;
class CKFactorSet;
class CLabelSet;
class CMiscDataSet;
class CModelInfoSet;
class COKARSequenceListSet;
class CPageSetupSet;
class CRperLSet;
class CSRContaminantsDataSet;
class CSRParametersDataSet;
class CSorvaAccDataSet;
class CSorvaAjpDataSet;
class CSorvaAttDataSet;
class CSorvaBscDataSet;
class CSorvaCommonDataSet;
class CSorvaCtpDataSet;
class CSorvaFanDataSet;
class CSorvaFfdDataSet;
class CSorvaHcpDataSet;
class CSorvaHsdDataSet;
class CSorvaJccDataSet;
class CSorvaNcrDataSet;
class CSorvaPhaseDataSet;
class CSorvaRadDataSet;
class CSorvaRcpDataSet;
class CSorvaRefDataSet;
class CSorvaTimeTableDataSet;
class CSorvaTncDataSet;

class ModelTables {
 public:
  explicit ModelTables(CGalvwinDoc& doc) : doc_(doc) {}
  ModelTables(const ModelTables&) = delete;
  ModelTables& operator=(const ModelTables&) = delete;

  CModelInfoSet* GetModelInfoSet();
  CMiscDataSet* GetMiscDataSet();
  CBranchInputDataSet* GetBranchInputDataSet();
  CJunctionDataSet* GetJunctionDataSet();
  CBranchTemplateDataSet* GetBranchTemplateDataSet();
  CFanInputDataSet* GetFanInputDataSet();
  CFixedQDataSet* GetFixedQDataSet();
  CFanCurveSet* GetFanCurveSet();
  CSorvaFanDataSet* GetSorvaFanDataSet();
  CGroupDataSet* GetGroupDataSet();
  CLabelSet* GetLabelSet();
  CColumnDataSet* GetColumnDataSet();
  CBranchCodeSet* GetBranchCodeSet();
  CPageSetupSet* GetPageSetupSet();
  CKFactorSet* GetKFactorSet();
  CRperLSet* GetRperLSet();
  CColorRangesSet* GetColorRangesSet();
  COKARSequenceListSet* GetOKARSequenceListSet();
  CBranchResultsSet* GetBranchResultsSet();
  CFanResultsSet* GetFanResultsSet();
  CContaminantsDataSet* GetContaminantsDataSet();
  CErrorSet* GetErrorSet();
  CSRParametersDataSet* GetSRParametersDataSet();
  CSRContaminantsDataSet* GetSRContaminantsDataSet();
  CSorvaTimeTableDataSet* GetSorvaTimeTableDataSet();
  CSorvaAttDataSet* GetSorvaAttDataSet();
  CSorvaRefDataSet* GetSorvaRefDataSet();
  CSorvaNcrDataSet* GetSorvaNcrDataSet();
  CSorvaBscDataSet* GetSorvaBscDataSet();
  CSorvaRadDataSet* GetSorvaRadDataSet();
  CSorvaCtpDataSet* GetSorvaCtpDataSet();
  CSorvaHcpDataSet* GetSorvaHcpDataSet();
  CSorvaTncDataSet* GetSorvaTncDataSet();
  CSorvaHsdDataSet* GetSorvaHsdDataSet();
  CSorvaAjpDataSet* GetSorvaAjpDataSet();
  CSorvaRcpDataSet* GetSorvaRcpDataSet();
  CSorvaAccDataSet* GetSorvaAccDataSet();
  CSorvaJccDataSet* GetSorvaJccDataSet();
  CSorvaFfdDataSet* GetSorvaFfdDataSet();
  CSorvaCommonDataSet* GetSorvaCommonDataSet();
  CSorvaPhaseDataSet* GetSorvaPhaseDataSet();

 private:
  CGalvwinDoc& doc_;
};

}  // namespace galv
