// The stores of defaults that wait while a print or a preview is under way: kept once for each
// key, run when the outermost scope ends, in the order kept, until one fails; dropped with their
// keeper.
#include "platform/dao/default_stores.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace galv::test {
namespace {

TEST(DefaultStoresTest, StoresWaitUntilTheOutermostScopeEndsAndRunOnceEach) {
  WaitingDefaultStores keeper;
  std::vector<std::string> stored;
  const auto store = [&](const std::string& what) {
    return [&stored, what] {
      stored.push_back(what);
      return true;
    };
  };
  EXPECT_FALSE(DefaultStoresWaiting());
  {
    DefaultStoresWait print;
    EXPECT_TRUE(DefaultStoresWaiting());
    keeper.Keep("PageSetupData SchematicView", store("row"));
    {
      DefaultStoresWait page;
      keeper.Keep("MiscData TitlePosition", store("title"));
      // Read twice: stored once.
      keeper.Keep("PageSetupData SchematicView", store("row again"));
    }
    EXPECT_TRUE(stored.empty()) << "an inner scope stores nothing";
    EXPECT_TRUE(DefaultStoresWaiting());
  }
  EXPECT_FALSE(DefaultStoresWaiting());
  EXPECT_EQ(stored, (std::vector<std::string>{"row", "title"}));
  EXPECT_TRUE(keeper.Empty());
  // Nothing is kept for a second time.
  { DefaultStoresWait again; }
  EXPECT_EQ(stored.size(), 2u);
}

// A store that fails has said why; the stores after it would meet the same fault and are not
// tried.
TEST(DefaultStoresTest, TheStoresAfterOneThatFailsAreNotTried) {
  WaitingDefaultStores keeper;
  std::vector<std::string> tried;
  {
    DefaultStoresWait print;
    keeper.Keep("a", [&] {
      tried.push_back("a");
      return false;
    });
    keeper.Keep("b", [&] {
      tried.push_back("b");
      return true;
    });
  }
  EXPECT_EQ(tried, std::vector<std::string>{"a"});
  EXPECT_TRUE(keeper.Empty());
}

// A keeper that goes first (its document closed) takes its stores with it.
TEST(DefaultStoresTest, AKeeperThatGoesTakesItsStoresWithIt) {
  int stored = 0;
  auto keeper = std::make_unique<WaitingDefaultStores>();
  WaitingDefaultStores other;
  {
    DefaultStoresWait preview;
    keeper->Keep("a", [&] { return ++stored > 0; });
    other.Keep("b", [&] { return ++stored > 0; });
    keeper.reset();
  }
  EXPECT_EQ(stored, 1);
}

}  // namespace
}  // namespace galv::test
