// The model document: replaying undo actions (their recording: change_set.h).
#include <string>
#include <utility>
#include <vector>

#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/undo/undo_replay.h"
#include "document/update_batch.h"
#include "modeldb/field_value_lists.h"
#include "modeldb/model_status.h"
#include "platform/dao/dao.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"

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

namespace {

// The fields of an action that its replay writes: the ids of the action and of its elements, and
// the columns the elements log. Kept before a replay and put back when the replay could not be
// stored, so that the action is replayed again as it was recorded. (The whole objects some
// elements keep are not kept: a replay that fills one again reads what it holds from the model,
// which the rollback leaves as it was.)
class ReplayedFields {
 public:
  explicit ReplayedFields(const CKTRUndoAction& action) : id1_(action.m_nID1), id2_(action.m_nID2) {
    elements_.reserve(action.m_elements.size());
    for (const std::unique_ptr<CKTRElement>& element : action.m_elements)
      elements_.push_back({element->m_nID1, element->m_nID2, *element});
  }

  void PutBack(CKTRUndoAction& action) const {
    action.m_nID1 = id1_;
    action.m_nID2 = id2_;
    for (std::size_t i = 0; i < elements_.size() && i < action.m_elements.size(); ++i) {
      CKTRElement& element = *action.m_elements[i];
      element.m_nID1 = elements_[i].id1;
      element.m_nID2 = elements_[i].id2;
      static_cast<FieldValueLists&>(element) = elements_[i].columns;
    }
  }

 private:
  struct Element {
    int id1;
    int id2;
    FieldValueLists columns;
  };
  int id1_;
  int id2_;
  std::vector<Element> elements_;
};

}  // namespace

int CGalvwinDoc::DoUndoRedo(std::unique_ptr<CKTRUndoAction> action) {
  const int mode = m_pUndoRedo->m_nMode;
  if (!action || mode == UNDO_MODE_IDLE || action->GetSize() == 0) return 0;
  const bool undo = mode == UNDO_MODE_UNDO;
  const int count = action->GetSize();
  // The action is replayed whole or not at all: its elements' batches, each sent to the views
  // as it ends (HINT_REPLAY_END follows them all), are written by one transaction around them.
  // When one of them, or that transaction, cannot be written, everything the replay changed goes
  // back: the model (rolled back), the action's ids and logged columns, the modified flag, and
  // the action returns to the stack it came from; the views redraw from the model.
  const ReplayedFields recorded(*action);
  const bool modified = IsModified();
  UndoKeyRenamings renamings(*action);
  bool fireResultsCleared = false;
  CDaoDatabase* db = GetDatabase();
  const bool transaction = db != nullptr && db->IsOpen();
  const int depth = transaction ? db->GetTransactionDepth() : 0;
  int replayed = 0;
  try {
    if (transaction) db->BeginTrans();
    for (int n = 0; n < count; ++n) {
      const int index = undo ? count - 1 - n : n;
      CKTRElement& element = *action->GetAt(index);
      UndoReplayHandler handler = FindUndoReplayHandler(element.m_nKind);
      if (handler == nullptr) continue;
      CUpdateBatch batch(*this);
      UndoReplay replay{*this, *action, element, undo, renamings, fireResultsCleared};
      renamings.BeginElement(static_cast<std::size_t>(index));
      handler(replay);
      renamings.EndElement();
      batch.Commit();
      ++replayed;
    }
    if (transaction) db->CommitTrans();
  } catch (const CDaoException& e) {
    if (transaction && db->IsOpen() && db->GetTransactionDepth() > depth) {
      try {
        db->Rollback();
      } catch (const CDaoException& rollback) {
        ReportDatabaseFault(rollback);
      }
    }
    recorded.PutBack(*action);
    SetModifiedFlag(modified);
    m_pUndoRedo->Push(std::move(action), undo);
    {
      // The views' reading again is no action of the user's: the replay's failure is its word,
      // also when a view cannot read the model either.
      QuietFaultReports redraw;
      try {
        UpdateAllViews(nullptr, HINT_CHANGES, nullptr);
        UpdateAllViews(nullptr, HINT_REPLAY_END, nullptr);
      } catch (const CDaoException& read) {
        ReportDatabaseFault(read);
      }
    }
    ReportDatabaseFault(e);
    return 0;
  }
  // Stored: the other actions name the rows the replay re-created by their new keys.
  renamings.ApplyTo(*m_pUndoRedo);
  m_pUndoRedo->Push(std::move(action), !undo);
  // What the views left for the end of the replay, done once for all its batches.
  UpdateAllViews(nullptr, HINT_REPLAY_END, nullptr);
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

// The menu text of the step an action is undone (redone) by.
std::string StepText(const CKTRUndoAction& action, bool undo) {
  std::string step = undo ? action.m_strUndoText : action.m_strRedoText;
  return step.empty() ? LoadResString(undo ? IDS_UNDO_EMPTY : IDS_REDO_EMPTY) : step;
}

// Edit Undo (Edit Redo): the newest action of the undo (redo) stack replayed. A replay that could
// not be written says which step was not done, and leaves both stacks as they were. The step may
// go over thousands of rows: it runs behind the wait cursor, the status bar saying which step it
// is, until every view has shown its end.
//
// What was typed into a window is stored before the step, as before every command (its window's
// frame stores it). A value the model could not store then waits in its window, to be stored by
// the next command: replayed now, the step would act on the model as if the value had never been
// typed (an undo would take back the step before it, and the value then go over it as a new step
// of its own), so the step is not done and says so, and both stacks stay as they were.
bool ReplayNewest(CGalvwinDoc& doc, CKTRUndoRedo& stacks, bool undo) {
  const CKTRUndoAction* newest = undo ? stacks.PeekUndo() : stacks.PeekRedo();
  if (newest == nullptr) return false;
  if (doc.ViewsHoldUnstoredEdits()) {
    const FaultReportStore notDone(
        FormatString1(LoadResString(IDS_STEP_NOT_DONE), StepText(*newest, undo)));
    ReportDatabaseFault(LoadResString(IDS_STEP_WAITS_FOR_TYPING), IDS_STEP_WAITS_FOR_TYPING);
    return true;
  }
  std::unique_ptr<CKTRUndoAction> action = undo ? stacks.PopUndo() : stacks.PopRedo();
  const std::string step = StepText(*action, undo);
  FaultReportStore notDone(FormatString1(LoadResString(IDS_STEP_NOT_DONE), step));
  LongOperation busy(FormatString1(LoadResString(IDS_STEP_RUNNING), step));
  ReplayMode mode(stacks, undo ? UNDO_MODE_UNDO : UNDO_MODE_REDO);
  doc.DoUndoRedo(std::move(action));
  return true;
}
}  // namespace

bool CGalvwinDoc::UndoLast() { return ReplayNewest(*this, *m_pUndoRedo, true); }

bool CGalvwinDoc::RedoLast() { return ReplayNewest(*this, *m_pUndoRedo, false); }

}  // namespace galv
