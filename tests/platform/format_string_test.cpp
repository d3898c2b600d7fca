#include "platform/text/format_string.h"

#include <string>

#include <gtest/gtest.h>

namespace galv {
namespace {

// Used to: a reason inserted in parentheses at the end of a message ended it twice: "... could not
// be read (The database engine reported an error: disk I/O error (Operation not permitted).).".
TEST(FormatString, AMessageJoinedFromOthersEndsEachSentenceOnce) {
  const struct {
    const char* name;
    const char* format;
    const char* insert;
    const char* joined;
  } cases[] = {
      {"a sentence in parentheses", "Nothing was printed: mine.gmd could not be read (%1).",
       "The database engine reported an error: disk I/O error (Operation not permitted).",
       "Nothing was printed: mine.gmd could not be read (The database engine reported an error: "
       "disk I/O error (Operation not permitted))."},
      {"a sentence before the format's full stop", "It failed. %1.", "The disk is full.",
       "It failed. The disk is full."},
      {"a sentence between paragraphs", "Not saved.\n\n%1\n\nThe file is as it was.",
       "The disk is full.", "Not saved.\n\nThe disk is full.\n\nThe file is as it was."},
      {"a path ending with a dot", "Saved to %1.", "/models/mine.", "Saved to /models/mine.."},
      {"a number", "Between 2 and %1.", "1.", "Between 2 and 1.."},
      {"a unit", "Pressure (%1)", "in. w.g.", "Pressure (in. w.g.)"},
      {"an ellipsis", "The value (%1).", "North drive...", "The value (North drive...)."},
      {"no full stop", "The value (%1).", "North drive", "The value (North drive)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatString1(c.format, c.insert), c.joined);
  }
  // Each insert by its own place.
  EXPECT_EQ(FormatString2("%1 (%2).", "Not read.", "Disk I/O error (File too large)."),
            "Not read. (Disk I/O error (File too large)).");
  EXPECT_EQ(FormatString3("%3, %2, %1", "a.", "b", "c"), "c, b, a.");
}

}  // namespace
}  // namespace galv
