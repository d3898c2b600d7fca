#pragma once
// The undo elements of branch changes, as the branch operations record them and the replay
// (undo_replay_branches.cpp) reads them. Every element names its branch by key in id1, never by
// row or junction pair; the replay rewrites that key wherever it re-creates the branch.
//
//   kind                  id1     names / old values / new values
//   CHANGE_BRANCH_ENDS    branch  "From" or "To" / old junction / new junction
//   CHANGE_BRANCH_ADDED   branch  every column of the branch as added / - / its values
//   CHANGE_BRANCH_DELETED branch  every column of the branch as deleted / its values / -
//   CHANGE_BRANCH_DATA    branch  the changed columns / old values / new values
#include <cstdint>
#include <memory>
#include <string_view>

#include "document/undo_element.h"

namespace galv {

class CBranchInputDataSet;

// The element of a branch just added: its key and every column, so that a redo re-creates the
// same branch. Empty lists when the branch is not found.
std::unique_ptr<CKTRElement> BranchAddedElement(CBranchInputDataSet& set, std::int32_t branch);

// Deletes a branch, keeping every column in the element (DeleteBranchToFieldList); null when the
// branch is not found (nothing deleted). Gives the branch's ends.
std::unique_ptr<CKTRElement> DeleteBranchLogged(CBranchInputDataSet& set, std::int32_t branch,
                                                std::int32_t* from, std::int32_t* to);

// The element of a moved branch end.
std::unique_ptr<CKTRElement> BranchEndsElement(std::int32_t branch, std::string_view column,
                                               std::int32_t oldJunction, std::int32_t newJunction);

// An empty element for the logged edits of one branch (SetCellTextLogged, UpdateFromDialog,
// UpdateFromFieldList fill it).
std::unique_ptr<CKTRElement> BranchDataElement(std::int32_t branch);

}  // namespace galv
