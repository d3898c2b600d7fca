#include "dialogs/shock_loss_help.h"

#include <system_error>

#include "dialogs/dialog_strings.h"
#include "platform/text/format_string.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

std::filesystem::path ShockLossTablePath(const std::filesystem::path& programFolder) {
  return programFolder / kShockLossTableName;
}

bool OpenShockLossTable(const std::filesystem::path& programFolder,
                        const std::function<bool(const std::filesystem::path&)>& launch,
                        const std::function<void()>& beep) {
  const std::filesystem::path table = ShockLossTablePath(programFolder);
  std::error_code error;
  unsigned refusal = 0;
  if (!std::filesystem::is_regular_file(table, error))
    refusal = IDS_SHOCK_LOSS_TABLE_MISSING;
  else if (!launch(table))
    refusal = IDS_SHOCK_LOSS_TABLE_NO_VIEWER;
  if (refusal == 0) return true;
  beep();
  AfxMessageBox(FormatString1(LoadResString(refusal), table.string()), MB_OK | MB_ICONEXCLAMATION);
  return false;
}

}  // namespace galv
