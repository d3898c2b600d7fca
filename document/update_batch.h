#pragma once
// A change batch for the extent of a scope:
//     {
//       CUpdateBatch batch(doc, view, view, IDS_UNDO_CHANGE_BRANCH);
//       ... change the model, doc.RecordChange(...) ...
//     }  // EndUpdate; or the change set's AbortBatch when an exception leaves the scope
// so that every BeginUpdate is matched on every path, and a failed operation leaves the model
// as it was before the batch. (The end sends the batch to the views from the destructor: a
// view's update handler must not throw.)
#include <exception>

#include "document/galvwin_doc.h"

namespace galv {

class CUpdateBatch {
 public:
  explicit CUpdateBatch(CGalvwinDoc& doc, CViewBase* sender = nullptr,
                        CViewBase* secondView = nullptr, unsigned actionId = 0)
      : doc_(doc), exceptions_(std::uncaught_exceptions()) {
    doc_.BeginUpdate(sender, secondView, actionId);
  }
  ~CUpdateBatch() {
    if (done_) return;
    if (std::uncaught_exceptions() > exceptions_)
      doc_.GetChangeSet().AbortBatch();
    else
      doc_.EndUpdate();
  }
  CUpdateBatch(const CUpdateBatch&) = delete;
  CUpdateBatch& operator=(const CUpdateBatch&) = delete;

  // Abandons the batch now (an operation that failed without an exception).
  void Abandon() {
    if (done_) return;
    done_ = true;
    doc_.GetChangeSet().AbortBatch();
  }

 private:
  CGalvwinDoc& doc_;
  int exceptions_;
  bool done_ = false;
};

}  // namespace galv
