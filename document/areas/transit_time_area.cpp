// The model document: the stored transit-time sequences, the entry-mode setting and the
// calculation of transit times over the model.
#include <optional>
#include <unordered_set>
#include <utility>

#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/change_records.h"
#include "document/model_tables.h"
#include "document/network_edit_strings.h"
#include "document/schema/sequence_list_table.h"
#include "document/settings_names.h"
#include "document/transit_time_area.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/sequence_list_set.h"
#include "network/transit_time.h"
#include "network/transit_time_dialog_data.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

// The model as the transit-time calculation reads it.
class DocumentTransitTimeModel : public ITransitTimeModel {
 public:
  explicit DocumentTransitTimeModel(CGalvwinDoc& doc) : doc_(doc) {}

  bool JunctionExists(int number) override {
    CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
    return junctions != nullptr && junctions->JunctionExists(number);
  }
  int FindBranchBetween(int from, int to, std::int32_t* branch) override {
    int id = -1;
    const int found = doc_.Branches().FindBranchBetween(from, to, &id);
    *branch = id;
    return found;
  }
  int GetBranchFlowData(std::int32_t branch, CTTCalc* calc) override {
    return doc_.TransitTimes().GetBranchFlowData(branch, calc);
  }
  int GetUnits() override { return doc_.GetUnits(); }

 private:
  CGalvwinDoc& doc_;
};

}  // namespace

bool TransitTimeArea::CreateOKARSequenceListsTable() {
  CDaoDatabase* database = doc_.GetDatabase();
  return database != nullptr && database->IsOpen() && galv::CreateOKARSequenceListsTable(*database);
}

int TransitTimeArea::GetBranchFlowData(std::int32_t branchId, CTTCalc* calc) {
  if (CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet()) {
    branches->GetArea(branchId, calc->m_dArea);
    branches->GetLength(branchId, calc->m_dLength);
  }
  CBranchResultsSet* results = doc_.Tables().GetBranchResultsSet();
  return results != nullptr && results->GetQuantity(branchId, calc->m_dQuantity) ? 1 : 2;
}

std::optional<std::string> TransitTimeArea::TransitSequenceOfBranches(
    const std::vector<std::int32_t>& branches) {
  // Each branch once, turned to run the way its air ran in the last simulation.
  std::vector<PathBranch> path;
  std::unordered_set<std::int32_t> seen;
  CBranchResultsSet* results = doc_.Tables().GetBranchResultsSet();
  for (const std::int32_t branch : branches) {
    if (!seen.insert(branch).second) continue;
    PathBranch ends;
    if (!doc_.Branches().GetBranchFromTo(branch, &ends.from, &ends.to)) continue;
    double quantity = 0.0;
    if (results != nullptr && results->GetQuantity(branch, quantity) && quantity < 0.0)
      std::swap(ends.from, ends.to);
    path.push_back(ends);
  }
  const std::string list = JunctionListOfPath(path);
  unsigned refusal = 0;
  if (list.empty())
    refusal = IDS_TRANSIT_NOT_ONE_PATH;
  else if (list.size() > static_cast<std::size_t>(kTransitSequenceLength))
    refusal = IDS_TRANSIT_PATH_TOO_LONG;
  if (refusal == 0) return list;
  Host().MessageBox(LoadResString(refusal), MB_OK | MB_ICONINFORMATION, refusal);
  return std::nullopt;
}

bool TransitTimeArea::OnTransitTime(const std::vector<std::int32_t>& branches) {
  if (branches.empty()) return OnTransitTime();
  return RunTransitTime(TransitSequenceOfBranches(branches));
}

bool TransitTimeArea::OnTransitTime() { return RunTransitTime(std::nullopt); }

bool TransitTimeArea::RunTransitTime(const std::optional<std::string>& seed) {
  // 1. The dialog over this model.
  DocumentTransitTimeModel model(doc_);
  TransitTimeDialogData dialog;
  dialog.units = doc_.GetUnits();
  dialog.model = &model;
  // 2. The current sequence, its comment and the entry mode, each added with its default
  //    (empty, empty, "0") when the model lacks it.
  const std::string empty;
  const std::string off = "0";
  doc_.GetMiscString(settings::kCurrentSequenceList, dialog.sequence, &empty);
  doc_.GetMiscString(settings::kCurrentSequenceComments, dialog.comment, &empty);
  std::string entryMode = off;
  doc_.GetMiscString(settings::kTTEntryMode, entryMode, &off);
  dialog.entryMode = entryMode == "1" ? 1 : 0;
  // 3. The stored sequences.
  COKARSequenceListSet* library = doc_.Tables().GetOKARSequenceListSet();
  if (library != nullptr) library->GetLists(dialog.lists, dialog.comments);
  // A path given opens in place of the stored sequence; the stored comment is not its comment.
  if (seed) {
    dialog.sequence = *seed;
    dialog.comment.clear();
  }

  // 4. Cancel stores nothing. OK stores, in one batch without undo: the sequence and its comment
  //    (each only when it differs), the entry mode, and the library, rewritten whole.
  if (DoModalDialog(IDD_TRANSIT_TIME, dialog) != IDOK) return false;
  bool changed = false;
  CUpdateBatch batch(doc_);
  const bool listWritten =
      doc_.SetMiscString(settings::kCurrentSequenceList, dialog.sequence, true);
  const bool commentWritten =
      doc_.SetMiscString(settings::kCurrentSequenceComments, dialog.comment, true);
  if (listWritten || commentWritten) {
    doc_.RecordChange(CHANGE_TT_SEQUENCE, -1, -1);
    changed = true;
  }
  if (doc_.SetMiscString(settings::kTTEntryMode, dialog.entryMode != 0 ? "1" : "0", true)) {
    doc_.RecordChange(CHANGE_TT_ENTRY_MODE, -1, -1);
    changed = true;
  }
  // The dialog keeps both lists of the same length; a shorter comment list would leave entries
  // without a comment, which SaveLists stores as empty.
  if (library != nullptr && library->SaveLists(dialog.lists, dialog.comments)) {
    doc_.RecordChange(CHANGE_TT_SEQUENCE_LISTS, -1, -1);
    changed = true;
  }
  // 5. Whether anything changed.
  return changed;
}

void TransitTimeArea::OnTransitTimeCmd() { OnTransitTime(); }

bool TransitTimeArea::GetTTEntryMode() {
  std::string value;
  return doc_.GetMiscString(settings::kTTEntryMode, value, nullptr) && value == "1";
}

}  // namespace galv
