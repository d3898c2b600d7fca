// Menus and tool bars of the schematic and the three-dimensional view, and the bars the main
// frame shows beside them.
#include "resources/menu_popups.h"

namespace galvres {
namespace {

// The items stand without a separator at either end, because callers splice them in differently:
// the three-dimensional view's Colour Ranges popup holds nothing else, while the schematic's adds
// a separator and six ranges of fire values after them. Mnemonics must therefore be unique in the
// longer list as well. The eight letters here are Q, V, P, A, O, R, G and C, and the schematic
// adds F, E, T, U, M and H. A new item needs a letter outside those fourteen, and it appears in
// both views at once.
MenuPart ColorRangeItems() {
  return Parts({Item(ID_COLOR_RANGE_QUANTITY, "&Quantity..."),
                Item(ID_COLOR_RANGE_VELOCITY, "&Velocity..."),
                Item(ID_COLOR_RANGE_PRESSURE_DROP, "&Pressure Drop..."),
                Item(ID_COLOR_RANGE_AIR_POWER_LOSS, "&Air Power Loss..."),
                Item(ID_COLOR_RANGE_OPERATING_COST, "&Operating Cost..."),
                Item(ID_COLOR_RANGE_RESISTANCE, "&Resistance..."),
                Item(ID_COLOR_RANGE_GAS_FLOW, "&Gas Flow..."),
                Item(ID_COLOR_RANGE_GAS_CONCENTRATION, "Gas &Concentration...")});
}

// Both Display menus wrap these items in their own Fire Parameters popup, so the thirteen
// mnemonics (W, F, H, D, V, T, U, M, R, K, E, C, I) need to differ only among themselves. The ids
// are the same in both views, unlike the ordinary parameters, where the schematic uses
// ID_SHOW_QUANTITY and the three-dimensional view ID_VISUAL_SHOW_QUANTITY. Take care with the
// similar ids: ID_SHOW_RESISTANCE2 is the fire entry and ID_SHOW_RESISTANCE the schematic's
// ordinary one, while ID_SHOW_METHANE_PROD and ID_SHOW_METHANE_PROD2 carry the texts for
// production and emission.
MenuPart FireParameterItems() {
  return Parts({Check(ID_SHOW_AIRWAY, "Air&way"), Check(ID_SHOW_AIRFLOW, "Air&flow"),
                Check(ID_SHOW_HEADLOSS, "&Headloss"), Check(ID_SHOW_DELTA_Q, "&Delta Q"),
                Check(ID_SHOW_AVG_TEMP, "A&verage Temperature"),
                Check(ID_SHOW_TEMP_AT_END, "&Temperature at End"), Check(ID_SHOW_FUMES, "F&umes"),
                Check(ID_SHOW_METHANE_PROD, "&Methane Production"),
                Check(ID_SHOW_RESISTANCE2, "Fire &Resistance"),
                Check(ID_SHOW_ROCK_TEMP, "Roc&k Temperature"),
                Check(ID_SHOW_METHANE_PROD2, "Methane &Emission"),
                Check(ID_SHOW_CONDUCTIVITY, "&Conductivity"),
                Check(ID_SHOW_DIFFUSIVITY, "D&iffusivity")});
}

MenuPart DisplayToggleItems() {
  return Parts({Check(ID_SHOW_JUNCTION_NUMBERS, "&Junction Numbers"),
                Check(ID_SHOW_JUNCTION_NODES, "Junction No&des"),
                Check(ID_SHOW_REL_PRESSURES, "Relative Press&ures"),
                Check(ID_SHOW_SYMBOLS, "S&ymbols"), Check(ID_SHOW_IR_BRANCHES, "&IR Branches"),
                Check(ID_DISPLAY_LABELS, "Label&s")});
}

// Both views end their Model popup with this part, after a separator of their own, so it starts
// and ends with a plain item. Its two inner separators make three blocks: which results are shown,
// movement through the time steps, and the data windows. The mnemonics I, T, S, R, P, N, L, U and
// H must stay clear of the schematic's E, C, V, A and F in the same popup. The two data commands
// have the same ids in the branch's pointer menu, so a handler serves both places.
MenuPart FireResultItems() {
  return Parts({Check(ID_FIRE_RESULT_MODE0, "Fire &Input"),
                Check(ID_FIRE_RESULT_MODE1, "Results by &Time Step"),
                Check(ID_FIRE_RESULT_MODE2, "Final Re&sults"), Separator(),
                Item(ID_TIME_INDEX_FIRST, "Fi&rst Time Step"),
                Item(ID_TIME_INDEX_PREVIOUS, "&Previous Time Step"),
                Item(ID_TIME_INDEX_NEXT, "&Next Time Step"),
                Item(ID_TIME_INDEX_LAST, "&Last Time Step"), Separator(),
                Item(ID_SHOW_FUME_FRONT, "F&ume Front Data..."),
                Item(ID_SHOW_HEAT_CONTAM, "&Heat and Contaminant Data...")});
}

// ---- Schematic -------------------------------------------------------------------------------
const MenuTable kSchematicMenu(
    IDR_SCHEMATIC,
    {FilePopupDocument(Parts({Item(ID_IMPORT_DXF, "&Import DXF..."),
                              Item(ID_EXPORT_DXF, "&Export DXF...")})),
     Popup("&Edit", {Item(ID_EDIT_UNDO, "&Undo"), Item(ID_EDIT_REDO, "&Redo"), Separator(),
                     Item(ID_EDIT_COPY, "&Copy"), Item(ID_DELETE_BRANCHES, "&Delete Branches"),
                     Separator(), Item(ID_FIND_BRANCH, "&Find Branch...")}),
     Popup("&View", {Check(ID_VIEW_TOOLBAR, "&Toolbar"), Check(ID_VIEW_STATUS_BAR, "Status &Bar"),
                     Check(ID_VIEW_SCHEMATIC_TOOLBAR, "&Drawing Toolbar"),
                     Check(ID_VIEW_SCHEMATIC_LEVELBAR, "Le&vel Bar"),
                     Check(ID_VIEW_SCHEMATIC_TOOLBAR2, "Displa&y Toolbar"), Separator(),
                     Item(ID_ZOOM_IN_DRAWING, "Zoom &In"), Item(ID_ZOOM_OUT_DRAWING, "Zoom &Out"),
                     Item(ID_ZOOM_RESET, "Zoom &All"), Item(ID_ZOOM_PREVIOUS, "Zoom &Previous"),
                     Item(ID_ZOOM_WINDOW, "Zoom &Window"), Separator(),
                     Check(ID_AXIS_PLAN, "Pla&n"), Check(ID_AXIS_LONG, "&Long Section"),
                     Check(ID_AXIS_CROSS, "C&ross Section"), Check(ID_TOGGLE_3D_MODE, "&3-D Mode"),
                     Separator(), GroupModeItems(), Item(ID_GROUPS, "Gro&ups...")}),
     Popup("M&ode",
           {Check(ID_MODE_SELECT, "&Select"), Check(ID_MODE_ADD_JUNCTION, "Add &Junction"),
            Check(ID_MODE_ADD_BRANCH, "Add &Branch"),
            Check(ID_MODE_FAN_FIXEDQ, "&Fan or Fixed Quantity"),
            Check(ID_MODE_ADD_LABEL, "Add &Label"), Check(ID_MODE_CONTAMINANT, "&Contaminant"),
            Check(ID_MODE_ZOOM_WINDOW, "&Zoom Window"), Check(ID_MODE_DELETE, "&Delete"),
            Check(ID_MODE_EDIT, "&Edit"), Check(ID_MODE_JOIN, "J&oin"),
            Check(ID_MODE_ROTATE, "&Rotate")}),
     Popup("&Display", {Check(ID_SHOW_NO_PARAMETER, "No Para&meter"),
                        Check(ID_SHOW_QUANTITY, "&Quantity"),
                        Check(ID_SHOW_VELOCITY, "&Velocity"),
                        Check(ID_SHOW_PRESSURE_DROP, "&Pressure Drop"),
                        Check(ID_SHOW_AIR_POWER_LOSS, "&Air Power Loss"),
                        Check(ID_SHOW_OPERATING_COST, "&Operating Cost"),
                        Check(ID_SHOW_RESISTANCE, "&Resistance"),
                        Check(ID_SHOW_BRANCH_NUMBER, "&Branch Number"),
                        Check(ID_SHOW_LINE_PLOT, "&Line Plot"),
                        Check(ID_SHOW_GAS_FLOW, "&Gas Flow"),
                        Check(ID_SHOW_GAS_CONCENTRATION, "Gas &Concentration"),
                        Check(ID_SHOW_DUAL_PARAMETERS, "&Two Parameters..."),
                        Check(ID_SHOW_PARAM12, "Fi&xed Quantities"),
                        Popup("&Fire Parameters", {FireParameterItems()}),
                        Separator(),
                        DisplayToggleItems(),
                        Separator(),
                        Check(ID_COLOR_MODE0, "&No Colour"),
                        Check(ID_COLOR_MODE1, "Colour by Range wit&h Values"),
                        Check(ID_COLOR_MODE2, "Colour by Range &without Values"),
                        Check(ID_COLOR_MODE3, "Colour by Cod&e")}),
     Popup("&Settings",
           {Item(ID_JUNCTION_RANGE, "&Junction Range..."), Item(ID_LETTER_SIZE, "&Letter Size..."),
            Item(ID_LABEL_POSITIONS, "Label &Positions..."), Item(ID_LABEL_FONT, "Label &Font..."),
            Item(ID_LINE_HIGHLIGHT, "Line &Width..."), Item(ID_GRID_SETTINGS, "&Grid..."),
            Separator(), Item(ID_BACKGROUND_COLORS, "&Background Colours..."),
            Item(ID_JUNCTION_COLORS, "J&unction Colours..."),
            Popup("Colour &Ranges",
                  {ColorRangeItems(), Separator(), Item(ID_COLOR_RANGE_AIRFLOW, "Air&flow..."),
                   Item(ID_COLOR_RANGE_AVG_TEMP, "Av&erage Temperature..."),
                   Item(ID_COLOR_RANGE_TEMP_AT_END, "&Temperature at End..."),
                   Item(ID_COLOR_RANGE_FUMES, "F&umes..."),
                   Item(ID_COLOR_RANGE_METHANE, "&Methane..."),
                   Item(ID_COLOR_RANGE_HEADLOSS, "&Headloss...")}),
            Separator(), Check(ID_SHOW_SPLIT_BRANCH_WARNING, "Warn Before &Splitting a Branch")}),
     Popup("&Model", {Item(ID_EXECUTE_SIMULATION, "&Execute Simulation"),
                      Item(ID_CALCULATE_CONTAMINANTS, "&Calculate Contaminants"),
                      Item(ID_REVERSE_NEGATIVE_BRANCHES, "Re&verse Branches with Negative Flow"),
                      Item(ID_TRANSIT_TIME, "Tr&ansit Time..."), Separator(),
                      Item(ID_SORVA_RUN, "Run &Fire Simulation"), Separator(), FireResultItems()}),
     Popup("&Tables",
           {Item(ID_VIEW_MODEL_INFORMATION, "&Model Information"),
            Item(ID_VIEW_BRANCH_INPUT, "&Branch Input"), Item(ID_VIEW_JUNCTION_DATA, "&Junctions"),
            Item(ID_VIEW_BRANCH_RESULTS, "Branch &Results"), Item(ID_VIEW_3D, "&3-D View")}),
     WindowPopup(), HelpPopup()});

// The bar has the same id as the schematic's menu, so IDR_SCHEMATIC names the pair, and the other
// schematic bars need ids of their own. A zero in a Buttons list is a separator: here it parts the
// fire simulation button from the view buttons that follow. The shared groups come from function
// calls and not from global objects of another source file, whose construction order relative to
// this table the language would not guarantee. A change inside one of those functions shows on
// each bar that calls it.
const ToolbarTable kSchematicToolbar(IDR_SCHEMATIC,
                                     {DocumentButtons(), EditButtons(), Buttons({ID_SORVA_RUN, 0}),
                                      ViewButtons(), HelpButtons()});

// The drawing tool bar: the editing modes.
const ToolbarTable kSchematicModes(
    IDR_SCHEMATIC_TOOLBAR,
    {CheckButtons({ID_MODE_SELECT, ID_MODE_ADD_JUNCTION, ID_MODE_ADD_BRANCH, ID_MODE_FAN_FIXEDQ,
                   ID_MODE_ADD_LABEL, ID_MODE_ZOOM_WINDOW, ID_MODE_DELETE, ID_MODE_EDIT,
                   ID_MODE_JOIN, ID_MODE_ROTATE})});

// The display tool bar: zoom and what the drawing shows.
const ToolbarTable kSchematicDisplay(
    IDR_SCHEMATIC_TOOLBAR2, {Buttons({ID_ZOOM_IN_DRAWING, ID_ZOOM_OUT_DRAWING, ID_ZOOM_RESET,
                                      ID_ZOOM_PREVIOUS, ID_ZOOM_WINDOW, 0}),
                             CheckButtons({ID_SHOW_JUNCTION_NUMBERS, ID_SHOW_JUNCTION_NODES,
                                           ID_SHOW_REL_PRESSURES, ID_DISPLAY_LABELS})});

// The level bar: axis, 3-D mode and group modes; the frame adds the group list after the last
// separator.
const ToolbarTable kSchematicLevelBar(
    IDR_SCHEMATIC_LEVELBAR,
    {CheckButtons({ID_AXIS_PLAN, ID_AXIS_LONG, ID_AXIS_CROSS, ID_TOGGLE_3D_MODE}),
     ButtonSeparator(),
     CheckButtons({ID_GROUP_MODE_ALL, ID_GROUP_MODE_STATUS, ID_GROUP_MODE_ACTIVE}),
     Buttons({ID_GROUPS, 0})});

// The filter bar of the branch tables: group modes and the group list.
const ToolbarTable kFilterBar(IDR_FILTERBAR, {CheckButtons({ID_GROUP_MODE_ALL, ID_GROUP_MODE_STATUS,
                                                            ID_GROUP_MODE_ACTIVE}),
                                              Buttons({ID_GROUPS, 0})});

// ---- Three-dimensional view ------------------------------------------------------------------------
const MenuTable kVisualMenu(
    IDR_VISUAL,
    {FilePopupDocument(),
     Popup("&Edit", {Item(ID_EDIT_UNDO, "&Undo"), Item(ID_EDIT_REDO, "&Redo"), Separator(),
                     Item(ID_EDIT_COPY, "&Copy"), Item(ID_DELETE_BRANCHES, "&Delete Branches")}),
     Popup("&View",
           {Check(ID_VIEW_TOOLBAR, "&Toolbar"), Check(ID_VIEW_STATUS_BAR, "Status &Bar"),
            Check(ID_VIEW_VISUAL_TOOLBAR, "&Display Toolbar"),
            Check(ID_VIEW_VISUAL_LEVELBAR, "Le&vel Bar"),
            Check(ID_VIEW_VISUAL_RESULTBAR, "&Fire Result Bar"), Separator(),
            Check(ID_VISUAL_AXIS_PLAN, "Pla&n"), Check(ID_VISUAL_AXIS_LONG, "&Long Section"),
            Check(ID_VISUAL_AXIS_CROSS, "&Cross Section"),
            Check(ID_VISUAL_PERSPECTIVE, "&Perspective"), Check(ID_VISUAL_PARALLEL, "P&arallel"),
            Separator(), Check(ID_VISUAL_GROUP_MODE_ALL, "All &Groups"),
            Check(ID_VISUAL_GROUP_MODE_STATUS, "Group &Status"),
            Check(ID_VISUAL_GROUP_MODE_ACTIVE, "Active Group &Only"), Item(ID_GROUPS, "Gro&ups..."),
            Separator(), Check(ID_TOGGLE_ANIMATION, "Ani&mation"),
            Check(ID_TOGGLE_LABEL_FADING, "Label Fad&ing")}),
     Popup("&Display", {Check(ID_SHOW_NO_PARAMETER, "No Para&meter"),
                        Check(ID_VISUAL_SHOW_QUANTITY, "&Quantity"),
                        Check(ID_VISUAL_SHOW_VELOCITY, "&Velocity"),
                        Check(ID_VISUAL_SHOW_PRESSURE_DROP, "&Pressure Drop"),
                        Check(ID_VISUAL_SHOW_AIR_POWER_LOSS, "&Air Power Loss"),
                        Check(ID_VISUAL_SHOW_OPERATING_COST, "&Operating Cost"),
                        Check(ID_VISUAL_SHOW_RESISTANCE, "Resis&tance"),
                        Check(ID_VISUAL_SHOW_BRANCH_NUMBER, "Branc&h Number"),
                        Check(ID_VISUAL_SHOW_LINE_PLOT, "Lin&e Plot"),
                        Check(ID_VISUAL_SHOW_PARAM11, "T&wo Parameters"),
                        Check(ID_VISUAL_SHOW_PARAM12, "Fi&xed Quantities"),
                        Popup("&Fire Parameters", {FireParameterItems()}),
                        Separator(),
                        DisplayToggleItems(),
                        Separator(),
                        Check(ID_COLOR_MODE0, "No Co&lour"),
                        Check(ID_COLOR_MODE1, "Colour by &Range"),
                        Check(ID_COLOR_MODE3, "&Colour by Code"),
                        Separator(),
                        Item(ID_BACKGROUND_COLORS, "&Background Colour..."),
                        Item(ID_JUNCTION_COLORS, "Ju&nction Colours..."),
                        Popup("Colour Ran&ges", {ColorRangeItems()})}),
     Popup("&Settings", {Item(ID_JUNCTION_RANGE, "&Junction Range..."),
                         Item(ID_LETTER_SIZE, "&Letter Size...")}),
     Popup("&Model",
           {Item(ID_EXECUTE_SIMULATION, "&Execute Simulation"),
            Item(ID_REVERSE_NEGATIVE_BRANCHES, "Re&verse Branches with Negative Flow"), Separator(),
            Item(ID_SORVA_RUN, "Run &Fire Simulation"), Separator(), FireResultItems()}),
     WindowPopup(), HelpPopup()});

// The menu of a branch under the pointer (the first popup).
const MenuTable kBranchPopup(
    IDR_BRANCH_POPUP,
    {Popup("Branch", {Item(ID_EDIT_BRANCH, "&Edit Branch..."),
                      Item(ID_TEMPLATE_FROM_BRANCH, "&New Template from Branch..."),
                      Item(ID_CONFIRM_TEMPLATE_USE, "&Apply Template..."),
                      Item(ID_TEMPLATE_TO_BRANCH, "Te&mplate Fields..."),
                      Item(ID_EDIT_FAN_OR_FIXEDQ, "&Fan or Fixed Quantity..."),
                      Item(ID_BRANCH_CONTAMINANT, "&Contaminant..."),
                      Check(ID_TOGGLE_BRANCH_FLAG, "&Display Flag"), Separator(),
                      Item(ID_DELETE_BRANCHES, "De&lete Branches..."), Separator(),
                      Item(ID_SHOW_FUME_FRONT, "F&ume Front Data..."),
                      Item(ID_SHOW_HEAT_CONTAM, "&Heat and Contaminant Data..."),
                      Item(ID_BRANCH_CRITICAL_CONDITIONS, "C&ritical Conditions...")})});

// The parts and their order match kSchematicToolbar exactly, so the common buttons keep their
// places when the user moves between the drawing and the three-dimensional view. Nothing in the
// code ties the two lists together: a button added to one must be added to the other by hand to
// keep them alike. What is particular to this view, such as its axes, projection and animation,
// sits on the two bars below, which have separate ids and their own check items in the View menu.
const ToolbarTable kVisualToolbar(IDR_VISUAL,
                                  {DocumentButtons(), EditButtons(), Buttons({ID_SORVA_RUN, 0}),
                                   ViewButtons(), HelpButtons()});

// The first four ids are the ones kSchematicDisplay ends with, in the same order, and they also
// appear in DisplayToggleItems, so one command id stands behind the button and the menu item in
// either view. The last two belong to this view and are found under View in its menu, not under
// Display. The whole bar is a single CheckButtons list, matching the Check items of the menus; a
// plain command would have to go into a separate Buttons list, as the zoom commands do on the
// schematic's bar.
const ToolbarTable kVisualDisplay(IDR_VISUAL_TOOLBAR,
                                  {CheckButtons({ID_SHOW_JUNCTION_NUMBERS, ID_SHOW_JUNCTION_NODES,
                                                 ID_SHOW_REL_PRESSURES, ID_DISPLAY_LABELS,
                                                 ID_TOGGLE_ANIMATION, ID_TOGGLE_LABEL_FADING})});

// Axis and group mode have ids of their own here (ID_VISUAL_AXIS_PLAN, ID_VISUAL_GROUP_MODE_ALL),
// distinct from the schematic's, so GroupModeItems and the schematic's ids cannot stand in for
// them; ID_GROUPS alone is common to both level bars. Counted from 0, the entries are the axes and
// projections at 0 to 4, a separator at 5, the group modes at 6 to 8, the groups button at 9 and a
// separator at 10. The schematic's bar closes in the same way, with a separator after the groups
// button.
const ToolbarTable kVisualLevelBar(
    IDR_VISUAL_LEVELBAR,
    {CheckButtons({ID_VISUAL_AXIS_PLAN, ID_VISUAL_AXIS_LONG, ID_VISUAL_AXIS_CROSS,
                   ID_VISUAL_PARALLEL, ID_VISUAL_PERSPECTIVE}),
     ButtonSeparator(),
     CheckButtons({ID_VISUAL_GROUP_MODE_ALL, ID_VISUAL_GROUP_MODE_STATUS,
                   ID_VISUAL_GROUP_MODE_ACTIVE}),
     Buttons({ID_GROUPS, 0})});

}  // namespace
}  // namespace galvres
