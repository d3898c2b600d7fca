#include "resources/string_table.h"

#include <unordered_map>

#include "resources/resource_module.h"

namespace galvres {
namespace {
std::unordered_map<unsigned, const char*>& Strings() {
  static std::unordered_map<unsigned, const char*> strings;
  return strings;
}
}  // namespace

StringTable::StringTable(const StringEntry* entries, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) Strings()[entries[i].id] = entries[i].text;
}

}  // namespace galvres

extern "C" const char* GalvResString(unsigned id) {
  auto& strings = galvres::Strings();
  auto it = strings.find(id);
  return it == strings.end() ? nullptr : it->second;
}
