#pragma once
// The roads from the window in front to another one of the main frame: a click on a view's tab,
// and the keys that bring the next or the one before forward (Ctrl+Page Down and Ctrl+Page Up,
// with or without Alt), which the window system's notebook of the views' windows answers itself.
// Each is a command of the window in front, as a view chosen from the menu is (that one passes
// the frame's own store, child_frame.h): what the user typed into its view, and into the other
// windows of its model, is stored first (StoreTypedEdits, shell_view.h), and a value refused
// stops the switch, the window in front
// with the focus on the value and the message over it. (Left to the toolkit, the other window
// came forward first, the refusal showed over it or not at all and the value waited unseen
// behind.)
//
// Cases: tests/ui/view_tab_switch_test.cpp.

class wxKeyEvent;
class wxMDIParentFrame;
class wxWindow;

namespace galv {

// The frame's tabs and keys store before they switch; once, when the frame is made.
void StoreBeforeWindowSwitch(wxMDIParentFrame& frame);

// Whether a key is one of the notebook's keys to the next or the previous window (Ctrl+Page Down,
// Ctrl+Page Up, with or without Alt) and the window it was pressed in is a view of the main
// frame: the key then takes that road (stored first, as above) whatever the window would make
// of it (a table wider than its window scrolled a page across, the value being typed left as it
// was), and true. A window whose keys are its own (the schematic scrolls with them) does not ask.
bool SwitchWindowByKey(wxWindow& window, const wxKeyEvent& key);

}  // namespace galv
