#include "app/model_document_kind.h"
#include "app/wx_ids.h"

#include <wx/event.h>

#include "app/model_document_roads.h"
#include "document/galvwin_doc.h"
#include "resources/command_ids.h"

namespace galv {

namespace {
CGalvwinDoc& Model(CDocumentBase& document) { return static_cast<CGalvwinDoc&>(document); }
}  // namespace

std::unique_ptr<CDocumentBase> CModelDocumentKind::CreateDocument() {
  return std::make_unique<CGalvwinDoc>();
}

bool CModelDocumentKind::NewDocument(CDocumentBase& document) {
  return ModelNewRoad(Model(document));
}

bool CModelDocumentKind::OpenDocument(CDocumentBase& document,
                                      const std::filesystem::path& path) {
  return ModelOpenRoad(Model(document), path);
}

bool CModelDocumentKind::Save(CDocumentBase& document) { return Model(document).OnFileSave(); }

bool CModelDocumentKind::SaveAs(CDocumentBase& document) {
  return Model(document).OnFileSaveAs();
}

bool CModelDocumentKind::SaveModified(CDocumentBase& document) {
  return Model(document).SaveModified();
}

void CModelDocumentKind::CloseDocument(CDocumentBase& document) {
  Model(document).OnCloseDocument();
}

bool CModelDocumentKind::OnCommand(CDocumentBase& document, int command) {
  CGalvwinDoc& doc = Model(document);
  switch (command) {
    case WxId(ID_EXECUTE_SIMULATION):
      doc.OnExecuteSimulation();
      return true;
    case WxId(ID_RECALC_RESISTANCES):
      doc.OnRecalcResistances();
      return true;
    case WxId(ID_ERROR_LIST):
      doc.OnErrorList();
      return true;
    default:
      return false;
  }
}

bool CModelDocumentKind::OnUpdateCommand(CDocumentBase& document, wxUpdateUIEvent& event) {
  if (event.GetId() != WxId(ID_RECALC_RESISTANCES)) return false;
  event.Check(Model(document).IsRecalcResistances());
  return true;
}

}  // namespace galv
