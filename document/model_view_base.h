#pragma once
// The side of a view that the document relies on, as an interface the UI's views implement:
// a view attached to a model document receives every update hint through OnUpdate, and this
// base turns them into one call per kind of event. A change batch reaches every view except
// the one that opened it (the sender): that view already shows its own change. The records of a
// batch are applied in order; the batch's second view and refresh-all flag are not for views.
#include "document/change_records.h"
#include "platform/docview/document.h"

namespace galv {

class CModelViewBase : public CViewBase {
 public:
  void OnUpdate(CViewBase* sender, long hint, CObject* hintObject) override;

 protected:
  // A batch that another view or the document made: refresh each changed record.
  virtual void OnChanges(const CKTRMultiAction& batch) {}
  // HINT_CHANGES without a batch (after a save, after a failed batch): redraw everything.
  virtual void OnRedraw() {}
  // An undo or redo ended (HINT_REPLAY_END): what the view left until then for its batches.
  virtual void OnReplayEnd() {}
  // The database closes: drop every recordset pointer held.
  virtual void OnDatabaseClosing() {}
  // The database reopened: fetch the recordsets again and redraw.
  virtual void OnDatabaseReopened() {}
  // Select and show the branch from `from` to `to`.
  virtual void OnSelectBranch(int from, int to) {}
  // Every other hint (HINT_RELOAD_MAPS, HINT_GROUP_MODE, HINT_LEVEL_FILTER,
  // HINT_RELOAD_BRANCHES, HINT_REPAINT, and the views' own).
  virtual void OnOtherHint(long hint, CObject* hintObject) {}
};

}  // namespace galv
