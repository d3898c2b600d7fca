/*
 * Keeps the list that owns the open documents, each beside its template and kind. Add takes
 * ownership, Remove ends it, and the searches go through the list in the order of opening. A
 * document stays at its address while the list changes, but an Entry pointer from Find does not
 * outlast the next Add or Remove.
 */
#include "app/open_documents.h"

#include <algorithm>

#include "platform/fs/same_file.h"

namespace galv {

// Only the addresses of the template and the kind are stored, so both must outlive the entry.
CDocumentBase& COpenDocuments::Add(std::unique_ptr<CDocumentBase> document,
                                   const CDocTemplate& docTemplate, IDocumentKind& kind) {
  entries_.push_back({std::move(document), &docTemplate, &kind});
  return *entries_.back().document;
}

void COpenDocuments::Remove(const CDocumentBase& document) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& entry) { return entry.document.get() == &document; });
  if (it == entries_.end()) return;
  // Out of the list before it goes: its destructor may reach back to the shell.
  std::unique_ptr<CDocumentBase> gone = std::move(it->document);
  // The document is destroyed when gone leaves scope, so the caller's reference is dead after the
  // return.
  entries_.erase(it);
}

const COpenDocuments::Entry* COpenDocuments::Find(const CDocumentBase& document) const {
  for (const Entry& entry : entries_)
    if (entry.document.get() == &document) return &entry;
  return nullptr;
}

CDocumentBase* COpenDocuments::FindByPath(const std::filesystem::path& path,
                                          const CDocumentBase* except) const {
  for (const Entry& entry : entries_)
    if (entry.document.get() != except && IsSameFile(entry.document->GetPathName(), path))
      return entry.document.get();
  return nullptr;
}

std::vector<CDocumentBase*> COpenDocuments::All() const {
  std::vector<CDocumentBase*> all;
  for (const Entry& entry : entries_) all.push_back(entry.document.get());
  return all;
}

}  // namespace galv
