#pragma once
// The contaminant and fire sources of the fire run ([Sorvanta Contaminants]): one record per
// source, attached to a branch, in the grid's row order ([Row]). Values are in the model's unit
// system (flow rates m³/s or ft³/min, heat transfer kW or Btu/min).
//
// Tests: tests/fire/sr_contaminants_data_set_test.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fire/fire_dialog_data.h"
#include "modeldb/cell_value.h"
#include "modeldb/field_value_lists.h"
#include "modeldb/model_recordset.h"
#include "network/fire_input_records.h"

namespace galv {

class CSRContaminantsDataSet : public CModelRecordset {
 public:
  explicit CSRContaminantsDataSet(CDaoDatabase* pDatabase);

  using CModelRecordset::AddNew;
  // Appends a source for the branch (every other column at its default; [Row] -1 until the grid
  // renumbers the rows), current afterwards; answers its RecordID.
  std::int32_t AddNew(std::int32_t branchId);
  // Makes the record current: 1 at once when it is current, else the answer of a search (0 when
  // there is no such record).
  int FindRecord(std::int32_t recordId) { return FindByKey(recordId) ? 1 : 0; }
  // The RecordID of the branch's first source, or -1.
  std::int32_t FindByBranchID(std::int32_t branchId);

  // The record into the dialog's fields; 0 when it does not exist.
  int FillDialog(std::int32_t recordId, SRContaminantsDialogData& dialog);
  // Stores the dialog's fields that differ, each logged into action (when given) as its column
  // name, old and new value text; 1 when anything changed, 0 when nothing did or the record
  // does not exist.
  int UpdateFromDialog(std::int32_t recordId, const SRContaminantsDialogData& dialog,
                       FieldValueLists* action);
  // 1 stored, 0 when the record does not exist.
  int SetBranchID(std::int32_t recordId, std::int32_t branchId);
  // Deletes the record: its branch into *branchId, the three lists of action emptied. 0 when
  // action is null or the record does not exist.
  int DeleteRecord(std::int32_t recordId, std::int32_t* branchId, FieldValueLists* action);
  // The value of a grid column of the record: whole numbers for "From", "To", "Lead Time",
  // "BranchID", "Row", numbers for the seven values, the text of "Description". 0 for any other
  // name (names compare exactly) or a missing record.
  int GetColumnValue(std::string_view column, std::int32_t recordId, CellValue& cell);

  // One record per source in [Row] order; 1 (also for an empty table, array untouched).
  int LoadContaminants(std::vector<CSRContaminant>& out);

  // RenumberRows, ReorderRows (inherited): the grid's row order.
  // ConvertUnits (inherited): the flow rates and the heat values of every record; 0 for an empty
  // table, -1 for a direction other than 0 and 1.

  // ==== The record (exchange order) ============================================================
  std::int32_t m_nRecordID = -1;
  std::int32_t m_nBranchID = -1;
  std::int32_t m_nRow = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  double m_dFlowRate = 0.0;
  double m_dConcentration = 0.0;
  double m_dHeatTransfer = 0.0;
  double m_dO2Concentration = 0.0;
  double m_dContaminantProduction = 0.0;
  double m_dHeatProduction = 0.0;
  double m_dReferenceQ = 0.0;
  std::int32_t m_nLeadTime = 0;
  std::string m_strDescription;
};

}  // namespace galv
