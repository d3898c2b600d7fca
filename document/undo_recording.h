#pragma once
// The recording of an undo action for the extent of a scope:
//     CUndoRecording undo(doc, IDS_UNDO_DELETE_BRANCH);
// EndUndo at the end of the scope; the change set's AbortUndo when an exception leaves it, so
// that the elements of a failed operation (whose batch rolls its changes back) never reach the
// undo stack.
#include <exception>

#include "document/model_document.h"

namespace galv {

class CUndoRecording {
 public:
  CUndoRecording(ModelDocument& doc, unsigned actionId)
      : doc_(doc), exceptions_(std::uncaught_exceptions()) {
    doc_.BeginUndo(actionId);
  }
  CUndoRecording(ModelDocument& doc, unsigned actionId, int id1, int id2)
      : doc_(doc), exceptions_(std::uncaught_exceptions()) {
    doc_.BeginUndoEx(actionId, id1, id2);
  }
  ~CUndoRecording() {
    if (done_) return;
    if (std::uncaught_exceptions() > exceptions_)
      doc_.GetChangeSet().AbortUndo();
    else
      doc_.EndUndo();
  }
  CUndoRecording(const CUndoRecording&) = delete;
  CUndoRecording& operator=(const CUndoRecording&) = delete;

  // Drops what this level recorded now (an operation that failed without an exception).
  void Abandon() {
    if (done_) return;
    done_ = true;
    doc_.GetChangeSet().AbortUndo();
  }

 private:
  ModelDocument& doc_;
  int exceptions_;
  bool done_ = false;
};

}  // namespace galv
