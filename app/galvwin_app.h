#pragma once
// The application object: loads the resource module, installs the host through which the model
// side talks to the user, and creates the main frame.
#include <memory>

#include <wx/app.h>

#include "platform/host/host.h"

namespace galv::ui {

class CMainFrame;

class CGalvwinApp : public wxApp {
 public:
  CGalvwinApp();
  ~CGalvwinApp() override;

  bool OnInit() override;
  int OnExit() override;

  CMainFrame* GetMainFrame() const { return mainFrame_; }

 private:
  std::unique_ptr<IHost> host_;
  CMainFrame* mainFrame_ = nullptr;
};

}  // namespace galv::ui
