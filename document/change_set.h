#pragma once
// The document's change set: the change batch being collected and the undo action being
// recorded, each with the levels nested inside it. An operation stages its changes in both; the
// end of the outermost batch writes them as one transaction and sends them to the views as one
// HINT_CHANGES, the end of the outermost undo level pushes them as one undo step (in the spirit
// of KiCad's COMMIT).
//
// Batches nest; only the outermost one acts:
// - it is one database transaction (inner batches are savepoints): its changes are written
//   together at its end;
// - when it holds change records, its end stores the model's status byte (the pending status:
//   the stored byte at its start, plus the bits its changes set; the first edit after a
//   simulation run appends CHANGE_RESULTS_STALE), marks the document modified and sends the
//   batch to every view (HINT_CHANGES); a batch without records stores and sends nothing.
// AbortBatch (CUpdateBatch calls it while an exception unwinds) rolls the database back to the
// level's start, drops the records made since, restores the pending status and the modified
// flag; after the outermost batch is abandoned the views are told to redraw, since the
// recordsets were requeried.
//
// A level whose changes cannot be written at its end (the database refuses the COMMIT: a full
// disk, a file-size limit) is abandoned as AbortBatch abandons it. CommitBatch raises that
// failure to its caller, so that an operation that reports its outcome or keeps what it stored
// (a run's results, an import, a cell's new value) hears that nothing was stored; EndBatch, the
// end a scope takes without asking, shows the engine's message instead (once for the user's
// action: platform/dao/fault_reports.h).
//
// Undo levels nest the same way: operations called inside another's recording add their
// elements to the same action. The end of the outermost level keeps the action on the undo stack
// when it holds elements and no undo or redo is being replayed (an action recorded during a
// replay is dropped); keeping one empties the redo stack. AbortUndo drops the elements added
// since the level began, and at the outermost level the action. An action whose recording ends
// inside a batch waits for the outermost batch's end: it reaches the undo stack once the batch's
// changes are written, and goes with them when the batch is abandoned. A batch abandoned inside
// a recording likewise drops the elements added to it since the batch began.
//
// The two kinds of level nest inside each other as scopes do (CUpdateBatch, CUndoRecording): a
// level opened inside another is closed before it. Each level keeps the other kind's depth at its
// beginning, and a level that ends with that depth changed, or a change set that goes with a
// level still open, stops the program with a message: its changes would be written, announced or
// undone with the wrong ones.
//
// Tests: tests/document/change_set_test.cpp, tests/document/doc_batches_test.cpp,
// tests/document/doc_undo_test.cpp.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/change_records.h"
#include "document/undo_action.h"

namespace galv {

class CDaoDatabase;
class CViewBase;

// What a change set needs of the model it serves (the model document implements it).
class IChangeSetHost {
 public:
  virtual ~IChangeSetHost() = default;
  // The database a batch is a transaction on; null when none is open.
  virtual CDaoDatabase* ChangeDatabase() = 0;
  // The model's stored status byte (MODEL_STATUS_... bits; 0 when it cannot be read), and
  // storing a new one.
  virtual std::uint8_t StoredModelStatus() = 0;
  virtual void StoreModelStatus(std::uint8_t status) = 0;
  // The model's modified flag.
  virtual bool IsModelModified() = 0;
  virtual void SetModelModified(bool modified) = 0;
  // Sends a finished batch to every view (HINT_CHANGES); null asks every view to redraw from
  // the model.
  virtual void AnnounceChanges(CKTRMultiAction* batch) = 0;
  // The undo and redo stacks a finished recording goes to.
  virtual CKTRUndoRedo& UndoStacks() = 0;
};

class ChangeSet {
 public:
  explicit ChangeSet(IChangeSetHost& host) : host_(host) {}
  // Both depths must be back at zero.
  ~ChangeSet();
  ChangeSet(const ChangeSet&) = delete;
  ChangeSet& operator=(const ChangeSet&) = delete;

  // ---- The change batch ------------------------------------------------------------------------
  // Opens a level; answers the new depth. The sender (skipped by that view), second view and
  // action name (undo and redo texts) of the outermost call are the batch's.
  int BeginBatch(CViewBase* sender, CViewBase* secondView, unsigned actionId);
  // Closes a level; answers the depth left (0 when none was open). A level whose changes cannot
  // be written is abandoned and the engine's message shown.
  int EndBatch();
  // Closes a level as EndBatch does, but a level whose changes cannot be written is abandoned and
  // the engine's error (CDaoException) raised to the caller.
  int CommitBatch();
  // Abandons the innermost level (see above); answers the depth left.
  int AbortBatch();
  int BatchDepth() const { return static_cast<int>(batchLevels_.size()); }
  // The open batch, or null.
  const CKTRMultiAction* OpenBatch() const { return batch_.get(); }

