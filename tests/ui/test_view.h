#pragma once
// A view of the model for the shell's tests: it records the commands, list changes and
// activations that reach it, and says whether the model changed since its last simulation.
#include <vector>

#include <wx/panel.h>

#include "windowkit/shell_view.h"

namespace galv::test {

class TestModelView : public wxPanel, public CModelShellView {
 public:
  TestModelView(CChildFrame& frame, unsigned kind, bool showsResultBar);

  wxWindow* GetViewWindow() override { return this; }
  bool ShowsResultBar() const override { return showsResultBar_; }
  void OnActivateView(bool active) override;

  // Makes the views of kind `kind` test views (for the running application).
  static void Register(unsigned kind, bool showsResultBar = false);

  // The window-system ids of the commands and list changes received, in order.
  std::vector<int> commands;
  std::vector<int> choices;
  int activations = 0;
  bool modifiedSinceSimulation = false;

 private:
  bool showsResultBar_;
};

}  // namespace galv::test
