#pragma once
// The tabs of the views' windows in the main frame. A click on a tab is a command of the window in
// front, as a view chosen from the menu is: what the user typed into its view is stored first
// (CShellView::StoreBeforeCommand), and a value refused stops the switch, the window in front
// with the focus on the value and the message over it. (Left to the toolkit, the other window
// came forward first, the refusal showed over it and the value waited unseen behind.)
//
// Cases: tests/ui/view_tab_switch_test.cpp.

class wxMDIParentFrame;

namespace galv {

// The frame's tabs store before they switch; once, when the frame is made.
void StoreBeforeTabSwitch(wxMDIParentFrame& frame);

}  // namespace galv
