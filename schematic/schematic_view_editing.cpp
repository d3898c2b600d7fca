// The schematic view: its editor, made at first use.
#include "schematic/schematic_editor.h"
#include "schematic/schematic_view.h"

namespace galv {

void CSchematicView::EditorDeleter::operator()(SchematicEditor* editor) const { delete editor; }

SchematicEditor& CSchematicView::Editor() const {
  // The editor edits the view: made from a const view only to answer a command's state.
  if (!editor_) editor_.reset(new SchematicEditor(const_cast<CSchematicView&>(*this)));
  return *editor_;
}

bool SchematicEditor::IsEditingBlocked() const {
  return view_.settings_.groupMode == GroupModeStatus && view_.activeGroupOff_;
}

}  // namespace galv
