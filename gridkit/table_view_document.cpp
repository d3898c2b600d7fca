/*
 * Lets a table view work with the model document through a narrower interface by passing each call
 * on to doc_ or to its view settings. No state is cached here, so each answer reflects the
 * document at the time of the call. Where the document answers with a number and the interface
 * with a bool, nonzero becomes true.
 */
#include "gridkit/table_view_document.h"

#include "document/model_document.h"
#include "document/view_settings_area.h"

namespace galv {

CDocumentBase& CModelTableDocument::Document() { return doc_; }

int CModelTableDocument::GetUnits() { return doc_.GetUnits(); }

bool CModelTableDocument::SaveViewColumns(std::string_view view,
                                          const std::vector<std::string>& names,
                                          const std::vector<int>& widths) {
  return doc_.ViewSettings().SaveViewColumns(view, names, widths) != 0;
}

bool CModelTableDocument::LoadViewColumns(std::string_view view, std::vector<std::string>& names,
                                          std::vector<int>& widths) {
  return doc_.ViewSettings().LoadViewColumns(view, names, widths) != 0;
}

// The last argument is fixed here and in SetMiscInt, so users of this interface cannot choose it.
void CModelTableDocument::GetMiscInt(std::string_view item, int& value) {
  doc_.GetMiscInt(item, value, false);
}

void CModelTableDocument::SetMiscInt(std::string_view item, int value) {
  doc_.SetMiscInt(item, value, true);
}

bool CModelTableDocument::AnswersReads() { return doc_.AnswersReads(); }

CKTRUndoRedo* CModelTableDocument::GetUndoRedo() { return doc_.GetUndoRedo(); }

void CModelTableDocument::UndoLast() { doc_.UndoLast(); }

void CModelTableDocument::RedoLast() { doc_.RedoLast(); }

bool CModelTableDocument::IsModifiedSinceSimulation() {
  return doc_.IsModifiedSinceSimulation() != 0;
}

void CModelTableDocument::DoPageSetup(std::string_view view) {
  doc_.ViewSettings().DoPageSetup(view, true, true);
}

// The number is passed on unconverted, because ApplyPrintSettings takes over the settings only
// when it is above 0.
int CModelTableDocument::GetPageSetup(std::string_view view, PageSettings& settings) {
  return doc_.ViewSettings().GetPageSetup(view, settings);
}

}  // namespace galv
