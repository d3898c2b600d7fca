#pragma once
// A model document on a new model file (made new and saved), opened by File Open, for the tests
// of the views.
#include <cstdint>
#include <filesystem>

#include "document/galvwin_doc.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

class TestModelDocument {
 public:
  // A metric model (units 1) or an imperial one (0).
  explicit TestModelDocument(int units = 1);
  // A test may hold a model of a kind made from this one through this one (the fan report's
  // tests keep a mine or a small model alike).
  virtual ~TestModelDocument() = default;

  CGalvwinDoc& doc() { return doc_; }
  const std::filesystem::path& path() const { return path_; }

  // Junctions first..last with X = 10 * number, Y = 20 * number, Z unknown, in no group.
  void AddJunctions(std::int32_t first, std::int32_t last);

 private:
  TempDir dir_;
  std::filesystem::path path_;
  CGalvwinDoc doc_;
};

}  // namespace galv::test
