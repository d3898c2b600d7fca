#pragma once
// The tabs of the views' windows in the main frame, as the user uses them.

class wxMDIChildFrame;
class wxMDIParentFrame;

namespace galv::test {

// Clicks the tab of frame in main with the pointer, as the window system delivers the click (it
// gives the notebook the focus, which passes to the page shown), and lets the windows settle.
// Whether the frame comes forward is the caller's to wait for.
void ClickViewTab(wxMDIParentFrame& main, wxMDIChildFrame& frame);
// Whether the tab of frame is on the screen (the row of tabs, wider than the main frame, shows
// some of them only, with arrows to scroll it).
bool ViewTabShown(wxMDIParentFrame& main, wxMDIChildFrame& frame);

}  // namespace galv::test
