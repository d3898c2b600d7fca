#include "resources/resource_module.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/named_string_ids.h"

namespace galv::test {
namespace {

TEST(ResourceModule, EveryStringIdHasOneText) { EXPECT_EQ(GalvResDuplicateCount(), 0u); }

// The tables take their ids from the headers the code reads them by, so each id is written down
// once: every id the code names has a text, and the module holds no text the code cannot name.
TEST(ResourceModule, EveryNamedIdHasATextAndEveryTextANamedId) {
  ASSERT_GT(NamedStringIds().size(), 100u) << "the headers were not found";
  std::set<unsigned> named;  // aliases share an id
  for (const NamedStringId& id : NamedStringIds()) {
    EXPECT_NE(GalvResString(id.id), nullptr) << id.name << " (" << id.id << ") has no text";
    named.insert(id.id);
  }
  std::vector<unsigned> ids(GalvResStringIds(nullptr, 0));
  GalvResStringIds(ids.data(), static_cast<unsigned>(ids.size()));
  for (unsigned id : ids)
    EXPECT_TRUE(named.count(id)) << "the text of " << id << " (\"" << GalvResString(id)
                                 << "\") has an id that no *_strings.h header names";
}

}  // namespace
}  // namespace galv::test
