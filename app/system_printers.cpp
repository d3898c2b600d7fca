#include "app/system_printers.h"

#include <dlfcn.h>

#include <algorithm>

namespace galv {
namespace {

// The client library's destination records, as its stable interface lays them out.
struct PrintOption {
  char* name;
  char* value;
};
struct PrintDestination {
  char* name;
  char* instance;
  int isDefault;
  int optionCount;
  PrintOption* options;
};
using GetDestinations = int (*)(PrintDestination**);
using FreeDestinations = void (*)(int, PrintDestination*);

}  // namespace

SystemPrinters ListSystemPrinters(const char* library) {
  SystemPrinters printers;
  // Loaded at run time so that the program neither needs the library to build nor to run.
  void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) return printers;
  auto get = reinterpret_cast<GetDestinations>(dlsym(handle, "cupsGetDests"));
  auto release = reinterpret_cast<FreeDestinations>(dlsym(handle, "cupsFreeDests"));
  if (get != nullptr && release != nullptr) {
    PrintDestination* destinations = nullptr;
    const int count = get(&destinations);
    for (int i = 0; i < count && destinations != nullptr; ++i) {
      const PrintDestination& d = destinations[i];
      if (d.name == nullptr) continue;
      // An instance is a set of options of a printer listed already under its own name.
      const std::string name(d.name);
      if (std::find(printers.names.begin(), printers.names.end(), name) == printers.names.end())
        printers.names.push_back(name);
      if (d.isDefault != 0) printers.defaultName = name;
    }
    if (destinations != nullptr) release(count, destinations);
  }
  dlclose(handle);
  return printers;
}

}  // namespace galv
