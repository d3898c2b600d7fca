#pragma once
// What the model side asks of the application and the main frame (document/
// main_frame_services.h), answered by the running shell.
#include "document/main_frame_services.h"

namespace galv {

class CGalvwinApp;

class CShellServices final : public IMainFrameServices {
 public:
  explicit CShellServices(CGalvwinApp& app) : app_(app) {}

  bool IsSorvaEnabled() override;
  void SwitchToolbar(unsigned templateId, bool showResultBar) override;
  void SetModelFolder(const std::filesystem::path& folder) override;
  std::filesystem::path GetModelFolder() override;
  int GetColumnPrecision(const std::string& column, int units) override;
  std::string GetColumnCaption(const std::string& column, int units) override;
  std::string GetColorName(int index) override;
  int GetColorIndex(const std::string& name) override;
  std::uint32_t GetColorRef(std::uint32_t indexOrColor) override;
  bool PromptForOpenFile(std::filesystem::path& path, std::string& fileName) override;
  bool PromptForSaveFile(std::filesystem::path& path) override;
  bool IsSetDefaultsCommandLine() override;
  // The setting KernelFolder of the settings file's [Fire] section (a relative path counts from
  // the program's folder), else the program's folder.
  std::filesystem::path GetFireKernelFolder() override;
  bool GetDefaultPrinterName(std::string& name) override;
  std::vector<std::string> GetPrinterNames() override;
  // Tables print on that printer from now on. The system's own default printer is the user's
  // setting for every program and stays as it is.
  bool SetDefaultPrinter(const std::string& name) override;

 private:
  CGalvwinApp& app_;
};

}  // namespace galv
