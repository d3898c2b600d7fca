#include "platform/resources/resource_strings.h"

#include <dlfcn.h>

namespace galv {
namespace {
ResourceStringLookup g_lookup = nullptr;
void* g_module = nullptr;

// Codes of the module loader, in the form the start-up message shows them.
constexpr unsigned kModuleNotFound = 0x7E;
constexpr unsigned kEntryNotFound = 0x7F;
}  // namespace

void InstallResourceStrings(ResourceStringLookup lookup) { g_lookup = lookup; }

std::string LoadResString(unsigned id) {
  if (g_lookup == nullptr) return std::string();
  const char* text = g_lookup(id);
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
  auto lookup = reinterpret_cast<ResourceStringLookup>(dlsym(module, "GalvResString"));
  if (lookup == nullptr) {
    const char* why = dlerror();
    error = why ? why : "entry GalvResString not found";
    code = kEntryNotFound;
    dlclose(module);
    return false;
  }
  FreeResourceModule();
  g_module = module;
  g_lookup = lookup;
  return true;
}

void FreeResourceModule() {
  if (g_module != nullptr) {
    g_lookup = nullptr;
    dlclose(g_module);
    g_module = nullptr;
  }
}

const char* ResourceModuleFileName() { return "libgalvwinressr.so"; }

}  // namespace galv
