#pragma once
// The resource module linked into the test programs, installed as the program installs the one
// it loads: strings, menus, tool bars, bitmaps and layouts.

namespace galv::test {

void InstallLinkedResourceModule();

}  // namespace galv::test
