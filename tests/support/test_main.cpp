// The main of every test program: the resource module is installed, so that messages, choice
// lists, menus and tool bars carry the program's real resources.
#include <gtest/gtest.h>

#include "tests/support/linked_resources.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  galv::test::InstallLinkedResourceModule();
  return RUN_ALL_TESTS();
}
