#pragma once
// The host of the running program: message boxes over the main frame, its status text and the
// busy cursor. Message boxes are the toolkit's own dialog (the same on every desktop), so that
// tests in a window can read and answer them.
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

#include "platform/host/host.h"

namespace galv::ui {

// The message box: the text as the program gives it, shown in lines of a width that fits on the
// screen (the box would otherwise be as wide as its longest line).
class CMessageBoxDialog : public wxGenericMessageDialog {
 public:
  CMessageBoxDialog(wxWindow* parent, const wxString& text, long style);
  // The text before it was broken into lines.
  const wxString& GetText() const { return text_; }

 private:
  wxString text_;
};

class WxHost : public IHost {
 public:
  int MessageBox(const std::string& text, unsigned type, unsigned stringId) override;
  void SetStatusText(const std::string& text) override;
  std::string GetStatusText() override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  ModifierKeys GetModifierKeys() override;
  // The status bar is drawn at once; the program then waits, the window as it is.
  void Pause(unsigned milliseconds) override;
  // The windows drawn and taking no input until the work is over (wx_host_wait.cpp).
  void WaitForWorkOutside(const std::function<bool()>& finished,
                          unsigned pollMilliseconds) override;
  // The listing window (dialogs/ui/listing_viewer.h).
  void ShowText(const std::string& title, const std::string& text) override;
};

}  // namespace galv::ui
