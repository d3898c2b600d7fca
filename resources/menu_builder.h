#pragma once
// How the data files write menus, accelerator tables, tool bars, bitmaps and layouts. A menu is
// written as nested parts that flatten into the module's item list:
//     const MenuTable kMenu(IDR_JUNCTIONS, {FilePopup(), Popup("&Junction", {
//         Item(ID_ADD_JUNCTION, "&Add Junction"), Separator(), ...}), HelpPopup()});
// Popups shared by many menus are functions (menu_popups.h), so that every menu takes the same
// items and the tables never depend on the order in which the data files load.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/resources/command_ids.h"
#include "platform/resources/resource_module.h"

namespace galvres {

using namespace galv;  // the ids of platform/resources/command_ids.h

using MenuPart = std::vector<GalvResMenuItem>;

MenuPart Item(unsigned command, const char* text);
// An item that can carry a check mark.
MenuPart Check(unsigned command, const char* text);
MenuPart Separator();
MenuPart Popup(const char* text, std::initializer_list<MenuPart> items);
// The popup that lists the recently used files.
MenuPart RecentFiles(const char* text);
// Several parts as one.
MenuPart Parts(std::initializer_list<MenuPart> parts);

class MenuTable {
 public:
  MenuTable(unsigned id, std::initializer_list<MenuPart> popups);
};

using ToolbarPart = std::vector<GalvResButton>;
ToolbarPart Buttons(std::initializer_list<unsigned> commands);  // 0 is a separator
ToolbarPart CheckButtons(std::initializer_list<unsigned> commands);
ToolbarPart ButtonSeparator();

class ToolbarTable {
 public:
  ToolbarTable(unsigned id, std::initializer_list<ToolbarPart> parts);
};

using KeyPart = std::vector<GalvResAccelerator>;

class AcceleratorTable {
 public:
  AcceleratorTable(unsigned id, std::initializer_list<KeyPart> parts);
};

// An XPM picture under an id (the command id of the tool-bar buttons that show it).
class BitmapEntry {
 public:
  BitmapEntry(unsigned id, const char* const* xpm);
  BitmapEntry(std::initializer_list<unsigned> ids, const char* const* xpm);
};

// A dialog layout (an XRC document) under its dialog id.
class LayoutEntry {
 public:
  LayoutEntry(unsigned id, const char* xrc);
};

}  // namespace galvres
