// The schematic view: its commands of zoom, axis view, 3-D mode, group mode, undo and redo and
// DXF drawings, with their enabling and ticks; the other commands of its menus handed on to the
// parts that handle them (the editor, fire browsing, display options and display dialogs).
#include "document/model_document.h"
#include "document/undo_item_state.h"
#include "platform/resources/command_ids.h"
#include "schematic/schematic_editor.h"
#include "schematic/schematic_view.h"

namespace galv {

namespace {

struct AxisCommand {
  unsigned id;
  int axisView;
};
constexpr AxisCommand kAxisCommands[] = {
    {ID_AXIS_PLAN, AxisPlan}, {ID_AXIS_LONG, AxisLong}, {ID_AXIS_CROSS, AxisCross}};

struct GroupModeCommand {
  unsigned id;
  int mode;
};
constexpr GroupModeCommand kGroupModeCommands[] = {{ID_GROUP_MODE_ALL, GroupModeAll},
                                                   {ID_GROUP_MODE_STATUS, GroupModeStatus},
                                                   {ID_GROUP_MODE_ACTIVE, GroupModeActive}};

}  // namespace

bool CSchematicView::OnCommand(unsigned id) {
  if (Editor().OnCommand(id)) return true;
  if (fireBrowsing_.OnCommand(id) || fireView_.OnCommand(id)) return true;
  if (display_.OnCommand(id)) return true;
  if (displayDialogs_.OnCommand(id)) return true;
  switch (id) {
    case ID_EDIT_UNDO: doc_.UndoLast(); return true;
    case ID_EDIT_REDO: doc_.RedoLast(); return true;
    case ID_ZOOM_IN_DRAWING: navigation_.OnZoomIn(); return true;
    case ID_ZOOM_OUT_DRAWING: navigation_.OnZoomOut(); return true;
    case ID_ZOOM_RESET: navigation_.OnZoomReset(); return true;
    case ID_ZOOM_PREVIOUS: navigation_.OnZoomPrevious(); return true;
    case ID_TOGGLE_3D_MODE: navigation_.OnToggle3dMode(); return true;
    case ID_IMPORT_DXF: dxf_.OnImportDxf(); return true;
    case ID_EXPORT_DXF: dxf_.OnExportDxf(); return true;
    default: break;
  }
  for (const AxisCommand& axis : kAxisCommands)
    if (axis.id == id) {
      navigation_.SetAxisView(axis.axisView);
      return true;
    }
  for (const GroupModeCommand& mode : kGroupModeCommands)
    if (mode.id == id) {
      groupSelection_.SetGroupMode(mode.mode);
      return true;
    }
  return false;
}

std::function<void()> CSchematicView::KeepSettings() {
  return [this, settings = settings_, geometry = geometry_, angles = angles_,
          editMode = modes_.editMode, values = showValues] {
    settings_ = settings;
    geometry_ = geometry;
    angles_ = angles;
    modes_.editMode = editMode;
    showValues = values;
    // The layout follows the axis view, the projection and the branches shown; the scroll bars
    // and the status text the window and the parameter (last: its units are read from the
    // model).
    InvalidateLayout();
    navigation_.UpdateScrollBars();
    Repaint();
    display_.ShowParameterStatus();
  };
}

bool CSchematicView::OnUpdateCommand(unsigned id, SchematicCommandState& state) const {
  state = {};
  if (Editor().OnUpdateCommand(id, state)) return true;
  if (fireBrowsing_.OnUpdateCommand(id, state) || fireView_.OnUpdateCommand(id, state)) return true;
  if (display_.OnUpdateCommand(id, state)) return true;
  if (displayDialogs_.OnUpdateCommand(id, state)) return true;
  switch (id) {
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO: SetUndoItemState(doc_.GetUndoRedo(), id == ID_EDIT_REDO, state); return true;
    case ID_ZOOM_IN_DRAWING: state.enabled = geometry_.CanZoomIn(); return true;
    case ID_ZOOM_OUT_DRAWING: state.enabled = geometry_.CanZoomOut(); return true;
    case ID_ZOOM_RESET:
    case ID_ZOOM_PREVIOUS: return true;
    case ID_TOGGLE_3D_MODE: state.checked = geometry_.Mode3d(); return true;
    case ID_IMPORT_DXF:
    case ID_EXPORT_DXF: state.enabled = SchematicDxfExchange::CanExchangeDxf(); return true;
    default: break;
  }
  for (const AxisCommand& axis : kAxisCommands)
    if (axis.id == id) {
      state.checked = !geometry_.Mode3d() && geometry_.AxisView() == axis.axisView;
      return true;
    }
  for (const GroupModeCommand& mode : kGroupModeCommands)
    if (mode.id == id) {
      state.checked = settings_.groupMode == mode.mode;
      return true;
    }
  return false;
}

}  // namespace galv
