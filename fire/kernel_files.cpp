/*
 * Names the kernel's stages in one fixed list and readies the kernel's folder for a run. The check
 * for missing programs walks the same list that gives each stage its program and arguments, so the
 * two cannot drift apart. Reading the template may write to the folder; the check only looks at
 * it.
 */
#include "fire/kernel_files.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "fire/kernel_deck.h"
#include "platform/fs/regular_file.h"
#include "platform/fs/safe_files.h"

namespace galv {

const std::array<KernelStage, 3>& KernelStages() {
  static const std::array<KernelStage, 3> stages = {
      KernelStage{"sorva0", {}}, KernelStage{"sorva1", {kDeckName}}, KernelStage{"sorva2", {}}};
  return stages;
}

bool ReadDeckTemplate(const std::filesystem::path& kernelFolder, std::string& text,
                      std::string& error) {
  const std::filesystem::path path = kernelFolder / kDeckTemplateName;
  // 1. The folder's template; 2. when there is none, the default one written there and read.
  for (bool written = false;; written = true) {
    RegularFile file(path, kMaxDeckTemplateBytes, false);
    if (file.IsOpen() && file.ReadAll(text)) return true;
    // Only ENOENT leads to the default being written; a template refused for another reason is
    // left as it is. The second pass has written set, so the loop ends there.
    const bool missing = file.Refusal() == FileRefusal::kCannotOpen && file.Error() == ENOENT;
    if (!missing || written) {
      error = path.string() + ": " + file.ReasonText();
      return false;
    }
    if (!ReplaceFileContents(path, kDefaultDeckTemplate, error)) return false;
  }
}

std::vector<std::string> MissingKernelPrograms(const std::filesystem::path& kernelFolder) {
  std::vector<std::string> missing;
  for (const KernelStage& stage : KernelStages()) {
    const std::filesystem::path program = kernelFolder / stage.program;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(program, ec) || ::access(program.c_str(), X_OK) != 0)
      missing.push_back(stage.program);
  }
  return missing;
}

}  // namespace galv
