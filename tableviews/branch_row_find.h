#pragma once
// Find Branch and Go to Branch of the tables whose rows show branches by [BranchID] (the branch
// tables and the contaminants table): they move the cursor to the row of the branch asked for.
// A row the view's filters hide is never made current: the cursor would stand on a row that is
// not drawn, and what is typed there would change a branch the user cannot see.
//
// Cases: tests/tableviews/branch_input_view_test.cpp, result_tables_test.cpp.
#include <cstdint>

namespace galv {

class CKTRGridView;

// The row of a record that the view's filters show, 0 when none.
int VisibleRowOfRecord(const CKTRGridView& view, std::int32_t id);
// Find Branch: the branch from one junction to another (either way round), or the next branch
// after the current row's that meets one junction; its row becomes current. Says so when there
// is none.
void FindBranchRow(CKTRGridView& view);
// Go to Branch: the branch of the number typed (preset with the selected row's) becomes current;
// a number that names no branch does nothing.
void GoToBranchRow(CKTRGridView& view);

}  // namespace galv
