/*
 * Keeps one process-wide table of module entry points, which the string and table readers go
 * through. The table is filled either directly, with functions the caller already has, or by
 * opening a shared library and resolving six entries by name. The library's handle is kept beside
 * the table so that freeing the library also clears the entries pointing into it.
 */
#include "platform/resources/resource_strings.h"

#include <dlfcn.h>

namespace galv {
namespace {
ResourceModuleEntries g_entries;
void* g_module = nullptr;

// Codes of the module loader, in the form the start-up message shows them.
constexpr unsigned kModuleNotFound = 0x7E;
constexpr unsigned kEntryNotFound = 0x7F;

template <class Function>
bool FindEntry(void* module, const char* name, Function& entry, std::string& error) {
  entry = reinterpret_cast<Function>(dlsym(module, name));
  if (entry != nullptr) return true;
  const char* why = dlerror();
  error = why ? why : std::string("entry ") + name + " not found";
  return false;
}
}  // namespace

void InstallResourceModule(const ResourceModuleEntries& entries) { g_entries = entries; }

const ResourceModuleEntries& InstalledResourceModule() { return g_entries; }

void InstallResourceStrings(ResourceStringLookup lookup) {
  g_entries = ResourceModuleEntries{};
  g_entries.string = lookup;
}

std::string LoadResString(unsigned id) {
  if (g_entries.string == nullptr) return std::string();
  const char* text = g_entries.string(id);
  return text ? std::string(text) : std::string();
}

bool LoadResourceModule(const std::filesystem::path& file, std::string& error, unsigned& code) {
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = dlerror();
    error = why ? why : "cannot load module";
    code = kModuleNotFound;
    return false;
  }
  ResourceModuleEntries entries;
  // The entries collect in a local table and the chain stops at the first missing one, so a failed
  // load leaves the previously installed module untouched.
  if (!FindEntry(module, "GalvResString", entries.string, error) ||
      !FindEntry(module, "GalvResMenu", entries.menu, error) ||
      !FindEntry(module, "GalvResAccelerators", entries.accelerators, error) ||
      !FindEntry(module, "GalvResToolbar", entries.toolbar, error) ||
      !FindEntry(module, "GalvResBitmap", entries.bitmap, error) ||
      !FindEntry(module, "GalvResLayout", entries.layout, error)) {
    code = kEntryNotFound;
    dlclose(module);
    return false;
  }
  // Must come before the two assignments: it clears g_entries and closes g_module, so running it
  // later would discard the module just opened.
  FreeResourceModule();
  g_module = module;
  g_entries = entries;
  return true;
}

void FreeResourceModule() {
  // With no library loaded, entries installed directly stay in place.
  if (g_module != nullptr) {
    g_entries = ResourceModuleEntries{};
    dlclose(g_module);
    g_module = nullptr;
  }
}

const char* ResourceModuleFileName() { return "libgalvwinressr.so"; }

}  // namespace galv
