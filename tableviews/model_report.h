#pragma once
// The printed model report of the model-information form: page 1 holds the information block
// (the model's settings and size, then the state of its last simulation run); the comments
// follow it on page 1 when they fit there, else they fill pages of their own from page 2; the
// execution errors follow on pages of their own. Every page has the same header and footer.
//
// Lengths are in printer units; the places of a page's texts are given in half lines from the
// top of the drawing rectangle, so that the printout only multiplies.
//
// Cases: tests/tableviews/model_report_test.cpp.
#include <string>
#include <vector>

#include "modeldb/model_info_fields.h"

namespace galv {

struct ModelReportPagination {
  int linesPerPage = 1;
  int firstPageLines = 0;    // comment lines that fit below the information block
  int firstCommentPage = 1;  // 1 (below the block) or 2
  int firstErrorPage = 2;
  int pageCount = 1;
};

// The pages of a report: line height L; the usable height H is the page less four lines and
// both margins; a page holds H / L lines (at least 1), page 1 (H - 16 L) / L below the
// information block. Comments fewer than page 1 holds print there and the errors start on
// page 2; otherwise the comments fill ceil(lines / lines per page) pages from page 2 and the
// errors start after them. The errors take ceil(errors / lines per page) pages (none without
// errors).
ModelReportPagination PaginateModelReport(int lineHeight, int pageHeight, int topMargin,
                                          int bottomMargin, int commentLines, int errorCount);

// What a report shows: the form's fields, the comment lines and the execution errors.
struct ModelReportData {
  ModelInfoFields info;
  std::vector<std::string> commentLines;
  std::vector<std::string> errors;
};

// One text or rule of a page. A rule runs across the drawing rectangle; a text starts at the
// left edge or at five eighths of the width.
struct ModelReportItem {
  int halfLine = 0;  // from the top of the drawing rectangle
  bool rule = false;
  bool rightColumn = false;
  std::string text;
};

// The texts and rules of page (from 1) below the header.
std::vector<ModelReportItem> ModelReportPageItems(const ModelReportData& data,
                                                  const ModelReportPagination& pages, int page);

// The comment box's text as printed lines (line ends "\r\n" or "\n"; no trailing empty line).
std::vector<std::string> SplitCommentLines(const std::string& comments);

}  // namespace galv
