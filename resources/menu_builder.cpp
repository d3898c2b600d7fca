/*
 * Turns nested menu, tool-bar and accelerator pieces into flat lists and hands them out by id
 * through C functions. The small builders return vectors that callers can nest or join. The table
 * and entry constructors then file the result under an id in the shared registry that Get()
 * returns, which is how objects defined in the data files register themselves while they are
 * initialized. A lookup made before that has finished can miss entries.
 */
#include "resources/menu_builder.h"

#include <algorithm>
#include <vector>

#include "resources/keyed_tables.h"

namespace galvres {

MenuPart Item(unsigned command, const char* text) { return {{GALVRES_MENU_ITEM, command, text}}; }

MenuPart Check(unsigned command, const char* text) { return {{GALVRES_MENU_CHECK, command, text}}; }

MenuPart Separator() { return {{GALVRES_MENU_SEPARATOR, 0, nullptr}}; }

MenuPart Popup(const char* text, std::initializer_list<MenuPart> items) {
  // Nesting is kept by markers: an Edit popup with Undo and Redo becomes POPUP, ITEM, ITEM, END.
  // An inner popup arrives with its own END, so the markers pair up like brackets.
  MenuPart popup{{GALVRES_MENU_POPUP, 0, text}};
  for (const MenuPart& part : items) popup.insert(popup.end(), part.begin(), part.end());
  popup.push_back({GALVRES_MENU_END, 0, nullptr});
  return popup;
}

MenuPart RecentFiles(const char* text) { return {{GALVRES_MENU_RECENT_FILES, 0, text}}; }

MenuPart Parts(std::initializer_list<MenuPart> parts) {
  MenuPart all;
  for (const MenuPart& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

MenuTable::MenuTable(unsigned id, std::initializer_list<MenuPart> popups) {
  KeyedTables<GalvResMenuItem>::Get().Add(id, Parts(popups));
}

namespace {
ToolbarPart ButtonsOfKind(std::initializer_list<unsigned> commands, unsigned kind) {
  ToolbarPart buttons;
  // Command 0 stands for a separator and stays a normal button even in a list of check buttons.
  for (unsigned command : commands)
    buttons.push_back({command, command == 0 ? unsigned(GALVRES_BUTTON_NORMAL) : kind});
  return buttons;
}
}  // namespace

ToolbarPart Buttons(std::initializer_list<unsigned> commands) {
  return ButtonsOfKind(commands, GALVRES_BUTTON_NORMAL);
}

ToolbarPart CheckButtons(std::initializer_list<unsigned> commands) {
  return ButtonsOfKind(commands, GALVRES_BUTTON_CHECK);
}

ToolbarPart ButtonSeparator() { return {{0, GALVRES_BUTTON_NORMAL}}; }

ToolbarTable::ToolbarTable(unsigned id, std::initializer_list<ToolbarPart> parts) {
  ToolbarPart all;
  for (const ToolbarPart& part : parts) all.insert(all.end(), part.begin(), part.end());
  KeyedTables<GalvResButton>::Get().Add(id, std::move(all));
}

AcceleratorTable::AcceleratorTable(unsigned id, std::initializer_list<KeyPart> parts) {
  KeyPart all;
  for (const KeyPart& part : parts) all.insert(all.end(), part.begin(), part.end());
  KeyedTables<GalvResAccelerator>::Get().Add(id, std::move(all));
}

BitmapEntry::BitmapEntry(unsigned id, const char* const* xpm) {
  KeyedValues<BitmapKind, const char* const*>::Get().Add(id, xpm);
}

BitmapEntry::BitmapEntry(std::initializer_list<unsigned> ids, const char* const* xpm) {
  // The ids share one picture; only the pointer is registered, so the XPM data must outlive the
  // entry.
  for (unsigned id : ids) KeyedValues<BitmapKind, const char* const*>::Get().Add(id, xpm);
}

LayoutEntry::LayoutEntry(unsigned id, const char* xrc) {
  KeyedValues<LayoutKind, const char*>::Get().Add(id, xrc);
}

}  // namespace galvres

extern "C" const GalvResMenuItem* GalvResMenu(unsigned id, unsigned* count) {
  return galvres::KeyedTables<GalvResMenuItem>::Get().Find(id, count);
}

namespace {
unsigned CopyIds(const std::vector<unsigned>& all, unsigned* ids, unsigned capacity) {
  // The result is the full number of ids, not the number copied: with ten ids and a capacity of 3,
  // three are written and 10 is returned. A caller can therefore pass null first to learn the size
  // it needs.
  if (ids != nullptr) std::copy_n(all.begin(), std::min<std::size_t>(capacity, all.size()), ids);
  return static_cast<unsigned>(all.size());
}
}  // namespace

extern "C" unsigned GalvResMenuIds(unsigned* ids, unsigned capacity) {
  return CopyIds(galvres::KeyedTables<GalvResMenuItem>::Get().Ids(), ids, capacity);
}

extern "C" unsigned GalvResLayoutIds(unsigned* ids, unsigned capacity) {
  return CopyIds(galvres::KeyedValues<galvres::LayoutKind, const char*>::Get().Ids(), ids,
                 capacity);
}

extern "C" const GalvResAccelerator* GalvResAccelerators(unsigned id, unsigned* count) {
  return galvres::KeyedTables<GalvResAccelerator>::Get().Find(id, count);
}

extern "C" const GalvResButton* GalvResToolbar(unsigned id, unsigned* count) {
  return galvres::KeyedTables<GalvResButton>::Get().Find(id, count);
}

extern "C" const char* const* GalvResBitmap(unsigned id) {
  return galvres::KeyedValues<galvres::BitmapKind, const char* const*>::Get().Find(id);
}

extern "C" const char* GalvResLayout(unsigned id) {
  return galvres::KeyedValues<galvres::LayoutKind, const char*>::Get().Find(id);
}
