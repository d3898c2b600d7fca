#pragma once
// The part of a document kind that every document class of the program answers alike: made by
// its default constructor, saved, offered for saving and closed through its own commands
// (OnFileSave, OnFileSaveAs, SaveModified, OnCloseDocument).
#include <memory>

#include "app/document_kind.h"

namespace galv {

template <class Document>
class CDocumentKindOf : public IDocumentKind {
 public:
  std::unique_ptr<CDocumentBase> CreateDocument() override { return std::make_unique<Document>(); }
  bool Save(CDocumentBase& document) override { return Of(document).OnFileSave(); }
  bool SaveAs(CDocumentBase& document) override { return Of(document).OnFileSaveAs(); }
  bool SaveModified(CDocumentBase& document) override { return Of(document).SaveModified(); }
  void CloseDocument(CDocumentBase& document) override { Of(document).OnCloseDocument(); }
  bool OnCommand(CDocumentBase&, int) override { return false; }
  bool OnUpdateCommand(CDocumentBase&, wxUpdateUIEvent&) override { return false; }

 protected:
  // The shell hands a kind only the documents it made.
  static Document& Of(CDocumentBase& document) { return static_cast<Document&>(document); }
};

}  // namespace galv
