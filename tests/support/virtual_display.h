#pragma once
// A virtual X display (Xvfb) of a program's own: the tests in a window draw on one
// (tests/ui/test_display.h), and so do the benchmarks in a window in their trial run
// (bench/bench_main.cpp), so that programs running side by side share neither the keyboard
// focus nor the pointer, and none sees another's windows.
#include <string>

namespace galv::test {

// Starts Xvfb with one screen of that size ("1280x1024x24") on the first free display, waiting
// until it accepts connections; it is told to end (SIGTERM, which lets it remove its lock file)
// when this process ends, also by a crash or a kill. Empty with display set to its name (":99"),
// else why it did not start.
std::string StartVirtualDisplay(const char* screen, std::string& display);

}  // namespace galv::test
