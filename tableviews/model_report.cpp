/*
 * Lays out the printed model report without drawing it. PaginateModelReport turns the page size
 * and the numbers of comment and error lines into a page plan; ModelReportPageItems then turns one
 * page of that plan into texts and rules placed in half lines. The plan must come from the same
 * data as the items, because the slices of comments and errors are computed from its page numbers
 * and lines per page. Nothing is kept between calls.
 */
#include "tableviews/model_report.h"

#include <algorithm>

#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tableviews/model_view_strings.h"
#include "gridkit/cell_range_text.h"

namespace galv {

namespace {

// The information block takes this many lines of page 1.
constexpr int kInformationLines = 16;
// A section of comments or errors: a rule, its heading half a line below, and its lines from
// one and a half lines below the heading.
constexpr int kHeadingBelowRule = 1;
constexpr int kLinesBelowHeading = 3;
// Where the sections begin: below the information block on page 1, at the top elsewhere.
constexpr int kFirstPageSection = 2 * kInformationLines;
constexpr int kPageSection = 1;

// Rounds up: 41 lines at 40 per page give (41 + 39) / 40 = 2 pages. perPage must be at least 1,
// which PaginateModelReport ensures.
int PagesFor(int lines, int perPage) { return lines <= 0 ? 0 : (lines + perPage - 1) / perPage; }

ModelReportItem Text(int halfLine, std::string text, bool right = false) {
  return {halfLine, false, right, std::move(text)};
}
ModelReportItem Rule(int halfLine) { return {halfLine, true, false, {}}; }

std::string Label(unsigned id, const std::string& value) { return LoadResString(id) + value; }

// Two half lines make one printed line, and items with the same half line form one row of two
// columns. The last row is at 26, clear of the section that may start at 32.
void AddInformationBlock(const ModelInfoFields& info, std::vector<ModelReportItem>& items) {
  const bool metric = info.units == 1;
  items.push_back(Rule(1));
  items.push_back(Text(3, info.title));
  items.push_back(
      Text(6, Label(IDS_REPORT_AIR_DENSITY, FormatFixed(info.avgAirDensity, 3)) + " " +
                  LoadResString(metric ? IDS_DENSITY_UNIT_METRIC : IDS_DENSITY_UNIT_IMPERIAL)));
  items.push_back(
      Text(8, Label(IDS_REPORT_FAN_EFFICIENCY, FormatFixed(info.avgFanEfficiency, 1) + " %")));
  items.push_back(Text(8, Label(IDS_REPORT_BRANCHES, info.branchCount), true));
  items.push_back(
      Text(10, Label(IDS_REPORT_COST_OF_POWER, FormatFixed(info.costOfPower, 4) + " $/kWh")));
  items.push_back(Text(10, Label(IDS_REPORT_JUNCTIONS, info.junctionCount), true));
  items.push_back(
      Text(12, Label(IDS_REPORT_REFERENCE_JUNCTION, FormatInt(info.referenceJunction))));
  items.push_back(Text(12, Label(IDS_REPORT_FANS, info.fanCount), true));
  items.push_back(Text(14, Label(IDS_REPORT_UNITS, metric ? "SI" : "Imperial")));
  items.push_back(Text(14, Label(IDS_REPORT_FIXED_QUANTITIES, info.fixedQCount), true));
  items.push_back(Rule(18));
  items.push_back(Text(19, LoadResString(IDS_REPORT_LAST_SIMULATION)));
  items.push_back(Text(22, Label(IDS_REPORT_EXECUTE_DATE, info.executeDate)));
  items.push_back(Text(22, Label(IDS_REPORT_ITERATIONS, info.iterations), true));
  items.push_back(Text(24, Label(IDS_REPORT_EXECUTE_TIME, info.executeTime)));
  items.push_back(Text(24, Label(IDS_REPORT_ERRORS, info.errorCount), true));
  items.push_back(Text(26, Label(IDS_REPORT_RESULTS_OUT_OF_DATE, info.status)));
}

// A section at `top`: its rule, its heading (with the continuation mark) and lines
// [first, last) of texts.
void AddSection(unsigned heading, bool continued, const std::vector<std::string>& texts,
                std::size_t first, std::size_t last, int top, std::vector<ModelReportItem>& items) {
  items.push_back(Rule(top));
  std::string title = LoadResString(heading);
  if (continued) title += LoadResString(IDS_REPORT_CONTINUED);
  items.push_back(Text(top + kHeadingBelowRule, title + ":"));
  // With top 1 the heading is at 2 and the lines at 5, 7, 9; on page 1, with top 32, they are at
  // 33 and 36, 38, 40.
  int halfLine = top + kHeadingBelowRule + kLinesBelowHeading;
  // last may lie beyond the end of texts, so callers can pass first plus a full page.
  for (std::size_t i = first; i < last && i < texts.size(); ++i, halfLine += 2)
    items.push_back(Text(halfLine, texts[i]));
}

}  // namespace

ModelReportPagination PaginateModelReport(int lineHeight, int pageHeight, int topMargin,
                                          int bottomMargin, int commentLines, int errorCount) {
  ModelReportPagination pages;
  // Keeps the divisions below from dividing by zero.
  const int line = std::max(lineHeight, 1);
  const int usable = pageHeight - 4 * line - bottomMargin - topMargin;
  // A page too small for one line still prints one per page rather than none.
  pages.linesPerPage = std::max(usable / line, 1);
  pages.firstPageLines = (usable - kInformationLines * line) / line;
  int commentPages = 0;
  // Strictly fewer: with room for 4, three comment lines stay on page 1 and four move to page 2.
  if (commentLines < pages.firstPageLines) {
    pages.firstCommentPage = 1;
    pages.firstErrorPage = 2;
  } else {
    pages.firstCommentPage = 2;
    commentPages = PagesFor(commentLines, pages.linesPerPage);
    pages.firstErrorPage = 2 + commentPages;
  }
  // At 20 lines per page, 45 comment lines that do not fit on page 1 fill pages 2 to 4, and 21
  // errors fill pages 5 and 6, so the count is 1 + 3 + 2 = 6.
  pages.pageCount = 1 + commentPages + PagesFor(errorCount, pages.linesPerPage);
  return pages;
}

std::vector<ModelReportItem> ModelReportPageItems(const ModelReportData& data,
                                                  const ModelReportPagination& pages, int page) {
  std::vector<ModelReportItem> items;
  if (page < 1 || page > pages.pageCount) return items;
  const auto perPage = static_cast<std::size_t>(pages.linesPerPage);
  if (page == 1) {
    AddInformationBlock(data.info, items);
    // An empty comment list still prints its rule and heading here.
    if (pages.firstCommentPage == 1)
      AddSection(IDS_PRINT_COMMENTS, false, data.commentLines, 0, data.commentLines.size(),
                 kFirstPageSection, items);
  } else if (page < pages.firstErrorPage) {
    // At 20 lines per page, page 3 starts at index 20. This branch runs just when comments have
    // pages of their own, since otherwise firstErrorPage is 2.
    const auto first = static_cast<std::size_t>(page - 2) * perPage;
    AddSection(IDS_PRINT_COMMENTS, page > pages.firstCommentPage, data.commentLines, first,
               first + perPage, kPageSection, items);
  } else {
    const auto first = static_cast<std::size_t>(page - pages.firstErrorPage) * perPage;
    AddSection(IDS_REPORT_EXECUTION_ERRORS, page > pages.firstErrorPage, data.errors, first,
               first + perPage, kPageSection, items);
  }
  return items;
}

std::vector<std::string> SplitCommentLines(const std::string& comments) {
  return TextLines(comments);
}

}  // namespace galv
