#include "app/model_document_kind.h"

#include <wx/event.h>

#include "app/wx_ids.h"
#include "resources/command_ids.h"

namespace galv {

bool CModelDocumentKind::OnCommand(CDocumentBase& document, int command) {
  CGalvwinDoc& doc = Of(document);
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
  event.Check(Of(document).IsRecalcResistances());
  return true;
}

}  // namespace galv
