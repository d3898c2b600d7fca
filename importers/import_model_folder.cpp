/*
 * Builds the message around the system's temporary folder; the error_code overload yields an empty
 * path instead of throwing when the folder can't be determined.
 */
#include "importers/import_model_folder.h"

#include <filesystem>
#include <system_error>

#include "importers/importer_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"

namespace galv {

std::string ImportModelNotWritten() {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
  return FormatString1(LoadResString(IDS_IMPORT_MODEL_NOT_WRITTEN), folder.string());
}

}  // namespace galv
