#pragma once
#include <filesystem>

namespace galv {

// The folder of the running executable (never the current directory).
std::filesystem::path ProgramFolder();

}  // namespace galv
