#pragma once
// The X server as the window benchmarks see it: waiting until it has drawn what it was sent,
// reading back what the screen shows, the keyboard and the mouse a user works (through the
// server's XTEST extension, so that the program gets them as it gets a user's), and the errors
// the server answers. Kept in a file of its own, compiled apart from the other benchmarks: Xlib's
// macros would spoil the headers of the files compiled with it.
//
// A screen read takes the part of its rectangle that is on the screen: the X server refuses a
// read past the screen's edge (BadMatch), and a window benchmark's window may stand partly off
// a small screen (the main frame grown until a view's client is 1200 x 800 pixels).
#include <cstdint>
#include <string>
#include <vector>

class wxWindow;

namespace galv {

// Waits until the X server has handled every request the program sent (what the windows drew
// is on the screen).
void SyncWithXServer();

// How many pixels of the screen's rectangle (screen coordinates; the part of it on the screen)
// are dark (each of red, green and blue below 100): the strokes of black text on a light ground.
// -1 when no part of it is on the screen or the screen cannot be read.
int DarkPixelsOnScreen(int x, int y, int width, int height);

// Whether the window is mapped on the screen: its drawing area and every window it lies in
// mapped, its top-level window viewable in the X server (what the server has been sent so far).
bool MappedOnTheScreen(const wxWindow& window);

// Presses and releases the Return key as a keyboard does, through the X server's XTEST extension
// (the toolkit's simulator sleeps on the program's thread after each key); false when the server
// cannot.
bool PressReturnOnTheKeyboard();
// The same for the Escape key.
bool PressEscapeOnTheKeyboard();

// Moves the pointer to a point of the screen, as a mouse does, through XTEST; false when the
// server cannot.
bool MovePointerOnTheScreen(int x, int y);
// One notch of the mouse's wheel where the pointer is, through XTEST (away from the user: X's
// button 4, towards: button 5); false when the server cannot.
bool TurnTheWheelOneNotch(bool away);

// A fingerprint of what the screen's rectangle (screen coordinates; the part of it on the
// screen) shows: two pictures that differ in a pixel differ in it (but by chance). 0 when no part
// of it is on the screen or the screen cannot be read.
std::uint64_t ScreenFingerprint(int x, int y, int width, int height);

// The X server's errors. Without a trap the toolkit answers an error by ending the whole
// program ("BadMatch ... X_GetImage", status 1), naming no benchmark. The requests of this file
// are trapped each, and their error noted with the request; from the program's start
// (bench/bench_program.cpp) every other request of the program is trapped too, and the reporter
// takes after each benchmark what its requests met, failing it with that (bench/bench_main.cpp).
void TrapTheProgramsServerErrors();
// The errors met since the last call, oldest first, each saying what was asked and the error as
// the X server names it.
std::vector<std::string> TakeServerErrors();
// Sends the X server a request it refuses outside this file's own traps (a read past the
// screen's edge): the check that such an error fails the benchmark that met it, and that the
// benchmarks after it run (bench/x_error_fails_the_program.cmake).
void SendARefusedRequest();

}  // namespace galv
