#pragma once
// Every resource id the code names, gathered at build time from the *_strings.h headers and the
// command ids.
#include <vector>

namespace galv::test {

struct NamedStringId {
  const char* name;
  unsigned id;
  bool needsText;  // a string id of a *_strings.h header
};

const std::vector<NamedStringId>& NamedStringIds();

}  // namespace galv::test
