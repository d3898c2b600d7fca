#pragma once
// What the fan and fixed-quantity tables share: each row sits on a branch ([BranchID]) and keeps
// a copy of the branch's junctions ([From], [To]), which must follow the branch when a junction
// is renumbered, the branch is reversed or the row moves to another branch.
#include <cstdint>
#include <string>
#include <vector>

#include "modeldb/field_value_lists.h"
#include "modeldb/model_recordset.h"
#include "modeldb/moved_ends.h"

namespace galv {

// The bound members of those three columns of a table's recordset, and of its display order.
struct BranchCopyColumns {
  std::int32_t& branchId;
  std::int32_t& from;
  std::int32_t& to;
  std::int32_t& row;
};

// Adds a row from a field list (a deleted row's snapshot, an importer's record): [Row] := row,
// then every column the lists name except the key and the branch, which is branchId. Answers the
// new key.
std::int32_t AddFromFieldListOnBranch(CModelRecordset& set, BranchCopyColumns columns,
                                      const std::vector<std::string>& names,
                                      const std::vector<std::string>& values, std::int32_t branchId,
                                      std::int32_t row);

// Every [From] or [To] equal to oldNumber becomes newNumber; true when any row changed. The keys
// of the rows whose ends moved are added to *moved when given.
bool RenumberJunctionCopies(CModelRecordset& set, BranchCopyColumns columns, std::int32_t oldNumber,
                            std::int32_t newNumber, MovedEnds* moved);
// Gives [From] (fromEnd) or [To] of the row with that key the number; false when not found.
bool SetJunctionCopy(CModelRecordset& set, BranchCopyColumns columns, std::int32_t key,
                     bool fromEnd, std::int32_t number);

// Swaps [From] and [To] of the row on a reversed branch: the row of branchId when one is given
// (above 0), else the first row in set order with exactly those junctions. False when none.
bool ReverseJunctionCopies(CModelRecordset& set, BranchCopyColumns columns, std::int32_t from,
                           std::int32_t to, std::int32_t branchId);

// Moves the current record to another branch: the three columns take the given values, each
// change logged into element when given. Answers the branch the row was on.
std::int32_t MoveCurrentToBranch(CModelRecordset& set, BranchCopyColumns columns,
                                 std::int32_t branchId, std::int32_t from, std::int32_t to,
                                 FieldValueLists* element);

}  // namespace galv
