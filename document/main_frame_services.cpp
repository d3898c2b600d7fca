/*
 * Routes each main-frame question through one global pointer, which starts at a static fallback
 * object and is never null. SetMainFrameServices swaps the pointer without taking ownership, so an
 * installed object must stay alive until another, or null, is set.
 */
#include "document/main_frame_services.h"

namespace galv {

namespace {

class NeutralMainFrame final : public IMainFrameServices {
 public:
  bool IsSorvaEnabled() override { return true; }
  void SwitchToolbar(unsigned, bool) override {}
  void SetModelFolder(const std::filesystem::path& folder) override { folder_ = folder; }
  std::filesystem::path GetModelFolder() override { return folder_; }
  int GetColumnPrecision(const std::string&, int) override { return -1; }
  std::string GetColumnCaption(const std::string& column, int) override { return column; }
  std::string GetColorName(int) override { return std::string(); }
  int GetColorIndex(const std::string&) override { return -1; }
  bool PromptForOpenFile(std::filesystem::path&, std::string&) override { return false; }
  bool PromptForSaveFile(std::filesystem::path&) override { return false; }
  bool IsSetDefaultsCommandLine() override { return false; }

 private:
  std::filesystem::path folder_;
};

NeutralMainFrame g_neutral;
IMainFrameServices* g_services = &g_neutral;

}  // namespace

IMainFrameServices& MainFrame() { return *g_services; }

std::vector<std::string> ColorTableNames() {
  constexpr int kColorTableSize = 16;
  std::vector<std::string> names;
  // Asks the services installed at the time of the call; the neutral ones yield sixteen empty
  // names, not an empty list.
  for (int i = 0; i < kColorTableSize; ++i) names.push_back(MainFrame().GetColorName(i));
  return names;
}

IMainFrameServices* SetMainFrameServices(IMainFrameServices* services) {
  // The fallback is reported as null, so handing the answer to a later call restores the earlier
  // state in both cases.
  IMainFrameServices* before = g_services == &g_neutral ? nullptr : g_services;
  g_services = services ? services : &g_neutral;
  return before;
}

}  // namespace galv
