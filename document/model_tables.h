#pragma once
// The tables of the model document: one getter per table, the one home of the getters, used by
// the document's own code and its areas as by the views. Each hands out the document's own
// recordset of that table (recordset_store.h: created and opened at first use, kept until the
// database closes or a save drops the recordsets; views fetch them again on
// HINT_DATABASE_REOPENED). Null when the table cannot be opened (the engine's description was
// shown). The branch, template and junction tables are created with their choice lists pushed
// in (ChoiceListArea). Reached as doc.Tables() (model_document.h); a caller includes the header
// of the recordset it uses. A new table's getter goes here (model_tables.cpp).
//
// Tests: tests/document/model_document_face_test.cpp, tests/document/galvwin_doc_getters_test.cpp.

namespace galv {

class ChoiceListArea;
class RecordsetStore;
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
  // choiceLists: the lists pushed into the branch, template and junction tables; recordsets: the
  // document's store of recordsets (recordset_store.h).
  ModelTables(ChoiceListArea& choiceLists, RecordsetStore& recordsets)
      : choiceLists_(choiceLists), recordsets_(recordsets) {}
  ModelTables(const ModelTables&) = delete;
  ModelTables& operator=(const ModelTables&) = delete;

  // The model information and the named settings.
  CModelInfoSet* GetModelInfoSet();
  CMiscDataSet* GetMiscDataSet();
  // Branches, junctions and templates.
  CBranchInputDataSet* GetBranchInputDataSet();
  CJunctionDataSet* GetJunctionDataSet();
  CBranchTemplateDataSet* GetBranchTemplateDataSet();
  // Fans, fixed quantities and fan curves; the fans of the last fire run.
  CFanInputDataSet* GetFanInputDataSet();
  CFixedQDataSet* GetFixedQDataSet();
  CFanCurveSet* GetFanCurveSet();
  CSorvaFanDataSet* GetSorvaFanDataSet();
  // Groups, labels, column layouts, branch codes, page setups, value libraries, colour ranges
  // and transit-time sequences.
  CGroupDataSet* GetGroupDataSet();
  CLabelSet* GetLabelSet();
  CColumnDataSet* GetColumnDataSet();
  CBranchCodeSet* GetBranchCodeSet();
  CPageSetupSet* GetPageSetupSet();
  CKFactorSet* GetKFactorSet();
  CRperLSet* GetRperLSet();
  CColorRangesSet* GetColorRangesSet();
  COKARSequenceListSet* GetOKARSequenceListSet();
  // The tables each simulation run empties and rewrites; the contaminant sources.
  CBranchResultsSet* GetBranchResultsSet();
  CFanResultsSet* GetFanResultsSet();
  CContaminantsDataSet* GetContaminantsDataSet();
  CErrorSet* GetErrorSet();
  // The fire tables: three inputs the user edits (parameters, contaminant sources, time table)
  // and the results a fire run refills (with the fans' above).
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
  ChoiceListArea& choiceLists_;
  RecordsetStore& recordsets_;
};

}  // namespace galv
