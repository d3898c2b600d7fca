#include "resources/string_table.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "resources/resource_module.h"

namespace galvres {
namespace {
std::unordered_map<unsigned, const char*>& Strings() {
  static std::unordered_map<unsigned, const char*> strings;
  return strings;
}
unsigned g_duplicates = 0;
}  // namespace

StringTable::StringTable(const StringEntry* entries, std::size_t count) {
  // An id given twice would show whichever table loaded last: every id has one owner.
  for (std::size_t i = 0; i < count; ++i)
    if (!Strings().emplace(entries[i].id, entries[i].text).second) ++g_duplicates;
}

}  // namespace galvres

extern "C" const char* GalvResString(unsigned id) {
  auto& strings = galvres::Strings();
  auto it = strings.find(id);
  return it == strings.end() ? nullptr : it->second;
}

extern "C" unsigned GalvResDuplicateCount() { return galvres::g_duplicates; }

extern "C" unsigned GalvResStringIds(unsigned* ids, unsigned capacity) {
  std::vector<unsigned> all;
  all.reserve(galvres::Strings().size());
  for (const auto& entry : galvres::Strings()) all.push_back(entry.first);
  std::sort(all.begin(), all.end());
  if (ids != nullptr) std::copy_n(all.begin(), std::min<std::size_t>(capacity, all.size()), ids);
  return static_cast<unsigned>(all.size());
}
