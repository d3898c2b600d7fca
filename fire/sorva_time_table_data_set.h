#pragma once
// The fire run's time table ([Sorvanta Time Table]): one record per timed event (a branch's new
// resistance, a new fan characteristic, a source starting, a new time increment or output
// interval, an event at a junction). Values are in the model's unit system; the table has no
// unit conversion of its own.
//
// Tests: tests/fire/sorva_time_table_data_set_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "fire/fire_dialog_data.h"
#include "modeldb/model_recordset.h"
#include "network/fire_input_records.h"

namespace galv {

class CSorvaTimeTableDataSet : public CModelRecordset {
 public:
  explicit CSorvaTimeTableDataSet(CDaoDatabase* pDatabase);

  using CModelRecordset::AddNew;
  // Appends an event for the branch (every other column at its default), current afterwards;
  // answers its RecordID.
  std::int32_t AddNew(std::int32_t branchId);
  int FindRecord(std::int32_t recordId) { return FindByKey(recordId) ? 1 : 0; }
  // The event into the dialog's fields (not its row or description); 0 when it does not exist.
  int GetRecord(std::int32_t recordId, SREditTimeTableData& dialog);
  // The dialog's fields (not the record id) into the event; 1 when anything changed, 0 when
  // nothing did or the event does not exist.
  int UpdateRecord(std::int32_t recordId, const SREditTimeTableData& dialog);
  // 1 deleted, 0 when the event does not exist.
  int DeleteRecord(std::int32_t recordId);
  // One record per event in the set's order; 1 (also for an empty table, array untouched).
  int LoadTimeTable(std::vector<CSRTimeTable>& out);

  // ==== The record (exchange order) ============================================================
  std::int32_t m_nRecordID = 0;
  std::int32_t m_nRow = 0;
  std::int32_t m_nBranchID = 0;
  std::int32_t m_nAirwayID = 0;
  std::int32_t m_nJunction = 0;
  std::int32_t m_nEventType = 0;
  std::int32_t m_nEventTime = 0;
  std::int32_t m_nTimeIncrement = 0;
  std::int32_t m_nTimeInterval = 0;
  std::int32_t m_nLeadTime = 0;
  double m_dResistance = 0.0;
  double m_dQF[5] = {};
  double m_dPF[5] = {};
  double m_dFlowRate = 0.0;
  double m_dConcentration = 0.0;
  double m_dHeatTransfer = 0.0;
  double m_dO2Concentration = 0.0;
  double m_dContaminantProduction = 0.0;
  double m_dHeatProduction = 0.0;
  double m_dReferenceQ = 0.0;
  std::string m_strDescription;
};

}  // namespace galv
