// The branch table: operations over every branch.
#include <algorithm>
#include <unordered_set>

#include "modeldb/branch_criteria.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/column_names.h"

namespace galv {

// The answer is 1 or 0, not a count of branches. The details go to moved, which receives a
// branch's id once per end that moved. Renumbering 7 to 9 turns a branch 7-7 into 9-9 and puts its
// id in both from and to. When both numbers are equal, no end counts as changed.
int CBranchInputDataSet::RenumberJunction(std::int32_t oldNumber, std::int32_t newNumber,
                                          MovedEnds* moved) {
  if (IsEmptySet()) return 0;
  // Only the branches at the junction are visited (an indexed search), not the whole table.
  const std::string criteria = branch_criteria::AtJunction(oldNumber);
  bool any = false;
  for (bool found = FindFirst(criteria); found; found = FindNext(criteria)) {
    Edit();
    bool changed = false;
    if (m_nFrom == oldNumber && oldNumber != newNumber) {
      m_nFrom = newNumber;
      changed = true;
      if (moved != nullptr) moved->from.push_back(m_nBranchID);
    }
    if (m_nTo == oldNumber && oldNumber != newNumber) {
      m_nTo = newNumber;
      changed = true;
      if (moved != nullptr) moved->to.push_back(m_nBranchID);
    }
    if (FinishEdit(changed)) any = true;
  }
  return any ? 1 : 0;
}

int CBranchInputDataSet::CountEndsAt(std::int32_t number) {
  if (IsEmptySet()) return 0;
  const std::string criteria = branch_criteria::AtJunction(number);
  int ends = 0;
  // Each end is counted, not each branch, so a branch whose two ends both lie at the junction adds
  // 2.
  for (bool found = FindFirst(criteria); found; found = FindNext(criteria))
    ends += (m_nFrom == number ? 1 : 0) + (m_nTo == number ? 1 : 0);
  return ends;
}

int CBranchInputDataSet::SetAutoLengthAll(std::uint8_t value) {
  return EditEach([&] {
    if (m_byAutoLength == value) return false;
    m_byAutoLength = value;
    return true;
  });
}

int CBranchInputDataSet::SetAreaEntryAll(std::uint8_t value) {
  return EditEach([&] {
    if (m_byAreaEntry == value) return false;
    m_byAreaEntry = value;
    return true;
  });
}

int CBranchInputDataSet::ReverseBranch(std::int32_t from, std::int32_t to) {
  // The search also makes the found branch the current record, which Edit and the swap below work
  // on.
  if (IsEmptySet() || FindBranchByJunctions(from, to) < 0) return 0;
  Edit();
  std::swap(m_nFrom, m_nTo);
  Update();
  return 1;
}

int CBranchInputDataSet::GetAllGroupIDs(std::vector<std::int32_t>& ids) {
  if (IsEmptySet()) {
    ids.clear();
    return 1;
  }
  // The list is cleared only after the requery succeeds, so on answer 0 the caller still has its
  // old contents. The result has one entry per branch, repeated groups included.
  if (!Rescan()) return 0;
  ids.clear();
  ForEachRecord([&] { ids.push_back(m_nGroupID); });
  return 1;
}

// Gives each group once, in the order first met: groups 4, 2, 4 give 4, 2. Unlike GetAllGroupIDs
// it reads the set without a Rescan.
int CBranchInputDataSet::GetUsedGroupIDs(std::vector<std::int32_t>& ids) {
  ids.clear();
  std::unordered_set<std::int32_t> seen;
  ForEachRecord([&] {
    if (seen.insert(m_nGroupID).second) ids.push_back(m_nGroupID);
  });
  return 1;
}

int CBranchInputDataSet::GetBranchIDsByRow(std::vector<std::int32_t>& ids) {
  if (IsEmptySet()) {
    ids.clear();
    return 1;
  }
  // The order must be set before Rescan, because a recordset applies its sort when it is queried.
  m_strSort = branch_criteria::kRowOrder;
  if (!Rescan()) return 0;
  ids.clear();
  // A negative count cast to size_t would become a huge number and make reserve throw, hence the
  // floor of 0.
  ids.reserve(static_cast<std::size_t>(std::max(GetRecordCount(), 0L)));
  // Only the key is read: a table view asks for the order of every row after each run.
  ForEachRecordReading({column::kBranchID}, [&] { ids.push_back(m_nBranchID); });
  return 1;
}

int CBranchInputDataSet::GetGroupIDsByBranch(
    std::unordered_map<std::int32_t, std::int32_t>& groups) {
  groups.clear();
  if (IsEmptySet()) return 1;
  if (!Rescan()) return 0;
  // emplace keeps the first entry if an id comes up twice.
  ForEachRecord([&] { groups.emplace(m_nBranchID, m_nGroupID); });
  return 1;
}

int CBranchInputDataSet::GetExcludedBranchIDs(std::unordered_set<std::int32_t>& ids) {
  // Cleared before the requery, so answer 0 leaves an empty set here, not the old contents.
  ids.clear();
  if (IsEmptySet()) return 1;
  if (!Rescan()) return 0;
  ForEachRecord([&] {
    if (m_byExcluded == 1) ids.insert(m_nBranchID);
  });
  return 1;
}

}  // namespace galv
