// The main of every test program: the resource module is installed, so that messages, choice
// lists, menus and tool bars carry the program's real resources.
#include <gtest/gtest.h>

#include "platform/resources/resource_strings.h"
#include "resources/resource_module.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  galv::ResourceModuleEntries module;
  module.string = &GalvResString;
  module.menu = &GalvResMenu;
  module.accelerators = &GalvResAccelerators;
  module.toolbar = &GalvResToolbar;
  module.bitmap = &GalvResBitmap;
  module.layout = &GalvResLayout;
  galv::InstallResourceModule(module);
  return RUN_ALL_TESTS();
}
