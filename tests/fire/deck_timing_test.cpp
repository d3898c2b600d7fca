// The timing read back from the deck: the tenth and eleventh fields of its first card, comment
// lines and blank lines passed over, and the number of time steps they make.
#include "fire/deck_timing.h"

#include <gtest/gtest.h>

#include "tests/fire/kernel_deck_fixture.h"

namespace galv::test {
namespace {

TEST(DeckTimingTest, TheFirstCardGivesTheIncrementAndTheSpan) {
  struct Case {
    const char* name;
    std::string deck;
    bool found;
    int increment, span;
  };
  const Case cases[] = {
      {"the golden deck", GoldenDeck(), true, 30, 5},
      {"blank and comment lines first",
       "\n   \n  $ comment 1 2 3 4 5 6 7 8 9 10 11\n" + kGoldenDeckLines[2] + "\n", true, 30, 5},
      {"commas separate fields too", "1,2,3,4,5,6,7,8,9,15,4,x", true, 15, 4},
      {"a negative or a too large value counts as 0", "1 2 3 4 5 6 7 8 9 -30 1000000", true, 0, 0},
      {"fractions are cut", "1 2 3 4 5 6 7 8 9 30.9 5.99\r\n", true, 30, 5},
      {"a short card", "1 2 3", true, 0, 0},
      {"no card at all", "$ only\n\n$ comments", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeckTiming timing;
    EXPECT_EQ(ReadDeckTiming(c.deck, timing), c.found);
    EXPECT_EQ(timing.timeIncrement, c.increment);
    EXPECT_EQ(timing.timeSpan, c.span);
  }
}

TEST(DeckTimingTest, TheStepsAreTheSpanInMinutesOverTheIncrement) {
  EXPECT_EQ(MaxTimeIndex(5, 30), 10);
  EXPECT_EQ(MaxTimeIndex(5, 7), 42);
  EXPECT_EQ(MaxTimeIndex(5, 0), 300);  // an increment below 1 counts as 1
  EXPECT_EQ(MaxTimeIndex(0, 30), 0);
}

}  // namespace
}  // namespace galv::test
