#pragma once
// The module's tables of one kind keyed by resource id. Each data file registers its tables
// through static objects while the module loads; an id registered twice keeps its first table
// and is counted (GalvResDuplicateCount), so that a test keeps every id with one owner.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace galvres {

// Counts an id given twice (of any kind).
void CountDuplicateId();
unsigned DuplicateIdCount();

template <class Entry>
class KeyedTables {
 public:
  static KeyedTables& Get() {
    static KeyedTables tables;
    return tables;
  }

  void Add(unsigned id, std::vector<Entry> entries) {
    if (!tables_.emplace(id, std::move(entries)).second) CountDuplicateId();
  }

  // The entries of id (count set), or null with count 0. The map's nodes never move, so the
  // pointer stays valid while the module is loaded.
  const Entry* Find(unsigned id, unsigned* count) const {
    auto it = tables_.find(id);
    if (it == tables_.end() || it->second.empty()) {
      if (count) *count = 0;
      return nullptr;
    }
    if (count) *count = static_cast<unsigned>(it->second.size());
    return it->second.data();
  }

  // Every id with a table, ascending.
  std::vector<unsigned> Ids() const {
    std::vector<unsigned> ids;
    ids.reserve(tables_.size());
    for (const auto& entry : tables_) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    return ids;
  }

 private:
  std::unordered_map<unsigned, std::vector<Entry>> tables_;
};

// The module's single-valued resources keyed by id, one registry per kind (Kind is a tag).
struct StringKind {};
struct BitmapKind {};
struct LayoutKind {};
template <class Kind, class Value>
class KeyedValues {
 public:
  static KeyedValues& Get() {
    static KeyedValues values;
    return values;
  }
  void Add(unsigned id, Value value) {
    if (!values_.emplace(id, value).second) CountDuplicateId();
  }
  Value Find(unsigned id) const {
    auto it = values_.find(id);
    return it == values_.end() ? Value{} : it->second;
  }
  // Every id with a value, ascending.
  std::vector<unsigned> Ids() const {
    std::vector<unsigned> ids;
    ids.reserve(values_.size());
    for (const auto& entry : values_) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    return ids;
  }

 private:
  std::unordered_map<unsigned, Value> values_;
};

}  // namespace galvres
