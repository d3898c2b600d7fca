/*
 * Runs the shock-loss and option dialogs modally over the caller's value, which changes only when
 * the result is OK.
 */
#include "dialogs/ui/record_dialogs.h"

#include <wx/utils.h>

#include "dialogs/ui/form_dialog.h"
#include "dialogs/shock_loss_help.h"
#include "platform/fs/program_folder.h"

namespace galv {

DesktopLauncher& DocumentLauncher() {
  // One launcher for the whole program, returned by reference: an assignment through it also
  // affects later calls.
  static DesktopLauncher launcher = [](const std::filesystem::path& document) {
    return wxLaunchDefaultApplication(wxString::FromUTF8(document.string()));
  };
  return launcher;
}

int RunShockLossDialog(wxWindow* parent, double& factor) {
  CFormDialogOf<CShockLossForm> dialog(parent, IDD_CALC_SHOCK_LOSS, factor);
  dialog.TheForm().SetTableOpener(
      [] { OpenShockLossTable(ProgramFolder(), DocumentLauncher(), [] { wxBell(); }); });
  return RunFormDialogWindow(dialog, factor);
}

int RunOptionDialog(wxWindow* parent, unsigned layoutId, OptionChoice& choice) {
  return RunFormDialog<COptionForm>(parent, layoutId, choice, [](CFormDialog& dialog) {
    // The form sees these buttons as selections 0 to 2, and the next group as 0 to 1.
    dialog.AddRadioGroup(record_ids::kAction, 3);
    dialog.AddRadioGroup(record_ids::kEnable, 2);
  });
}

}  // namespace galv
