#pragma once
// The resource module's menus, accelerator tables, tool bars, bitmaps and dialog layouts as
// wxWidgets objects. Command ids stay the numeric ids of the resources, so a menu item, a tool
// button and the handlers of views and frames all meet on the same id.
#include <string>
#include <vector>

#include <wx/accel.h>
#include <wx/bitmap.h>
#include <wx/string.h>

class wxAuiToolBar;
class wxDialog;
class wxMenu;
class wxMenuBar;
class wxPanel;
class wxWindow;

namespace galv {

// The menu bar of menu id; each item shows the key of its command from the accelerator table of
// the same id and has its command's prompt as help text. The popups that list the recently used
// files are appended to recentFiles (when given) for the file history to fill. Null when the
// module has no such menu.
wxMenuBar* CreateResMenuBar(unsigned id, std::vector<wxMenu*>* recentFiles = nullptr);

// A menu item's text set by the update of its command's state (Undo's "Undo Change Branch") with the
// key the item of menu id was made with after it (a text without its key would take the key off
// the item). The text as given when it names a key itself or the command has none.
wxString MenuItemTextWithKey(unsigned id, int windowId, const wxString& text);

// The accelerator table of id (keys the program cannot read are left out).
wxAcceleratorTable CreateResAccelerators(unsigned id);

// The bitmap with that id; an invalid bitmap when the module has none.
wxBitmap LoadResBitmapAsWx(unsigned id);

// Replaces the tools of bar by tool bar id: its buttons with their images and tool tips, check
// buttons for the check commands, separators; false when the module has no such tool bar.
bool LoadResToolbarInto(wxAuiToolBar& bar, unsigned id);

// A command's prompt (the status-bar text of its menu item) and tool tip: the two lines of the
// command's string; empty when it has none.
std::string CommandPrompt(unsigned command);
std::string CommandTip(unsigned command);

// Creates dialog (not yet created) from layout id; false when the module has no such layout
// or the layout is not a dialog.
bool LoadDialogLayout(wxDialog& dialog, wxWindow* parent, unsigned id);
// A panel made from layout id as a child of parent, or null. Its texts take the room they need in
// their own fonts (a bold heading) from the start, as a dialog's do.
wxPanel* LoadPanelLayout(wxWindow* parent, unsigned id);

}  // namespace galv
