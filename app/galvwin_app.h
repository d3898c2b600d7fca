#pragma once
// The application object. Its start-up (OnInit) runs in this order:
//   1. the resource module is loaded from the program's folder ("Failed to load ..." and the
//      program ends when it cannot be);
//   2. the column catalogue and the colour table are built;
//   3. the host of the model side (messages, status text, wait cursor), its dialog host and the
//      main frame's services are installed;
//   4. the configuration is opened under the application's key (string 19536 "Yes": the fire
//      edition's key) with the list of the four recently used files;
//   5. the thirteen document templates are registered, with the views and document kinds this
//      version has, and the importers File Open hands foreign files to (registrations.cpp);
//   6. the main frame is made with its bars (the program ends when it cannot be); the program
//      folder is the executable's folder;
//   7. the command line is read: SETDEFAULTS sets the flag the model document reads after
//      opening, and a file named there is opened (a lone bare SETDEFAULTS is the name of that
//      file); a file that fails to open is reported and the program ends;
//   8. the main frame shows; the model folder is the folder the program was started in, also
//      when a model opened from the command line named its own.
// It also carries the application's commands (New, Open, the recent files, Print Setup, About,
// Exit), the open documents (one per file), the colour and column look-ups, and the counter of
// timer ids. Tests: tests/ui/application_test.cpp, tests/ui/file_commands_test.cpp.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>

#include "windowkit/color_table.h"
#include "app/doc_template.h"
#include "app/open_documents.h"
#include "platform/host/host.h"
#include "windowkit/window_shell.h"

class wxConfigBase;
class wxFileConfig;
class wxFileHistory;
class wxMenu;
class wxPrintData;

namespace galv {

class CChildFrame;
class CMainFrame;
class CErrorListWindows;
class CFilterBarLists;
class CShellServices;
class CWxDialogHost;
class IFileDialogs;
class SettingsFile;
struct FilePrompt;

class CGalvwinApp : public wxApp, public IWindowShell {
 public:
  CGalvwinApp();
  ~CGalvwinApp() override;

  bool OnInit() override;
  int OnExit() override;
  // The last net for a database error (CDaoException) that a handler let out: it is shown and
  // the program goes on; any other error ends the program as the toolkit ends it.
  bool OnExceptionInMainLoop() override;

  // ---- Before OnInit (tests) ------------------------------------------------------------------
  // The resource module's file (by default the one beside the executable).
  void SetResourceModulePath(const std::filesystem::path& path) { modulePath_ = path; }
  // The file dialogs to use (by default the window system's); the caller keeps them.
  void SetFileDialogs(IFileDialogs* dialogs);

  // ---- What the start-up made -----------------------------------------------------------------
  // The main frame; null once it is gone.
  CMainFrame* GetMainFrame() const { return mainFrame_; }
  void ForgetMainFrame(const CMainFrame* frame) {
    if (mainFrame_ == frame) mainFrame_ = nullptr;
  }
  CTemplateRegistry& GetTemplates() { return templates_; }
  CWxDialogHost& GetDialogHost() { return *dialogHost_; }
  wxConfigBase* GetConfig() const;
  // Writes the recently used files, and whatever else the program changed in the configuration,
  // to the settings file (the main frame's closing); a file that could not be written is left as
  // it was and shown to the user.
  void WriteConfiguration();
  // The key under which the configuration is kept.
  const wxString& GetRegistryKey() const { return registryKey_; }
  // Whether the last command-line parameter was SETDEFAULTS.
  bool IsSetDefaults() const { return setDefaults_; }
  // A fresh timer id: 1, 2, ... from the start-up on.
  int NextTimerID() { return timerId_++; }
  // The application's printer: what File > Print Setup chose (windowkit/print_job.h), every print
  // and preview's start.
  wxPrintData& GetPrintData();

  // ---- Colour table and column catalogue --------------------------------------------------------
  const CColorTable& GetColorTable() const override { return colors_; }
  COLORREF GetColorRef(std::uint32_t indexOrColor) const {
    return colors_.GetColorRef(indexOrColor);
  }
  std::string GetColorName(std::uint32_t index) const { return colors_.GetColorName(index); }
  int GetColorIndex(const std::string& name) const { return colors_.GetColorIndex(name); }
  COLORREF GetColorRefByName(const std::string& name) const {
    return colors_.GetColorRefByName(name);
  }
  std::vector<std::string> GetColorNames() const { return colors_.GetColorNames(); }
  std::string GetColorNameList() const { return colors_.GetColorNameList(); }
  std::string GetColumnCaption(const std::string& column, int units) const;
  int GetColumnPrecision(const std::string& column, int units) const;
  bool ValidateColumnValue(const std::string& column, std::string& text, int units) const;

