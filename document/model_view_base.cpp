/*
 * Makes at most one virtual call for an update hint, picked by its code and, for two hints, by the
 * runtime type of its object.
 */
#include "document/model_view_base.h"

#include "document/undo_element.h"

namespace galv {

void CModelViewBase::OnUpdate(CViewBase* sender, long hint, CObject* hintObject) {
  switch (hint) {
    case HINT_CHANGES:
      if (auto* batch = dynamic_cast<const CKTRMultiAction*>(hintObject)) {
        // Nested on purpose: joined to the test above, it would send the sender's own batch to
        // OnRedraw.
        if (batch->m_pSender != this) OnChanges(*batch);
      } else {
        OnRedraw();
      }
      return;
    case HINT_REPLAY_END: OnReplayEnd(); return;
    case HINT_DATABASE_CLOSING: OnDatabaseClosing(); return;
    case HINT_DATABASE_REOPENED: OnDatabaseReopened(); return;
    case HINT_SELECT_BRANCH:
      if (auto* element = dynamic_cast<const CKTRElement*>(hintObject))
        OnSelectBranch(element->m_nID1, element->m_nID2);
      return;
    default: OnOtherHint(hint, hintObject); return;
  }
}

}  // namespace galv
