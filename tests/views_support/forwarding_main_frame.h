/*
 * Passes the main frame's questions on to the services in place when an object of the class is
 * made, so that a test's subclass overrides only the answers it cares about. The constructor takes
 * those services and then installs the object; the destructor puts the earlier ones back. Objects
 * may be nested, each forwarding to the one before it, provided they are destroyed in the reverse
 * order.
 */
#pragma once
// The main frame's services for a test that changes a few of their answers: every question goes
// on to the services installed before, unless the test's class answers it itself. Installed for
// its lifetime.
#include <filesystem>
#include <string>
#include <vector>

#include "document/main_frame_services.h"

namespace galv::test {

class ForwardingMainFrame : public IMainFrameServices {
 public:
  // inner_ is bound before this object is installed. Bound afterwards, it could refer to this
  // object itself, and a forwarded call would call itself without end.
  ForwardingMainFrame() : inner_(MainFrame()) { previous_ = SetMainFrameServices(this); }
  ~ForwardingMainFrame() override { SetMainFrameServices(previous_); }
  // A copy would hold the same previous_, and its destructor would put the earlier services back
  // while the first object still counts on being installed.
  ForwardingMainFrame(const ForwardingMainFrame&) = delete;
  ForwardingMainFrame& operator=(const ForwardingMainFrame&) = delete;

  bool IsSorvaEnabled() override { return inner_.IsSorvaEnabled(); }
  void SwitchToolbar(unsigned id, bool results) override { inner_.SwitchToolbar(id, results); }
  void SetModelFolder(const std::filesystem::path& folder) override {
    inner_.SetModelFolder(folder);
  }
  std::filesystem::path GetModelFolder() override { return inner_.GetModelFolder(); }
  int GetColumnPrecision(const std::string& column, int units) override {
    return inner_.GetColumnPrecision(column, units);
  }
  std::string GetColumnCaption(const std::string& column, int units) override {
    return inner_.GetColumnCaption(column, units);
  }
  std::string GetColorName(int index) override { return inner_.GetColorName(index); }
  int GetColorIndex(const std::string& name) override { return inner_.GetColorIndex(name); }
  std::uint32_t GetColorRef(std::uint32_t indexOrColor) override {
    return inner_.GetColorRef(indexOrColor);
  }
  bool PromptForOpenFile(std::filesystem::path& path, std::string& name) override {
    return inner_.PromptForOpenFile(path, name);
  }
  bool PromptForSaveFile(std::filesystem::path& path) override {
    return inner_.PromptForSaveFile(path);
  }
  bool IsSetDefaultsCommandLine() override { return inner_.IsSetDefaultsCommandLine(); }
  bool GetDefaultPrinterName(std::string& name) override {
    return inner_.GetDefaultPrinterName(name);
  }
  std::vector<std::string> GetPrinterNames() override { return inner_.GetPrinterNames(); }
  bool SetDefaultPrinter(const std::string& name) override {
    return inner_.SetDefaultPrinter(name);
  }

 private:
  IMainFrameServices& inner_;
  IMainFrameServices* previous_ = nullptr;
};

}  // namespace galv::test
