// The fire kernel's deck: golden decks of an imperial and a metric model (every card checked),
// the same deck under a decimal-comma locale, the template's rules, comments that cannot add
// cards, and records that name no airway refusing the deck.
#include "fire/kernel_deck.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fire/deck_timing.h"
#include "tests/fire/kernel_deck_fixture.h"
#include "tests/support/decimal_comma_locale.h"

namespace galv::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

// Compares card by card, so that a failure names the card.
void ExpectGoldenDeck(const KernelDeck& deck) {
  EXPECT_TRUE(deck.problems.empty());
  const std::vector<std::string> lines = Lines(deck.text);
  ASSERT_EQ(lines.size(), kGoldenDeckLines.size() + 1) << deck.text;
  for (std::size_t i = 0; i < kGoldenDeckLines.size(); ++i)
    EXPECT_EQ(lines[i], kGoldenDeckLines[i]) << "card line " << i + 1;
  EXPECT_EQ(lines.back(), kGoldenFinalLine);
  EXPECT_EQ(deck.text, GoldenDeck()) << "the final line ends without a line end";
}

TEST(KernelDeckTest, AnImperialModelGivesTheGoldenDeck) {
  ExpectGoldenDeck(WriteKernelDeck(ImperialDeckInput(), kDefaultDeckTemplate));
}

// The time table's fire source is converted in its heat transfer only, and the temperature
// accuracy, which a metric model holds as 1.8 times the kernel's, is divided by 1.8. Mended fault
// pinned here: the average values went out in metric units.
TEST(KernelDeckTest, AMetricModelGivesTheSameDeckInTheKernelsUnits) {
  ExpectGoldenDeck(WriteKernelDeck(MetricDeckInput(), kDefaultDeckTemplate));
}

class KernelDeckLocaleTest : public DecimalCommaLocale {};

TEST_F(KernelDeckLocaleTest, ADecimalCommaLocaleChangesNoNumberOfTheDeck) {
  ExpectGoldenDeck(WriteKernelDeck(MetricDeckInput(), kDefaultDeckTemplate));
}

// The comments go in as written. Mended faults: a comment without a line end ran into control
// card 1, and a line of a model's comments without the comment marker was read as a card (by the
// kernel, and by the run reading the deck's timing back).
TEST(KernelDeckTest, CommentsAreWrittenAsTheyAreButCannotAddCards) {
  struct Case {
    const char* comments;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"$ one line\n", {"$ one line"}},
      {"  $indented\n$$twice\n", {"  $indented", "$$twice"}},
      {"$ without a line end", {"$ without a line end"}},
      {"one line", {"$one line"}},
      {"ends in a line end\n", {"$ends in a line end"}},
      {"  4 2 0 0 0  75.0 20 20 1 99 99 -1 1 0  0.074",
       {"$  4 2 0 0 0  75.0 20 20 1 99 99 -1 1 0  0.074"}},
      {"$first\r\n 9,1,2,0,1.0,0.0,0,1,1,1,0,0,0,0,0\n\n\tfifth",
       {"$first\r", "$ 9,1,2,0,1.0,0.0,0,1,1,1,0,0,0,0,0", "$", "$\tfifth"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comments);
    KernelDeckInput input = ImperialDeckInput();
    input.comments = c.comments;
    const std::string deck = WriteKernelDeck(input, kDefaultDeckTemplate).text;
    const std::vector<std::string> lines = Lines(deck);
    ASSERT_GT(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[i], c.lines[i]);
    // The first card after the comments is control card 1, whatever they held.
    EXPECT_EQ(lines[c.lines.size()], kGoldenDeckLines[2]);
    DeckTiming timing;
    ASSERT_TRUE(ReadDeckTiming(deck, timing));
    EXPECT_EQ(timing.timeIncrement, 30);
    EXPECT_EQ(timing.timeSpan, 5);
  }
  // Comments whose every line is one keep their bytes.
  KernelDeckInput input = ImperialDeckInput();
  input.comments = "$ Mine fire study\n   $ second line\n";
  EXPECT_EQ(WriteKernelDeck(input, "$##COMMENT$\n").text, input.comments + "1");
}

