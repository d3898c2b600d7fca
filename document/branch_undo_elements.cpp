#include "document/branch_undo_elements.h"

#include "document/change_records.h"
#include "document/galvwin_doc.h"
#include "document/undo_action.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/field_text.h"

namespace galv {

namespace {

bool NamesBranchInID1(int kind) {
  return kind == CHANGE_BRANCH_ENDS || kind == CHANGE_BRANCH_ADDED ||
         kind == CHANGE_BRANCH_DELETED || kind == CHANGE_BRANCH_DATA;
}

bool NamesBranchInID2(int kind) {
  return kind == CHANGE_FAN_DELETED || kind == CHANGE_FAN_ADDED ||
         kind == CHANGE_FIXEDQ_DELETED || kind == CHANGE_FIXEDQ_ADDED;
}

void RemapInAction(CKTRUndoAction& action, std::int32_t oldKey, std::int32_t newKey) {
  bool named = false;
  for (auto& element : action.m_elements) {
    if (NamesBranchInID1(element->m_nKind) && element->m_nID1 == oldKey) {
      element->m_nID1 = newKey;
      named = true;
    }
    if (NamesBranchInID2(element->m_nKind) && element->m_nID2 == oldKey) {
      element->m_nID2 = newKey;
      named = true;
    }
  }
  // The action's first id is its branch where its elements are about that branch (the fan and
  // fixed-quantity elements of a deletion find their branch there).
  if (named && action.m_nID1 == oldKey) action.m_nID1 = newKey;
}

}  // namespace

std::unique_ptr<CKTRElement> BranchAddedElement(CBranchInputDataSet& set, std::int32_t branch) {
  auto element = std::make_unique<CKTRElement>(CHANGE_BRANCH_ADDED, branch, -1);
  if (set.FindBranch(branch)) set.GetFieldList(element->names, element->newValues);
  return element;
}

std::unique_ptr<CKTRElement> DeleteBranchLogged(CBranchInputDataSet& set, std::int32_t branch,
                                                std::int32_t* from, std::int32_t* to) {
  auto element = std::make_unique<CKTRElement>(CHANGE_BRANCH_DELETED, branch, -1);
  if (!set.DeleteBranchToFieldList(branch, from, to, element.get())) return nullptr;
  return element;
}

std::unique_ptr<CKTRElement> BranchEndsElement(std::int32_t branch, std::string_view column,
                                               std::int32_t oldJunction,
                                               std::int32_t newJunction) {
  auto element = std::make_unique<CKTRElement>(CHANGE_BRANCH_ENDS, branch, -1);
  element->Append(std::string(column), LogText(std::int64_t{oldJunction}),
                  LogText(std::int64_t{newJunction}));
  return element;
}

std::unique_ptr<CKTRElement> BranchDataElement(std::int32_t branch) {
  return std::make_unique<CKTRElement>(CHANGE_BRANCH_DATA, branch, -1);
}

void RemapBranchKey(CGalvwinDoc& doc, CKTRUndoAction& replayed, std::int32_t oldKey,
                    std::int32_t newKey) {
  // An element without a key (ids never set) names no branch to rename.
  if (oldKey <= 0 || oldKey == newKey) return;
  RemapInAction(replayed, oldKey, newKey);
  if (CKTRUndoRedo* stacks = doc.GetUndoRedo())
    stacks->ForEachAction(
        [&](CKTRUndoAction& action) { RemapInAction(action, oldKey, newKey); });
}

}  // namespace galv
