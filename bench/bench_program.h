#pragma once
// The program started once for the benchmarks that draw through the toolkit: the application
// object as the program makes it (its main frame, its templates, its colour table), with a
// private configuration folder. Started only where there is a display (under xvfb-run).
class wxWindow;

namespace galv {

class CGalvwinApp;
class CShellView;

// The application, started at the first call; null without a display or when it did not start.
CGalvwinApp* BenchProgram();

// The program lets the window system draw and runs its idle pass, as its event loop does after
// each event.
void SettleProgram();

// A command chosen from the menu bar of the active window, as the user chooses it (the bar's
// states brought up to date first), and the program settled after it unless asked not to; false
// when the bar has no such item or the item is off.
bool ChooseFromMenuBar(unsigned commandId, bool settle = true);

// The view of the active document window (null: none).
CShellView* ActiveShellView();
template <class Window>
Window* ActiveView() {
  return dynamic_cast<Window*>(ActiveShellView());
}

// Makes the frame of a view's window the page shown, as a click on its tab does; false when the
// view has no frame of its own.
bool ActivateFrameOf(wxWindow& view);
// Whether the view's frame is the page shown and the view is on the screen.
bool IsFrontView(wxWindow& view);

}  // namespace galv
