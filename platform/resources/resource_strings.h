#pragma once
// Access to the resource module's string table. The application loads the module at start-up and
// installs its look-up function; tests install the module they link.
#include <filesystem>
#include <string>

namespace galv {

using ResourceStringLookup = const char* (*)(unsigned id);

void InstallResourceStrings(ResourceStringLookup lookup);

// The string with that id, or an empty text when there is none (or no module is installed).
std::string LoadResString(unsigned id);

// Loads the resource module from a file and installs its strings. On failure answers false and
// sets error to the loader's description and code to a nonzero error code.
bool LoadResourceModule(const std::filesystem::path& file, std::string& error, unsigned& code);

// Frees a module loaded by LoadResourceModule; strings read afterwards are empty.
void FreeResourceModule();

// The resource module's file name beside the executable.
const char* ResourceModuleFileName();

}  // namespace galv
