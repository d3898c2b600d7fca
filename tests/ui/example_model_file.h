#pragma once
// The example model shipped with the program (examples/hongshagang.gmd), which
// tests/ui/example_model_test.cpp holds to its making.
#include <filesystem>

namespace galv::test {

inline std::filesystem::path ShippedExample() {
  return std::filesystem::path(GALV_TEST_DATA_DIR).parent_path().parent_path() / "examples" /
         "hongshagang.gmd";
}

}  // namespace galv::test
