// The schematic view: its editor, made at first use, and the editor's commands.
#include "schematic/schematic_editor.h"
#include "schematic/schematic_view.h"

namespace galv {

void CSchematicView::EditorDeleter::operator()(SchematicEditor* editor) const { delete editor; }

SchematicEditor& CSchematicView::Editor() const {
  // The editor edits the view: made from a const view only to answer a command's state.
  if (!editor_) editor_.reset(new SchematicEditor(const_cast<CSchematicView&>(*this)));
  return *editor_;
}

bool CSchematicView::OnEditModeCommand(unsigned id) { return Editor().OnCommand(id); }

bool CSchematicView::OnUpdateEditModeCommand(unsigned id, SchematicCommandState& state) const {
  return Editor().OnUpdateCommand(id, state);
}

bool CSchematicView::IsEditingBlocked() const {
  return settings_.groupMode == GroupModeStatus && activeGroupOff_;
}

}  // namespace galv
