// The main of every test program: the process starts as the program's does (platform start-up
// steps), and the resource module is installed, so that messages, choice lists, menus and tool
// bars carry the program's real resources.
#include <gtest/gtest.h>

#include "platform/fs/file_size_signal.h"
#include "tests/support/linked_resources.h"

int main(int argc, char** argv) {
  galv::IgnoreFileSizeLimitSignal();
  testing::InitGoogleTest(&argc, argv);
  galv::test::InstallLinkedResourceModule();
  return RUN_ALL_TESTS();
}
