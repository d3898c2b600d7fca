#pragma once
// The application's main window: the parent of every model and fan-curve window.
#include <wx/mdi.h>

namespace galv::ui {

class CMainFrame : public wxMDIParentFrame {
 public:
  CMainFrame();

  // The first pane of the status bar.
  void SetStatusText(const wxString& text) { wxMDIParentFrame::SetStatusText(text, 0); }

 private:
  void OnExit(wxCommandEvent& event);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace galv::ui
