#include "fire/kernel_files.h"

#include <unistd.h>

namespace galv {

const std::array<KernelStage, 3>& KernelStages() {
  static const std::array<KernelStage, 3> stages = {
      KernelStage{"sorva0", {}}, KernelStage{"sorva1", {kDeckName}}, KernelStage{"sorva2", {}}};
  return stages;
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