  // ---- Documents ----------------------------------------------------------------------------------
  // Opens a file with the template its extension selects ("fdb" and "fan" the fan-curve file's,
  // any other the model's); a file already open has its document's frame brought forward
  // instead. Null when the file could not be opened (the user was told why).
  CDocumentBase* OpenDocumentFile(const std::filesystem::path& path, const std::string& extension);
  // A new document of the template; null when it could not be made.
  CDocumentBase* NewDocument(unsigned templateId);
  std::vector<CDocumentBase*> GetDocuments() const { return documents_.All(); }
  // The template that created the document (108 or 114).
  const CDocTemplate* GetDocumentTemplate(const CDocumentBase& document) const;
  // The frames showing the document, in the order of its views.
  std::vector<CChildFrame*> GetFrames(const CDocumentBase& document) const;
  // Closes the document and its frames; with ask, a modified document is offered for saving
  // first, and false answers that it stays open. (The command that closes it found what was
  // typed into its views stored: windowkit/child_frame.h.)
  bool CloseDocument(CDocumentBase& document, bool ask);
  // A frame closes: the document's last frame closes the document (asking as above when
  // canVeto). False keeps the frame.
  bool CloseFrame(CChildFrame& frame, bool canVeto) override;
  // A frame becomes active: the status bar's texts of another window go.
  void OnFrameActivating(CChildFrame& frame) override;
  // A command of a frame is about to run: the status bar's first pane shows the idle text.
  void OnCommandRunning() override;
  // A frame became active or stopped being active: the main frame's title follows.
  void OnFrameActivated(CChildFrame& frame) override;
  IViewBars* ViewBars() override;
  // Offers every modified document for saving, each with what was typed into its views stored
  // first (StoreTypedEdits): the program's window closed by the window system, not by a command,
  // has to store it here. False when the user kept one open or a typed value was refused.
  bool SaveAllModified();
  // Stores what the user typed into the document's views and they have not stored yet
  // (windowkit/shell_view.h); false when a view refused a value (the user was told, the focus is
  // on it).
  bool StoreTypedEdits(CDocumentBase& document);
  void CloseAllDocuments();
  // The commands every document answers (Save, Save As, Close) and its kind's own; true when the
  // event was handled.
  bool ProcessDocumentEvent(CDocumentBase& document, wxEvent& event) override;

  // ---- Recently used files ----------------------------------------------------------------------
  wxFileHistory& GetRecentFiles() { return *recentFiles_; }
  void AddToRecentFileList(const std::filesystem::path& path);
  void UseRecentFileMenus(const std::vector<wxMenu*>& menus) override;
  void ForgetRecentFileMenus(const std::vector<wxMenu*>& menus) override;

  // ---- File dialogs ---------------------------------------------------------------------------------
  // The open dialog; on OK sets path and extension (without its dot) and answers true.
  bool PromptForOpenFile(std::filesystem::path& path, std::string& extension);
  // The save dialog, starting from path, for files of the document being saved (a model file
  // unless a fan-curve file is being saved); on OK sets path and answers true. The file of
  // another open document is refused, naming its window, and the dialog asks again.
  bool PromptForSaveFile(std::filesystem::path& path);
  // A picker of a command or dialog; on OK sets path and answers true.
  bool PromptForFile(const FilePrompt& prompt, std::filesystem::path& path) override;

 protected:
  // Shows a failure of the start-up, before any window exists.
  virtual void ReportStartupFailure(const std::string& text);

 private:
  bool LoadResources();
  void OpenConfiguration();
  void RegisterTemplates();
  // Reads SETDEFAULTS and opens the named file; false when the file could not be opened.
  bool ProcessCommandLine();
  void ActivateDocument(CDocumentBase& document);
  void NameUntitled(CDocumentBase& document);
  // Opens the first window of a document just added (with a main frame); a window given up
  // closes the document, and answers null.
  CDocumentBase* ShowInItsFirstWindow(CDocumentBase& document, const CDocTemplate& docTemplate);

  void OnAppAbout(wxCommandEvent& event);
  void OnSorvaAbout(wxCommandEvent& event);
  void OnFileNew(wxCommandEvent& event);
  void OnFileOpen(wxCommandEvent& event);
  void OnFilePrintSetup(wxCommandEvent& event);
  void OnRecentFile(wxCommandEvent& event);
  void OnAppExit(wxCommandEvent& event);
  void OnUpdateAlwaysOn(wxUpdateUIEvent& event);

  std::filesystem::path modulePath_;
  std::unique_ptr<IHost> host_;
  std::unique_ptr<CWxDialogHost> dialogHost_;
  std::unique_ptr<CShellServices> services_;
  std::unique_ptr<CFilterBarLists> filterBars_;
  std::unique_ptr<CErrorListWindows> errorLists_;
  std::unique_ptr<IFileDialogs> wxFileDialogs_;
  IFileDialogs* fileDialogs_ = nullptr;
  CTemplateRegistry templates_;
  COpenDocuments documents_;
  CColorTable colors_;
  std::unique_ptr<SettingsFile> config_;
  std::unique_ptr<wxFileHistory> recentFiles_;
  wxString registryKey_;
  CMainFrame* mainFrame_ = nullptr;
  bool moduleLoaded_ = false;
  bool setDefaults_ = false;
  int timerId_ = 0;
  // The path chosen in the last open dialog.
  std::filesystem::path lastOpenedPath_;
  // While the file the open dialog answered with opens: the file, which the dialog added to the
  // desktop's list of recently used files.
  std::filesystem::path knownToTheDesktop_;
  // The template of the document being saved or closed, for the save dialog's kind of file.
  unsigned savingTemplate_ = 0;
  // The document being saved or closed: its own file is no other window's.
  const CDocumentBase* savingDocument_ = nullptr;
  class SavingScope;
};

// The running application object.
CGalvwinApp& TheApp();

}  // namespace galv
