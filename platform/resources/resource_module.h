#pragma once
// The C interface of the resource module: the entries the program looks up after loading it.
// Everything is keyed by the numeric resource ids the program uses (command_ids.h
// names the ids of menus, tool bars and commands); the data are static and live as long as the
// module stays loaded. The module knows no window system: menus, tool bars and accelerators are
// plain tables, bitmaps are XPM images and dialog layouts are XRC documents, which the user
// interface turns into windows (windowkit/resource_ui.h).
#ifdef __cplusplus
extern "C" {
#endif

#define GALVRES_EXPORT __attribute__((visibility("default")))

// The text of a string resource, or null when the module has no string with that id.
GALVRES_EXPORT const char* GalvResString(unsigned id);

// How many ids were given by more than one table of a kind (0 in a sound module).
GALVRES_EXPORT unsigned GalvResDuplicateCount(void);

// How many different string ids the module has a text for; the first `capacity` of them, in
// ascending order, into ids (when given).
GALVRES_EXPORT unsigned GalvResStringIds(unsigned* ids, unsigned capacity);

// ---- Menus ----------------------------------------------------------------------------------
// A menu is a flat list of items in order. A popup opens a level that the next END closes;
// RECENT_FILES is a popup of its own (text = its caption) that the program fills with the
// recently used files. CHECK items can carry a check mark; plain items cannot.
enum GalvResMenuKind {
  GALVRES_MENU_ITEM = 0,
  GALVRES_MENU_CHECK = 1,
  GALVRES_MENU_SEPARATOR = 2,
  GALVRES_MENU_POPUP = 3,
  GALVRES_MENU_END = 4,
  GALVRES_MENU_RECENT_FILES = 5,
};
struct GalvResMenuItem {
  unsigned kind;     // GalvResMenuKind
  unsigned command;  // the command id of an item, 0 otherwise
  const char* text;  // "&" marks the mnemonic; null for separators and ends
};
// The items of menu id (count set), or null (count 0) when the module has no such menu.
GALVRES_EXPORT const struct GalvResMenuItem* GalvResMenu(unsigned id, unsigned* count);
// How many menus the module has; the first `capacity` of their ids, ascending, into ids (when
// given).
GALVRES_EXPORT unsigned GalvResMenuIds(unsigned* ids, unsigned capacity);

// ---- Accelerators ---------------------------------------------------------------------------
// A key combination in its usual written form ("Ctrl+N", "Shift+F5", "Delete") for a command.
// The table of a frame has the id of the frame's menu; a menu item whose command has a key in
// the table shows the key beside its text.
struct GalvResAccelerator {
  unsigned command;
  const char* keys;
};
GALVRES_EXPORT const struct GalvResAccelerator* GalvResAccelerators(unsigned id, unsigned* count);

// ---- Tool bars ------------------------------------------------------------------------------
// A tool bar is its buttons in order; command 0 is a separator. A button's image is the bitmap
// with the button's command id; a CHECK button stays down while its command is checked.
enum GalvResButtonKind {
  GALVRES_BUTTON_NORMAL = 0,
  GALVRES_BUTTON_CHECK = 1,
};
struct GalvResButton {
  unsigned command;
  unsigned kind;  // GalvResButtonKind
};
GALVRES_EXPORT const struct GalvResButton* GalvResToolbar(unsigned id, unsigned* count);

// ---- Bitmaps and dialog layouts -------------------------------------------------------------
// An image as the lines of an XPM picture, or null. Tool-bar button images have the id of
// their command.
GALVRES_EXPORT const char* const* GalvResBitmap(unsigned id);
// A dialog or dialog-bar layout: an XRC document whose one top-level object is named by the
// id ("130"); each control is named "c" and its control id ("c1560"). Null when there is none.
GALVRES_EXPORT const char* GalvResLayout(unsigned id);
// How many layouts the module has; the first `capacity` of their ids, ascending, into ids (when
// given).
GALVRES_EXPORT unsigned GalvResLayoutIds(unsigned* ids, unsigned capacity);

#ifdef __cplusplus
}
#endif
