#pragma once
// The model document (CGalvwinDoc) as the shell makes, fills, saves and closes it, and its menu
// commands: Execute Simulation, Recalculate Resistances and the Error List.
#include "app/document_kind.h"

namespace galv {

class CModelDocumentKind final : public IDocumentKind {
 public:
  std::unique_ptr<CDocumentBase> CreateDocument() override;
  bool NewDocument(CDocumentBase& document) override;
  bool OpenDocument(CDocumentBase& document, const std::filesystem::path& path) override;
  bool Save(CDocumentBase& document) override;
  bool SaveAs(CDocumentBase& document) override;
  bool SaveModified(CDocumentBase& document) override;
  void CloseDocument(CDocumentBase& document) override;
  bool OnCommand(CDocumentBase& document, int command) override;
  bool OnUpdateCommand(CDocumentBase& document, wxUpdateUIEvent& event) override;
};

}  // namespace galv
