#include "app/command_line.h"

namespace galv {

namespace {
constexpr const char* kSetDefaults = "SETDEFAULTS";
}

CCmdInfo CCmdInfo::Parse(const std::vector<std::string>& parameters) {
  CCmdInfo info;
  for (const std::string& parameter : parameters) {
    // A switch starts with "-"; "/" starts a path here, and marks a switch only before the
    // keyword.
    const bool isSwitch = !parameter.empty() && parameter[0] == '-';
    const bool marked = !parameter.empty() && (parameter[0] == '-' || parameter[0] == '/');
    // The keyword reflects the last parameter only; and it is never a file name, so that a
    // start with nothing but the keyword opens no document.
    info.setDefaults = parameter == kSetDefaults || (marked && parameter.substr(1) == kSetDefaults);
    if (!isSwitch && !info.setDefaults && !parameter.empty() && info.fileName.empty())
      info.fileName = parameter;
  }
  return info;
}

}  // namespace galv
