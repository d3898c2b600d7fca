#include "platform/dao/default_stores.h"

#include <algorithm>

namespace galv {

namespace {

struct DefaultStoresState {
  int depth = 0;
  std::vector<WaitingDefaultStores*> keepers;
};

DefaultStoresState& DefaultWaitState() {
  static DefaultStoresState state;
  return state;
}

}  // namespace

DefaultStoresWait::DefaultStoresWait() { ++DefaultWaitState().depth; }

DefaultStoresWait::~DefaultStoresWait() {
  DefaultStoresState& state = DefaultWaitState();
  if (--state.depth > 0) return;
  // A store may make or drop a keeper (its document read again): the keepers as they are now,
  // each still there when its turn comes.
  const std::vector<WaitingDefaultStores*> keepers = state.keepers;
  for (WaitingDefaultStores* keeper : keepers)
    if (std::find(state.keepers.begin(), state.keepers.end(), keeper) != state.keepers.end())
      keeper->StoreAll();
}

bool DefaultStoresWaiting() { return DefaultWaitState().depth > 0; }

WaitingDefaultStores::WaitingDefaultStores() { DefaultWaitState().keepers.push_back(this); }

WaitingDefaultStores::~WaitingDefaultStores() {
  std::vector<WaitingDefaultStores*>& keepers = DefaultWaitState().keepers;
  keepers.erase(std::remove(keepers.begin(), keepers.end(), this), keepers.end());
}

void WaitingDefaultStores::Keep(const std::string& key, std::function<bool()> store) {
  for (const auto& kept : stores_)
    if (kept.first == key) return;
  stores_.emplace_back(key, std::move(store));
}

void WaitingDefaultStores::StoreAll() {
  // Taken out first: a store that reads a default stores it at once (no scope lives now).
  const std::vector<std::pair<std::string, std::function<bool()>>> stores = std::move(stores_);
  stores_.clear();
  for (const auto& store : stores)
    if (!store.second()) break;
}

}  // namespace galv
