/*
 * Builds the undo elements for four kinds of branch change, each keyed by the branch in id1 with
 * -1 in id2. Two take their lists from the recordset, one from its arguments, and one starts empty
 * for the caller's edit to fill.
 */
#include "document/branch_undo_elements.h"

#include "document/change_records.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/field_text.h"

namespace galv {

std::unique_ptr<CKTRElement> BranchAddedElement(CBranchInputDataSet& set, std::int32_t branch) {
  auto element = std::make_unique<CKTRElement>(CHANGE_BRANCH_ADDED, branch, -1);
  // GetFieldList takes no key, so FindBranch must come first to choose the row.
  if (set.FindBranch(branch)) set.GetFieldList(element->names, element->newValues);
  return element;
}

std::unique_ptr<CKTRElement> DeleteBranchLogged(CBranchInputDataSet& set, std::int32_t branch,
                                                std::int32_t* from, std::int32_t* to) {
  auto element = std::make_unique<CKTRElement>(CHANGE_BRANCH_DELETED, branch, -1);
  // The element is dropped when nothing is deleted, so a caller tests for null before recording
  // it.
  if (!set.DeleteBranchToFieldList(branch, from, to, element.get())) return nullptr;
  return element;
}

std::unique_ptr<CKTRElement> BranchEndsElement(std::int32_t branch, std::string_view column,
                                               std::int32_t oldJunction, std::int32_t newJunction) {
  auto element = std::make_unique<CKTRElement>(CHANGE_BRANCH_ENDS, branch, -1);
  element->Append(std::string(column), LogText(std::int64_t{oldJunction}),
                  LogText(std::int64_t{newJunction}));
  return element;
}

std::unique_ptr<CKTRElement> BranchDataElement(std::int32_t branch) {
  return std::make_unique<CKTRElement>(CHANGE_BRANCH_DATA, branch, -1);
}

}  // namespace galv
