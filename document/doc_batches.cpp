// The model document: the requests to the views that go with no change batch (the batches and
// undo recording themselves: change_set.h).
#include "document/galvwin_doc.h"
#include "document/undo_element.h"

namespace galv {

void CGalvwinDoc::SelectBranchInViews(int from, int to) {
  CKTRElement element(0, from, to);
  UpdateAllViews(nullptr, HINT_SELECT_BRANCH, &element);
}

}  // namespace galv
