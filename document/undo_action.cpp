/*
 * Keeps two vectors of owned actions, newest at the back, as bounded stacks. A pop hands the
 * action to the caller, who owns it until Push gives it to either stack; if it is dropped instead,
 * its elements go with it. Neither Push nor the pops touch m_nMode or the other stack, so setting
 * the mode and clearing the redo stack are left to the caller.
 */
#include "document/undo_action.h"

#include <stdexcept>

#include "document/change_records.h"
#include "document/document_strings.h"
#include "platform/resources/resource_strings.h"

namespace galv {

CKTRUndoAction::CKTRUndoAction(unsigned actionId) : m_nActionID(actionId) {
  FormatActionTexts(actionId, m_strUndoText, m_strRedoText);
}

int CKTRUndoAction::AddElement(std::unique_ptr<CKTRElement> element) {
  m_elements.push_back(std::move(element));
  return 1;
}

CKTRElement* CKTRUndoAction::GetAt(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= m_elements.size())
    throw std::out_of_range("undo element index out of range");
  return m_elements[static_cast<std::size_t>(i)].get();
}

void CKTRUndoAction::Truncate(std::size_t count) {
  // Only shrinks: resizing upward would append null elements, which GetAt would then hand out.
  if (count < m_elements.size()) m_elements.resize(count);
}

int CKTRUndoRedo::Push(std::unique_ptr<CKTRUndoAction> action, bool toUndo) {
  auto& stack = toUndo ? m_undo : m_redo;
  // Evicts from the front before appending, so a stack of 40 goes to 39 and back to 40, never to
  // 41.
  if (static_cast<int>(stack.size()) >= MAX_UNDO_LEVELS) stack.erase(stack.begin());
  stack.push_back(std::move(action));
  return toUndo ? 1 : 2;
}

namespace {
std::unique_ptr<CKTRUndoAction> PopNewest(std::vector<std::unique_ptr<CKTRUndoAction>>& stack) {
  if (stack.empty()) return nullptr;
  // Ownership moves out first, since pop_back destroys the slot.
  std::unique_ptr<CKTRUndoAction> action = std::move(stack.back());
  stack.pop_back();
  return action;
}
}  // namespace

std::unique_ptr<CKTRUndoAction> CKTRUndoRedo::PopUndo() { return PopNewest(m_undo); }

std::unique_ptr<CKTRUndoAction> CKTRUndoRedo::PopRedo() { return PopNewest(m_redo); }

std::string CKTRUndoRedo::GetUndoText() const {
  return m_undo.empty() ? std::string() : m_undo.back()->m_strUndoText;
}

std::string CKTRUndoRedo::GetRedoText() const {
  return m_redo.empty() ? std::string() : m_redo.back()->m_strRedoText;
}

std::string CKTRUndoRedo::GetUndoMenuText() const {
  std::string text = GetUndoText();
  return text.empty() ? LoadResString(IDS_UNDO_EMPTY) : text;
}

std::string CKTRUndoRedo::GetRedoMenuText() const {
  std::string text = GetRedoText();
  return text.empty() ? LoadResString(IDS_REDO_EMPTY) : text;
}

}  // namespace galv
