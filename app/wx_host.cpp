#include "app/wx_host.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textwrapper.h>
#include <wx/utils.h>

#include "app/app_strings.h"
#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "dialogs/ui/listing_viewer.h"
#include "platform/resources/resource_strings.h"

namespace galv::ui {

namespace {

// The text with its lines broken between words where they would run wider than the box should
// be: the box grows as wide as its longest line, and a long message (a path and the system's
// reason, a database's complaint) would run past the edge of the screen.
class MessageLines : public wxTextWrapper {
 public:
  wxString Wrapped(wxWindow& window, const wxString& text) {
    const int width =
        std::min(window.GetCharWidth() * kLineChars, wxGetDisplaySize().GetWidth() / 2);
    Wrap(&window, text, width);
    return lines_;
  }

 private:
  static constexpr int kLineChars = 64;
  void OnOutputLine(const wxString& line) override { lines_ += line; }
  void OnNewLine() override { lines_ += '\n'; }
  wxString lines_;
};

}  // namespace

CMessageBoxDialog::CMessageBoxDialog(wxWindow* parent, const wxString& text, long style)
    : wxGenericMessageDialog(parent,
                             parent != nullptr ? MessageLines().Wrapped(*parent, text) : text,
                             wxString::FromUTF8(LoadResString(IDS_APP_TITLE)), style),
      text_(text) {
  // A question with Yes and No alone has no answer for Escape or the close box but No: the
  // toolkit would take them for the affirmative button, Yes.
  if ((style & wxYES_NO) != 0 && (style & wxCANCEL) == 0) SetEscapeId(wxID_NO);
}

int WxHost::MessageBox(const std::string& text, unsigned type, unsigned) {
  long style = 0;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: style = wxOK | wxCANCEL; break;
    case MB_YESNO: style = wxYES_NO; break;
    case MB_YESNOCANCEL: style = wxYES_NO | wxCANCEL; break;
    default: style = wxOK; break;
  }
  switch (type & 0xF0) {
    case MB_ICONSTOP: style |= wxICON_ERROR; break;
    case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
    case MB_ICONEXCLAMATION: style |= wxICON_WARNING; break;
    case MB_ICONINFORMATION: style |= wxICON_INFORMATION; break;
    default: break;  // a box given no icon shows none
  }
  wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  CMessageBoxDialog dialog(parent, wxString::FromUTF8(text), style);
  switch (dialog.ShowModal()) {
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    case wxID_CANCEL: return IDCANCEL;
    default: return IDOK;
  }
}

void WxHost::SetStatusText(const std::string& text) {
  if (CMainFrame* frame = TheApp().GetMainFrame()) frame->SetStatusText(wxString::FromUTF8(text));
}

std::string WxHost::GetStatusText() {
  CMainFrame* frame = TheApp().GetMainFrame();
  return frame != nullptr ? frame->GetStatusPaneText(0).utf8_string() : std::string();
}

void WxHost::BeginWaitCursor() { wxBeginBusyCursor(); }

void WxHost::EndWaitCursor() {
  if (wxIsBusy()) wxEndBusyCursor();
}

ModifierKeys WxHost::GetModifierKeys() {
  return {wxGetKeyState(WXK_SHIFT), wxGetKeyState(WXK_CONTROL)};
}

void WxHost::Pause(unsigned milliseconds) {
  if (CMainFrame* frame = TheApp().GetMainFrame())
    if (wxStatusBar* status = frame->GetStatusBar()) status->Update();
  wxMilliSleep(milliseconds);
}

void WxHost::ShowText(const std::string& title, const std::string& text) {
  wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  auto* viewer = new CListingViewer(parent, title, text);
  viewer->Show();
  viewer->Raise();
}

}  // namespace galv::ui
