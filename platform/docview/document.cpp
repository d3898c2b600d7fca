/*
 * Ties views and documents together from both ends: views_ and each view's document_ change
 * together, and whichever side is destroyed first clears the other's pointer. The document does
 * not own its views. Updates run over a copy of views_, with updateGeneration_ counting removals
 * so that a pass notices when its copy has gone stale.
 */
#include "platform/docview/document.h"

#include <algorithm>

namespace galv {

CViewBase::~CViewBase() {
  if (document_ != nullptr) document_->RemoveView(this);
}

CDocumentBase::~CDocumentBase() {
  // Clears the pointers directly, since RemoveView would erase from views_ during this loop.
  for (CViewBase* view : views_) view->document_ = nullptr;
}

void CDocumentBase::AddView(CViewBase* view) {
  if (view->document_ == this) return;
  if (view->document_ != nullptr) view->document_->RemoveView(view);
  views_.push_back(view);
  view->document_ = this;
}

void CDocumentBase::RemoveView(CViewBase* view) {
  auto it = std::find(views_.begin(), views_.end(), view);
  if (it == views_.end()) return;
  views_.erase(it);
  view->document_ = nullptr;
  ++updateGeneration_;
}

void CDocumentBase::UpdateAllViews(CViewBase* sender, long hint, CObject* hintObject) {
  // A view may close itself (or another view) while handling the update; walk a copy and skip
  // the views that left in the meantime.
  ++updatesAnnounced_;
  const std::vector<CViewBase*> snapshot = views_;
  const unsigned generation = updateGeneration_;
  for (CViewBase* view : snapshot) {
    if (view == sender) continue;
    // The search runs only once a removal has happened during the pass; until then every view in
    // the copy is still attached.
    if (generation != updateGeneration_ &&
        std::find(views_.begin(), views_.end(), view) == views_.end())
      continue;
    view->OnUpdate(sender, hint, hintObject);
  }
}

bool CDocumentBase::IsModified() const { return modified_ || ViewsHoldUnstoredEdits(); }

bool CDocumentBase::ViewsHoldUnstoredEdits() const {
  return std::any_of(views_.begin(), views_.end(),
                     [](const CViewBase* view) { return view->HoldsUnstoredEdits(); });
}

void CDocumentBase::SetPathName(const std::filesystem::path& path, bool keepTitle) {
  path_ = path;
  if (!keepTitle) title_ = path.filename().string();
}

}  // namespace galv
