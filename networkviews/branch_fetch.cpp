/*
 * Builds branch records by layering tables in a fixed order: the input row first, then the last
 * run's results, the fire run's common data, the gas values and finally the fire values derived
 * from the merged branch. One path loads the whole table into a new map, another refreshes a
 * single record, and a third refreshes a given set with batched reads. Each works on local copies
 * and overwrites the caller's records late, so a failed refresh leaves them as they were. The fire
 * airway does not come from the row and has to be carried over before the fire data is merged.
 */
#include "networkviews/branch_fetch.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "document/fire_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/contaminants_data_set.h"

namespace galv {

namespace {

// The results of the last run of one branch, its result flags OR-ed into its flags.
void MergeResults(CBranchResultsSet& results, CBranch& branch) {
  // Without a results row the branch keeps the values it was loaded with.
  if (!results.FindBranch(branch.m_nBranchID)) return;
  branch.m_dQuantity = results.m_dQuantity;
  branch.m_dPressureDrop = results.m_dPressureDrop;
  branch.m_dAirPowerLoss = results.m_dAirPowerLoss;
  branch.m_dOperatingCost = results.m_dOperatingCost;
  branch.m_dVelocity = results.m_dVelocity;
  // OR-ed rather than assigned, so the flags loaded with the input row survive.
  branch.m_nFlag |= results.m_nFlag;
}

// The contaminant calculation's results of the branch, when the table has a row for it.
void FetchGasValues(CContaminantsDataSet* gases, BranchRecord& record) {
  // Zeroed first because the record may be a refreshed one: without a table or a row, its earlier
  // gas values must not linger.
  record.gasFlow = record.gasConcentration = 0.0;
  if (gases == nullptr || gases->IsEmptySet()) return;
  const std::int32_t id = record.data.m_nBranchID;
  if (!gases->GetGasFlowResult(id, record.gasFlow)) return;
  gases->GetGasConcentration(id, record.gasConcentration);
}

// The gas flow and concentration of the record's branch from the contaminant results read, by
// branch (none without a row).
using GasResults = std::unordered_map<std::int32_t, std::pair<double, double>>;
// Batch counterpart of FetchGasValues: the table has already been read into the map, so a branch
// absent from it gets zeros here.
void TakeGasValues(const GasResults& gasResults, BranchRecord& record) {
  const auto gas = gasResults.find(record.data.m_nBranchID);
  record.gasFlow = gas == gasResults.end() ? 0.0 : gas->second.first;
  record.gasConcentration = gas == gasResults.end() ? 0.0 : gas->second.second;
}

}  // namespace

bool FetchBranchData(ModelDocument& doc, BranchRecordMap& records) {
  CBranchInputDataSet* branches = doc.Tables().GetBranchInputDataSet();
  std::vector<CBranch> loaded;
  if (branches == nullptr || !branches->LoadBranchesByRow(loaded)) {
    records.Clear();
    return false;
  }
  if (CBranchResultsSet* results = doc.Tables().GetBranchResultsSet()) {
    std::unordered_map<std::int32_t, CBranch*> byId;
    byId.reserve(loaded.size());
    // The map points into loaded, as merged does below, so loaded must not grow or be reordered
    // while either is in use.
    for (CBranch& branch : loaded) byId.emplace(branch.m_nBranchID, &branch);
    results->LoadResults(byId);
  }
  std::vector<CBranch*> merged;
  merged.reserve(loaded.size());
  for (CBranch& branch : loaded) merged.push_back(&branch);
  // Has to run before TakeFireValues, which copies the fire fields out of the branch.
  doc.Fire().MergeSorvaCommonData(merged);
  // The contaminant results of every branch in one walk of their table.
  GasResults gasResults;
  CContaminantsDataSet* gases = doc.Tables().GetContaminantsDataSet();
  if (gases != nullptr && !gases->IsEmptySet()) gases->LoadGasResults(gasResults);
  const int units = doc.GetUnits();
  // The records are replaced only once everything is read: a read the database refuses (it
  // raises its error) leaves the records as they were.
  BranchRecordMap fetched;
  for (CBranch& branch : loaded) {
    // Moving the branch out ends the use of the pointers in merged; from here on only the record
    // is read.
    BranchRecord* record = fetched.Add(std::move(branch));
    if (record == nullptr) continue;
    TakeGasValues(gasResults, *record);
    TakeFireValues(*record, units);
  }
  records = std::move(fetched);
  return true;
}

// Copies from record.data, so it must run after every merge into that branch. The integer marks
// become booleans, any nonzero value counting as true. With units 1 the fume front position is
// divided by 0.3048, so 30.48 becomes 100; with other units it is taken unchanged.
void TakeFireValues(BranchRecord& record, int units) {
  const CBranch& b = record.data;
  BranchFireValues& fire = record.fire;
  fire.airflow = b.m_dQuantity;
  fire.headloss = b.m_dHeadloss;
  fire.fumes = b.m_dFumes;
  fire.averageTemperature = b.m_dAverageTemperature;
  fire.endTemperature = b.m_dTemperatureAtEnd;
  fire.deltaQ = b.m_dDeltaQ;
  fire.backflow = b.m_nBackflow != 0;
  fire.recirculation = b.m_nRecirculation != 0;
  fire.fumeFront = b.m_nFumeFront != 0;
  fire.fumeFrontFrom = b.m_nFumeFrontFrom;
  // Kept in feet, as the run stores it.
  fire.fumeFrontPosition = b.m_dFumeFrontPosition / (units == 1 ? 0.3048 : 1.0);
  fire.heatSource = b.m_nHeatSource != 0;
}

bool FetchBranchRecord(ModelDocument& doc, std::int32_t branchId, CBranch& record) {
  CBranchInputDataSet* branches = doc.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return false;
  CBranch fresh;
  if (!branches->LoadBranchByRow(branchId, fresh, record.m_nSequence)) return false;
  // Carried over from the old record, since replacing the record below would otherwise lose it.
  fresh.fireAirway_ = record.fireAirway_;
  if (CBranchResultsSet* results = doc.Tables().GetBranchResultsSet())
    MergeResults(*results, fresh);
  record = fresh;
  return true;
}

bool FetchBranchRecord(ModelDocument& doc, std::int32_t branchId, BranchRecord& record) {
  CBranch fresh;
  // The CBranch overload called next takes the Sequence and fire airway from its argument, so both
  // are seeded here.
  fresh.m_nSequence = record.data.m_nSequence;
  fresh.fireAirway_ = record.data.fireAirway_;
  if (!FetchBranchRecord(doc, branchId, fresh)) return false;
  doc.Fire().MergeSorvaCommonData({&fresh});
  // Only the data, gas and fire members are replaced, and only after the row was found; the
  // record's other members stay as they are.
  record.data = std::move(fresh);
  FetchGasValues(doc.Tables().GetContaminantsDataSet(), record);
  TakeFireValues(record, doc.GetUnits());
  return true;
}

bool FetchBranchRecords(ModelDocument& doc, std::span<BranchRecord* const> records) {
  CBranchInputDataSet* branches = doc.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return false;
  // Each record made anew from its branch's row, as FetchBranchRecord makes it.
  std::vector<CBranch> fresh(records.size());
  std::vector<CBranch*> rows;
  rows.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The id and Sequence tell the loader which row each entry wants. The pointers in rows stay
    // valid because fresh has its full size from the start.
    fresh[i].m_nBranchID = records[i]->data.m_nBranchID;
    fresh[i].m_nSequence = records[i]->data.m_nSequence;
    rows.push_back(&fresh[i]);
  }
  if (!branches->LoadBranchesByRowOf(rows)) return false;
  // Set after the load and before the fire merge, which needs the airway.
  for (std::size_t i = 0; i < records.size(); ++i)
    fresh[i].fireAirway_ = records[i]->data.fireAirway_;
  if (CBranchResultsSet* results = doc.Tables().GetBranchResultsSet()) {
    std::unordered_map<std::int32_t, CBranch*> byId;
    byId.reserve(rows.size());
    for (CBranch* row : rows) byId.emplace(row->m_nBranchID, row);
    if (!results->LoadResultsOf(byId)) return false;
  }
  doc.Fire().MergeSorvaCommonData(rows);
  GasResults gasResults;
  CContaminantsDataSet* gases = doc.Tables().GetContaminantsDataSet();
  if (gases != nullptr && !gases->IsEmptySet()) {
    std::vector<std::int64_t> ids;
    ids.reserve(rows.size());
    for (const CBranch* row : rows) ids.push_back(row->m_nBranchID);
    if (!gases->LoadGasResultsOf(ids, gasResults)) return false;
  }
  const int units = doc.GetUnits();
  // The first point at which the caller's records are written; every return of false above leaves
  // them untouched.
  for (std::size_t i = 0; i < records.size(); ++i) {
    BranchRecord& record = *records[i];
    record.data = std::move(fresh[i]);
    TakeGasValues(gasResults, record);
    TakeFireValues(record, units);
  }
  return true;
}

}  // namespace galv
