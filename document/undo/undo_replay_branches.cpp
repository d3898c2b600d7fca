// Replay of the branch table's undo elements (see branch_undo_elements.h for what they hold).
#include "document/branch_undo_elements.h"
#include "document/change_records.h"
#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "document/model_tables.h"
#include "document/undo_action.h"
#include "document/undo_key_remap.h"
#include "document/undo/undo_replay_handlers.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The element's branch row, current; null when the table cannot be opened or the branch is gone.
CBranchInputDataSet* FoundBranch(UndoReplay& replay, std::int32_t branch) {
  CBranchInputDataSet* set = replay.doc.Tables().GetBranchInputDataSet();
  return set != nullptr && set->FindBranch(branch) ? set : nullptr;
}

// Deletes the element's branch, first keeping its columns in `values` so that the replay in the
// other direction re-creates exactly this row. False when the branch is not found.
bool DeleteKeepingValues(UndoReplay& replay, std::vector<std::string>& values) {
  CKTRElement& element = replay.element;
  CBranchInputDataSet* set = FoundBranch(replay, element.m_nID1);
  if (set == nullptr) return false;
  element.names.clear();
  element.nullColumns.clear();
  values.clear();
  set->GetFieldList(element.names, values);
  set->NoteNullColumns(element);
  set->DeleteBranch(element.m_nID1);
  return true;
}

// Re-creates the element's branch from its names and values, under a new key that replaces the
// old one wherever the undo history names it.
std::int32_t Recreate(UndoReplay& replay, const std::vector<std::string>& values) {
  CBranchInputDataSet* set = replay.doc.Tables().GetBranchInputDataSet();
  if (set == nullptr || replay.element.names.empty()) return -1;
  const std::int32_t branch = set->AddFromFieldList(replay.element.names, values);
  set->RestoreNulls(branch, replay.element.nullColumns);
  const std::int32_t oldKey = replay.element.m_nID1;
  replay.renamings.Rename(UndoKeyTable::kBranch, oldKey, branch);
  replay.doc.FollowBranchKey(oldKey, branch);
  replay.element.m_nID1 = branch;
  return branch;
}

void DeleteBranchReplay(UndoReplay& replay, std::vector<std::string>& values) {
  const std::int32_t branch = replay.element.m_nID1;
  if (DeleteKeepingValues(replay, values)) replay.Announce(CHANGE_BRANCH_DELETED, branch, -1);
}

void RecreateBranchReplay(UndoReplay& replay, const std::vector<std::string>& values) {
  const std::int32_t branch = Recreate(replay, values);
  if (branch <= 0) return;
  // The fire results were those of a network without this branch.
  if (!replay.fireResultsCleared && MainFrame().IsSorvaEnabled()) {
    replay.doc.Fire().ClearSorvaResults();
    replay.fireResultsCleared = true;
  }
  replay.Announce(CHANGE_BRANCH_ADDED, branch, -1);
}

}  // namespace

void ReplayBranchEnds(UndoReplay& replay) {
  CKTRElement& element = replay.element;
  const std::vector<std::string>& values = replay.undo ? element.oldValues : element.newValues;
  if (element.names.empty() || values.empty()) return;
  CBranchInputDataSet* set = replay.doc.Tables().GetBranchInputDataSet();
  if (set == nullptr) return;
  const std::int32_t branch = element.m_nID1;
  const std::int32_t junction = Atol(values.front());
  if (element.names.front() == "From")
    set->SetFrom(branch, junction);
  else
    set->SetTo(branch, junction);
  replay.Announce(CHANGE_BRANCH_ENDS, branch, -1);
}

void ReplayBranchAdded(UndoReplay& replay) {
  // Undo deletes the branch (keeping its columns as the new values); redo adds it back.
  if (replay.undo)
    DeleteBranchReplay(replay, replay.element.newValues);
  else
    RecreateBranchReplay(replay, replay.element.newValues);
}

void ReplayBranchDeleted(UndoReplay& replay) {
  // Undo re-creates the branch from the columns its deletion kept; redo deletes it again.
  if (replay.undo)
    RecreateBranchReplay(replay, replay.element.oldValues);
  else
    DeleteBranchReplay(replay, replay.element.oldValues);
}

void ReplayBranchData(UndoReplay& replay) {
  CKTRElement& element = replay.element;
  if (element.names.empty()) return;
  CBranchInputDataSet* set = replay.doc.Tables().GetBranchInputDataSet();
  if (set == nullptr || !set->ApplyElementValues(element.m_nID1, element, replay.undo)) return;
  replay.Announce(CHANGE_BRANCH_DATA, element.m_nID1, -1);
}

}  // namespace galv
