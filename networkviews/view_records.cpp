/*
 * Fills a view's branch, junction and group maps from the document, whole or one record at a time,
 * and holds no state of its own. The single adds refuse an id already held and the single reloads
 * refuse one that isn't, so the caller must know which case applies.
 */
#include "networkviews/view_records.h"

#include "document/model_document.h"
#include "document/group_area.h"
#include "document/junction_area.h"
#include "platform/host/host.h"
#include "networkviews/branch_fetch.h"

namespace galv::view_records {

void ReloadBranches(ModelDocument& doc, BranchRecordMap& branches) {
  CWaitCursor wait;
  FetchBranchData(doc, branches);
}

void ReloadJunctions(ModelDocument& doc, JunctionRecordMap& junctions) {
  CWaitCursor wait;
  JunctionMap loaded;
  doc.Junctions().LoadJunctions(loaded);
  // Every record is built anew, so the drawn marks, view points and fire values kept beside the
  // junctions fall back to their defaults.
  junctions.clear();
  for (auto& [number, junction] : loaded) junctions[number].data = std::move(junction);
}

void ReloadGroups(ModelDocument& doc, GroupStatusMap& groups) {
  CWaitCursor wait;
  GroupStatusMap loaded;
  doc.Groups().GetGroupStatusMap(loaded);
  groups = std::move(loaded);
}

bool AddBranch(ModelDocument& doc, BranchRecordMap& branches, int branchId) {
  if (branches.Contains(branchId)) return false;
  BranchRecord fetched;
  if (!FetchBranchRecord(doc, branchId, fetched)) return false;
  // Only the model data goes in here; the results are copied after it, and the view state starts
  // at its defaults.
  BranchRecord* added = branches.Add(fetched.data);
  if (added == nullptr) return false;
  added->gasFlow = fetched.gasFlow;
  added->gasConcentration = fetched.gasConcentration;
  added->fire = fetched.fire;
  return true;
}

bool ReloadBranch(ModelDocument& doc, BranchRecordMap& branches, int branchId) {
  BranchRecord* record = branches.Find(branchId);
  // Fetches straight into the held record, so pointers to it stay valid.
  return record != nullptr && FetchBranchRecord(doc, branchId, *record);
}

bool RemoveBranch(BranchRecordMap& branches, int branchId) { return branches.Remove(branchId); }

bool AddJunction(ModelDocument& doc, JunctionRecordMap& junctions, int number) {
  if (junctions.count(number) != 0) return false;
  CJunction junction;
  // Filled before the map is touched, so a failed read leaves no blank entry behind.
  if (!doc.Junctions().FillJunction(number, junction)) return false;
  junctions[number].data = std::move(junction);
  return true;
}

bool ReloadJunction(ModelDocument& doc, JunctionRecordMap& junctions, int number) {
  const auto found = junctions.find(number);
  if (found == junctions.end()) return false;
  doc.Junctions().FillJunction(number, found->second.data);
  return true;
}

bool RemoveJunction(JunctionRecordMap& junctions, int number) {
  return junctions.erase(number) != 0;
}

bool RenumberJunction(ModelDocument& doc, JunctionRecordMap& junctions, BranchRecordMap& branches,
                      int oldNumber, int newNumber) {
  const auto found = junctions.find(oldNumber);
  if (found == junctions.end()) return false;
  // Moved out before the erase destroys it, so the drawn mark and point carry over to the new
  // number.
  JunctionRecord record = std::move(found->second);
  junctions.erase(found);
  record.data.m_nJunctionNumber = newNumber;
  // Reads under the new number, so the model should already have been renumbered.
  doc.Junctions().FillJunction(newNumber, record.data);
  junctions[newNumber] = std::move(record);
  // Both ends are tested separately: renumbering 5 to 12 turns a branch 5-7 into 12-7, and one
  // with 5 at both ends changes twice.
  branches.ForEach([&](BranchRecord& branch) {
    if (branch.data.m_nFrom == oldNumber) branch.data.m_nFrom = newNumber;
    if (branch.data.m_nTo == oldNumber) branch.data.m_nTo = newNumber;
  });
  return true;
}

}  // namespace galv::view_records
