// The model report's pages: where the comments and the execution errors go, and what each page
// shows.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tableviews/model_report.h"

namespace galv::test {
namespace {

// Checks the page arithmetic alone: the function gets only sizes and counts, so no report text is
// needed. Usable height is 40 less than the page without its margins, as in 1000 - 200 - 40 = 760.
TEST(ModelReport, PagesOfCommentsAndErrors) {
  // Line 10, page 1000, margins 100: 760 usable, 76 lines a page, 60 below the block on page 1.
  struct Case {
    const char* name;
    // The comments' heading takes one of the lines below the block on page 1, so 59 comments fit
    // in 60 lines and 60 move as a whole to page 2. On later pages the heading is not counted: 76
    // errors fill one page, 77 need two, and 153 comments (2 * 76 + 1) take pages 2 to 4.
    int pageHeight, comments, errors;
    // firstPageLines is linesPerPage less the 16 lines of the block, taken before linesPerPage is
    // raised to at least 1; hence 1 and -16 in the last case. Without errors firstErrorPage still
    // has a value, one past pageCount.
    int linesPerPage, firstPageLines, firstCommentPage, firstErrorPage, pageCount;
  } cases[] = {
      {"nothing", 1000, 0, 0, 76, 60, 1, 2, 1},
      {"comments that fit on page 1", 1000, 59, 0, 76, 60, 1, 2, 1},
      {"comments that fit, and errors", 1000, 59, 3, 76, 60, 1, 2, 2},
      {"comments filling page 1 go to page 2", 1000, 60, 0, 76, 60, 2, 3, 2},
      {"errors of one page exactly", 1000, 0, 76, 76, 60, 1, 2, 2},
      {"one error more", 1000, 0, 77, 76, 60, 1, 2, 3},
      {"three pages of comments, then errors", 1000, 153, 5, 76, 60, 2, 5, 5},
      {"a page too small for the block", 400, 1, 1, 16, 0, 2, 3, 3},
      {"a page too small for a line still holds one", 240, 0, 2, 1, -16, 2, 2, 3},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since all cases share the same checks.
    SCOPED_TRACE(c.name);
    const ModelReportPagination pages =
        PaginateModelReport(10, c.pageHeight, 100, 100, c.comments, c.errors);
    EXPECT_EQ(pages.linesPerPage, c.linesPerPage);
    EXPECT_EQ(pages.firstPageLines, c.firstPageLines);
    EXPECT_EQ(pages.firstCommentPage, c.firstCommentPage);
    EXPECT_EQ(pages.firstErrorPage, c.firstErrorPage);
    EXPECT_EQ(pages.pageCount, c.pageCount);
  }
}

// Each test gets a fresh fixture, so one may change the units or add lines without affecting
// another.
class ModelReportPages : public ::testing::Test {
 protected:
  ModelReportPages() {
    data_.info.title = "North mine";
    data_.info.units = 1;
    data_.info.avgAirDensity = 1.2;
    data_.info.avgFanEfficiency = 65;
    data_.info.costOfPower = 0.04;
    data_.info.referenceJunction = 7;
    data_.info.branchCount = "12";
    data_.info.junctionCount = "9";
    data_.info.fanCount = "2";
    data_.info.fixedQCount = "1";
    data_.info.errorCount = "3";
    data_.info.executeDate = "12/01/26";
    data_.info.executeTime = "10:15:00";
    data_.info.iterations = "42";
    data_.info.status = "No";
  }
  // The texts of a page, "R:" before those of the right column.
  std::vector<std::string> Texts(const ModelReportPagination& pages, int page) {
    std::vector<std::string> texts;
    // Rules carry no text to compare and are left out; the other items keep the order in which the
    // page lists them.
    for (const ModelReportItem& item : ModelReportPageItems(data_, pages, page))
      if (!item.rule) texts.push_back((item.rightColumn ? "R:" : "") + item.text);
    return texts;
  }
  ModelReportData data_;
};

TEST_F(ModelReportPages, PageOneHoldsTheInformationBlockAndCommentsThatFit) {
  data_.commentLines = {"first", "second"};
  // The counts must match the lines put in data_, because the pagination never sees the text
  // itself.
  const ModelReportPagination pages = PaginateModelReport(10, 1000, 100, 100, 2, 0);
  const std::vector<std::string> expected = {
      "North mine",
      "Average air density: 1.200 kg/m3",
      "Average fan efficiency: 65.0 %",
      "R:Branches: 12",
      "Cost of power: 0.0400 $/kWh",
      "R:Junctions: 9",
      "Reference junction: 7",
      "R:Fans: 2",
      "Units: SI",
      "R:Fixed quantities: 1",
      "Last Simulation",
      "Date: 12/01/26",
      "R:Iterations: 42",
      "Time: 10:15:00",
      "R:Execution errors: 3",
      "Results out of date: No",
      "Comments:",
      "first",
      "second",
  };
  EXPECT_EQ(Texts(pages, 1), expected);
  // The rows go down the page, the comments below the block.
  const std::vector<ModelReportItem> items = ModelReportPageItems(data_, pages, 1);
  // Equal positions are allowed, as a left and a right item can share a row.
  for (std::size_t i = 1; i < items.size(); ++i)
    EXPECT_GE(items[i].halfLine, items[i - 1].halfLine) << i;
  // Positions count half lines, so the 16 lines of the block are 32.
  EXPECT_GE(items.back().halfLine, 2 * 16);
  EXPECT_TRUE(ModelReportPageItems(data_, pages, 2).empty());
}

TEST_F(ModelReportPages, LongCommentsAndErrorsContinueOnPagesOfTheirOwn) {
  // 16 lines a page (usable 160), none below the block on page 1.
  for (int i = 0; i < 20; ++i) data_.commentLines.push_back("c" + std::to_string(i));
  for (int i = 0; i < 17; ++i) data_.errors.push_back("e" + std::to_string(i));
  data_.info.units = 0;
  // 20 comments at 16 a page take pages 2 and 3, and 17 errors pages 4 and 5.
  const ModelReportPagination pages = PaginateModelReport(10, 400, 100, 100, 20, 17);
  ASSERT_EQ(pages.linesPerPage, 16);
  ASSERT_EQ(pages.pageCount, 5);
  const std::vector<std::string> one = Texts(pages, 1);
  // Only the unit's name changes with units; the number is printed as stored, not converted.
  EXPECT_EQ(one[1], "Average air density: 1.200 lb/ft3");
  EXPECT_EQ(one[8], "Units: Imperial");
  EXPECT_EQ(std::count(one.begin(), one.end(), "Comments:"), 0);
  const std::vector<std::string> two = Texts(pages, 2);
  // The heading and 16 comment lines.
  ASSERT_EQ(two.size(), 17u);
  EXPECT_EQ(two.front(), "Comments:");
  EXPECT_EQ(two[1], "c0");
  EXPECT_EQ(two.back(), "c15");
  const std::vector<std::string> three = Texts(pages, 3);
  EXPECT_EQ(three, (std::vector<std::string>{"Comments (continued):", "c16", "c17", "c18", "c19"}));
  const std::vector<std::string> four = Texts(pages, 4);
  EXPECT_EQ(four.front(), "Execution Errors:");
  EXPECT_EQ(four.back(), "e15");
  EXPECT_EQ(Texts(pages, 5), (std::vector<std::string>{"Execution Errors (continued):", "e16"}));
  EXPECT_TRUE(ModelReportPageItems(data_, pages, 6).empty());
  // Pages count from 1, so 0 is as empty as a page past the end.
  EXPECT_TRUE(ModelReportPageItems(data_, pages, 0).empty());
}

TEST(ModelReport, TheCommentBoxSplitsIntoLines) {
  // Empty text gives no lines, not one empty line.
  EXPECT_EQ(SplitCommentLines(""), std::vector<std::string>{});
  EXPECT_EQ(SplitCommentLines("one"), std::vector<std::string>{"one"});
  // Both line endings count as one break. The empty line in the middle is kept, but the final
  // break adds no line after "four".
  EXPECT_EQ(SplitCommentLines("one\r\ntwo\n\nfour\n"),
            (std::vector<std::string>{"one", "two", "", "four"}));
}

}  // namespace
}  // namespace galv::test
