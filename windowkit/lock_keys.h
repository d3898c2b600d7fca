#pragma once
// Whether Caps Lock and Num Lock are on, as the status bar's indicators show it. The state is
// read from the toolkit's record of the keyboard, which the display's own notices keep up to
// date, so that asking costs no request to the display: the main frame asks at every idle pass,
// and asking the display there kept a round trip to it in each pass. A change of either lock
// wakes the idle pass that shows it, whichever program had the keyboard.
//
// Cases: tests/ui/idle_program_test.cpp.

namespace galv {

struct LockKeys {
  bool capsLock = false;
  bool numLock = false;
};

LockKeys CurrentLockKeys();

}  // namespace galv
