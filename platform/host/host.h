#pragma once
// What the model side shows to the user and asks of the desktop: message boxes, the status bar
// text, the wait cursor, the state of the modifier keys, a pause that keeps a status text in
// view, the wait for work outside the program, and a text to read in a window of its own. The UI
// installs its implementation at start-up; tests install a scripted host that records every
// message and answers as the test says.
#include <functional>
#include <string>

namespace galv {

// Message box kinds and answers, with the values the program's callers compare against.
enum MessageBoxType : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONSTOP = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONINFORMATION = 0x40,
};
inline constexpr unsigned MB_TYPEMASK = 0xF;

enum MessageBoxAnswer : int {
  IDOK = 1,
  IDCANCEL = 2,
  IDYES = 6,
  IDNO = 7,
};

// The modifier keys held down at one moment.
struct ModifierKeys {
  bool shift = false;
  bool ctrl = false;
};

class IHost {
 public:
  virtual ~IHost() = default;

  // Shows a message box and answers the button chosen. stringId names the resource string the
  // text came from (0 for a text that is not a resource string).
  virtual int MessageBox(const std::string& text, unsigned type, unsigned stringId) = 0;

  // The first pane of the status bar: its text set (drawn at once, while the work that set it
  // goes on), and the text it shows (none without a status bar).
  virtual void SetStatusText(const std::string& text) = 0;
  virtual std::string GetStatusText() { return std::string(); }

  // Nested: the cursor is busy from the first Begin to the matching last End.
  virtual void BeginWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;

  // The modifier keys held down at this moment (a hidden tool starts when File New is chosen
  // with Shift and Ctrl held). Without a keyboard none is.
  virtual ModifierKeys GetModifierKeys() { return {}; }

  // Keeps what the status bar shows in view for that long before the operation goes on (a
  // window host lets the user read it; without one there is nobody to read it).
  virtual void Pause(unsigned milliseconds) {}

  // Waits until finished answers true (asked every pollMilliseconds at most): work outside the
  // program (a child process) that the user waits for, as the wait cursor and the status bar
  // say. The windows are kept drawn meanwhile and take no input. Without a window it polls.
  virtual void WaitForWorkOutside(const std::function<bool()>& finished, unsigned pollMilliseconds);

  // Shows a text to read (a program's listing) in a window of its own, beside the others.
  // Without a window there is nobody to read it.
  virtual void ShowText(const std::string& title, const std::string& text) {}
};

// The installed host (a silent one that answers the first button until another is installed).
IHost& Host();

// Installs a host; null restores the silent one. Answers the host installed before.
IHost* SetHost(IHost* host);

// A message box with the text of a resource string.
int AfxMessageBox(unsigned stringId, unsigned type = MB_OK);
// A message box with a text of its own.
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);

// Shows the wait cursor for its lifetime.
class CWaitCursor {
 public:
  CWaitCursor() { Host().BeginWaitCursor(); }
  ~CWaitCursor() { Host().EndWaitCursor(); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// A long operation of the user's for its lifetime (a step over thousands of rows): the wait
// cursor, and what the operation does in the status bar's first pane in place of the text there
// (the idle text, as every command starts), which comes back when it ends. Tests:
// tests/ui/long_step_test.cpp.
class LongOperation {
 public:
  explicit LongOperation(const std::string& text) : before_(Host().GetStatusText()) {
    Host().SetStatusText(text);
  }
  ~LongOperation() { Host().SetStatusText(before_); }
  LongOperation(const LongOperation&) = delete;
  LongOperation& operator=(const LongOperation&) = delete;

 private:
  CWaitCursor wait_;
  std::string before_;
};

}  // namespace galv
