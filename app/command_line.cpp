#include "app/command_line.h"

namespace galv {

namespace {
constexpr const char* kSetDefaults = "SETDEFAULTS";
}

CCmdInfo CCmdInfo::Parse(const std::vector<std::string>& parameters) {
  CCmdInfo info;
  bool bareKeyword = false;
  for (const std::string& parameter : parameters) {
    // A switch starts with "-"; "/" starts a path here, and marks a switch only before the
    // keyword.
    const bool isSwitch = !parameter.empty() && parameter[0] == '-';
    const bool marked = !parameter.empty() && (parameter[0] == '-' || parameter[0] == '/');
    // The keyword reflects the last parameter only.
    info.setDefaults = parameter == kSetDefaults || (marked && parameter.substr(1) == kSetDefaults);
    if (parameter == kSetDefaults) bareKeyword = true;
    if (!isSwitch && !info.setDefaults && !parameter.empty() && info.fileName.empty())
      info.fileName = parameter;
  }
  // Bare and with no other file named, the keyword is also the name of the file to open.
  if (info.fileName.empty() && bareKeyword) info.fileName = kSetDefaults;
  return info;
}

}  // namespace galv
