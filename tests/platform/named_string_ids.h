#pragma once
// Every resource string id the code names, gathered from the *_strings.h headers at build time.
#include <vector>

namespace galv::test {

struct NamedStringId {
  const char* name;
  unsigned id;
};

const std::vector<NamedStringId>& NamedStringIds();

}  // namespace galv::test
