#pragma once
// The host of the running program: message boxes over the main frame, its status text and the
// busy cursor. Message boxes are the toolkit's own dialog (the same on every desktop), so that
// tests in a window can read and answer them; their text is broken into lines of a width that
// fits on the screen.
#include "platform/host/host.h"

namespace galv::ui {

class WxHost : public IHost {
 public:
  int MessageBox(const std::string& text, unsigned type, unsigned stringId) override;
  void SetStatusText(const std::string& text) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  ModifierKeys GetModifierKeys() override;
  // The status bar is drawn at once; the program then waits, the window as it is.
  void Pause(unsigned milliseconds) override;
};

}  // namespace galv::ui
