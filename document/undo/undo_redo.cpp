// The model document: replaying undo actions (their recording: change_set.h).
#include <utility>

#include "document/galvwin_doc.h"
#include "document/undo/undo_replay.h"
#include "document/update_batch.h"
#include "modeldb/model_status.h"
#include "platform/dao/dao.h"
#include "platform/dao/fault_reports.h"

namespace galv {

void UndoReplay::Announce(int kind, int id1, int id2) {
  // A replayed change makes the results out of date; one that changes the network's structure
  // also keeps the next solve from starting at the old flows.
  Announce(kind, id1, id2,
           static_cast<std::uint8_t>(MODEL_STATUS_RESULTS_STALE | StatusBitsOfChange(kind)));
}

void UndoReplay::Announce(int kind, int id1, int id2, std::uint8_t statusBits) {
  doc.RecordChange(kind, id1, id2, statusBits);
}

int CGalvwinDoc::DoUndoRedo(std::unique_ptr<CKTRUndoAction> action) {
  const int mode = m_pUndoRedo->m_nMode;
  if (!action || mode == UNDO_MODE_IDLE || action->GetSize() == 0) return 0;
  const bool undo = mode == UNDO_MODE_UNDO;
  const int count = action->GetSize();
  int replayed = 0;
  for (int n = 0; n < count; ++n) {
    CKTRElement& element = *action->GetAt(undo ? count - 1 - n : n);
    UndoReplayHandler handler = FindUndoReplayHandler(element.m_nKind);
    if (handler == nullptr) continue;
    try {
      CUpdateBatch batch(*this);
      UndoReplay replay{*this, *action, element, undo};
      handler(replay);
      batch.Commit();
      ++replayed;
    } catch (const CDaoException& e) {
      // The element's batch rolled its changes back; the walk goes on with the next element.
      ReportDatabaseFault(e);
    }
  }
  m_pUndoRedo->Push(std::move(action), !undo);
  return replayed;
}

namespace {
// Sets the stacks' mode for the extent of a replay, also when it fails.
class ReplayMode {
 public:
  ReplayMode(CKTRUndoRedo& stacks, int mode) : stacks_(stacks) { stacks_.m_nMode = mode; }
  ~ReplayMode() { stacks_.m_nMode = UNDO_MODE_IDLE; }
  ReplayMode(const ReplayMode&) = delete;
  ReplayMode& operator=(const ReplayMode&) = delete;

 private:
  CKTRUndoRedo& stacks_;
};
}  // namespace

bool CGalvwinDoc::UndoLast() {
  std::unique_ptr<CKTRUndoAction> action = m_pUndoRedo->PopUndo();
  if (!action) return false;
  ReplayMode mode(*m_pUndoRedo, UNDO_MODE_UNDO);
  DoUndoRedo(std::move(action));
  return true;
}

bool CGalvwinDoc::RedoLast() {
  std::unique_ptr<CKTRUndoAction> action = m_pUndoRedo->PopRedo();
  if (!action) return false;
  ReplayMode mode(*m_pUndoRedo, UNDO_MODE_REDO);
  DoUndoRedo(std::move(action));
  return true;
}

}  // namespace galv
