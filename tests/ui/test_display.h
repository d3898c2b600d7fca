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
//
// The texts of the tests are drawn in the faces of fonts-dejavu-core alone, whatever other fonts
// the machine has or its desktop prefers (FONTCONFIG_FILE names the font configuration the
// build wrote, tests/ui/test_fonts.conf.in, before the toolkit starts): the pictures the tests
// compare and count come out the same on any desktop. Without those faces the program ends at
// once (status 1), naming the missing file and the package.
//
// Scroll bars stand beside their windows (GTK_OVERLAY_SCROLLING=0): the toolkit's overlaid ones
// fade in and out over a window by the clock, paints no action of a test caused.
void UseTestDisplay();

}  // namespace galv::test
