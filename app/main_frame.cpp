#include "app/main_frame.h"

#include <wx/menu.h>

#include "document/document_strings.h"
#include "platform/resources/resource_strings.h"

namespace galv::ui {

wxBEGIN_EVENT_TABLE(CMainFrame, wxMDIParentFrame)
    EVT_MENU(wxID_EXIT, CMainFrame::OnExit)
wxEND_EVENT_TABLE()

CMainFrame::CMainFrame()
    : wxMDIParentFrame(nullptr, wxID_ANY,
                       wxString::FromUTF8(LoadResString(IDR_MAINFRAME)),
                       wxDefaultPosition, wxSize(1024, 768)) {
  auto* file = new wxMenu;
  file->Append(wxID_EXIT);
  auto* bar = new wxMenuBar;
  bar->Append(file, "&File");
  SetMenuBar(bar);
  CreateStatusBar();
}

void CMainFrame::OnExit(wxCommandEvent&) { Close(); }

}  // namespace galv::ui
