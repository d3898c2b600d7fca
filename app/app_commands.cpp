// The application object's commands: New, Open, the recently used files, Print Setup, the about
// boxes and Exit.
#include <wx/choicdlg.h>
#include <wx/cmndata.h>
#include <wx/filehistory.h>
#include <wx/fileconf.h>
#include <wx/printdlg.h>

#include "app/about_dialog.h"
#include "windowkit/file_dialogs.h"
#include "windowkit/wx_ids.h"
#include "app/app_strings.h"
#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "app/settings_file.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"

namespace galv {

void CGalvwinApp::OnFileNew(wxCommandEvent&) {
  // The templates whose documents this version can make; with more than one the user chooses.
  std::vector<unsigned> kinds;
  wxArrayString names;
  for (const auto& docTemplate : templates_.All()) {
    const unsigned id = docTemplate->GetResourceId();
    if (!templates_.GetDocumentKind(id)) continue;
    kinds.push_back(id);
    std::string name = LoadResString(id);  // the document string: its third field
    for (int field = 0; field < 2 && name.find('\n') != std::string::npos; ++field)
      name.erase(0, name.find('\n') + 1);
    names.Add(wxString::FromUTF8(name.substr(0, name.find('\n'))));
  }
  if (kinds.empty()) return;
  unsigned chosen = kinds.front();
  if (kinds.size() > 1) {
    wxSingleChoiceDialog dialog(mainFrame_,
                                wxString::FromUTF8(LoadResString(IDS_NEW_DOCUMENT_QUESTION)),
                                wxString::FromUTF8(LoadResString(IDS_NEW_DOCUMENT_CAPTION)), names);
    if (dialog.ShowModal() != wxID_OK) return;
    chosen = kinds[dialog.GetSelection()];
  }
  NewDocument(chosen);
}

void CGalvwinApp::OnFileOpen(wxCommandEvent&) {
  std::string extension;
  if (!PromptForOpenFile(lastOpenedPath_, extension)) return;
  // What the dialog told the desktop already is not told again while the file opens.
  std::error_code ec;
  if (fileDialogs_->AddsOpenedFileToRecentFiles())
    knownToTheDesktop_ = std::filesystem::absolute(lastOpenedPath_, ec);
  OpenDocumentFile(lastOpenedPath_, extension);
  knownToTheDesktop_.clear();
}

void CGalvwinApp::OnRecentFile(wxCommandEvent& event) {
  const size_t index = static_cast<size_t>(event.GetId() - WxId(ID_FILE_MRU_FILE1));
  if (index >= recentFiles_->GetCount()) return;
  const std::filesystem::path path(recentFiles_->GetHistoryFile(index).utf8_string());
  std::string extension = path.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  if (OpenDocumentFile(path, extension)) return;
  // A file that no longer opens leaves the list.
  recentFiles_->RemoveFileFromHistory(index);
  config_->DeleteGroup("/Recent File List");
  config_->SetPath("/Recent File List");
  recentFiles_->Save(*config_);
  config_->SetPath("/");
  config_->Flush();
}

void CGalvwinApp::OnFilePrintSetup(wxCommandEvent&) {
  // The print system's page setup, which also chooses the printer to format for: the
  // application's printer, which every print and preview starts from.
  wxPageSetupDialogData data(GetPrintData());
  wxPageSetupDialog dialog(mainFrame_, &data);
  if (dialog.ShowModal() == wxID_OK) GetPrintData() = dialog.GetPageSetupData().GetPrintData();
}

void CGalvwinApp::OnAppAbout(wxCommandEvent&) {
  AboutBoxData data;
  DoModalDialog(IDD_ABOUTBOX, data);
}

void CGalvwinApp::OnSorvaAbout(wxCommandEvent&) {
  FireAboutBoxData data;
  DoModalDialog(IDD_SORVA_ABOUT, data);
}

void CGalvwinApp::OnAppExit(wxCommandEvent&) {
  if (mainFrame_) mainFrame_->Close();
}

void CGalvwinApp::OnUpdateAlwaysOn(wxUpdateUIEvent& event) { event.Enable(true); }

}  // namespace galv
