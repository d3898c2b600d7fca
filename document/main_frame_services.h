#pragma once
// What the model side asks of the application object and the main frame beyond message boxes,
// the status bar and the wait cursor (those are the host's, platform/host/host.h). The UI
// installs its implementation at start-up; until then a neutral one answers (the fire feature
// on, no catalogue entries, every prompt cancelled). Tests install recording fakes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/program_folder.h"

namespace galv {

class IMainFrameServices {
 public:
  virtual ~IMainFrameServices() = default;

  // The fire-simulation feature flag; the frame sets it when it is created, so it is on.
  virtual bool IsSorvaEnabled() = 0;
  // Shows the tool bar and bars of the view kind with that document-template id (100 with no
  // result bar is the state of a frame without a model); nothing when that id is current.
  virtual void SwitchToolbar(unsigned templateId, bool showResultBar) = 0;

  // The folder of the open model; the fire-simulation front end places its files there.
  virtual void SetModelFolder(const std::filesystem::path& folder) = 0;
  virtual std::filesystem::path GetModelFolder() = 0;

  // The column catalogue of the table views: decimals of a column in a unit system (1 metric,
  // 0 imperial), -1 when the catalogue has no such column; its caption with the unit label.
  virtual int GetColumnPrecision(const std::string& column, int units) = 0;
  virtual std::string GetColumnCaption(const std::string& column, int units) = 0;
  // The application's colour table. GetColorRef: the colour (a COLORREF, 0x00BBGGRR) of an
  // index 0 to 15; any other value is a colour already and comes back as it is (so without a
  // table every value does).
  virtual std::string GetColorName(int index) = 0;
  virtual int GetColorIndex(const std::string& name) = 0;
  virtual std::uint32_t GetColorRef(std::uint32_t indexOrColor) { return indexOrColor; }

  // The file dialogs. Open: on OK sets the full path and the file name and answers true.
  // Save: starts from path (the model's path, or empty for an untitled model); on OK sets the
  // chosen path and answers true.
  virtual bool PromptForOpenFile(std::filesystem::path& path, std::string& fileName) = 0;
  virtual bool PromptForSaveFile(std::filesystem::path& path) = 0;

  // Whether the last command-line parameter was "SETDEFAULTS".
  virtual bool IsSetDefaultsCommandLine() = 0;

  // The folder of the fire simulation kernel's programs and deck template: the program's own
  // folder unless the user's settings name another.
  virtual std::filesystem::path GetFireKernelFolder() { return ProgramFolder(); }

  // The name of the system's default printer; false when the system has none (or no printing).
  virtual bool GetDefaultPrinterName(std::string& name) { return false; }
  // The printers known to the system (local and connected), by name in the system's order.
  virtual std::vector<std::string> GetPrinterNames() { return {}; }
  // Makes the printer the one tables print on from now on (the system's own default printer is
  // the user's setting for every program and stays as it is); false when it could not.
  virtual bool SetDefaultPrinter(const std::string& name) { return false; }
};

// The installed services (the neutral ones until the UI installs its own).
IMainFrameServices& MainFrame();

// The names of the colour table's sixteen colours, in index order: a name's position in the
// list is its colour index.
std::vector<std::string> ColorTableNames();

// Installs services; null restores the neutral ones. Answers the services installed before
// (null for the neutral ones).
IMainFrameServices* SetMainFrameServices(IMainFrameServices* services);

}  // namespace galv
