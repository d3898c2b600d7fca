#pragma once
// The menus of a menu bar ask their items' update handlers as they start to show, before the
// toolkit measures them. The toolkit's own pass comes once a menu is on the screen, when the
// menu's width is already fixed: a text brought up to date then (Undo naming the change to undo)
// was cut to the width of the text before ("Undo Chang").

class wxMenuBar;

namespace galv {

// Every menu of bar asks the update handlers of its items, and of its submenus' items, each time
// it starts to show. Called once the bar is its frame's, so that the frame's handlers answer.
void UpdateMenusAsTheyShow(wxMenuBar& bar);

}  // namespace galv
