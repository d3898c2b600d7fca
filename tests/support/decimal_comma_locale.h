#pragma once
// A fixture that runs its tests in a locale with a decimal comma (de_DE.UTF-8, built into the
// build folder), as GTK may set it from the desktop: number text must not follow it.
#include <string>

#include <gtest/gtest.h>

namespace galv::test {

class DecimalCommaLocale : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::string saved_;
};

}  // namespace galv::test
