#pragma once
// A view that records the update hints its document sends it, attached for its lifetime: the
// other windows of a model, as the tests of a view see them.
#include <vector>

#include "platform/docview/document.h"

namespace galv::test {

class RecordingViewHints : public CViewBase {
 public:
  explicit RecordingViewHints(CDocumentBase& doc) { doc.AddView(this); }
  void OnUpdate(CViewBase*, long hint, CObject*) override { hints.push_back(hint); }
  std::vector<long> hints;
};

}  // namespace galv::test
