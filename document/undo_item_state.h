#pragma once
// The Undo and Redo items of every view of the model (the table views, the model-information
// form, the schematic and the 3-D view): on while the item's stack holds an action, showing the
// newest action's text (the plain text when it has none). A document without undo stacks (the
// fan-curve file) turns the items off with their plain texts, whatever is being typed.
//
// Tests: tests/document/doc_undo_test.cpp.
#include "document/document_strings.h"
#include "document/undo_action.h"
#include "platform/resources/resource_strings.h"

namespace galv {

// Writes the Undo item's state (the Redo item's with redo) into a view's command state, a struct
// with the members enabled and text.
template <class State>
void SetUndoItemState(const CKTRUndoRedo* stacks, bool redo, State& state) {
  state.enabled = stacks != nullptr && (redo ? stacks->CanRedo() : stacks->CanUndo());
  if (stacks != nullptr)
    state.text = redo ? stacks->GetRedoMenuText() : stacks->GetUndoMenuText();
  else
    state.text = LoadResString(redo ? IDS_REDO_EMPTY : IDS_UNDO_EMPTY);
}

}  // namespace galv
