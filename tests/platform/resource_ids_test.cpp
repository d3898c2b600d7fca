// The resource tables take their ids from the headers the code reads them by, so each id is
// written down once: every string id the code names has a text, and the module holds no text
// under an id the code cannot name.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/resources/resource_module.h"
#include "tests/platform/named_string_ids.h"

namespace galv::test {
namespace {

TEST(ResourceIds, EveryNamedStringIdHasAText) {
  ASSERT_GT(NamedStringIds().size(), 100u) << "the headers were not found";
  for (const NamedStringId& id : NamedStringIds()) {
    if (id.needsText) {
      EXPECT_NE(GalvResString(id.id), nullptr) << id.name << " (" << id.id << ") has no text";
    }
  }
}

TEST(ResourceIds, EveryTextHasANamedId) {
  std::set<unsigned> named;  // aliases share an id
  for (const NamedStringId& id : NamedStringIds()) named.insert(id.id);
  std::vector<unsigned> ids(GalvResStringIds(nullptr, 0));
  GalvResStringIds(ids.data(), static_cast<unsigned>(ids.size()));
  for (unsigned id : ids)
    EXPECT_TRUE(named.count(id)) << "the text of " << id << " (\"" << GalvResString(id)
                                 << "\") is under an id that no header names";
}

}  // namespace
}  // namespace galv::test
