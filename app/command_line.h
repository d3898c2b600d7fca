#pragma once
// The program's command line: at most one file to open, and the SETDEFAULTS keyword that makes
// the model document apply its defaults after opening. Switches start with "-" (a "/" starts an
// absolute path; "/SETDEFAULTS" is still the keyword); switches the program does not know are
// ignored. Tests: tests/ui/command_line_test.cpp.
#include <filesystem>
#include <string>
#include <vector>

namespace galv {

struct CCmdInfo {
  // The first parameter that is neither a switch nor the keyword, or else the bare keyword
  // itself; empty: open no document.
  std::filesystem::path fileName;
  // True when the last parameter is exactly "SETDEFAULTS", bare or after "-" or "/".
  bool setDefaults = false;

  // The parameters after the program's name.
  static CCmdInfo Parse(const std::vector<std::string>& parameters);
};

}  // namespace galv
