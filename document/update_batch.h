#pragma once
// A change batch of the document for the extent of a scope:
//     {
//       CUpdateBatch batch(doc, view, view, IDS_UNDO_CHANGE_BRANCH);
//       ... change the model, doc.RecordChange(...) ...
//     }  // EndBatch; or the change set's AbortBatch when an exception leaves the scope
// so that every batch begun is ended on every path, and a failed operation leaves the model
// as it was before the batch (ChangeBatch in change_set.h, on the document's change set).
#include "document/change_set.h"
#include "document/model_document.h"

namespace galv {

class CUpdateBatch : public ChangeBatch {
 public:
  explicit CUpdateBatch(ModelDocument& doc, CViewBase* sender = nullptr,
                        CViewBase* secondView = nullptr, unsigned actionId = 0)
      : ChangeBatch(doc.GetChangeSet(), sender, secondView, actionId) {}
};

}  // namespace galv
