// The schematic view: its commands of zoom, axis view, 3-D mode, group mode, undo and redo and
// DXF drawings, with their enabling and ticks; the commands of its menus this version does not
// have yet are off.
#include <algorithm>
#include <iterator>

#include "document/galvwin_doc.h"
#include "document/undo_action.h"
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

// The commands of the schematic's menus and bars that this version does not have yet: the edit
// modes and their item commands, the display options and their dialogs, the bars' toggles and
// the fire results' browsing. Their items and buttons stay off.
constexpr unsigned kCommandsNotBuilt[] = {ID_DELETE_BRANCHES,
                                          ID_FIND_BRANCH,
                                          ID_VIEW_SCHEMATIC_TOOLBAR,
                                          ID_VIEW_SCHEMATIC_LEVELBAR,
                                          ID_VIEW_SCHEMATIC_TOOLBAR2,
                                          ID_MODE_ZOOM_WINDOW,
                                          ID_ZOOM_WINDOW,
                                          ID_MODE_SELECT,
                                          ID_MODE_ADD_JUNCTION,
                                          ID_ADD_JUNCTION,
                                          ID_MODE_ADD_BRANCH,
                                          ID_ADD_BRANCH,
                                          ID_MODE_FAN_FIXEDQ,
                                          ID_MODE_ADD_LABEL,
                                          ID_MODE_CONTAMINANT,
                                          ID_MODE_DELETE,
                                          ID_MODE_EDIT,
                                          ID_MODE_JOIN,
                                          ID_MODE_ROTATE,
                                          ID_SHOW_NO_PARAMETER,
                                          ID_SHOW_QUANTITY,
                                          ID_SHOW_VELOCITY,
                                          ID_SHOW_PRESSURE_DROP,
                                          ID_SHOW_AIR_POWER_LOSS,
                                          ID_SHOW_OPERATING_COST,
                                          ID_SHOW_RESISTANCE,
                                          ID_SHOW_BRANCH_NUMBER,
                                          ID_SHOW_LINE_PLOT,
                                          ID_SHOW_GAS_FLOW,
                                          ID_SHOW_GAS_CONCENTRATION,
                                          ID_SHOW_DUAL_PARAMETERS,
                                          ID_SHOW_PARAM12,
                                          ID_SHOW_AIRWAY,
                                          ID_SHOW_AIRFLOW,
                                          ID_SHOW_HEADLOSS,
                                          ID_SHOW_DELTA_Q,
                                          ID_SHOW_AVG_TEMP,
                                          ID_SHOW_TEMP_AT_END,
                                          ID_SHOW_FUMES,
                                          ID_SHOW_METHANE_PROD,
                                          ID_SHOW_RESISTANCE2,
                                          ID_SHOW_ROCK_TEMP,
                                          ID_SHOW_METHANE_PROD2,
                                          ID_SHOW_CONDUCTIVITY,
                                          ID_SHOW_DIFFUSIVITY,
                                          ID_SHOW_JUNCTION_NUMBERS,
                                          ID_SHOW_JUNCTION_NODES,
                                          ID_SHOW_REL_PRESSURES,
                                          ID_SHOW_SYMBOLS,
                                          ID_SHOW_IR_BRANCHES,
                                          ID_DISPLAY_LABELS,
                                          ID_COLOR_MODE0,
                                          ID_COLOR_MODE1,
                                          ID_COLOR_MODE2,
                                          ID_COLOR_MODE3,
                                          ID_JUNCTION_RANGE,
                                          ID_LETTER_SIZE,
                                          ID_LABEL_POSITIONS,
                                          ID_LABEL_FONT,
                                          ID_LINE_HIGHLIGHT,
                                          ID_GRID_SETTINGS,
                                          ID_BACKGROUND_COLORS,
                                          ID_JUNCTION_COLORS,
                                          ID_COLOR_RANGE_QUANTITY,
                                          ID_COLOR_RANGE_VELOCITY,
                                          ID_COLOR_RANGE_PRESSURE_DROP,
                                          ID_COLOR_RANGE_AIR_POWER_LOSS,
                                          ID_COLOR_RANGE_OPERATING_COST,
                                          ID_COLOR_RANGE_RESISTANCE,
                                          ID_COLOR_RANGE_GAS_FLOW,
                                          ID_COLOR_RANGE_GAS_CONCENTRATION,
                                          ID_COLOR_RANGE_AIRFLOW,
                                          ID_COLOR_RANGE_AVG_TEMP,
                                          ID_COLOR_RANGE_TEMP_AT_END,
                                          ID_COLOR_RANGE_FUMES,
                                          ID_COLOR_RANGE_METHANE,
                                          ID_COLOR_RANGE_HEADLOSS,
                                          ID_SHOW_SPLIT_BRANCH_WARNING,
                                          ID_CALCULATE_CONTAMINANTS,
                                          ID_REVERSE_NEGATIVE_BRANCHES};

bool IsNotBuilt(unsigned id) {
  return std::find(std::begin(kCommandsNotBuilt), std::end(kCommandsNotBuilt), id) !=
         std::end(kCommandsNotBuilt);
}

}  // namespace

bool CSchematicView::OnCommand(unsigned id) {
  if (IsNotBuilt(id)) return true;
  if (OnFireResultCommand(id)) return true;
  switch (id) {
    case ID_EDIT_UNDO: doc_.UndoLast(); return true;
    case ID_EDIT_REDO: doc_.RedoLast(); return true;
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
  if (IsNotBuilt(id)) {
    state.enabled = false;
    return true;
  }
  if (OnUpdateFireResultCommand(id, state)) return true;
  switch (id) {
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO: {
      const CKTRUndoRedo* stacks = doc_.GetUndoRedo();
      const bool undo = id == ID_EDIT_UNDO;
      state.enabled = stacks != nullptr && (undo ? stacks->CanUndo() : stacks->CanRedo());
      if (stacks != nullptr)
        state.text = undo ? stacks->GetUndoMenuText() : stacks->GetRedoMenuText();
      return true;
    }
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
