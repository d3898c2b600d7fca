#include "networkviews/records_in_step.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "document/fire_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/column_names.h"
#include "modeldb/contaminants_data_set.h"
#include "modeldb/error_set.h"
#include "modeldb/fan_results_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/misc_data_set.h"
#include "modeldb/model_info_set.h"
#include "modeldb/row_keys.h"
#include "networkviews/branch_fetch.h"
#include "platform/dao/dao_database.h"

namespace galv {

namespace {

std::optional<TableWritesMark> MarkOf(ModelDocument& doc) {
  CBranchInputDataSet* branches = doc.Tables().GetBranchInputDataSet();
  if (branches == nullptr || branches->m_pDatabase == nullptr || !branches->m_pDatabase->IsOpen())
    return std::nullopt;
  return branches->m_pDatabase->TablesMark();
}

// The keys of the rows of a table written since (appended to keys); false when they cannot be
// placed: rows added or deleted, more written than the record keeps, a row gone since.
bool KeysWritten(CDaoDatabase& db, const TableWrites& written, const std::string& table,
                 std::string_view keyColumn, std::vector<std::int64_t>& keys) {
  if (!written.Touched(table)) return true;
  const TableRowWrites rows = written.RowsOf(table);
  if (!rows.known || !rows.onlyChanges) return false;
  const std::optional<std::vector<std::int64_t>> found =
      KeysOfRows(db, table, keyColumn, rows.rows);
  if (!found) return false;
  keys.insert(keys.end(), found->begin(), found->end());
  return true;
}

void SortOnce(std::vector<std::int64_t>& keys) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

// Whether the junction's place or what decides its drawing differs.
bool JunctionMoved(const CJunction& before, const CJunction& now) {
  return before.m_dXCoord != now.m_dXCoord || before.m_dYCoord != now.m_dYCoord ||
         before.m_dZCoord != now.m_dZCoord || before.m_byJunctionFlag != now.m_byJunctionFlag ||
         before.m_nVisible != now.m_nVisible || before.m_nInAtmosphere != now.m_nInAtmosphere ||
         before.m_nBranchesAttached != now.m_nBranchesAttached;
}

// Whether what decides where and whether the branch is drawn differs.
bool BranchMoved(const CBranch& before, const CBranch& now) {
  return before.m_nFrom != now.m_nFrom || before.m_nTo != now.m_nTo ||
         before.m_nGroupID != now.m_nGroupID || before.m_nFlag != now.m_nFlag ||
         before.m_nExcluded != now.m_nExcluded || before.m_nInAtmosphere != now.m_nInAtmosphere;
}

}  // namespace

void RecordsInStep::BranchesRead(ModelDocument& doc) {
  branchesRead_ = MarkOf(doc);
  units_ = doc.GetUnits();
  fireTie_ = doc.Fire().ResultsTie();
}

bool RecordsInStep::FireResultsMoved(ModelDocument& doc) const {
  return doc.Fire().ResultsTie() != fireTie_;
}

void RecordsInStep::JunctionsRead(ModelDocument& doc) { junctionsRead_ = MarkOf(doc); }

RecordsRefresh RecordsInStep::Refresh(ModelDocument& doc, BranchRecordMap& branches,
                                      JunctionRecordMap& junctions) {
  RecordsRefresh refresh;
  if (BringUp(doc, branches, junctions, refresh)) {
    branchesRead_ = junctionsRead_ = MarkOf(doc);
    return refresh;
  }
  branchesRead_.reset();
  junctionsRead_.reset();
  return RecordsRefresh{true, true, true};
}

bool RecordsInStep::BringUp(ModelDocument& doc, BranchRecordMap& branches,
                            JunctionRecordMap& junctions, RecordsRefresh& refresh) {
  if (!branchesRead_ || !junctionsRead_ || units_ != doc.GetUnits()) return false;
  if (branchesRead_->mark.connection != junctionsRead_->mark.connection) return false;
  ModelTables& tables = doc.Tables();
  CBranchInputDataSet* branchSet = tables.GetBranchInputDataSet();
  CBranchResultsSet* results = tables.GetBranchResultsSet();
  CContaminantsDataSet* gases = tables.GetContaminantsDataSet();
  CJunctionDataSet* junctionSet = tables.GetJunctionDataSet();
  CFanResultsSet* fanResults = tables.GetFanResultsSet();
  CErrorSet* errors = tables.GetErrorSet();
  CModelInfoSet* info = tables.GetModelInfoSet();
  CFixedQDataSet* fixedQuantities = tables.GetFixedQDataSet();
  CMiscDataSet* settings = tables.GetMiscDataSet();
  if (branchSet == nullptr || results == nullptr || gases == nullptr || junctionSet == nullptr ||
      fanResults == nullptr || errors == nullptr || info == nullptr || fixedQuantities == nullptr ||
      settings == nullptr)
    return false;
  CDaoDatabase* db = branchSet->m_pDatabase;
  if (db == nullptr || !db->IsOpen()) return false;
  // Both maps held the model at the older of their marks.
  const TableWritesMark& since = branchesRead_->mark.changes <= junctionsRead_->mark.changes
                                     ? *branchesRead_
                                     : *junctionsRead_;
  const TableWrites written = db->WritesSince(since);
  if (written.IsAll()) return false;
  if (written.IsNone()) return true;
  // The tables the records read, and those a run writes beside them that they do not read (the
  // model information only for its units, compared above; the fixed quantities' results), and
  // the settings the views store.
  if (written.TouchedBeyond({branchSet->TableName(), results->TableName(), gases->TableName(),
                             junctionSet->TableName(), fanResults->TableName(), errors->TableName(),
                             info->TableName(), fixedQuantities->TableName(),
                             settings->TableName()}))
    return false;
  // The branches whose input, results or gas values were written, and the junctions.
  std::vector<std::int64_t> values, numbers;
  if (!KeysWritten(*db, written, branchSet->TableName(), column::kBranchID, values) ||
      !KeysWritten(*db, written, results->TableName(), column::kBranchID, values) ||
      !KeysWritten(*db, written, gases->TableName(), column::kBranchID, values) ||
      !KeysWritten(*db, written, junctionSet->TableName(), column::kJunctionNumber, numbers))
    return false;
  SortOnce(numbers);
  for (const std::int64_t number : numbers) {
    const auto found = junctions.find(static_cast<int>(number));
    if (found == junctions.end()) return false;
    CJunction now;
    if (junctionSet->LoadJunction(static_cast<std::int32_t>(number), now) == 0) return false;
    // The branches that take the junction's group follow it: read whole.
    if (now.m_nGroupID != found->second.data.m_nGroupID) return false;
    refresh.moved = refresh.moved || JunctionMoved(found->second.data, now);
    found->second.data = std::move(now);
    refresh.changed = true;
  }
  // A branch read again moves only where its ends, group or flags differ from the record held
  // (a row the view read alone at its own change is the record it holds).
  SortOnce(values);
  std::vector<BranchRecord*> held;
  std::vector<BranchRecord> fetched(values.size());
  std::vector<BranchRecord*> fetching;
  held.reserve(values.size());
  fetching.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    BranchRecord* record = branches.Find(static_cast<int>(values[i]));
    if (record == nullptr) return false;
    held.push_back(record);
    fetched[i].data.m_nBranchID = static_cast<std::int32_t>(values[i]);
    fetched[i].data.m_nSequence = record->data.m_nSequence;
    fetched[i].data.fireAirway_ = record->data.fireAirway_;
    fetching.push_back(&fetched[i]);
  }
  if (!fetching.empty() && !FetchBranchRecords(doc, fetching)) return false;
  for (std::size_t i = 0; i < held.size(); ++i) {
    BranchRecord& record = *held[i];
    BranchRecord& now = fetched[i];
    // A branch that changed its place in the order: the order is the whole read's.
    if (now.data.m_nRow != record.data.m_nRow) return false;
    refresh.moved = refresh.moved || BranchMoved(record.data, now.data);
    record.data = std::move(now.data);
    record.gasFlow = now.gasFlow;
    record.gasConcentration = now.gasConcentration;
    record.fire = now.fire;
    refresh.changed = true;
  }
  return true;
}

}  // namespace galv
