// The display-settings block at the end of a text model: values at character positions, the
// corrections of the ranges, the lists, the colour codes and where the block ends early.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "importers/text_display_block.h"
#include "importers/text_model_lines.h"
#include "tests/importers/text_model_builder.h"
#include "tests/importers/text_model_dump.h"

namespace galv::test {
namespace {

struct BlockRead {
  TextModelDump dump;
  TextImportSummary summary;
};

BlockRead ReadBlock(const DisplayBlockText& block, int version, std::size_t keepLines = 10000) {
  std::string text;
  const std::vector<std::string> lines = block.Lines(version);
  for (std::size_t i = 0; i < lines.size() && i < keepLines; ++i) text += lines[i] + "\n";
  TextModel model;
  BlockRead read;
  TextModelLines source(text);
  ReadTextDisplayBlock(source, version, model.display, read.summary);
  read.dump = DumpTextModel(model);
  return read;
}

std::string Item(const BlockRead& read, const std::string& name) {
  const auto found = read.dump.find("display." + name);
  return found == read.dump.end() ? "<absent>" : found->second;
}

TEST(TextDisplayBlock, ItemsAtTheirLinesAndCharacterPositions) {
  struct Case {
    const char* name;
    void (*change)(DisplayBlockText&);
    std::vector<std::pair<std::string, std::string>> expected;
  };
  const Case cases[] = {
      {"the value of the first line starts at character 6",
       [](DisplayBlockText& b) { b.first = "12345 1"; },
       {{"EnableAutoLength", "1"}}},
      {"no value at character 6",
       [](DisplayBlockText& b) { b.first = "1"; },
       {{"EnableAutoLength", "0"}}},
      {"numbers at characters 1 and 3",
       [](DisplayBlockText& b) { b.numbers = "1 1"; },
       {{"ShowJNums", "1"}, {"ShowRelPress", "1"}}},
      {"positions at characters 1, 3 and 5",
       [](DisplayBlockText& b) { b.positions = "1,5,3"; },
       {{"IgnoreJRange", "1"}, {"TitlePosition", "5"}, {"LegendPosition", "3"}}},
      {"positions separated by blanks",
       [](DisplayBlockText& b) { b.positions = "1 5 3"; },
       {{"IgnoreJRange", "1"}, {"TitlePosition", "5"}, {"LegendPosition", "3"}}},
      {"positions outside 0 to 6",
       [](DisplayBlockText& b) { b.positions = "0,7,7"; },
       {{"IgnoreJRange", "0"}, {"TitlePosition", "0"}, {"LegendPosition", "0"}}},
      {"junction range kept",
       [](DisplayBlockText& b) {
         b.rangeMax = "2";
         b.rangeMin = "9998";
       },
       {{"JRangeMax", "2"}, {"JRangeMin", "9998"}}},
      {"junction range corrected",
       [](DisplayBlockText& b) {
         b.rangeMax = "1";
         b.rangeMin = "0";
       },
       {{"JRangeMax", "9999"}, {"JRangeMin", "1"}}},
      {"junction range corrected above",
       [](DisplayBlockText& b) {
         b.rangeMax = "10000";
         b.rangeMin = "9999";
       },
       {{"JRangeMax", "9999"}, {"JRangeMin", "1"}}},
      {"letter heights kept",
       [](DisplayBlockText& b) {
         b.printHeight = "14";
         b.screenHeight = "4";
       },
       {{"LetterHeightPrint", "14"}, {"LetterHeightScreen", "4"}}},
      {"letter heights outside the earlier program's ranges",
       [](DisplayBlockText& b) {
         b.printHeight = "15";
         b.screenHeight = "13";
       },
       {{"LetterHeightPrint", "6"}, {"LetterHeightScreen", "6"}}},
      {"junction colour codes 3 and 2",
       [](DisplayBlockText& b) { b.junctionCodes = "3 2"; },
       {{"JunctionColorCode", "3"}, {"RelPressureColorCode", "6"}}},
      {"junction colour codes beyond red",
       [](DisplayBlockText& b) { b.junctionCodes = "5 4"; },
       {{"JunctionColorCode", "0"}, {"RelPressureColorCode", "0"}}},
      // A passed-over line longer than its buffer takes two reads: the block reads on one line
      // late (the screen letter height where the print height was, and so on).
      {"a long line takes two reads",
       [](DisplayBlockText& b) {
         b.step2[0] = std::string(160, 'x');
         b.step2[7] = "0";  // now read as the first group's count
       },
       {{"LetterHeightScreen", "8"}, {"CurrentParam", "10"}, {"ShowIRBranches", "2"}}},
  };
  for (const Case& c : cases) {
    DisplayBlockText block;
    c.change(block);
    const BlockRead read = ReadBlock(block, 1016);
    for (const auto& [name, value] : c.expected) EXPECT_EQ(Item(read, name), value) << c.name;
    EXPECT_TRUE(read.summary.IsEmpty()) << c.name;
  }
}

TEST(TextDisplayBlock, ListLinesGiveValueAndDescription) {
  DisplayBlockText block;
  block.resistancesPerLength = {"0.015 -- Smooth -- lined", "0.02", "  0.5abc -- x"};
  block.kFactors = {};
  const BlockRead read = ReadBlock(block, 1016);
  EXPECT_EQ(Item(read, "rperl.count"), "3");
  EXPECT_EQ(Item(read, "rperl[0].value"), "0.015");
  EXPECT_EQ(Item(read, "rperl[0].description"), "Smooth -- lined");
  EXPECT_EQ(Item(read, "rperl[1].value"), "0.02");
  EXPECT_EQ(Item(read, "rperl[1].description"), "");
  EXPECT_EQ(Item(read, "rperl[2].value"), "0.5");
  EXPECT_EQ(Item(read, "kfactor.count"), "0");
  EXPECT_EQ(Item(read, "ColorMode"), "1");
}

// Used to: the lists had no limit (a 100 MB list gave 7.7 million rows).
TEST(TextDisplayBlock, AListOfMillionsOfLinesUsedToBeTakenWhole) {
  DisplayBlockText block;
  const int lines = kTextModelMaxListEntries + 2500;
  block.resistancesPerLength.assign(static_cast<std::size_t>(lines), "0.5 -- many");
  block.kFactors = {"0.02 -- after"};
  const BlockRead read = ReadBlock(block, 1016);
  EXPECT_EQ(Item(read, "rperl.count"), std::to_string(kTextModelMaxListEntries));
  // The lines beyond it are read past: the next list and the items after are read as they are.
  EXPECT_EQ(Item(read, "kfactor.count"), "1");
  EXPECT_EQ(Item(read, "kfactor[0].description"), "after");
  EXPECT_EQ(Item(read, "ColorMode"), "1");
  const TextNoteCount& beyond = read.summary.Get(TextSection::kDisplay, TextNote::kBeyondLimit);
  EXPECT_EQ(beyond.count, 2500);
  EXPECT_EQ(beyond.value, kTextModelMaxListEntries);
}

TEST(TextDisplayBlock, ColourRowsTranslateTheEarlierProgramsCodes) {
  DisplayBlockText block;
  for (std::size_t i = 0; i < block.maxima.size(); ++i) block.maxima[i] = std::to_string(i + 1);
  block.colourRows = {"1 2 3 4 5 6",  "9 9 9 9 9 9", "0 0 0 0 0 0", "6,5,4,3,2,1",
                      "7 -1 0 0 0 0", "0 0 0 0 0 0", "1",           "1 2 3 4 5 6"};
  const BlockRead read = ReadBlock(block, 1016);
  // Row 1 belongs to Quantity, row 2 to Pressure Drop.
  const char* quantity[] = {"7", "6", "3", "14", "11", "9"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Item(read, "ranges.Quantity.colour[" + std::to_string(i) + "]"), quantity[i]);
  EXPECT_EQ(Item(read, "ranges.Pressure Drop.colour[0]"), "<absent>");
  EXPECT_EQ(Item(read, "ranges.Air Power Loss.colour[5]"), "0");
  EXPECT_EQ(Item(read, "ranges.Operating Cost.colour[0]"), "9");
  EXPECT_EQ(Item(read, "ranges.Gas Flow Result.colour[0]"), "<absent>");
  EXPECT_EQ(Item(read, "ranges.Gas Flow Result.colour[1]"), "<absent>");
  EXPECT_EQ(Item(read, "ranges.Resistance.colour[0]"), "7");
  EXPECT_EQ(Item(read, "ranges.Resistance.colour[1]"), "0");  // a line too short reads 0
  // Five maxima per parameter in the block's order; the sixth is never given.
  EXPECT_EQ(Item(read, "ranges.Pressure Drop.max[0]"), "1");
  EXPECT_EQ(Item(read, "ranges.Quantity.max[0]"), "6");
  EXPECT_EQ(Item(read, "ranges.Resistance.max[4]"), "35");
  EXPECT_EQ(Item(read, "ranges.Resistance.max[5]"), "<absent>");
  // The branch codes take the first five entries of row 8.
  EXPECT_EQ(Item(read, "codes[0]"), "7");
  EXPECT_EQ(Item(read, "codes[4]"), "11");
  EXPECT_EQ(read.dump.count("display.codes[5]"), 0u);
}

// The layout of each version: lines only some versions have.
TEST(TextDisplayBlock, VersionsReadTheirOwnLayout) {
  for (int version : {1001, 1002, 1003, 1004, 1009, 1010, 1014, 1015}) {
    DisplayBlockText block;
    block.labels = "7";
    block.colourRows[7] = "2 2 2 2 2 2";
    block.junctionCodes = "1 2";
    const BlockRead read = ReadBlock(block, version);
    EXPECT_EQ(Item(read, "JunctionColorCode"), "7") << version;
    EXPECT_EQ(Item(read, "RelPressureColorCode"), "6") << version;
    EXPECT_EQ(Item(read, "DisplayLabels"), version >= 1015 ? "7" : "<absent>") << version;
    EXPECT_EQ(Item(read, "codes[0]"), version >= 1003 ? "6" : "<absent>") << version;
    EXPECT_TRUE(read.summary.IsEmpty()) << version;
  }
}

// Where the file ends, the items read are kept and the rest keep the new model's values; only
// an end before the last stored item is noted.
TEST(TextDisplayBlock, EndsEarlyWithoutRepeatingTheLastLine) {
  const DisplayBlockText block;
  const std::size_t total = block.Lines(1016).size();
  struct Case {
    std::size_t keep;
    const char* lastItem;
    const char* firstMissing;
    bool noted;
  };
  // Line 22 holds the numbers at characters 1 and 3; line 23 the junction range maximum.
  const Case cases[] = {
      {0, nullptr, "EnableAutoLength", true},
      {22, "ShowRelPress", "JRangeMax", true},
      {total - 10, "ColorMode", "JunctionColorCode", true},
      {total - 8, "JunctionColorCode", nullptr, false},
  };
  for (const Case& c : cases) {
    const BlockRead read = ReadBlock(block, 1016, c.keep);
    if (c.lastItem) {
      EXPECT_NE(Item(read, c.lastItem), "<absent>") << c.keep;
    }
    if (c.firstMissing) {
      EXPECT_EQ(Item(read, c.firstMissing), "<absent>") << c.keep;
    }
    EXPECT_EQ(read.summary.Count(TextSection::kDisplay, TextNote::kEndOfFile), c.noted ? 1 : 0)
        << c.keep;
  }
}

}  // namespace
}  // namespace galv::test
