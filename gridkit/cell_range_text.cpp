/*
 * Turns chosen grid cells into tab-separated text and splits such text back into cells. Copying
 * joins the ranges into one box, clips it to the grid and walks its visible cells; reading cuts
 * the text into lines and each line at its tabs. Separators inside a cell are blanked on the way
 * out, so they cannot shift cells on the way back.
 */
#include "gridkit/cell_range_text.h"

#include <algorithm>

#include "gridkit/grid_model.h"

namespace galv {

namespace {

bool InAnyRange(const std::vector<GridRange>& ranges, int row, int col) {
  for (const GridRange& range : ranges)
    if (row >= range.top && row <= range.bottom && col >= range.left && col <= range.right)
      return true;
  return false;
}

// Each separator becomes its own blank, so a carriage return and line feed pair leaves two.
void AppendCell(std::string& out, const std::string& text) {
  for (char c : text) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

}  // namespace

// With single cells a at row 1, column 1 and b at row 2, column 3, the box spans both rows and
// three columns: the first line is a and two tabs, the second two tabs and b.
std::string CellRangeText(CGridModel& view, const std::vector<GridRange>& ranges) {
  if (ranges.empty()) return std::string();
  GridRange box = ranges.front();
  for (const GridRange& range : ranges) {
    box.top = std::min(box.top, range.top);
    box.left = std::min(box.left, range.left);
    box.bottom = std::max(box.bottom, range.bottom);
    box.right = std::max(box.right, range.right);
  }
  // Rows and columns count from 1 here. A box wholly outside the grid ends up with its end before
  // its start, and the loops add nothing.
  box.top = std::max(box.top, 1);
  box.left = std::max(box.left, 1);
  box.bottom = std::min(box.bottom, view.GetRowCount());
  box.right = std::min(box.right, view.GetColCount());
  // A single range fills its box, so the test per cell can be skipped.
  const bool single = ranges.size() == 1;
  std::string out;
  for (int row = box.top; row <= box.bottom; ++row) {
    bool first = true;
    for (int col = box.left; col <= box.right; ++col) {
      if (view.IsColumnHidden(col)) continue;
      // The tab goes before every visible cell but the first, so a hidden column leaves no stray
      // separator.
      if (!first) out += '\t';
      first = false;
      if (single || InAnyRange(ranges, row, col)) AppendCell(out, view.GetCellText(row, col));
    }
    out += '\n';
  }
  return out;
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // After a last line without a line feed this passes the end of the text and stops the loop.
    start = end + 1;
  }
  return lines;
}

std::vector<std::vector<std::string>> CellTextRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : TextLines(text)) {
    std::vector<std::string>& cells = rows.emplace_back();
    std::size_t from = 0;
    // Adjacent tabs give an empty cell between them, and an empty line still gives a row with one
    // empty cell.
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
      cells.push_back(line.substr(from, tab - from));
      from = tab + 1;
    }
    cells.push_back(line.substr(from));
  }
  return rows;
}

}  // namespace galv
