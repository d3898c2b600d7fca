/*
 * Passes a branch table's group entries and selection to the main frame's combo for that view
 * kind; other kinds are ignored.
 */
#include "app/filter_bar_lists.h"

#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "platform/resources/command_ids.h"

namespace galv {

void CFilterBarLists::FillGroupList(unsigned viewKind, const std::vector<std::string>& entries,
                                    int selection) {
  CMainFrame* frame = app_.GetMainFrame();
  // No frame exists before start-up makes it or after it closes.
  if (frame == nullptr) return;
  if (viewKind == IDR_BRANCHINPUT)
    frame->FillBranchInputGroupCombo(entries, selection);
  else if (viewKind == IDR_BRANCHRESULTS)
    frame->FillBranchResultsGroupCombo(entries, selection);
}

}  // namespace galv
