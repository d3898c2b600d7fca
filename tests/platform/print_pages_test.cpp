/*
 * Checks which page numbers PagesToPrint lists, and in what order, for a page count and a
 * PageChoice. Each table row runs as a test of its own, comparing the whole list, so order and
 * repeats count as much as the pages themselves.
 */
#include "platform/docview/print_pages.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace galv {
namespace {

struct PagesCase {
  // Becomes the end of the test's name, so it must be unique and hold no spaces.
  const char* name;
  int pageCount;
  // The rows fill it by position: ranges, sheet set, reversed, copies, collated.
  PageChoice choice;
  std::vector<int> printed;
};

class PagesToPrintTest : public ::testing::TestWithParam<PagesCase> {};

TEST_P(PagesToPrintTest, PrintsThePagesChosenInTheirOrder) {
  EXPECT_EQ(PagesToPrint(GetParam().pageCount, GetParam().choice), GetParam().printed);
}

// Odd and even go by place in the chosen list, not by page number: 2-6 lists 2, 3, 4, 5, 6, whose
// first, third and fifth are 2, 4, 6. An end of 0 leaves a range open. Reversal comes before
// copying, so 4-5 reversed three times gives 5, 4 each time.
INSTANTIATE_TEST_SUITE_P(
    Choices, PagesToPrintTest,
    ::testing::Values(
        PagesCase{"EveryPage", 4, {}, {1, 2, 3, 4}},
        // The pages asked for keep their numbers in the whole printout: "2-3" of 36 prints pages
        // 2 and 3 (a print of it used to hold pages 1 and 2).
        PagesCase{"ARange", 36, {{{2, 3}}}, {2, 3}},
        PagesCase{"RangesInTheOrderAsked", 10, {{{7, 7}, {2, 3}}}, {7, 2, 3}},
        PagesCase{"AnOpenRangeRunsToTheLastPage", 6, {{{5, 0}}}, {5, 6}},
        PagesCase{"ARangeCutToThePrintout", 6, {{{5, 9}}}, {5, 6}},
        PagesCase{"ARangeBackwardsIsItsFirstPage", 6, {{{4, 2}}}, {4}},
        PagesCase{"ARangeOutsideThePrintoutPrintsNothing", 6, {{{7, 9}}}, {}},
        PagesCase{"APrintoutWithoutPages", 0, {}, {}},
        PagesCase{"OddSheetsOfTheRange", 10, {{{2, 6}}, SheetSet::kOdd}, {2, 4, 6}},
        PagesCase{"EvenSheetsOfTheRange", 10, {{{2, 6}}, SheetSet::kEven}, {3, 5}},
        PagesCase{"Reversed", 4, {{{2, 4}}, SheetSet::kAll, true}, {4, 3, 2}},
        PagesCase{"CopiesCollated", 3, {{}, SheetSet::kAll, false, 2, true}, {1, 2, 3, 1, 2, 3}},
        PagesCase{"CopiesUncollated", 3, {{}, SheetSet::kAll, false, 2, false}, {1, 1, 2, 2, 3, 3}},
        PagesCase{"CopiesOfAReversedRange",
                  9,
                  {{{4, 5}}, SheetSet::kAll, true, 3, true},
                  {5, 4, 5, 4, 5, 4}},
        PagesCase{"NoCopiesIsOne", 2, {{}, SheetSet::kAll, false, 0, true}, {1, 2}}),
    [](const ::testing::TestParamInfo<PagesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace galv