TEST(KernelDeckTest, TheTemplateDecidesWhatSurroundsTheCards) {
  KernelDeckInput input = ImperialDeckInput();
  input.comments.clear();
  const std::string cc1 = kGoldenDeckLines[2] + "\n";
  const std::string cc2 = kGoldenDeckLines[19] + "\n";
  struct Case {
    const char* name;
    std::string templateText;
    std::string deck;
  };
  const Case cases[] = {
      {"text lines are copied with their leading blanks", "  TITLE\n$##CC1$\n",
       "  TITLE\n" + cc1 + "6"},
      {"blank lines are dropped", "   \n\t\n$##CC1$\n\n", cc1 + "6"},
      {"text around a marker is lost", "before $##CC2$ after\n", cc2 + "1"},
      {"a marker is known by its word's start", "$##CC1 with more words\n", cc1 + "6"},
      {"an unknown marker writes nothing", "$##NOTHING$\n$##CONTAMINATION$\n", "1"},
      {"JUNCTIONII is not taken for JUNCTION", "$##JUNCTIONII$\n", "     1\n1"},
      {"a template line ends with a carriage return too", "HEAD\r\n$##CC1$\r\n",
       "HEAD\n" + cc1 + "6"},
      {"a last line without a line end", "HEAD", "HEAD1"},
      {"no average values unless they are used", "$##AVGVALUE$\n", kGoldenDeckLines[20] + "\n1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WriteKernelDeck(input, c.templateText).text, c.deck);
  }
  input.averages.useAvgValues = 0;
  EXPECT_EQ(WriteKernelDeck(input, "$##AVGVALUE$\n").text, "1");
  // Without fans there is no fan card at all, not even the fan plot.
  input.fans.clear();
  EXPECT_EQ(WriteKernelDeck(input, "$##FANS$\n").text, "1");
}

TEST(KernelDeckTest, ALongTemplateLineIsReadInPiecesOf239Characters) {
  KernelDeckInput input = ImperialDeckInput();
  // 250 characters of text, then a marker in the second piece: the first piece is copied, the
  // marker's piece replaced.
  const std::string text(250, 'x');
  const std::string deck = WriteKernelDeck(input, text + "$##CC1$\n").text;
  EXPECT_EQ(deck, text.substr(0, 239) + kGoldenDeckLines[2] + "\n6");
}

// Mended fault: the number that marks a junction's height unknown (1000000001) went out as its
// height.
TEST(KernelDeckTest, AnUnknownHeightIsWrittenAsZero) {
  KernelDeckInput input = ImperialDeckInput();
  input.junctions[1].m_dZCoord = 1000000001;
  input.junctions[1].m_byJunctionFlag = JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN;
  EXPECT_EQ(Lines(WriteKernelDeck(input, "$##JUNCTION$\n").text)[0],
            "  1,   75.00,          0,  0.00");
}

// A fan or a fire source on junctions no airway joins in that direction goes out on airway 0.
// Mended fault: an event of a branch no longer in the model took the last branch's airway; it
// refuses the deck.
TEST(KernelDeckTest, FansAndSourcesOnNoAirwayGoOutOnAirwayZero) {
  KernelDeckInput input = ImperialDeckInput();
  input.fans[1].m_nFrom = 4;  // 4 -> 3: the branch runs the other way
  input.fans[1].m_nTo = 3;
  input.sources[0].m_nFrom = 7;
  KernelDeck deck = WriteKernelDeck(input, kDefaultDeckTemplate);
  EXPECT_TRUE(deck.problems.empty());
  std::vector<std::string> lines = Lines(deck.text);
  std::vector<std::string> expected = kGoldenDeckLines;
  expected[16] = "  0 2 2";
  expected[21] = "0,3,0,  1000, 5.0,   500,21.0,     0,     0, 50000,0";
  ASSERT_EQ(lines.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(lines[i], expected[i]) << "card line " << i + 1;

  input = ImperialDeckInput();
  input.events[0].m_nBranchID = 99;
  deck = WriteKernelDeck(input, kDefaultDeckTemplate);
  ASSERT_EQ(deck.problems.size(), 1u);
  EXPECT_EQ(deck.problems[0].kind, KernelDeckProblem::kEventOffNetwork);
  EXPECT_EQ(deck.problems[0].eventTime, 10);
  EXPECT_EQ(deck.problems[0].branchId, 99);
  // Events that name no airway of their own need none.
  input = ImperialDeckInput();
  for (CSRTimeTable& event : input.events)
    if (event.m_nEventType >= 4) event.m_nBranchID = 99;
  EXPECT_TRUE(WriteKernelDeck(input, kDefaultDeckTemplate).problems.empty());
}

// Mended fault: a model the kernel cannot number (its listing gives airway and junction numbers
// five digits) ran to the end and was refused only when the listing was read.
TEST(KernelDeckTest, AModelBeyondTheKernelsNumbersRefusesTheDeck) {
  struct Case {
    const char* what;
    std::size_t airways;
    std::int32_t junction;
    std::vector<KernelDeckProblem::Kind> expected;
  };
  const Case cases[] = {
      {"9999 airways", 9999, 1, {}},
      {"10000 airways", 10000, 1, {KernelDeckProblem::kTooManyAirways}},
      {"junction 9999", 0, 9999, {}},
      {"junction 10000", 0, 10000, {KernelDeckProblem::kJunctionNumberTooLarge}},
      {"both",
       10000,
       10000,
       {KernelDeckProblem::kTooManyAirways, KernelDeckProblem::kJunctionNumberTooLarge}},
  };
  for (const Case& c : cases) {
    KernelDeckInput input = ImperialDeckInput();
    while (input.airways.size() < c.airways) input.airways.push_back(input.airways.back());
    input.junctions.back().m_nJunctionNumber = c.junction;
    const KernelDeck deck = WriteKernelDeck(input, kDefaultDeckTemplate);
    std::vector<KernelDeckProblem::Kind> kinds;
    for (const KernelDeckProblem& problem : deck.problems) kinds.push_back(problem.kind);
    EXPECT_EQ(kinds, c.expected) << c.what;
    if (!c.expected.empty()) {
      EXPECT_TRUE(deck.text.empty()) << c.what;
      EXPECT_EQ(deck.problems.front().from,
                c.airways > 9999 ? static_cast<std::int32_t>(c.airways) : c.junction)
          << c.what;
    }
  }
}

}  // namespace
}  // namespace galv::test
