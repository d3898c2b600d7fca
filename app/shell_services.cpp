/*
 * Passes the model side's requests on to the application object, the main frame or the system's
 * printer list. The main frame is asked for anew at each call and may be null: requests that need
 * it then do nothing or answer with a default. Only the fire kernel's folder is worked out here,
 * from the settings.
 */
#include "app/shell_services.h"

#include <wx/config.h>

#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "app/printer_device.h"
#include "app/system_printers.h"
#include "windowkit/print_job.h"

namespace galv {

// Without a main frame the answer is true.
bool CShellServices::IsSorvaEnabled() {
  return app_.GetMainFrame() ? app_.GetMainFrame()->IsSorvaEnabled() : true;
}

void CShellServices::SwitchToolbar(unsigned templateId, bool showResultBar) {
  if (app_.GetMainFrame()) app_.GetMainFrame()->SwitchToolbar(templateId, showResultBar);
}

void CShellServices::SetModelFolder(const std::filesystem::path& folder) {
  if (app_.GetMainFrame()) app_.GetMainFrame()->SetModelFolder(folder);
}

std::filesystem::path CShellServices::GetModelFolder() {
  return app_.GetMainFrame() ? app_.GetMainFrame()->GetModelFolder() : std::filesystem::path();
}

int CShellServices::GetColumnPrecision(const std::string& column, int units) {
  return app_.GetColumnPrecision(column, units);
}

std::string CShellServices::GetColumnCaption(const std::string& column, int units) {
  return app_.GetColumnCaption(column, units);
}

// A negative index is answered here because the cast would turn -1 into 4294967295.
std::string CShellServices::GetColorName(int index) {
  return index < 0 ? std::string() : app_.GetColorName(static_cast<std::uint32_t>(index));
}

int CShellServices::GetColorIndex(const std::string& name) { return app_.GetColorIndex(name); }

std::uint32_t CShellServices::GetColorRef(std::uint32_t indexOrColor) {
  return app_.GetColorRef(indexOrColor);
}

std::filesystem::path CShellServices::GetFireKernelFolder() {
  const std::filesystem::path program = ProgramFolder();
  wxString folder;
  // Joining paths with / drops the left side when the right one is absolute: with the program in
  // /usr/galv, "kernel" gives /usr/galv/kernel, while "/opt/kernel" stays as it is. A missing or
  // empty setting falls through to the program's folder.
  if (wxConfigBase* config = app_.GetConfig())
    if (config->Read("/Fire/KernelFolder", &folder) && !folder.empty())
      return program / std::filesystem::path(folder.utf8_string());
  return program;
}

// Both results are written only after a file was chosen; on false the caller's values are
// untouched. The extension the prompt also reports is dropped.
bool CShellServices::PromptForOpenFile(std::filesystem::path& path, std::string& fileName) {
  std::string extension;
  std::filesystem::path chosen;
  if (!app_.PromptForOpenFile(chosen, extension)) return false;
  path = chosen;
  fileName = chosen.filename().string();
  return true;
}

bool CShellServices::PromptForSaveFile(std::filesystem::path& path) {
  return app_.PromptForSaveFile(path);
}

bool CShellServices::IsSetDefaultsCommandLine() { return app_.IsSetDefaults(); }

// The printers are listed afresh at each call, so a default changed while the program runs is
// seen. Without one, name stays as it was.
bool CShellServices::GetDefaultPrinterName(std::string& name) {
  SystemPrinters printers = ListSystemPrinters();
  if (printers.defaultName.empty()) return false;
  name = printers.defaultName;
  return true;
}

std::vector<std::string> CShellServices::GetPrinterNames() { return ListSystemPrinters().names; }

bool CShellServices::SetDefaultPrinter(const std::string& name) {
  return GetPrinterDevice(name, ApplicationPrintData());
}

}  // namespace galv
