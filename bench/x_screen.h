#pragma once
// The X server as the window benchmarks see it: waiting until it has drawn what it was sent, and
// reading back what the screen shows. Kept in a file of its own, compiled apart from the other
// benchmarks: Xlib's macros would spoil the headers of the files compiled with it.
class wxWindow;

namespace galv {

// Waits until the X server has handled every request the program sent (what the windows drew
// is on the screen).
void SyncWithXServer();

// How many pixels of the screen's rectangle (screen coordinates) are dark (each of red, green
// and blue below 100): the strokes of black text on a light ground. -1 when the screen cannot be
// read.
int DarkPixelsOnScreen(int x, int y, int width, int height);

// Whether the window is mapped on the screen: its drawing area and every window it lies in
// mapped, its top-level window viewable in the X server (what the server has been sent so far).
bool MappedOnTheScreen(const wxWindow& window);

// Presses and releases the Return key as a keyboard does, through the X server's XTEST extension
// (the toolkit's simulator sleeps on the program's thread after each key); false when the server
// cannot.
bool PressReturnOnTheKeyboard();

}  // namespace galv
