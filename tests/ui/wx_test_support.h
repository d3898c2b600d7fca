#pragma once
// What the tests in a window share: wxWidgets started once for the test program (log output to
// stderr, image handlers), the event loop run for a moment, and a picture of a window saved
// into the build folder's screenshots.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class wxChoice;
class wxGrid;
class wxImage;
class wxTopLevelWindow;
class wxWindow;

namespace galv::test {

// Starts wxWidgets with a plain application object unless one is running.
void EnsureWxStarted();

// The milliseconds since it was made or started again, on the monotonic clock: every wait of the
// tests is measured on it. (wxStopWatch reads the wall clock, which the machine's time keeping
// may step: a step forward ended a wait early.)
class Stopwatch {
 public:
  Stopwatch();
  void Start();
  long Time() const;

 private:
  std::chrono::steady_clock::time_point start_;
};

// Runs the event loop until nothing is pending, at least for the time given, and once more after
// it: the program's own timers due by then have run. For those timers; what the window system
// does in its own time is waited for by Settle.
void Pump(int milliseconds = 50);
// Runs the event loop until the windows have settled: the X server has answered a round trip
// (the exposes, sizes and keys it owes for what was asked of it so far are in hand), the events
// in hand, the calls after them and the idle handlers have run, and then passes of the loop over
// a few of the toolkit's frames (in which it lays out and paints what waits) bring no paint and
// no change of size to any window. A test that counts paints or frames settles before it resets
// its counters and again after its action: it counts what the action caused, however late a busy
// display delivers it. Timers go on meanwhile (a view's tick draws without a paint and is not
// waited for). Fails the test, answering false, when the windows keep painting past the time
// given; or only answers false, with failUnsettled false (a picture of a window that animates).
bool Settle(int milliseconds = 30000, bool failUnsettled = true);
// Runs the event loop until the condition holds, at most for the time given; answers whether it
// holds. For what the window system delivers when it gets to it (a focus change, say), which a
// busy display delivers later than a fixed pump waits.
bool PumpUntil(const std::function<bool()>& holds, int milliseconds = 5000);

// Shows the window and brings it forward as the window the user works in, then waits until it is
// the active window (the window system makes it so when it gets to it; on the virtual display,
// without a window manager, the keyboard otherwise follows the pointer) and the windows have
// settled. A focus change inside a window reaches its controls only while the window is active:
// a test types into a window it showed itself once this answers true.
bool ShowActive(wxTopLevelWindow& window, int milliseconds = 10000);
// Gives the control the focus as a user's click into it does: its window brought forward when it
// is not the active one, and once it is, the focus given to the control; then waits until the
// control (or a window inside it, as a grid's cells) has it and the windows have settled.
// Answers whether the window is active and the control has the focus.
bool FocusOn(wxWindow& control, int milliseconds = 10000);

// A click on the button, as the user's click reaches the program: its event handed to it.
void ClickButton(wxWindow& button);
// An entry of the list chosen, as the user chooses it: the list shows it and its event goes out.
void ChooseInList(wxChoice& list, int selection);

// Saves what the window shows as <name>.png, once the windows have settled (a window that keeps
// animating, a progress bar's pulse, is taken as it shows after 2 s); answers the file's path. An
// OpenGL canvas shows black in the toolkit's picture of it: give its picture, read back from
// OpenGL, as an inset (pasted where that child window lies).
struct SnapshotInset {
  wxWindow* child = nullptr;
  const wxImage* picture = nullptr;
};
std::string SaveSnapshot(wxWindow* window, const std::string& name,
                         const SnapshotInset& inset = {});

// The toolkit's drawing of the window and its children into a picture (the window's paint
// handlers run for it); a window not mapped yet draws one black sheet. Invalid when the toolkit
// cannot draw it.
wxImage DrawnImage(wxWindow* window);
// What the X server's screen shows where the window is.
wxImage ScreenImage(wxWindow* window);

// The static texts inside window (those not hidden themselves) cut short: the text, as the
// control's font measures it, runs out of the client area of its parent or of a window around
// that. Each as "<id> "<text>": text W x H at X, Y in W x H". Lay the window out first.
// An entry of a list box counts as such a text: it must fit the list's width.
std::vector<std::string> TextsCutShort(wxWindow& window);
// The cells of a grid whose text, in the cell's font, is wider than its column. Each as "cell
// <row>, <column> "<text>": text W in a column of W" (rows and columns from 1).
std::vector<std::string> CellsCutShort(wxGrid& grid);
// The column labels of a grid whose text, in the label font, is wider than its column or, line
// under line, higher than the label row. Each as "column <column> "<label>": text W x H in a
// label of W x H" (columns from 1).
std::vector<std::string> ColumnLabelsCutShort(wxGrid& grid);
// The text fields inside window with some of their text selected, each as "<id>: "<selected>"";
// a field's selection counts whether or not it has the focus, as the window shows it.
std::vector<std::string> SelectedTexts(wxWindow& window);

class WxTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureWxStarted(); }
};

}  // namespace galv::test
