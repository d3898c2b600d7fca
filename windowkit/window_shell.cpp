/*
 * Finds the application's window shell by casting wxTheApp, and falls back on one that does
 * nothing, so callers get a usable reference either way.
 */
#include "windowkit/window_shell.h"

#include <wx/app.h>

#include "windowkit/child_frame.h"
#include "windowkit/color_table.h"

namespace galv {

namespace {

class CNeutralWindowShell final : public IWindowShell {
 public:
  const CColorTable& GetColorTable() const override { return colors_; }
  bool PromptForFile(const FilePrompt&, std::filesystem::path&) override { return false; }
  void UseRecentFileMenus(const std::vector<wxMenu*>&) override {}
  void ForgetRecentFileMenus(const std::vector<wxMenu*>&) override {}
  bool ProcessDocumentEvent(CDocumentBase&, wxEvent&) override { return false; }
  bool CloseFrame(CChildFrame& frame, bool) override {
    frame.Destroy();
    return true;
  }
  void OnFrameActivated(CChildFrame&) override {}
  IViewBars* ViewBars() override { return nullptr; }

 private:
  CColorTable colors_;
};

}  // namespace

IWindowShell& WindowShell() {
  // A null wxTheApp also fails the cast, so this works before an application object exists.
  if (auto* shell = dynamic_cast<IWindowShell*>(wxTheApp)) return *shell;
  // Built on first need and then shared; the cast above is still tried first at each call.
  static CNeutralWindowShell neutral;
  return neutral;
}

}  // namespace galv
