// The command line: which file opens and when SETDEFAULTS is set.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace galv {
namespace {

TEST(CommandLine, FileAndKeyword) {
  const struct {
    std::vector<std::string> parameters;
    std::string file;
    bool setDefaults;
  } cases[] = {
      {{}, "", false},
      {{"mine.gmd"}, "mine.gmd", false},
      {{"/home/user/mine.gmd"}, "/home/user/mine.gmd", false},
      {{"mine.gmd", "SETDEFAULTS"}, "mine.gmd", true},
      {{"mine.gmd", "-SETDEFAULTS"}, "mine.gmd", true},
      {{"mine.gmd", "/SETDEFAULTS"}, "mine.gmd", true},
      {{"SETDEFAULTS", "mine.gmd"}, "mine.gmd", false},
      {{"mine.gmd", "setdefaults"}, "mine.gmd", false},
      // Bare and alone, the keyword is also the name of the file to open.
      {{"SETDEFAULTS"}, "SETDEFAULTS", true},
      {{"-SETDEFAULTS"}, "", true},
      {{"SETDEFAULTS", "-Embedding"}, "SETDEFAULTS", false},
      {{"-Embedding", "mine.gmd"}, "mine.gmd", false},
      {{"first.gmd", "second.gmd"}, "first.gmd", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.parameters));
    const CCmdInfo info = CCmdInfo::Parse(c.parameters);
    EXPECT_EQ(info.fileName.string(), c.file);
    EXPECT_EQ(info.setDefaults, c.setDefaults);
  }
}

}  // namespace
}  // namespace galv
