#pragma once
// Access to the resource module: its strings here, its menus, tool bars, accelerators, bitmaps
// and layouts in resource_tables.h. The application loads the module at start-up and installs
// its entries; tests install the module they link (InstallResourceModule with the module's own
// functions).
#include <filesystem>
#include <string>

struct GalvResMenuItem;
struct GalvResAccelerator;
struct GalvResButton;

namespace galv {

using ResourceStringLookup = const char* (*)(unsigned id);

// The module's entries (platform/resources/resource_module.h); a null entry answers "none".
struct ResourceModuleEntries {
  const char* (*string)(unsigned id) = nullptr;
  const GalvResMenuItem* (*menu)(unsigned id, unsigned* count) = nullptr;
  const GalvResAccelerator* (*accelerators)(unsigned id, unsigned* count) = nullptr;
  const GalvResButton* (*toolbar)(unsigned id, unsigned* count) = nullptr;
  const char* const* (*bitmap)(unsigned id) = nullptr;
  const char* (*layout)(unsigned id) = nullptr;
};

void InstallResourceModule(const ResourceModuleEntries& entries);
const ResourceModuleEntries& InstalledResourceModule();
// Installs the strings alone (every other entry answers "none").
void InstallResourceStrings(ResourceStringLookup lookup);

// The string with that id, or an empty text when there is none (or no module is installed).
std::string LoadResString(unsigned id);

// Loads the resource module from a file and installs its entries. On failure answers false and
// sets error to the loader's description and code to a nonzero error code (0x7E: the file
// cannot be loaded, 0x7F: an entry is missing).
bool LoadResourceModule(const std::filesystem::path& file, std::string& error, unsigned& code);

// Frees a module loaded by LoadResourceModule; everything read afterwards is empty.
void FreeResourceModule();

// The resource module's file name beside the executable.
const char* ResourceModuleFileName();

}  // namespace galv
