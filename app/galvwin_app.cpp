#include "app/galvwin_app.h"

#include <cstdio>

#include <wx/msgdlg.h>

#include "app/main_frame.h"
#include "app/wx_host.h"
#include "document/working_folder.h"
#include "platform/fs/program_folder.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv::ui {

CGalvwinApp::CGalvwinApp() = default;

CGalvwinApp::~CGalvwinApp() = default;

bool CGalvwinApp::OnInit() {
  std::string error;
  unsigned code = 0;
  const std::filesystem::path module = ProgramFolder() / ResourceModuleFileName();
  if (!LoadResourceModule(module, error, code)) {
    std::string text = StringPrintf("Failed to load %s, ErrorCode = %X", module.c_str(), code);
    std::fprintf(stderr, "%s (%s)\n", text.c_str(), error.c_str());
    wxMessageBox(wxString::FromUTF8(text), "Galvwin", wxOK | wxICON_ERROR);
    return false;
  }
  host_ = std::make_unique<WxHost>();
  SetHost(host_.get());
  // Working copies that runs killed earlier left in the temporary folder.
  RemoveStaleWorkingFolders();

  mainFrame_ = new CMainFrame;
  SetTopWindow(mainFrame_);
  mainFrame_->Show();
  return true;
}

int CGalvwinApp::OnExit() {
  SetHost(nullptr);
  host_.reset();
  FreeResourceModule();
  return wxApp::OnExit();
}

}  // namespace galv::ui
