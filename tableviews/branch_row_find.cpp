// Find Branch and Go to Branch over rows that show branches.
#include "tableviews/branch_row_find.h"

#include "document/branch_area.h"
#include "document/find_dialog_data.h"
#include "document/model_document.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "tableviews/branch_view_strings.h"
#include "gridkit/grid_view.h"
#include "platform/resources/resource_strings.h"

namespace galv {

int VisibleRowOfRecord(const CKTRGridView& view, std::int32_t id) {
  const int row = view.FindRowByRecordID(id);
  return row > 0 && !view.IsRowHidden(row) ? row : 0;
}

void FindBranchRow(CKTRGridView& view) {
  if (view.GetRowCount() == 0) return;
  FindBranchDialogData dialog;
  if (DoModalDialog(IDD_FIND_BRANCH, dialog) != IDOK) return;
  ModelDocument& doc = view.GetDoc();
  std::int32_t found = -1;
  if (dialog.mode == FindBranchDialogData::kJunction) {
    // The next branch at the junction after the current row's.
    int row = 0, col = 0;
    if (!view.GetKit()->GetCurrentCell(row, col) || row < 1 || row > view.GetRowCount()) row = 1;
    int branch = view.m_rowRecordIDs[row - 1];
    if (doc.Branches().FindBranchBetween(dialog.from, -1, &branch) < 1) {
      AfxMessageBox(IDS_FIND_NOTHING_AT_JUNCTION, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    found = branch;
  } else {
    int branch = -1;
    if (doc.Branches().FindBranchBetween(dialog.from, dialog.to, &branch) < 1) {
      AfxMessageBox(IDS_FIND_NO_BRANCH_BETWEEN, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    found = branch;
  }
  // A branch whose row the filters hide is not made current (see GoToBranchRow).
  if (const int row = VisibleRowOfRecord(view, found); row > 0) view.MakeRowCurrent(row);
}

void GoToBranchRow(CKTRGridView& view) {
  int row = 0;
  if (!view.GetSelectedRow(row, false)) return;
  GoToBranchDialogData dialog;
  dialog.branch = view.m_rowRecordIDs[row - 1];
  if (DoModalDialog(IDD_GOTO_BRANCH, dialog) != IDOK) return;
  // A number that names no branch does nothing. Nor does the number of a branch whose row the
  // filters hide: the current cell would stand on a row that is not drawn, and typing there would
  // change a branch the user cannot see.
  const int target = VisibleRowOfRecord(view, dialog.branch);
  if (target != 0 && target != row) view.MakeRowCurrent(target);
}

}  // namespace galv
