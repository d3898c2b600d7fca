#pragma once
// What the shared windows ask of the application that hosts them: the child frames (their
// recent-file menus, the routing of commands to their document, closing, activation), the
// dialogs (the colour table, a file picker). The application object implements it
// (app/galvwin_app.h); the windows reach it through WindowShell(), never through the
// application's own header, so that the window kit stays below the application.
#include <filesystem>
#include <vector>

class wxEvent;
class wxMenu;

namespace galv {

class CChildFrame;
class CColorTable;
class CDocumentBase;
class IViewBars;
struct FilePrompt;

class IWindowShell {
 public:
  virtual ~IWindowShell() = default;

  // The application's colour table.
  virtual const CColorTable& GetColorTable() const = 0;
  // A picker of a command or dialog; on OK sets path and answers true.
  virtual bool PromptForFile(const FilePrompt& prompt, std::filesystem::path& path) = 0;

  // A child frame's menus that list the recently used files, kept up to date until forgotten.
  virtual void UseRecentFileMenus(const std::vector<wxMenu*>& menus) = 0;
  virtual void ForgetRecentFileMenus(const std::vector<wxMenu*>& menus) = 0;
  // The commands every document answers and its kind's own; true when the event was handled.
  virtual bool ProcessDocumentEvent(CDocumentBase& document, wxEvent& event) = 0;
  // A frame closes: false keeps it (the user kept its document open).
  virtual bool CloseFrame(CChildFrame& frame, bool canVeto) = 0;
  // A frame becomes active, before its view hears of it: the status bar drops what another
  // window put there (the view then shows its own).
  virtual void OnFrameActivating(CChildFrame& frame) {}
  // A command of a frame is about to run (what was typed into its view is stored): the status
  // bar drops the text of the action before, as a menu closing shows the idle text, so that a
  // text does not outlive what it told of (a deletion undone, a model closed).
  virtual void OnCommandRunning() {}
  // A frame became active or stopped being active: the main frame's title follows.
  virtual void OnFrameActivated(CChildFrame& frame) = 0;
  // The main frame's bars of the views; null while there is no main frame.
  virtual IViewBars* ViewBars() = 0;
};

// The running application's shell; a neutral one (an empty colour table, every picker
// cancelled, no recent files, no document commands, frames free to close) when the running
// application is not one.
IWindowShell& WindowShell();

// The main frame's bars of the views, through the shell; null while there is no main frame.
inline IViewBars* ShellViewBars() { return WindowShell().ViewBars(); }

}  // namespace galv
