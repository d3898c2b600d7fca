// The main of every test program: the resource module's strings are installed, so that messages
// and choice lists carry the program's real texts.
#include <gtest/gtest.h>

#include "platform/resources/resource_strings.h"
#include "resources/resource_module.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  galv::InstallResourceStrings(&GalvResString);
  return RUN_ALL_TESTS();
}
