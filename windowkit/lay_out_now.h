#pragma once
// Sizes a top-level window's children at once. The toolkit gives a child the size it was asked
// for only in its next layout pass, and a window shown before that pass (a page brought forward
// whose bars changed with it) is first drawn at the size it had while hidden, then again.

class wxWindow;

namespace galv {

// Runs the layout pass of the window's top-level parent now, for every size asked since the
// last one; nothing when none is waiting.
void LayOutNow(wxWindow& window);

}  // namespace galv
