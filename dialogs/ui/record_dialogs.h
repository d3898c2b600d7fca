#pragma once
// The small record dialogs in windows, over the plain values their document commands exchange:
// the shock-loss factor (with its table of factors opened by the desktop's application for it)
// and the option dialogs (two radio groups). The fixed-quantity, contaminant, comments and
// template-title dialogs are plain form dialogs (form_dialog.h).
//
// Cases: tests/ui/record_dialogs_test.cpp.
#include <filesystem>
#include <functional>

#include "dialogs/record_forms.h"

class wxWindow;

namespace galv {

// How documents are opened with the desktop's default application (wxLaunchDefaultApplication
// unless a test put its own here).
using DesktopLauncher = std::function<bool(const std::filesystem::path&)>;
DesktopLauncher& DocumentLauncher();

int RunShockLossDialog(wxWindow* parent, double& factor);
// layoutId: IDD_AUTO_LENGTH, IDD_AREA_ENTRY or IDD_SHOW_PARAMETER.
int RunOptionDialog(wxWindow* parent, unsigned layoutId, OptionChoice& choice);

}  // namespace galv
