#pragma once
// The X display the tests in a window draw on. Each test program starts a virtual display of its
// own (Xvfb), so that tests running side by side share neither the keyboard focus nor the
// pointer, and none sees another's windows. GALV_TEST_DISPLAY=inherit keeps the display the
// program was started with instead (to watch a test on one's own screen; such tests must then
// take turns).
namespace galv::test {

// Points DISPLAY at the program's display, starting its virtual display on the first call. The
// display ends with the program, however the program ends. Without a display no test in a window
// can run: the program then ends at once (status 1), saying why.
void UseTestDisplay();

}  // namespace galv::test
