#pragma once
// How the shell makes, fills, saves and closes the documents of one class (the model document,
// the fan-curve file document), and the document's own menu commands. The shell keeps one kind
// per document template that creates documents (108 models, 114 fan-curve files); see
// doc_template.h. The document classes themselves know no window.
#include <filesystem>
#include <memory>

#include "platform/docview/document.h"

class wxUpdateUIEvent;

namespace galv {

class IDocumentKind {
 public:
  virtual ~IDocumentKind() = default;

  virtual std::unique_ptr<CDocumentBase> CreateDocument() = 0;
  // File New: makes the document a new, empty one. False (after telling the user why) leaves
  // the document to be destroyed.
  virtual bool NewDocument(CDocumentBase& document) = 0;
  // File Open: makes the document the file at path and sets its path. False (after telling the
  // user why) leaves the document to be destroyed.
  virtual bool OpenDocument(CDocumentBase& document, const std::filesystem::path& path) = 0;

  // Save and Save As: true when the document was written (its path may have changed).
  virtual bool Save(CDocumentBase& document) = 0;
  virtual bool SaveAs(CDocumentBase& document) = 0;
  // Whether the document may close: asks to save a modified document; false keeps it open.
  virtual bool SaveModified(CDocumentBase& document) = 0;
  // The document is about to close (its frames go next).
  virtual void CloseDocument(CDocumentBase& document) = 0;

  // The document's own commands beyond saving and closing, by their window-system id (WxId of
  // the command id, wx_ids.h): true when it handled the command.
  virtual bool OnCommand(CDocumentBase& document, int command) = 0;
  // The state of such a command's menu item and button; true when it set it.
  virtual bool OnUpdateCommand(CDocumentBase& document, wxUpdateUIEvent& event) = 0;
};

}  // namespace galv
