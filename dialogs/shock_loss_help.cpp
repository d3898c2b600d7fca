/*
 * Finds the shock-loss table in the program folder and opens it through the caller's launch
 * function, with the caller's beep as the sign of failure.
 */
#include "dialogs/shock_loss_help.h"

#include <system_error>

namespace galv {

std::filesystem::path ShockLossTablePath(const std::filesystem::path& programFolder) {
  return programFolder / kShockLossTableName;
}

bool OpenShockLossTable(const std::filesystem::path& programFolder,
                        const std::function<bool(const std::filesystem::path&)>& launch,
                        const std::function<void()>& beep) {
  const std::filesystem::path table = ShockLossTablePath(programFolder);
  std::error_code error;
  // With the error code a failed query counts as false instead of throwing, and launch is not
  // called unless the path is a regular file.
  if (std::filesystem::is_regular_file(table, error) && launch(table)) return true;
  beep();
  return false;
}

}  // namespace galv
