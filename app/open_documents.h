#pragma once
// The documents the program has open, each with the template that created it and its kind. One
// document per file: two paths are one file when they name it however spelt
// (platform/fs/same_file.h).
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/docview/document.h"

namespace galv {

class CDocTemplate;
class IDocumentKind;

class COpenDocuments {
 public:
  struct Entry {
    std::unique_ptr<CDocumentBase> document;
    const CDocTemplate* docTemplate;
    IDocumentKind* kind;
  };

  CDocumentBase& Add(std::unique_ptr<CDocumentBase> document, const CDocTemplate& docTemplate,
                     IDocumentKind& kind);
  // Deletes the document.
  void Remove(const CDocumentBase& document);
  const Entry* Find(const CDocumentBase& document) const;
  // The open document of that file, or null; `except` is passed over (the document being saved
  // may take its own file).
  CDocumentBase* FindByPath(const std::filesystem::path& path,
                            const CDocumentBase* except = nullptr) const;
  std::vector<CDocumentBase*> All() const;
  bool Empty() const { return entries_.empty(); }

  // The number for the next untitled document of a template: 1, 2, ...
  int NextUntitledNumber() { return ++untitled_; }

 private:
  std::vector<Entry> entries_;
  int untitled_ = 0;
};

}  // namespace galv
