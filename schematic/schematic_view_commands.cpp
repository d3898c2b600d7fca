// The schematic view: its commands of zoom, axis view, 3-D mode, group mode and DXF drawings,
// with their enabling and ticks.
#include "platform/resources/command_ids.h"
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
  switch (id) {
    case ID_ZOOM_IN_DRAWING: OnZoomIn(); return true;
    case ID_ZOOM_OUT_DRAWING: OnZoomOut(); return true;
    case ID_ZOOM_RESET: OnZoomReset(); return true;
    case ID_ZOOM_PREVIOUS: OnZoomPrevious(); return true;
    case ID_TOGGLE_3D_MODE: OnToggle3dMode(); return true;
    case ID_IMPORT_DXF: OnImportDxf(); return true;
    case ID_EXPORT_DXF: OnExportDxf(); return true;
    default: break;
  }
  for (const AxisCommand& axis : kAxisCommands)
    if (axis.id == id) {
      SetAxisView(axis.axisView);
      return true;
    }
  for (const GroupModeCommand& mode : kGroupModeCommands)
    if (mode.id == id) {
      SetGroupMode(mode.mode);
      return true;
    }
  return false;
}

bool CSchematicView::OnUpdateCommand(unsigned id, SchematicCommandState& state) const {
  state = {};
  switch (id) {
    case ID_ZOOM_IN_DRAWING: state.enabled = geometry_.CanZoomIn(); return true;
    case ID_ZOOM_OUT_DRAWING: state.enabled = geometry_.CanZoomOut(); return true;
    case ID_ZOOM_RESET:
    case ID_ZOOM_PREVIOUS: return true;
    case ID_TOGGLE_3D_MODE: state.checked = geometry_.Mode3d(); return true;
    case ID_IMPORT_DXF:
    case ID_EXPORT_DXF: state.enabled = CanExchangeDxf(); return true;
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
