// The schematic view: its editor, made at first use.
#include "schematic/schematic_editor.h"
#include "schematic/schematic_view.h"

namespace galv {

void CSchematicView::EditorDeleter::operator()(SchematicEditor* editor) const { delete editor; }

SchematicEditor& CSchematicView::Editor() const {
  // The editor edits the view: made at first use, from a const view too (to answer a command's state).
  if (!editor_) editor_.reset(new SchematicEditor(editContext_));
  return *editor_;
}

}  // namespace galv
