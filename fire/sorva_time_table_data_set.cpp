/*
 * Keeps the table of timed fire events: adds, reads, changes and deletes single rows by record id,
 * and loads the rows into a list. The members bound in the constructor are the only buffer, and
 * FindRecord must bring the wanted row into them before GetRecord, UpdateRecord or DeleteRecord
 * acts. The dialog carries the values to and from the user, while the description goes only into
 * the list. A new column therefore has to be added in the constructor and in each copying method
 * that should carry it.
 */
#include "fire/sorva_time_table_data_set.h"

#include "modeldb/assign_changed.h"

namespace galv {

CSorvaTimeTableDataSet::CSorvaTimeTableDataSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "Sorvanta Time Table") {
  Column("RecordID", m_nRecordID).Flags(kColumnKey);
  Column("Row", m_nRow);
  Column("BranchID", m_nBranchID);
  Column("AirwayID", m_nAirwayID);
  Column("Junction", m_nJunction);
  Column("Event Type", m_nEventType);
  Column("Event Time", m_nEventTime);
  Column("Time Increment", m_nTimeIncrement);
  Column("Time Interval", m_nTimeInterval);
  Column("Lead Time", m_nLeadTime);
  Column("Resistance", m_dResistance);
  // The names count from 1 and the arrays from 0: QF1 is m_dQF[0] and QF5 is m_dQF[4]. The PF
  // columns follow the same pattern.
  for (int i = 0; i < 5; ++i) Column("QF" + std::to_string(i + 1), m_dQF[i]);
  for (int i = 0; i < 5; ++i) Column("PF" + std::to_string(i + 1), m_dPF[i]);
  Column("Flow Rate", m_dFlowRate);
  Column("Concentration", m_dConcentration);
  Column("Heat Transfer", m_dHeatTransfer);
  Column("O2 Concentration", m_dO2Concentration);
  Column("Contaminant Production", m_dContaminantProduction);
  Column("Heat Production", m_dHeatProduction);
  Column("Reference Q", m_dReferenceQ);
  Column("Description", m_strDescription);
}

// Only the branch is given here; UpdateRecord can fill in the rest later, using the id returned.
std::int32_t CSorvaTimeTableDataSet::AddNew(std::int32_t branchId) {
  return AddRecord([&] { m_nBranchID = branchId; });
}

// When there is no such row, the dialog is left as it was.
int CSorvaTimeTableDataSet::GetRecord(std::int32_t recordId, SREditTimeTableData& dialog) {
  if (!FindRecord(recordId)) return 0;
  dialog.recordID = m_nRecordID;
  dialog.eventType = m_nEventType;
  dialog.eventTime = m_nEventTime;
  dialog.branchID = m_nBranchID;
  dialog.airwayID = m_nAirwayID;
  dialog.junction = m_nJunction;
  dialog.timeIncrement = m_nTimeIncrement;
  dialog.timeInterval = m_nTimeInterval;
  dialog.leadTime = m_nLeadTime;
  dialog.resistance = m_dResistance;
  for (int i = 0; i < 5; ++i) {
    dialog.qf[i] = m_dQF[i];
    dialog.pf[i] = m_dPF[i];
  }
  dialog.flowRate = m_dFlowRate;
  dialog.concentration = m_dConcentration;
  dialog.heatTransfer = m_dHeatTransfer;
  dialog.o2Concentration = m_dO2Concentration;
  dialog.contaminantProduction = m_dContaminantProduction;
  dialog.heatProduction = m_dHeatProduction;
  dialog.referenceQ = m_dReferenceQ;
  return 1;
}

int CSorvaTimeTableDataSet::UpdateRecord(std::int32_t recordId, const SREditTimeTableData& dialog) {
  if (!FindRecord(recordId)) return 0;
  // The row is opened for editing before the first member is assigned, and FinishEdit ends the
  // edit, so every assignment has to stay between the two.
  Edit();
  bool changed = false;
  // AssignChanged stores the value and tells whether it differed. The |= matters: it evaluates its
  // right side each time, while a short-circuiting || would stop assigning after the first
  // difference. The dialog's recordID is not copied, as the row is chosen by the argument.
  changed |= AssignChanged(m_nBranchID, dialog.branchID);
  changed |= AssignChanged(m_nAirwayID, dialog.airwayID);
  changed |= AssignChanged(m_nJunction, dialog.junction);
  changed |= AssignChanged(m_nEventTime, dialog.eventTime);
  changed |= AssignChanged(m_nEventType, dialog.eventType);
  changed |= AssignChanged(m_nTimeIncrement, dialog.timeIncrement);
  changed |= AssignChanged(m_nTimeInterval, dialog.timeInterval);
  changed |= AssignChanged(m_nLeadTime, dialog.leadTime);
  changed |= AssignChanged(m_dResistance, dialog.resistance);
  for (int i = 0; i < 5; ++i) changed |= AssignChanged(m_dQF[i], dialog.qf[i]);
  for (int i = 0; i < 5; ++i) changed |= AssignChanged(m_dPF[i], dialog.pf[i]);
  changed |= AssignChanged(m_dFlowRate, dialog.flowRate);
  changed |= AssignChanged(m_dConcentration, dialog.concentration);
  changed |= AssignChanged(m_dHeatTransfer, dialog.heatTransfer);
  changed |= AssignChanged(m_dO2Concentration, dialog.o2Concentration);
  changed |= AssignChanged(m_dContaminantProduction, dialog.contaminantProduction);
  changed |= AssignChanged(m_dHeatProduction, dialog.heatProduction);
  changed |= AssignChanged(m_dReferenceQ, dialog.referenceQ);
  // A 0 can thus come from two places: no row with that id, or a false answer from FinishEdit.
  return FinishEdit(changed) ? 1 : 0;
}

int CSorvaTimeTableDataSet::DeleteRecord(std::int32_t recordId) {
  if (!FindRecord(recordId)) return 0;
  // Delete() takes no id and acts on the current row, so it relies on the FindRecord above having
  // moved there.
  Delete();
  return 1;
}

// The lambda runs once per row, after the members have been filled from it, and copies them into
// that row's own element.
int CSorvaTimeTableDataSet::LoadTimeTable(std::vector<CSRTimeTable>& out) {
  return LoadRecords(out, [&](CSRTimeTable& event) {
    event.m_nRecordID = m_nRecordID;
    event.m_nEventType = m_nEventType;
    event.m_nEventTime = m_nEventTime;
    event.m_nBranchID = m_nBranchID;
    event.m_nAirwayID = m_nAirwayID;
    event.m_nJunction = m_nJunction;
    event.m_dResistance = m_dResistance;
    for (int i = 0; i < 5; ++i) {
      event.m_dQF[i] = m_dQF[i];
      event.m_dPF[i] = m_dPF[i];
    }
    event.m_dFlowRate = m_dFlowRate;
    event.m_dConcentration = m_dConcentration;
    event.m_dHeatTransfer = m_dHeatTransfer;
    event.m_dO2Concentration = m_dO2Concentration;
    event.m_dContaminantProduction = m_dContaminantProduction;
    event.m_dHeatProduction = m_dHeatProduction;
    event.m_dReferenceQ = m_dReferenceQ;
    event.m_nTimeIncrement = m_nTimeIncrement;
    event.m_nTimeInterval = m_nTimeInterval;
    event.m_nLeadTime = m_nLeadTime;
    // The description is copied here but not in GetRecord or UpdateRecord, so editing an event
    // through the dialog leaves its text unchanged.
    event.m_strDescription = m_strDescription;
  });
}

}  // namespace galv
