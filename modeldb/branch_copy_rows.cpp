/*
 * Maintains rows that hold their own copy of a branch's number and its two junction numbers, for
 * whichever recordset is passed in. The columns argument is taken by value, yet assigning through
 * it must change the set's current record, so its members have to refer to that same set's fields.
 * Edits that turn out to change nothing are cancelled instead of written.
 */
#include "modeldb/branch_copy_rows.h"

#include "modeldb/logged_field.h"
#include "platform/text/number_text.h"

namespace galv {

std::int32_t AddFromFieldListOnBranch(CModelRecordset& set, BranchCopyColumns columns,
                                      const std::vector<std::string>& names,
                                      const std::vector<std::string>& values, std::int32_t branchId,
                                      std::int32_t row) {
  return set.AddRecord([&] {
    columns.row = row;
    set.AssignFieldList(names, values);
    // Set after the field list, so a branch number among the listed values can't override the one
    // given; the row set above has no such protection.
    columns.branchId = branchId;
  });
}

bool RenumberJunctionCopies(CModelRecordset& set, BranchCopyColumns columns, std::int32_t oldNumber,
                            std::int32_t newNumber, MovedEnds* moved) {
  return set.EditEach([&] {
    bool changed = false;
    // Each end is tested separately: renumbering 5 to 9 turns a row from 5 to 5 into 9 to 9 and
    // notes its key in both lists.
    if (columns.from == oldNumber && StoreLogged(columns.from, newNumber, "From", nullptr)) {
      changed = true;
      if (moved != nullptr) moved->from.push_back(set.CurrentKey());
    }
    if (columns.to == oldNumber && StoreLogged(columns.to, newNumber, "To", nullptr)) {
      changed = true;
      if (moved != nullptr) moved->to.push_back(set.CurrentKey());
    }
    return changed;
  }) > 0;
}

bool SetJunctionCopy(CModelRecordset& set, BranchCopyColumns columns, std::int32_t key,
                     bool fromEnd, std::int32_t number) {
  if (!set.FindByKey(key)) return false;
  set.Edit();
  std::int32_t& end = fromEnd ? columns.from : columns.to;
  const bool changed = end != number;
  end = number;
  if (changed)
    set.Update();
  else
    set.CancelUpdate();
  // True means the row was found, even if it already had this number.
  return true;
}

bool ReverseJunctionCopies(CModelRecordset& set, BranchCopyColumns columns, std::int32_t from,
                           std::int32_t to, std::int32_t branchId) {
  if (set.IsEmptySet()) return false;
  // Branches in parallel share their junctions: a branch id names the row exactly.
  const bool found = branchId > 0
                         ? set.FindFirstEqual("BranchID", std::int64_t{branchId})
                         : set.FindFirst(StringPrintf("[From] = %d AND [To] = %d", from, to));
  if (!found) return false;
  set.Edit();
  // The ends come from the arguments, not from the row: from 3 and to 7 store From 7 and To 3,
  // whatever the row held.
  columns.from = to;
  columns.to = from;
  set.Update();
  return true;
}

std::int32_t MoveCurrentToBranch(CModelRecordset& set, BranchCopyColumns columns,
                                 std::int32_t branchId, std::int32_t from, std::int32_t to,
                                 FieldValueLists* element) {
  // Copied before the edit, as the next store overwrites the field.
  const std::int32_t oldBranch = columns.branchId;
  set.Edit();
  bool changed = StoreLogged(columns.branchId, branchId, "BranchID", element);
  // StoreLogged stands left of the || so that it runs even when an earlier field has changed.
  changed = StoreLogged(columns.from, from, "From", element) || changed;
  changed = StoreLogged(columns.to, to, "To", element) || changed;
  if (changed)
    set.Update();
  else
    set.CancelUpdate();
  return oldBranch;
}

}  // namespace galv
