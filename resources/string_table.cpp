/*
 * Joins the string tables of the module into one store keyed by id, which the exported C functions
 * then read. Each static StringTable adds its entries while it is constructed, so lookups belong
 * after the module has loaded. A separate counter records repeated ids.
 */
#include "resources/string_table.h"

#include <algorithm>
#include <vector>

#include "resources/keyed_tables.h"
#include "platform/resources/resource_module.h"

namespace galvres {
namespace {
// Initialised with a constant, so it is already 0 before the first table constructor runs,
// whichever source file that is in.
unsigned g_duplicates = 0;
}  // namespace

void CountDuplicateId() { ++g_duplicates; }
unsigned DuplicateIdCount() { return g_duplicates; }

StringTable::StringTable(const StringEntry* entries, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    KeyedValues<StringKind, const char*>::Get().Add(entries[i].id, entries[i].text);
}

}  // namespace galvres

extern "C" const char* GalvResString(unsigned id) {
  return galvres::KeyedValues<galvres::StringKind, const char*>::Get().Find(id);
}

extern "C" unsigned GalvResDuplicateCount() { return galvres::DuplicateIdCount(); }

extern "C" unsigned GalvResStringIds(unsigned* ids, unsigned capacity) {
  const std::vector<unsigned> all =
      galvres::KeyedValues<galvres::StringKind, const char*>::Get().Ids();
  // With capacity 2 and five ids, two are copied and 5 is returned; a null pointer gets just the
  // count, which lets a caller size its buffer first.
  if (ids != nullptr) std::copy_n(all.begin(), std::min<std::size_t>(capacity, all.size()), ids);
  return static_cast<unsigned>(all.size());
}
