// Popups and tool-bar pieces shared by the menus and tool bars of several view kinds.
#include "resources/menu_popups.h"

namespace galvres {

MenuPart FilePopupNoDocument() {
  return Popup("&File", {Item(ID_FILE_NEW, "&New"), Item(ID_FILE_OPEN, "&Open..."), Separator(),
                         Item(ID_FILE_PRINT_SETUP, "P&rint Setup..."), Separator(),
                         RecentFiles("Recent &Files"), Separator(), Item(ID_APP_EXIT, "E&xit")});
}

MenuPart FilePopupDocument(const MenuPart& extra, const char* printText) {
  // The separator after extra is added only when extra has items. Otherwise it would directly
  // follow the one after Save As and draw a double line; an empty MenuPart adds nothing to the
  // popup.
  return Popup(
      "&File",
      {Item(ID_FILE_NEW, "&New"), Item(ID_FILE_OPEN, "&Open..."), Item(ID_FILE_CLOSE, "&Close"),
       Separator(), Item(ID_FILE_SAVE, "&Save"), Item(ID_FILE_SAVE_AS, "Save &As..."), Separator(),
       extra, extra.empty() ? MenuPart() : Separator(), Item(ID_FILE_PAGE_SETUP, "Page Set&up..."),
       Item(ID_FILE_PRINT, printText), Item(ID_FILE_PRINT_PREVIEW, "Print Pre&view"),
       Item(ID_FILE_PRINT_SETUP, "P&rint Setup..."), Separator(), RecentFiles("Recent &Files"),
       Separator(), Item(ID_APP_EXIT, "E&xit")});
}

MenuPart EditPopupUndo() {
  return Popup("&Edit", {Item(ID_EDIT_UNDO, "&Undo"), Item(ID_EDIT_REDO, "&Redo")});
}

MenuPart EditPopupTable() {
  return Popup("&Edit", {Item(ID_EDIT_UNDO, "&Undo"), Item(ID_EDIT_REDO, "&Redo"), Separator(),
                         Item(ID_EDIT_COPY, "&Copy"), Item(ID_EDIT_PASTE, "&Paste"), Separator(),
                         Item(ID_EDIT_FIND, "&Find..."), Item(ID_EDIT_REPLACE, "R&eplace...")});
}

namespace {
MenuPart ViewItems() {
  // These are bare items without POPUP and END markers, so ViewPopup can set them between its own
  // items.
  return Parts({Item(ID_VIEW_MODEL_INFORMATION, "&Model Information"),
                Item(ID_VIEW_BRANCH_INPUT, "Branch &Input"),
                Item(ID_VIEW_BRANCH_TEMPLATE, "Branch Tem&plates"),
                Item(ID_VIEW_JUNCTION_DATA, "&Junctions"), Item(ID_VIEW_FAN_INPUT, "&Fan Input"),
                Item(ID_VIEW_FIXED_QUANTITIES, "Fi&xed Quantities"),
                Item(ID_VIEW_BRANCH_RESULTS, "Branch &Results"),
                Item(ID_VIEW_FAN_RESULTS, "F&an Results"),
                Item(ID_VIEW_CONTAMINANTS, "&Contaminants"),
                Item(ID_SORVA_CONTAMINANTS_VIEW, "Fire C&ontaminants"), Separator(),
                Item(ID_VIEW_SCHEMATIC, "&Schematic"), Item(ID_VIEW_3D, "&3-D View")});
}
}  // namespace

MenuPart ViewPopup(bool tableTools) {
  // The separator at the end of bars already divides it from the view items, so neither form below
  // adds one there.
  MenuPart bars = Parts(
      {Check(ID_VIEW_TOOLBAR, "&Toolbar"), Check(ID_VIEW_STATUS_BAR, "Status &Bar"), Separator()});
  if (!tableTools) return Popup("&View", {bars, ViewItems()});
  // The access keys in this long form are all different, from T for Toolbar to N for Unfreeze
  // Columns. Check a new item's letter against ViewItems and bars as well, since they land in the
  // same popup.
  return Popup("&View", {bars, ViewItems(), Separator(), Item(ID_COLUMNS, "Co&lumns..."),
                         Item(ID_ZOOM_IN, "&Zoom In"), Item(ID_ZOOM_OUT, "Zoom O&ut"),
                         Item(ID_ZOOM_100, "Zoom &100"), Item(ID_FREEZE_COLUMNS, "Fre&eze Columns"),
                         Item(ID_UNFREEZE_COLUMNS, "U&nfreeze Columns")});
}

MenuPart ModelPopup() {
  // Recalculate Resistances is a Check because it is a setting that can be on or off;
  // DocumentButtons gives the same command a check button.
  return Popup(
      "&Model",
      {Item(ID_EXECUTE_SIMULATION, "&Execute Simulation"),
       Check(ID_RECALC_RESISTANCES, "&Recalculate Resistances"),
       Item(ID_ERROR_LIST, "Error &List..."), Separator(), Item(ID_COMMENTS, "&Comments..."),
       Item(ID_GROUPS, "&Groups..."), Item(ID_BRANCH_CODES, "Branch Co&des..."),
       Item(ID_SHOW_PARAMETER, "Show &Parameter..."), Item(ID_AUTO_LENGTH, "&Auto Length..."),
       Item(ID_AREA_ENTRY, "Area E&ntry..."), Item(ID_JUNCTION_CREATION, "&Junction Numbering..."),
       Item(ID_UNIT_CONVERSION, "&Unit Conversion"), Separator(),
       Item(ID_TRANSIT_TIME, "&Transit Time..."),
       Item(ID_REVERSE_NEGATIVE_BRANCHES, "Re&verse Branches with Negative Flow")});
}

MenuPart FirePopup() {
  // The access key is I, as F already opens the File popup.
  return Popup(
      "F&ire",
      {Item(ID_SORVA_RUN, "&Run Fire Simulation"), Separator(),
       Item(ID_SORVA_CONTROL_CARDS, "&Control Cards..."),
       Item(ID_SORVA_AVG_VALUES, "&Average Values..."), Item(ID_SORVA_TIME_TABLE, "&Time Table..."),
       Item(ID_SORVA_COMMENTS, "Co&mments..."), Separator(),
       Item(ID_SORVA_VIEW_OUTPUT, "View &Output"), Item(ID_SORVA_STATUS, "&Status..."), Separator(),
       Item(ID_SORVA_ABOUT, "A&bout Fire Simulation...")});
}

MenuPart WindowPopup() {
  return Popup("&Window",
               {Item(ID_WINDOW_NEW, "&New Window"), Item(ID_WINDOW_CLOSE, "&Close Window")});
}

MenuPart HelpPopup() { return Popup("&Help", {Item(ID_APP_ABOUT, "&About Galvwin...")}); }

MenuPart GroupModeItems() {
  // Returned without a popup of their own, so the caller chooses the popup they appear in.
  return Parts({Check(ID_GROUP_MODE_ALL, "All &Groups"),
                Check(ID_GROUP_MODE_STATUS, "Group &Status"),
                Check(ID_GROUP_MODE_ACTIVE, "A&ctive Group Only")});
}

ToolbarPart DocumentButtons() {
  // Buttons gives its whole list one kind, so the check button for ID_RECALC_RESISTANCES has to be
  // appended separately. It lands right after ID_EXECUTE_SIMULATION with no separator between
  // them, and the row ends up with nine entries, three of them separators.
  ToolbarPart buttons = Buttons(
      {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT, 0, ID_EXECUTE_SIMULATION});
  for (const ToolbarPart& more : {CheckButtons({ID_RECALC_RESISTANCES}), ButtonSeparator()})
    buttons.insert(buttons.end(), more.begin(), more.end());
  return buttons;
}

// The final 0 closes the group with a separator, as in DocumentButtons and ViewButtons, so the
// groups can be strung together in a tool bar. HelpButtons has none and suits the last place.
ToolbarPart EditButtons() { return Buttons({ID_EDIT_UNDO, ID_EDIT_REDO, 0}); }

ToolbarPart ViewButtons() {
  // Nine of the twelve views in ViewItems have a button, in the same order as in the menu; the
  // branch templates and the two contaminant views are reached from the menu only.
  return Buttons({ID_VIEW_MODEL_INFORMATION, ID_VIEW_BRANCH_INPUT, ID_VIEW_JUNCTION_DATA,
                  ID_VIEW_FAN_INPUT, ID_VIEW_FIXED_QUANTITIES, ID_VIEW_BRANCH_RESULTS,
                  ID_VIEW_FAN_RESULTS, ID_VIEW_SCHEMATIC, ID_VIEW_3D, 0});
}

ToolbarPart HelpButtons() { return Buttons({ID_APP_ABOUT}); }

}  // namespace galvres
