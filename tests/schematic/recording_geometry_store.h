#pragma once
// Where the tests of the view slots' windows let the geometry write: every item it stores, by
// name.
#include <cstdint>
#include <map>
#include <string>

#include "schematic/view_geometry.h"

namespace galv::test {

class RecordingGeometryStore : public IGeometryStore {
 public:
  void StoreLong(const std::string& name, std::int32_t value) override { items[name] = value; }
  void StoreInt(const std::string& name, int value) override { items[name] = value; }
  std::map<std::string, std::int64_t> items;
};

}  // namespace galv::test
