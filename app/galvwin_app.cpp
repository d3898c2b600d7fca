// The application object: start-up, exit and the look-ups it offers.
#include "app/galvwin_app.h"
#include "windowkit/wx_ids.h"

#include <cstdio>
#include <cstdlib>

#include <wx/cmndata.h>
#include <wx/filehistory.h>
#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>  // after msgdlg.h, which it builds on
#include <wx/xrc/xmlres.h>

#include "app/app_strings.h"
#include "app/command_line.h"
#include "app/error_list_dialog.h"
#include "windowkit/file_dialogs.h"
#include "windowkit/print_job.h"
#include "app/file_drop_target.h"
#include "app/filter_bar_lists.h"
#include "app/main_frame.h"
#include "app/registrations.h"
#include "windowkit/resource_ui.h"
#include "app/settings_file.h"
#include "app/shell_services.h"
#include "windowkit/wx_dialog_host.h"
#include "app/wx_host.h"
#include "platform/dao/fault_reports.h"
#include "platform/fs/working_folder.h"
#include "platform/fs/program_folder.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "gridkit/column_catalog.h"

namespace galv {

CGalvwinApp& TheApp() { return *static_cast<CGalvwinApp*>(wxTheApp); }

CGalvwinApp::CGalvwinApp() {
  Bind(wxEVT_MENU, &CGalvwinApp::OnAppAbout, this, WxId(ID_APP_ABOUT));
  Bind(wxEVT_MENU, &CGalvwinApp::OnFileNew, this, WxId(ID_FILE_NEW));
  Bind(wxEVT_MENU, &CGalvwinApp::OnFileOpen, this, WxId(ID_FILE_OPEN));
  Bind(wxEVT_MENU, &CGalvwinApp::OnFilePrintSetup, this, WxId(ID_FILE_PRINT_SETUP));
  Bind(wxEVT_MENU, &CGalvwinApp::OnSorvaAbout, this, WxId(ID_SORVA_ABOUT));
  Bind(wxEVT_MENU, &CGalvwinApp::OnRecentFile, this, WxId(ID_FILE_MRU_FILE1),
       WxId(ID_FILE_MRU_FILE1 + ID_FILE_MRU_COUNT - 1));
  Bind(wxEVT_MENU, &CGalvwinApp::OnAppExit, this, WxId(ID_APP_EXIT));
  // The application's own commands are on whatever window is in front, and so are their buttons
  // (a button no handler answers is off).
  for (unsigned id :
       {ID_APP_ABOUT, ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_PRINT_SETUP, ID_SORVA_ABOUT, ID_APP_EXIT})
    Bind(wxEVT_UPDATE_UI, &CGalvwinApp::OnUpdateAlwaysOn, this, WxId(id));
  Bind(wxEVT_UPDATE_UI, &CGalvwinApp::OnUpdateAlwaysOn, this, WxId(ID_FILE_MRU_FILE1),
       WxId(ID_FILE_MRU_FILE1 + ID_FILE_MRU_COUNT - 1));
}

CGalvwinApp::~CGalvwinApp() = default;

void CGalvwinApp::SetFileDialogs(IFileDialogs* dialogs) { fileDialogs_ = dialogs; }

wxConfigBase* CGalvwinApp::GetConfig() const { return config_.get(); }

wxPrintData& CGalvwinApp::GetPrintData() { return ApplicationPrintData(); }

bool CGalvwinApp::OnInit() {
  // 1. The resource module: every menu, tool bar, layout, bitmap and text comes from it.
  if (!LoadResources()) return false;
  wxInitAllImageHandlers();
  // The application's printer is made anew here, not with the application object: only now has
  // the toolkit's print module installed its print factory, whose settings the print data must
  // carry. Made before, it carries wxWidgets' own PostScript settings, which the toolkit's page
  // setup takes for its own and crashes on.
  ApplicationPrintData() = wxPrintData();
  wxXmlResource::Get()->InitAllHandlers();

  // 2. The column catalogue (from the module's captions and unit labels) and the colour table.
  ColumnCatalog();
  colors_.InitColorTable();

  // 3. What the model side shows and asks goes through the shell from here on.
  host_ = std::make_unique<ui::WxHost>();
  SetHost(host_.get());
  dialogHost_ = std::make_unique<CWxDialogHost>();
  RegisterDialogs(*dialogHost_);
  SetDialogHost(dialogHost_.get());
  services_ = std::make_unique<CShellServices>(*this);
  SetMainFrameServices(services_.get());
  filterBars_ = std::make_unique<CFilterBarLists>(*this);
  SetFilterBars(filterBars_.get());
  errorLists_ = std::make_unique<CErrorListWindows>();
  SetErrorListWindow(errorLists_.get());
  if (!fileDialogs_) {
    wxFileDialogs_ = std::make_unique<CWxFileDialogs>();
    fileDialogs_ = wxFileDialogs_.get();
  }

  // The working copies that runs killed earlier left in the temporary folder.
  RemoveStaleWorkingFolders();

  // 4. The configuration and the recently used files.
  OpenConfiguration();

  // 5. The document templates; the timer ids count from 1.
  RegisterTemplates();

  // 6. The main frame with its bars.
  mainFrame_ = new CMainFrame;
  if (!mainFrame_->Create()) {
    mainFrame_->Destroy();
    mainFrame_ = nullptr;
    return false;
  }
  SetTopWindow(mainFrame_);
  wxIcon icon;
  icon.CopyFromBitmap(LoadResBitmapAsWx(IDR_MAINFRAME));
  mainFrame_->SetIcon(icon);
  mainFrame_->SetDropTarget(new CFileDropTarget);
  // The fire kernel, its templates and the help documents live beside the program, wherever
  // it was started from.
  mainFrame_->SetProgramFolder(ProgramFolder());

  // 7. The command line: a file named there opens; when it cannot be opened (the user was told
  // why) the program ends.
  if (!ProcessCommandLine()) {
    mainFrame_->Destroy();
    mainFrame_ = nullptr;
    return false;
  }

  // 8. The main frame shows; the model folder is the folder the program was started in.
  mainFrame_->Show();
  std::error_code noFolder;
  mainFrame_->SetModelFolder(std::filesystem::current_path(noFolder));
  return true;
}

bool CGalvwinApp::LoadResources() {
  const std::filesystem::path module =
      modulePath_.empty() ? ProgramFolder() / ResourceModuleFileName() : modulePath_;
  std::string error;
  unsigned code = 0;
  if (!LoadResourceModule(module, error, code)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    ReportStartupFailure(StringPrintf("Failed to load %s, ErrorCode = %X", module.c_str(), code));
    return false;
  }
  moduleLoaded_ = true;
  return true;
}

void CGalvwinApp::ReportStartupFailure(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  // A box with an OK button and no icon (the module that holds the program's texts is not
  // there to give its title).
  wxGenericMessageDialog box(nullptr, wxString::FromUTF8(text), "Galvwin", wxOK);
  box.ShowModal();
}

void CGalvwinApp::OpenConfiguration() {
  registryKey_ = LoadResString(IDS_FIRE_EDITION) == "Yes" ? "GalvPC 2003 SR" : "GalvPC 2003";
  // The user's configuration folder of the desktop's conventions.
  std::filesystem::path folder;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    folder = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    folder = std::filesystem::path(home) / ".config";
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / (registryKey_.utf8_string() + ".conf");
  // What the user adds to the file while the program runs is kept when the program writes it.
  config_ = std::make_unique<SettingsFile>(registryKey_, file);
  // A file that is no settings file (a FIFO, a folder, a device or a huge file at its name) is
  // left as it is: the program starts without it.
  if (!config_->ReadError().empty())
    Host().MessageBox(
        FormatString2(LoadResString(IDS_SETTINGS_NOT_READ), file.string(), config_->ReadError()),
        MB_OK | MB_ICONEXCLAMATION, IDS_SETTINGS_NOT_READ);
  recentFiles_ = std::make_unique<wxFileHistory>(ID_FILE_MRU_COUNT, WxId(ID_FILE_MRU_FILE1));
  recentFiles_->SetMenuPathStyle(wxFH_PATH_SHOW_ALWAYS);
  config_->SetPath("/Recent File List");
  recentFiles_->Load(*config_);
  config_->SetPath("/");
}

void CGalvwinApp::RegisterTemplates() {
  const struct {
    unsigned id;
    unsigned nameId;
  } templates[] = {
      {IDR_MODELTYPE, IDS_VIEW_NAME_MODEL},
      {IDR_BRANCHINPUT, IDS_VIEW_NAME_BRANCH_INPUT},
      {IDR_JUNCTIONS, IDS_VIEW_NAME_JUNCTIONS},
      {IDR_FANINPUT, IDS_VIEW_NAME_FAN_INPUT},
      {IDR_FIXEDQ, IDS_VIEW_NAME_FIXEDQ},
      {IDR_BRANCHRESULTS, IDS_VIEW_NAME_BRANCH_RESULTS},
      {IDR_FANRESULTS, IDS_VIEW_NAME_FAN_RESULTS},
      {IDR_SCHEMATIC, IDS_VIEW_NAME_SCHEMATIC},
      {IDR_VISUAL, IDS_VIEW_NAME_VISUAL},
      {IDR_CONTAMINANTS, IDS_VIEW_NAME_CONTAMINANTS},
      {IDR_FANFILETYPE, IDS_VIEW_NAME_FAN_FILE},
      {IDR_BRANCHTEMPLATE, IDS_VIEW_NAME_BRANCH_TEMPLATE},
  };
  for (const auto& docTemplate : templates) templates_.Add(docTemplate.id, docTemplate.nameId);
  timerId_ = 1;
  templates_.Add(IDR_SORVACONTAMINANTS, IDS_VIEW_NAME_SORVA_CONTAMINANTS);
  RegisterDocumentKinds(templates_);
  RegisterViews(templates_);
  RegisterImporters();
}

bool CGalvwinApp::ProcessCommandLine() {
  std::vector<std::string> parameters;
  for (int i = 1; i < argc; ++i) parameters.push_back(argv[i].utf8_string());
  const CCmdInfo info = CCmdInfo::Parse(parameters);
  setDefaults_ = info.setDefaults;
  // A start without a file name opens no document.
  if (info.fileName.empty()) return true;
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::absolute(info.fileName, ec);
  std::string extension = file.extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  return OpenDocumentFile(file, extension) != nullptr;
}

void CGalvwinApp::WriteConfiguration() {
  if (!config_) return;
  config_->SetPath("/Recent File List");
  recentFiles_->Save(*config_);
  config_->SetPath("/");
  if (config_->Flush()) return;
  Host().MessageBox(FormatString2(LoadResString(IDS_SETTINGS_NOT_WRITTEN), config_->File().string(),
                                  config_->WriteError()),
                    MB_OK | MB_ICONEXCLAMATION, IDS_SETTINGS_NOT_WRITTEN);
}

int CGalvwinApp::OnExit() {
  // The main frame's closing wrote the configuration; what changed since (nothing, as a rule) is
  // written without a word, as the settings file's end would write it.
  if (config_) config_->Flush();
  SetErrorListWindow(nullptr);
  SetFilterBars(nullptr);
  SetMainFrameServices(nullptr);
  SetDialogHost(nullptr);
  SetHost(nullptr);
  if (moduleLoaded_) FreeResourceModule();
  moduleLoaded_ = false;
  return wxApp::OnExit();
}

bool CGalvwinApp::OnExceptionInMainLoop() {
  // Called while the error is being handled: rethrown, it is told apart here.
  try {
    throw;
  } catch (const CDaoException& e) {
    // The handler's work stopped at the fault; the model's batch, if any, was rolled back.
    ReportDatabaseFault(e);
    return true;
  } catch (...) {
    return wxApp::OnExceptionInMainLoop();
  }
}

std::string CGalvwinApp::GetColumnCaption(const std::string& column, int units) const {
  return galv::GetColumnCaption(column, units);
}

int CGalvwinApp::GetColumnPrecision(const std::string& column, int units) const {
  return galv::GetColumnPrecision(column, units);
}

bool CGalvwinApp::ValidateColumnValue(const std::string& column, std::string& text,
                                      int units) const {
  return galv::ValidateColumnValue(column, text, units);
}

}  // namespace galv
