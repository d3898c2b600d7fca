#pragma once
// The popups that many menus share, and the tool-bar pieces that many tool bars share.
#include "resources/menu_builder.h"

namespace galvres {

// File menu without a document, and with one (a model or a fan-curve file); extra items of a
// view go after Save As, and a view may name its print command otherwise.
MenuPart FilePopupNoDocument();
MenuPart FilePopupDocument(const MenuPart& extra = {}, const char* printText = "&Print...");
// Edit menus: undo and redo only, and the table views' (with copy, paste, find, replace).
MenuPart EditPopupUndo();
MenuPart EditPopupTable();
// The View menu: bars, then the views of the model; tableTools adds the grid's zoom and
// column commands.
MenuPart ViewPopup(bool tableTools);
// The document's commands on the model, the fire simulation, the window and help menus.
MenuPart ModelPopup();
MenuPart FirePopup();
MenuPart WindowPopup();
MenuPart HelpPopup();
// Group modes of the branch tables and the schematic.
MenuPart GroupModeItems();

// The buttons every model tool bar starts with, the view buttons, and the about button.
ToolbarPart DocumentButtons();
ToolbarPart EditButtons();
ToolbarPart ViewButtons();
ToolbarPart HelpButtons();

}  // namespace galvres
