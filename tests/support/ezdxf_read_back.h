#pragma once
// Reads a DXF file back with an independent reader: Debian's python3-ezdxf, run as
// /usr/bin/python3 (a python3 earlier on the PATH may not see Debian's packages) over
// tests/fixtures/dxf/read_back.py, which prints the file's LAYER table and its entities.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace galv::test {

struct EzdxfReadBack {
  bool loaded = false;
  std::string output;  // everything the reader printed, its errors included
  int tableCount = -1;
  std::vector<std::string> tableLayers;
  // One line per entity: "TYPE|layer|..." (see read_back.py).
  std::vector<std::string> entities;

  // How many entities of each (layer, type).
  std::map<std::pair<std::string, std::string>, int> Counts() const;
  // The layers the entities name and those the table declares, in lower case (layer names do
  // not tell case apart).
  std::set<std::string> UsedLayers() const;
  std::set<std::string> DeclaredLayers() const;
};

EzdxfReadBack ReadBackWithEzdxf(const std::filesystem::path& file);

}  // namespace galv::test
