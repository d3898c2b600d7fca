/*
 * Holds the records of a change batch in the order they are appended, along with the menu texts of
 * its action, and maps a change kind to the model status bits it sets. The batch owns its records
 * and hands out plain pointers to them.
 */
#include "document/change_records.h"

#include <stdexcept>

#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "modeldb/model_status.h"
#include "platform/resources/resource_strings.h"

namespace galv {

// A structure change carries the stale bit too, so it also marks the results stale. A kind not
// listed falls to the default and sets no bit, so a new kind that affects results needs a case
// here.
std::uint8_t StatusBitsOfChange(int kind) {
  constexpr std::uint8_t stale = MODEL_STATUS_RESULTS_STALE;
  constexpr std::uint8_t structure = MODEL_STATUS_RESULTS_STALE | MODEL_STATUS_STRUCTURE_CHANGED;
  switch (kind) {
    case CHANGE_IMPORT:
    case CHANGE_BRANCH_ENDS:
    case CHANGE_BRANCH_ADDED:
    case CHANGE_BRANCH_DELETED:
    case CHANGE_BRANCHES_INSERTED:
    case CHANGE_TEMPLATE_ADDED:
    case CHANGE_JUNCTION_RENUMBERED:
    case CHANGE_FIXEDQ_DELETED:
    case CHANGE_FIXEDQ_ADDED: return structure;
    case CHANGE_UNITS:
    case CHANGE_BRANCH_DATA:
    case CHANGE_TEMPLATE_DELETED:
    case CHANGE_FAN_DATA:
    case CHANGE_FAN_DELETED:
    case CHANGE_FAN_ADDED:
    case CHANGE_FAN_CURVE_REPLACED:
    case CHANGE_FAN_CURVE_DELETED:
    case CHANGE_FAN_CURVE_ADDED:
    case CHANGE_FIXEDQ_DATA:
    case CHANGE_SR_CONTAMINANT: return stale;
    default: return 0;
  }
}

void FormatActionTexts(unsigned actionId, std::string& undoText, std::string& redoText) {
  undoText.clear();
  redoText.clear();
  if (actionId == 0) return;
  const std::string name = LoadResString(actionId);
  if (name.empty()) return;
  undoText = FormatString1(LoadResString(IDS_UNDO_FORMAT), name);
  redoText = FormatString1(LoadResString(IDS_REDO_FORMAT), name);
}

CKTRMultiAction::CKTRMultiAction(CViewBase* sender, CViewBase* secondView, unsigned actionId)
    : m_pSender(sender), m_pSecondView(secondView) {
  FormatActionTexts(actionId, m_strUndoText, m_strRedoText);
}

// The pointer stays good while later records are appended, because the vector moves only the
// owning pointers; it dies when Truncate drops the record or the batch goes.
CKTRAction* CKTRMultiAction::AddAction(int kind, int id1, int id2) {
  m_records.push_back(std::make_unique<CKTRAction>(kind, id1, id2));
  return m_records.back().get();
}

CKTRAction* CKTRMultiAction::AddNewAction() {
  m_records.push_back(std::make_unique<CKTRAction>());
  return m_records.back().get();
}

CKTRAction* CKTRMultiAction::GetAt(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= m_records.size())
    throw std::out_of_range("change record index out of range");
  return m_records[static_cast<size_t>(i)].get();
}

// The test lets the list only shrink: resizing to a larger count would append null records. With 5
// records, a count of 3 keeps 0 to 2, and a count of 8 changes nothing.
void CKTRMultiAction::Truncate(size_t count) {
  if (count < m_records.size()) m_records.resize(count);
}

}  // namespace galv
