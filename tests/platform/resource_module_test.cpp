#include "resources/resource_module.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/named_string_ids.h"

namespace galv::test {
namespace {

TEST(ResourceModule, EveryStringIdHasOneText) { EXPECT_EQ(GalvResDuplicateCount(), 0u); }

// The tables take their ids from the headers the code reads them by, so each id is written down
// once: every id the code names has a text, and the module holds no text the code cannot name.
TEST(ResourceModule, EveryNamedIdHasATextAndEveryTextANamedId) {
  ASSERT_GT(NamedStringIds().size(), 100u) << "the headers were not found";
  std::map<unsigned, std::string> named;  // one name per id; aliases share an id
  for (const NamedStringId& id : NamedStringIds()) {
    EXPECT_NE(GalvResString(id.id), nullptr) << id.name << " (" << id.id << ") has no text";
    named.emplace(id.id, id.name);
  }
  EXPECT_EQ(GalvResStringCount(), named.size())
      << "the module holds texts under ids that no *_strings.h header names";
}

}  // namespace
}  // namespace galv::test
