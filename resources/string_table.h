#pragma once
// Each strings_*.cpp file contributes one table of ids and texts; the tables join at load time.
#include <cstddef>

namespace galvres {

struct StringEntry {
  unsigned id;
  const char* text;
};

// Registers a table; declared as a static object in each strings file.
class StringTable {
 public:
  StringTable(const StringEntry* entries, std::size_t count);
};

}  // namespace galvres
