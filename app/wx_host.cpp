#include "app/wx_host.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "document/document_strings.h"
#include "platform/resources/resource_strings.h"

namespace galv::ui {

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
    default: style |= wxICON_INFORMATION; break;
  }
  wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  wxMessageDialog dialog(parent, wxString::FromUTF8(text),
                         wxString::FromUTF8(LoadResString(IDR_MAINFRAME)), style);
  switch (dialog.ShowModal()) {
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    case wxID_CANCEL: return IDCANCEL;
    default: return IDOK;
  }
}

void WxHost::SetStatusText(const std::string& text) {
  auto* frame = wxTheApp ? dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow()) : nullptr;
  if (frame != nullptr && frame->GetStatusBar() != nullptr)
    frame->SetStatusText(wxString::FromUTF8(text), 0);
}

void WxHost::BeginWaitCursor() { wxBeginBusyCursor(); }

void WxHost::EndWaitCursor() {
  if (wxIsBusy()) wxEndBusyCursor();
}

}  // namespace galv::ui
