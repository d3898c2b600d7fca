#pragma once
// The model document (CGalvwinDoc) as the shell makes and fills it (its own new-model and
// open-model roads: the units question, the upgrade, the importers of foreign files), and its
// menu commands, which every window of a model answers: Execute Simulation, Recalculate
// Resistances, the Error List, Unit Conversion, Comments, Groups, Branch Codes, Show Parameter,
// Auto Length, Area Entry, Junction Numbering, Transit Time, and the fire run with the view of
// its listing. (A table view stores the value being typed first and runs some of them itself.)
#include "app/document_kind_of.h"
#include "document/galvwin_doc.h"

namespace galv {

class CModelDocumentKind final : public CDocumentKindOf<CGalvwinDoc> {
 public:
  bool NewDocument(CDocumentBase& document) override { return Of(document).OnNewDocument(); }
  bool OpenDocument(CDocumentBase& document, const std::filesystem::path& path) override {
    return Of(document).OnOpenDocument(path);
  }
  bool OnCommand(CDocumentBase& document, int command) override;
  bool OnUpdateCommand(CDocumentBase& document, wxUpdateUIEvent& event) override;
};

}  // namespace galv
