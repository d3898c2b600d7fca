/*
 * Gathers the addresses of the linked GalvRes symbols into one structure and hands them over in a
 * single InstallResourceModule call.
 */
#include "tests/support/linked_resources.h"

#include "platform/resources/resource_strings.h"
#include "platform/resources/resource_module.h"

namespace galv::test {

void InstallLinkedResourceModule() {
  ResourceModuleEntries module;
  module.string = &GalvResString;
  module.menu = &GalvResMenu;
  module.accelerators = &GalvResAccelerators;
  module.toolbar = &GalvResToolbar;
  module.bitmap = &GalvResBitmap;
  module.layout = &GalvResLayout;
  InstallResourceModule(module);
}

}  // namespace galv::test
