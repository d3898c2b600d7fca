#pragma once
// Defaults a read stores where the model lacks them (a setting read with its default, a view's
// page setup row) are stored as they are read, except while a print or a preview is under way:
// then the read answers the default and its store waits until that work is done.
//
// A working copy that cannot be written (a full disk, a file made read-only) answers no read once
// a write of it failed, for as long as the fault holds: a print that stored a default first could
// read nothing after it, and would be refused. So a print reads, draws and prints with the
// defaults, and stores them when it is done. A store that fails says why through the one reporter
// (platform/dao/fault_reports.h), and the stores kept after it are not tried.
//
// Tests: tests/platform/default_stores_test.cpp.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace galv {

// While a scope lives, the stores of defaults wait; when the outermost one ends, every keeper's
// stores run. Scopes nest.
class DefaultStoresWait {
 public:
  DefaultStoresWait();
  ~DefaultStoresWait();
  DefaultStoresWait(const DefaultStoresWait&) = delete;
  DefaultStoresWait& operator=(const DefaultStoresWait&) = delete;
};

// Whether the stores of defaults read now wait (a scope lives).
bool DefaultStoresWaiting();

// The stores of defaults that wait, kept by what reads them (a model document): run when the
// outermost scope ends, dropped with the keeper when it goes first.
class WaitingDefaultStores {
 public:
  WaitingDefaultStores();
  ~WaitingDefaultStores();
  WaitingDefaultStores(const WaitingDefaultStores&) = delete;
  WaitingDefaultStores& operator=(const WaitingDefaultStores&) = delete;

  // Keeps a store, once for each key: a default read twice is stored once. The store answers
  // whether it stored; one that met a fault has reported it.
  void Keep(const std::string& key, std::function<bool()> store);
  // Runs the stores kept, in the order they were kept, until one fails; then none is kept.
  void StoreAll();
  bool Empty() const { return stores_.empty(); }

 private:
  std::vector<std::pair<std::string, std::function<bool()>>> stores_;
};

}  // namespace galv
