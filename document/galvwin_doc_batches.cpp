// The model document: what its change set asks of it, and the requests to the views that go
// with no change batch (the batches and undo recording themselves: change_set.h).
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/undo_element.h"
#include "modeldb/model_info_set.h"

namespace galv {

CDaoDatabase* CGalvwinDoc::ChangeDatabase() { return GetDatabase(); }

std::uint8_t CGalvwinDoc::StoredModelStatus() {
  CModelInfoSet* info = Tables().GetModelInfoSet();
  return info ? info->GetModified() : 0;
}

void CGalvwinDoc::StoreModelStatus(std::uint8_t status) {
  if (CModelInfoSet* info = Tables().GetModelInfoSet()) info->SetModified(status);
}

bool CGalvwinDoc::IsModelModified() { return IsModified(); }

void CGalvwinDoc::SetModelModified(bool modified) { SetModifiedFlag(modified); }

void CGalvwinDoc::AnnounceChanges(CKTRMultiAction* batch) {
  UpdateAllViews(nullptr, HINT_CHANGES, batch);
}

CKTRUndoRedo& CGalvwinDoc::UndoStacks() { return *GetUndoRedo(); }

}  // namespace galv
