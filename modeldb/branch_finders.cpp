// The branch table: finding branches by their junctions and row.
#include "modeldb/branch_criteria.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/dao/dao_exception.h"

namespace galv {

using branch_criteria::AtJunction;
using branch_criteria::Between;

std::int32_t CBranchInputDataSet::FindBranchByJunctions(std::int32_t from, std::int32_t to) {
  return FindFirst(Between(from, to)) ? m_nBranchID : -1;
}

std::int32_t CBranchInputDataSet::FindBranchByRow(std::int32_t row) {
  return FindFirstEqual("Row", std::int64_t{row}) ? m_nBranchID : -1;
}

std::int32_t CBranchInputDataSet::FindNextBranchAtJunction(std::int32_t junction,
                                                           std::int32_t currentId) {
  if (IsEmptySet() || !Rescan()) return -1;
  if (!FindBranch(currentId)) MoveFirst();
  const std::string criteria = AtJunction(junction);
  // Onward from the current branch, then from the beginning (which may find the branch itself).
  if (FindNext(criteria) || FindFirst(criteria)) return m_nBranchID;
  return -1;
}

int CBranchInputDataSet::GetBranchIDsAtJunction(std::int32_t junction,
                                                std::vector<std::int32_t>& ids) {
  ids.clear();
  if (IsEmptySet()) return 0;
  const std::string criteria = AtJunction(junction);
  for (bool found = FindFirst(criteria); found; found = FindNext(criteria))
    ids.push_back(m_nBranchID);
  return static_cast<int>(ids.size());
}

int CBranchInputDataSet::FindBranchBetween(std::int32_t from, std::int32_t to, std::int32_t* id) {
  int result = 0;
  if (*id > 0 && to == -1) {
    const std::int32_t next = FindNextBranchAtJunction(from, *id);
    if (next > 0) {
      *id = next;
      result = 1;
    }
  } else {
    *id = FindBranchByJunctions(from, to);
    if (*id > 0) {
      result = 1;
    } else {
      *id = FindBranchByJunctions(to, from);
      result = *id > 0 ? 2 : 0;
    }
  }
  // The caller's position is the last row it changed; a set without one, or whose row is gone,
  // stays where the search left it.
  try {
    SetBookmark(GetLastModifiedBookmark());
  } catch (const CDaoException&) {
  }
  return result;
}

}  // namespace galv