  // Appends (kind, id1, id2) to the open batch with the status bits given, sets the batch's
  // refresh-all flag and marks the document modified. Null without an open batch.
  CKTRAction* Record(int kind, int id1, int id2, std::uint8_t statusBits);
  // The general form for callers outside the document's operations: refreshAll sets the
  // refresh-all flag; level >= 1 marks the document modified, >= 2 sets
  // MODEL_STATUS_RESULTS_STALE in the pending status, >= 4 also MODEL_STATUS_STRUCTURE_CHANGED.
  CKTRAction* AddChange(int kind, int id1, int id2, int level, bool refreshAll);
  // The status byte the outermost batch will store. The simulation clears it before recording
  // its results.
  std::uint8_t PendingStatus() const { return pendingStatus_; }
  void SetPendingStatus(std::uint8_t status) { pendingStatus_ = status; }
  // The database closed under the open levels and rolled their transaction back.
  void ForgetTransactions();
  // Tells the user that a change is done (a message box), once it is written: at once outside a
  // batch, else once the outermost batch has committed; never when the level it was asked in
  // rolls back.
  void TellWhenWritten(std::function<void()> notice);
  // Names what the open batch does, in words that say it was not done ("Branch 7 (junctions 1
  // to 2) was not changed to Resistance 0.0888: ..."): a batch whose changes cannot be written is
  // told with them before the engine's reason (platform/dao/fault_reports.h), whatever the user's
  // action around it would say. The first operation to name the outermost batch names it;
  // nothing outside a batch. BatchNotDone: the words, while the outermost batch is open.
  void NameBatch(std::string notDone);
  const std::string& BatchNotDone() const { return batchNotDone_; }

  // ---- The undo action being recorded ----------------------------------------------------------
  // Opens a level (at depth 0: a new action named by actionId with id1 and id2); answers the new
  // depth.
  int BeginUndo(unsigned actionId, int id1, int id2);
  // Closes a level (see above); answers the depth left.
  int EndUndo();
  // Closes a level, dropping what it added (see above); answers the depth left.
  int AbortUndo();
  int UndoDepth() const { return static_cast<int>(undoLevels_.size()); }
  // The action being recorded, or null.
  CKTRUndoAction* RecordedUndo() { return undo_.get(); }
  // The action being recorded when the caller's level is the outermost one, else null: an
  // operation names its own action's rows, never those of an action it was called inside.
  CKTRUndoAction* OwnUndo() { return UndoDepth() == 1 ? undo_.get() : nullptr; }
  // Adds an element to the action being recorded and answers it; without a recording the element
  // is discarded and the answer is null.
  CKTRElement* AddUndoElement(std::unique_ptr<CKTRElement> element);

 private:
  struct BatchLevel {
    std::size_t records = 0;  // records of the batch when the level began
    std::uint8_t pendingStatus = 0;
    bool modified = false;         // the document's modified flag when the level began
    bool transaction = false;      // the level began a transaction or savepoint
    int undoDepth = 0;             // the undo depth when the level began
    std::size_t undoElements = 0;  // elements of the action being recorded when the level began
    std::size_t heldUndo = 0;      // actions held for the outermost batch when the level began
    std::size_t heldNotices = 0;   // notices held for the outermost batch when the level began
  };
  struct UndoLevel {
    std::size_t elements = 0;  // elements of the action when the level began
    int batchDepth = 0;        // the batch depth when the level began
  };

  std::uint8_t StoredStatus();
  // The open batch's end: the status stored, the transaction committed.
  void CommitOutermost(const BatchLevel& level);
  void RollBack(const BatchLevel& level);
  void AbandonOutermost();
  // The actions held for the outermost batch, now that its changes are written, onto the undo
  // stack.
  void KeepHeldUndo();

  IChangeSetHost& host_;
  std::unique_ptr<CKTRMultiAction> batch_;
  std::vector<BatchLevel> batchLevels_;
  std::uint8_t pendingStatus_ = 0;
  std::unique_ptr<CKTRUndoAction> undo_;
  std::vector<UndoLevel> undoLevels_;
  // Actions recorded inside the open batch, waiting for its end.
  std::vector<std::unique_ptr<CKTRUndoAction>> heldUndo_;
  // Notices of changes made inside the open batch, waiting until it is written.
  std::vector<std::function<void()>> heldNotices_;
  // What the outermost batch does, said should it not be written (NameBatch).
  std::string batchNotDone_;
};

// A change batch for the extent of a scope:
//     {
//       ChangeBatch batch(changes, view, view, IDS_UNDO_CHANGE_BRANCH);
//       ... change the model, record the changes ...
//     }  // EndBatch; or AbortBatch when an exception leaves the scope
// so that every BeginBatch is matched on every path, and a failed operation leaves the model as
// it was before the batch. (The end sends the batch to the views from the destructor: a view's
// update handler must not throw.) CUpdateBatch (update_batch.h) is its form for the document.
//
// The destructor cannot tell its caller that the changes were not written: an operation that
// reports its outcome ends its batch with Commit() before it says so, inside its own catch of
// the database's errors, once every undo recording begun inside the batch has ended.
class ChangeBatch {
 public:
  explicit ChangeBatch(ChangeSet& changes, CViewBase* sender = nullptr,
                       CViewBase* secondView = nullptr, unsigned actionId = 0)
      : changes_(changes), exceptions_(std::uncaught_exceptions()) {
    changes_.BeginBatch(sender, secondView, actionId);
  }
  // EndBatch; AbortBatch while an exception unwinds. No database error leaves it.
  ~ChangeBatch();
  ChangeBatch(const ChangeBatch&) = delete;
  ChangeBatch& operator=(const ChangeBatch&) = delete;

  // Ends the batch now (CommitBatch): when its changes cannot be written the batch is abandoned
  // and the database's error (CDaoException) raised.
  void Commit() {
    if (done_) return;
    done_ = true;
    changes_.CommitBatch();
  }

  // Ends the batch now as the scope's end would (a failure to write is shown and abandons the
  // batch); answers whether its changes were written.
  bool End();

  // Abandons the batch now (an operation that failed without an exception).
  void Abandon() {
    if (done_) return;
    done_ = true;
    changes_.AbortBatch();
  }

 private:
  ChangeSet& changes_;
  int exceptions_;
  bool done_ = false;
};

}  // namespace galv
