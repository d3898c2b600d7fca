#pragma once
// Undo actions and the document's two stacks of them.
//
// An undo action is a named list of undo elements recorded by one user action; Edit Undo replays
// its elements backwards with their old values, Edit Redo forwards with their new values, and the
// action moves to the other stack. Each stack keeps at most MAX_UNDO_LEVELS actions: a push onto a
// full stack first drops its oldest action.
#include <memory>
#include <string>
#include <vector>

#include "document/undo_element.h"
#include "platform/docview/object.h"

namespace galv {

inline constexpr int MAX_UNDO_LEVELS = 40;

// What the stacks are doing: recording is only kept while idle.
enum UndoMode : int {
  UNDO_MODE_IDLE = 0,
  UNDO_MODE_UNDO = 1,  // an undo is being replayed
  UNDO_MODE_REDO = 2,  // a redo is being replayed
};

class CKTRUndoAction : public CObject {
 public:
  // The undo and redo texts are the formats 9998 and 10000 with the action's name (the string
  // actionId); both stay empty when the id is 0 or names no loadable string.
  explicit CKTRUndoAction(unsigned actionId = 0);

  // Appends an element (the action owns it); answers 1.
  int AddElement(std::unique_ptr<CKTRElement> element);
  // Element i; raises std::out_of_range outside 0..GetSize()-1.
  CKTRElement* GetAt(int i) const;
  int GetSize() const { return static_cast<int>(m_elements.size()); }
  // Drops the elements from position `count` on (recording abandoned by a failed operation).
  void Truncate(std::size_t count);

  std::vector<std::unique_ptr<CKTRElement>> m_elements;
  unsigned m_nActionID = 0;
  int m_nID1 = 0;
  int m_nID2 = 0;
  std::string m_strUndoText;
  std::string m_strRedoText;
};

class CKTRUndoRedo : public CObject {
 public:
  // Appends the action to the undo stack (toUndo: answers 1) or the redo stack (answers 2); a full
  // stack first loses its oldest action. The other stack is left alone.
  int Push(std::unique_ptr<CKTRUndoAction> action, bool toUndo);
  // The newest action of a stack, removed from it; null when the stack is empty.
  std::unique_ptr<CKTRUndoAction> PopUndo();
  std::unique_ptr<CKTRUndoAction> PopRedo();
  // The undo (redo) text of the newest action; empty when the stack is empty.
  std::string GetUndoText() const;
  std::string GetRedoText() const;
  // The menu texts: the newest action's text, or the plain text (9997 / 9999) when that is empty
  // or the stack is empty.
  std::string GetUndoMenuText() const;
  std::string GetRedoMenuText() const;

  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  int GetUndoCount() const { return static_cast<int>(m_undo.size()); }
  int GetRedoCount() const { return static_cast<int>(m_redo.size()); }
  const CKTRUndoAction* PeekUndo() const { return m_undo.empty() ? nullptr : m_undo.back().get(); }
  const CKTRUndoAction* PeekRedo() const { return m_redo.empty() ? nullptr : m_redo.back().get(); }
  // Empties the redo stack: a new edit makes the undone actions stale, since their ids and
  // values no longer describe the model.
  void ClearRedo() { m_redo.clear(); }
  void Clear() {
    m_undo.clear();
    m_redo.clear();
  }

  int m_nMode = UNDO_MODE_IDLE;

 private:
  std::vector<std::unique_ptr<CKTRUndoAction>> m_undo;  // newest last
  std::vector<std::unique_ptr<CKTRUndoAction>> m_redo;  // newest last
};

}  // namespace galv
