#pragma once
// The branch menu of a drawing view's window (the schematic, the 3-D view) as a user uses it: a
// right click on a branch opens it, and an item is chosen from it.
#include <string>

class wxPoint;
class wxWindow;

namespace galv::test {

// A right click at a client point of the window: its branch menu opens, and its item `command` is
// chosen as a user chooses it, when the menu lists it and the window's update pass leaves it on
// (the test fails otherwise, naming `what`). The dialogs the command shows are answered as the
// test scripted them. Waits until the command has run; whether it was chosen.
bool ChooseFromBranchMenuAt(wxWindow& window, const wxPoint& at, unsigned command,
                            const std::string& what);

}  // namespace galv::test
